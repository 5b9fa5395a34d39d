#pragma once

#include <QImage>
#include <QString>

#include <optional>

namespace halyard {

// The desktop's shared thumbnail cache: root/normal/MD5(URI).png with the
// file's URI and modification time as PNG text keys, and root/fail/APP/ for
// files that could not be drawn, so they are not tried again until they change.
class ThumbnailCache
{
public:
    static constexpr int NormalSize = 128;

    // root: the thumbnails folder (DefaultRoot when empty).
    explicit ThumbnailCache(QString root = {});

    // $XDG_CACHE_HOME/thumbnails, or ~/.cache/thumbnails.
    static QString DefaultRoot();
    // file:// URI of an absolute path, percent-encoded.
    static QString UriOf(const QString& path);
    // The MD5 of the URI in lower-case hex: the cache's file name stem.
    static QString NameOf(const QString& path);

    const QString& Root() const { return root_; }
    QString NormalPath(const QString& file) const;
    QString FailPath(const QString& file) const;

    // The cached thumbnail when it still describes the file as it is now.
    std::optional<QImage> Lookup(const QString& file) const;
    bool HasFailed(const QString& file) const;

    // Scales the picture to fit the normal size and writes it atomically
    // with its keys; false when it could not be written.
    bool Store(const QString& file, const QImage& picture) const;
    bool StoreFailure(const QString& file) const;

private:
    bool write(const QString& target, const QString& file, const QImage& image) const;

    QString root_;
};

} // namespace halyard
