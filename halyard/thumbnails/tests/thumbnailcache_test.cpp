/*
 * Checks the thumbnail cache's path rules against fixed strings, then runs the loader end to end
 * on real files in temporary folders. The loader tests follow one path: Request starts the work,
 * waitReady turns the event loop until the answer arrives, a second Request fetches the result,
 * and the cache folder is then examined from disk. In the success case the expected names and
 * paths are built by hand, so the cache is not merely checked against itself.
 */
#include "halyard/thumbnails/thumbnailcache.h"
#include "halyard/thumbnails/thumbnailloader.h"
#include "halyard/thumbnails/thumbnailmaker.h"

#include "corvane/textpic/textpicture.h"
#include "halyard/console/tests/mediasamplefiles.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

namespace {

using halyard::ThumbnailCache;
using halyard::ThumbnailLoader;
using halyard::ThumbnailMaker;

// Waits on the event loop until the loader has answered for the file.
bool waitReady(ThumbnailLoader& loader, const QString& file, int ms = 20000)
{
    // The loader delivers its result as a queued call on its own thread, so sleeping would leave
    // the state at Pending; the events must be processed here. True means answered, not succeeded:
    // Failed counts too, and callers check the state next.
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms) {
        const auto state = loader.StateOf(file);
        if (state == ThumbnailLoader::State::Ready || state == ThumbnailLoader::State::Failed) {
            return true;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return false;
}

// Hashes the URI on its own rather than through NameOf, so that a change of the naming there would
// show.
QString md5Name(const QString& uri)
{
    return QString::fromLatin1(
        QCryptographicHash::hash(uri.toUtf8(), QCryptographicHash::Md5).toHex());
}

TEST(ThumbnailCache, NamesFollowTheSharedCacheRules)
{
    qputenv("XDG_CACHE_HOME", "/tmp/vexo-xdg-cache");
    EXPECT_EQ(ThumbnailCache::DefaultRoot(), QStringLiteral("/tmp/vexo-xdg-cache/thumbnails"));
    // A relative XDG_CACHE_HOME is to be ignored.
    qputenv("XDG_CACHE_HOME", "relative");
    EXPECT_EQ(ThumbnailCache::DefaultRoot(),
              QDir::homePath() + QStringLiteral("/.cache/thumbnails"));
    qunsetenv("XDG_CACHE_HOME");

    EXPECT_EQ(ThumbnailCache::UriOf(QStringLiteral("/home/jens/photos/me.png")),
              QStringLiteral("file:///home/jens/photos/me.png"));
    // A space becomes %20, the two UTF-8 bytes of ü become %C3%BC, and # becomes %23, since a bare
    // # would begin the URI's fragment.
    EXPECT_EQ(ThumbnailCache::UriOf(QStringLiteral("/m/a b/ü#.mpg")),
              QStringLiteral("file:///m/a%20b/%C3%BC%23.mpg"));
    // The example freedesktop.org gives for its shared thumbnail cache.
    EXPECT_EQ(ThumbnailCache::NameOf(QStringLiteral("/home/jens/photos/me.png")),
              QStringLiteral("c6ee772d9e49320e97ec29a7eb5b1697"));
    const ThumbnailCache cache(QStringLiteral("/c/thumbnails"));
    EXPECT_EQ(cache.NormalPath(QStringLiteral("/home/jens/photos/me.png")),
              QStringLiteral("/c/thumbnails/normal/c6ee772d9e49320e97ec29a7eb5b1697.png"));
}

// Each kind of library file gets its thumbnail in the cache under the MD5
// of its URI, with the keys that tell other programs which file it shows.
TEST(ThumbnailLoader, MakesVideoPictureAndMessageThumbnailsIntoTheSharedCache)
{
    // Declared before the loader and so destroyed after it, when its threads no longer use the
    // folders.
    QTemporaryDir cacheDir;
    QTemporaryDir media;
    ASSERT_TRUE(cacheDir.isValid() && media.isValid());

    const std::string video = mediasamples::VideoFrom(
        "clip.mpg", "-f lavfi -i testsrc=duration=3:size=320x240:rate=25 -c:v mpeg2video");
    ASSERT_FALSE(video.empty());
    const std::string picture = mediasamples::Picture("wide.jpg", 800, 400);
    const QString message = media.filePath(QStringLiteral("03261218214420.jpg"));
    ASSERT_EQ(corvane::TextPicture::Render(QStringLiteral("Welcome"), {}, message),
              corvane::TextPicture::Result::Written);

    struct Case
    {
        QString file;
        ThumbnailMaker::Source source;
        QSize size; // of the thumbnail
    };
    // The longer side becomes 128: 240 * 128 / 320 = 96 and 400 * 128 / 800 = 64. The message has
    // no fixed size to expect, so its invalid QSize skips the exact check and leaves only the
    // upper bound.
    const Case cases[] = {
        {QString::fromStdString(video), ThumbnailMaker::Source::Video, QSize(128, 96)},
        {QString::fromStdString(picture), ThumbnailMaker::Source::Picture, QSize(128, 64)},
        {message, ThumbnailMaker::Source::Picture, QSize()},
    };

    ThumbnailLoader loader(ThumbnailCache(cacheDir.path()));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        EXPECT_TRUE(loader.Request(c.file, c.source).isNull()); // never made at once
        ASSERT_TRUE(waitReady(loader, c.file));
        ASSERT_EQ(loader.StateOf(c.file), ThumbnailLoader::State::Ready);
        const QImage made = loader.Request(c.file, c.source);
        ASSERT_FALSE(made.isNull());
        EXPECT_LE(std::max(made.width(), made.height()), 128);
        if (c.size.isValid()) {
            EXPECT_EQ(made.size(), c.size);
        }

        const QString uri = QStringLiteral("file://") + c.file;
        const QString stored =
            cacheDir.path() + QStringLiteral("/normal/") + md5Name(uri) + QStringLiteral(".png");
        // Read straight from disk, as another program would, to see the keys themselves.
        const QImage entry(stored, "png");
        ASSERT_FALSE(entry.isNull()) << stored.toStdString();
        EXPECT_EQ(entry.text(QStringLiteral("Thumb::URI")), uri);
        struct stat st
        {};
        ASSERT_EQ(::stat(QFile::encodeName(c.file).constData(), &st), 0);
        EXPECT_EQ(entry.text(QStringLiteral("Thumb::MTime")), QString::number(st.st_mtime));
        ASSERT_EQ(::stat(QFile::encodeName(stored).constData(), &st), 0);
        // The mask drops the file type bits; 0600 leaves reading and writing to the owner.
        EXPECT_EQ(st.st_mode & 0777, 0600u);
    }

    // A second loader takes them from the cache; a changed file is drawn anew.
    ThumbnailCache cache(cacheDir.path());
    EXPECT_TRUE(cache.Lookup(message).has_value());
    // Sets access and modification time to 1000 seconds after the epoch. The entry still carries
    // the earlier Thumb::MTime, so the thumbnail on disk no longer counts, though it is not
    // deleted.
    struct timespec older[2] = {{1000, 0}, {1000, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(message).constData(), older, 0), 0);
    EXPECT_FALSE(cache.Lookup(message).has_value());
}

// A file that is no video ends as failed at once, is remembered in the
// failure folder, and is not tried again.
TEST(ThumbnailLoader, ABrokenVideoFailsFastAndIsRemembered)
{
    QTemporaryDir cacheDir;
    QTemporaryDir media;
    const QString broken = media.filePath(QStringLiteral("broken.mpg"));
    {
        // The inner scope closes the file, so its bytes are written out before the loader opens
        // it.
        QFile file(broken);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(4096, '\x47')); // sync bytes and nothing else
    }
    ThumbnailLoader loader(ThumbnailCache(cacheDir.path()));
    loader.Request(broken, ThumbnailMaker::Source::Video);
    ASSERT_TRUE(waitReady(loader, broken));
    EXPECT_EQ(loader.StateOf(broken), ThumbnailLoader::State::Failed);
    // The entry is already Failed, so the loader answers from memory and starts no work.
    EXPECT_TRUE(loader.Request(broken, ThumbnailMaker::Source::Video).isNull());

    const ThumbnailCache cache(cacheDir.path());
    EXPECT_TRUE(cache.HasFailed(broken));
    EXPECT_FALSE(cache.Lookup(broken).has_value());
    EXPECT_TRUE(QFile::exists(cache.FailPath(broken)));
}

} // namespace
