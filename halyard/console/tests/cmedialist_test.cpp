/*
 * Checks the media list widget against real sample media, and the texts built from library
 * records. The fixture fills a temporary library with one video and one picture under their stored
 * names, writes an index record for each and loads the store. The row test shows the list,
 * switches it from video to picture columns, and turns the event loop until each thumbnail is
 * ready. The test of the texts needs no widget or store contents, because it parses record strings
 * directly.
 */
#include "halyard/console/cmedialist.h"
#include "halyard/console/mediafacts.h"
#include "halyard/console/medialibrarystore.h"
#include "halyard/console/tests/mediasamplefiles.h"
#include "halyard/thumbnails/thumbnailloader.h"
#include "tessel/config/atomicfile.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using halyard::CMediaList;
using halyard::MediaFacts;
using halyard::MediaLibraryStore;
namespace fs = std::filesystem;

// A library with one record per kind whose stored files are real media,
// and a thumbnail cache of its own.
class MediaListRows : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(root.isValid() && cache.isValid());
        // Set before any list is built, so that thumbnails land in the temporary folder and the
        // count of cached files at the end sees only this test's two.
        qputenv("XDG_CACHE_HOME", cache.path().toUtf8());
        store.SetRoot(root.path().toStdString());
        store.LoadMediaLibrary();
        // The tooltip test relies on these figures: 352x288 gives its resolution and duration=5
        // its "0:05".
        const std::string video = mediasamples::VideoFrom(
            "holiday clip.mpg",
            "-f lavfi -i testsrc=duration=5:size=352x288:rate=25 -c:v mpeg2video");
        const std::string picture = mediasamples::Picture("beach.jpg", 640, 480);
        ASSERT_FALSE(video.empty());
        fs::copy_file(video, store.StoredPath(MediaLibraryStore::Video, "01261218214420.mpg"));
        fs::copy_file(picture, store.StoredPath(MediaLibraryStore::Picture, "02261218214421.jpg"));
        // The original path is the fourth field of a video record but the sixth of a picture
        // record, where width and height come first. The second field must match the name the file
        // was copied to above.
        tessel::WriteFileAtomic(store.IndexFile(MediaLibraryStore::Video),
                                "00001|01261218214420.mpg|mpeg2|" + video + "|" +
                                    std::to_string(fs::file_size(video)) +
                                    "|18/12/2026  21:44|mpeg2||null\r\n");
        tessel::WriteFileAtomic(store.IndexFile(MediaLibraryStore::Picture),
                                "00001|02261218214421.jpg|jpg|640|480|" + picture + "|" +
                                    std::to_string(fs::file_size(picture)) +
                                    "|18/12/2026  21:44\r\n");
        // The records were written after the first load, so the store is read again to pick them
        // up.
        store.LoadMediaLibrary();
    }
    void TearDown() override { qunsetenv("XDG_CACHE_HOME"); }

    // Asks for the thumbnail and checks its state in turns, for at most 20 seconds. The state is
    // looked up by the full stored path, not by the stored name.
    bool waitForThumbnail(CMediaList& list, const QString& storedName)
    {
        const QString path = QString::fromStdString(list.StoredPathOf(storedName));
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < 20000) {
            list.Thumbnail(storedName);
            if (list.Thumbnails().StateOf(path) == halyard::ThumbnailLoader::State::Ready) {
                return true;
            }
            // Without this turn of the event loop, nothing that arrives as a queued event could be
            // delivered while the test waits.
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        }
        return false;
    }

    QTemporaryDir root;
    QTemporaryDir cache;
    MediaLibraryStore store;
};

TEST_F(MediaListRows, RowsNameTheOriginalFileAndGetTheirThumbnails)
{
    CMediaList list(store);
    list.resize(600, 300);
    list.show();

    list.SetVideoColumns();
    list.ShowMedia(QStringLiteral("video"));
    ASSERT_EQ(list.topLevelItemCount(), 1);
    QTreeWidgetItem* row = list.topLevelItem(0);
    EXPECT_EQ(row->text(1), QStringLiteral("01261218214420.mpg")); // the columns as they were
    const QString tip = row->data(0, Qt::ToolTipRole).toString();
    EXPECT_TRUE(tip.contains(QStringLiteral("Original name: holiday clip.mpg")))
        << tip.toStdString();
    EXPECT_TRUE(tip.contains(QStringLiteral("Kind: Video")));
    EXPECT_TRUE(tip.contains(QStringLiteral("Resolution: 352 × 288"))) << tip.toStdString();
    EXPECT_TRUE(tip.contains(QStringLiteral("Duration: 0:05"))) << tip.toStdString();
    ASSERT_TRUE(waitForThumbnail(list, QStringLiteral("01261218214420.mpg")));
    const QPixmap shown = row->data(1, Qt::DecorationRole).value<QPixmap>();
    EXPECT_EQ(shown.size(), list.iconSize());

    list.SetPictureColumns();
    list.ShowMedia(QStringLiteral("picture"));
    row = list.topLevelItem(0);
    const QString pictureTip = row->data(3, Qt::ToolTipRole).toString();
    EXPECT_TRUE(pictureTip.contains(QStringLiteral("Original name: beach.jpg")));
    EXPECT_TRUE(pictureTip.contains(QStringLiteral("Resolution: 640 × 480")));
    ASSERT_TRUE(waitForThumbnail(list, QStringLiteral("02261218214421.jpg")));
    // Shared with the desktop: the cache of the user's XDG folder holds both.
    EXPECT_EQ(
        std::distance(fs::directory_iterator(cache.filePath("thumbnails/normal").toStdString()),
                      fs::directory_iterator{}),
        2);
}

TEST(MediaFacts, TextsOfTheFacts)
{
    const MediaFacts facts =
        MediaFacts::FromRecord(MediaLibraryStore::Message,
                               "00003|03061027082900.jpg|jpg|412|60|/home/op/hello.txt|9001|x");
    EXPECT_EQ(facts.ToolTip().toStdString(),
              std::string("Original name: hello.txt\nStored as: "
                          "03061027082900.jpg\nKind: Message\nSize: 8.8 kB\n"
                          "Resolution: 412 × 60"));
    // Durations are in milliseconds: 3723000 is 3723 seconds, or 1 hour, 2 minutes and 3 seconds.
    // Sizes divide by 1024, so the 9001 bytes above give 8.79, shown as 8.8 kB, while 512 stays in
    // bytes.
    EXPECT_EQ(MediaFacts::DurationText(5000), QStringLiteral("0:05"));
    EXPECT_EQ(MediaFacts::DurationText(3723000), QStringLiteral("1:02:03"));
    EXPECT_EQ(MediaFacts::SizeText(512), QStringLiteral("512 bytes"));
    // A short or damaged record gives what it has and nothing made up.
    const MediaFacts partial = MediaFacts::FromRecord(MediaLibraryStore::Video, "00001|01x.mpg");
    EXPECT_EQ(partial.ToolTip().toStdString(), std::string("Stored as: 01x.mpg\nKind: Video"));
}

} // namespace
