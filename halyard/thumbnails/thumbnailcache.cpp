/*
 * Keeps thumbnails as PNG files on disk, each named after the MD5 of its source file's URI. An
 * entry counts only if its stored URI and modification time match the file as it is now. Pictures
 * and failure marks share this check and the writing step and differ in their folder. Nothing but
 * the root is held in memory, so separate cache objects over one root see each other's entries.
 */
#include "halyard/thumbnails/thumbnailcache.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QImageWriter>
#include <QSaveFile>
#include <QStandardPaths>
#include <QUrl>

namespace halyard {

namespace {

constexpr char kUriKey[] = "Thumb::URI";
constexpr char kMTimeKey[] = "Thumb::MTime";
// Size and software are written for other readers; only the URI and time are compared here.
constexpr char kSizeKey[] = "Thumb::Size";
constexpr char kSoftwareKey[] = "Software";
constexpr char kFailFolder[] = "fail/vexodesk";

// Whole seconds as decimal text. Writing and checking both use it, so plain string equality
// decides.
QString modificationTime(const QFileInfo& info)
{
    return QString::number(info.lastModified().toSecsSinceEpoch());
}

} // namespace

ThumbnailCache::ThumbnailCache(QString root)
    : root_(root.isEmpty() ? DefaultRoot() : std::move(root))
{}

QString ThumbnailCache::DefaultRoot()
{
    QString cache = qEnvironmentVariable("XDG_CACHE_HOME");
    if (cache.isEmpty() || !QDir::isAbsolutePath(cache)) {
        cache = QDir::homePath() + QStringLiteral("/.cache");
    }
    return cache + QStringLiteral("/thumbnails");
}

QString ThumbnailCache::UriOf(const QString& path)
{
    // Made absolute first, so a relative and a full spelling of one path give the same name. The
    // encoded form is pure ASCII, which makes fromLatin1 lossless.
    return QString::fromLatin1(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()).toEncoded());
}

QString ThumbnailCache::NameOf(const QString& path)
{
    return QString::fromLatin1(
        QCryptographicHash::hash(UriOf(path).toUtf8(), QCryptographicHash::Md5).toHex());
}

QString ThumbnailCache::NormalPath(const QString& file) const
{
    return root_ + QStringLiteral("/normal/") + NameOf(file) + QStringLiteral(".png");
}

QString ThumbnailCache::FailPath(const QString& file) const
{
    return root_ + QLatin1Char('/') + QLatin1String(kFailFolder) + QLatin1Char('/') + NameOf(file) +
           QStringLiteral(".png");
}

namespace {

// A cache entry stands for the file only while both keys match it. Qt hands
// out a PNG's text keys with the decoded picture, not from the header.
std::optional<QImage> readFor(const QString& entry, const QString& file)
{
    const QFileInfo info(file);
    if (!info.exists() || !QFileInfo::exists(entry)) {
        return std::nullopt;
    }
    QImage image(entry, "png");
    if (image.isNull() || image.text(QLatin1String(kUriKey)) != ThumbnailCache::UriOf(file) ||
        image.text(QLatin1String(kMTimeKey)) != modificationTime(info)) {
        return std::nullopt;
    }
    return image;
}

} // namespace

std::optional<QImage> ThumbnailCache::Lookup(const QString& file) const
{
    return readFor(NormalPath(file), file);
}

bool ThumbnailCache::HasFailed(const QString& file) const
{
    // A mark carries the same two keys, so a new modification time voids it and allows another
    // try.
    return readFor(FailPath(file), file).has_value();
}

bool ThumbnailCache::Store(const QString& file, const QImage& picture) const
{
    if (picture.isNull()) {
        return false;
    }
    QImage image = picture;
    // Only shrinks: 800x400 becomes 128x64, while 100x50 is stored as it is.
    if (image.width() > NormalSize || image.height() > NormalSize) {
        image = image.scaled(NormalSize, NormalSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    return write(NormalPath(file), file, image);
}

bool ThumbnailCache::StoreFailure(const QString& file) const
{
    // readFor needs a PNG it can decode and read keys from, so an empty file would not do as a
    // mark.
    QImage mark(1, 1, QImage::Format_ARGB32);
    mark.fill(Qt::transparent);
    return write(FailPath(file), file, mark);
}

bool ThumbnailCache::write(const QString& target, const QString& file, const QImage& image) const
{
    const QFileInfo info(file);
    if (!info.exists()) {
        return false;
    }
    // The cache holds pictures of private files: only the user may read it.
    const QString folder = QFileInfo(target).absolutePath();
    if (!QDir().mkpath(folder)) {
        return false;
    }
    QFile::setPermissions(root_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    // Setting a key detaches this copy, so the caller's image stays as it was.
    QImage keyed = image;
    keyed.setText(QLatin1String(kUriKey), UriOf(file));
    keyed.setText(QLatin1String(kMTimeKey), modificationTime(info));
    keyed.setText(QLatin1String(kSizeKey), QString::number(info.size()));
    keyed.setText(QLatin1String(kSoftwareKey), QStringLiteral("Vexodesk"));

    // Written under a temporary name and renamed, so a reader never sees half a picture.
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly)) {
        return false;
    }
    // Set before the first byte is written, and the rename carries them to the final name.
    out.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    QImageWriter writer(&out, "png");
    if (!writer.write(keyed)) {
        // Discards the temporary file; an earlier entry under the target name stays.
        out.cancelWriting();
        return false;
    }
    return out.commit();
}

} // namespace halyard
