// How long the media library takes to load 10 000 records per kind and show
// one view, beside the time of reading the index files alone. Runs on the
// offscreen platform; prints milliseconds (best and median of the runs).
#include "halyard/console/cmedialist.h"
#include "halyard/console/medialibrarystore.h"
#include "halyard/thumbnails/thumbnailloader.h"
#include "tessel/config/atomicfile.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QTreeWidgetItem>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// Every index file gets this many lines. The line check in main and the exit status both compare
// against it, so this is the one place to change the size.
constexpr int kRecords = 10000;
constexpr int kRuns = 7;

// Builds one index file in memory, a CRLF line per record. The kind digit is the second character
// of each stored name: record 7 of kind '2' starts "00007|02000000000007.jpg|jpg|800|600|". Kind
// '1' takes the video fields; any other digit takes the picture fields.
std::string records(char kind)
{
    std::string bytes;
    char line[256];
    for (int i = 1; i <= kRecords; ++i) {
        if (kind == '1') {
            std::snprintf(line, sizeof line,
                          "%05d|01%012d.mpg|vob|/home/operator/clips/clip number %d.mpg|%d|"
                          "27/10/2006  8:27|vob||ac3\r\n",
                          i, i, i, 1000000 + i);
        } else {
            std::snprintf(line, sizeof line,
                          "%05d|0%c%012d.jpg|jpg|800|600|/home/operator/pictures/picture %d.jpg|"
                          "%d|27/10/2006  8:27\r\n",
                          i, kind, i, i, 50000 + i);
        }
        bytes += line;
    }
    return bytes;
}

struct Times
{
    std::vector<double> ms;
    void add(double value) { ms.push_back(value); }
    void print(const char* what)
    {
        // Index size / 2 is the middle of the seven runs (index 3). For the six cached runs it is
        // the upper of the two middle values, and a single run is both best and median. At least
        // one value must have been added.
        std::sort(ms.begin(), ms.end());
        std::printf("%-44s best %8.2f ms   median %8.2f ms\n", what, ms.front(), ms[ms.size() / 2]);
    }
};

// The rows on screen whose thumbnail has not arrived yet.
int visiblePending(halyard::CMediaList& list)
{
    int pending = 0;
    for (int row = 0; row < list.topLevelItemCount(); ++row) {
        QTreeWidgetItem* item = list.topLevelItem(row);
        // Rows run from top to bottom, so the first one outside the viewport ends the scan and the
        // other thousands are not visited. This counts on the list being scrolled to its top.
        if (!list.viewport()->rect().intersects(list.visualItemRect(item))) {
            break;
        }
        const QString path = QString::fromStdString(list.StoredPathOf(item->text(1)));
        const auto state = list.Thumbnails().StateOf(path);
        // Failed counts as arrived: a row whose picture cannot be drawn would otherwise hold the
        // waiting loop in main until its time limit.
        if (state != halyard::ThumbnailLoader::State::Ready &&
            state != halyard::ThumbnailLoader::State::Failed) {
            ++pending;
        }
    }
    return pending;
}

// Real 1280 x 720 JPEG files for the first rows, so the thumbnails of the
// rows on screen have something to draw.
void writeVisiblePictures(const halyard::MediaLibraryStore& store, int count)
{
    QImage picture(1280, 720, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            picture.setPixel(x, y, qRgb(x & 255, y & 255, (x ^ y) & 255));
        }
    }
    char name[32];
    for (int i = 1; i <= count; ++i) {
        // The name must match the one records('2') writes for the same number, or the row finds no
        // file: 1 gives 02000000000001.jpg in both.
        std::snprintf(name, sizeof name, "02%012d.jpg", i);
        picture.save(
            QString::fromStdString(store.StoredPath(halyard::MediaLibraryStore::Picture, name)),
            "JPEG");
    }
}

} // namespace

int main(int argc, char** argv)
{
    // Qt picks its platform plugin while QApplication is constructed, so this has to come first. A
    // value already set by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    std::string root = (std::filesystem::temp_directory_path() / "vexo-bench-XXXXXX").string();
    if (::mkdtemp(root.data()) == nullptr) {
        return 1;
    }
    // A thumbnail cache of the run's own, so the first run draws every one.
    qputenv("XDG_CACHE_HOME", QByteArray::fromStdString(root + "/cache"));
    halyard::MediaLibraryStore store(root);
    store.LoadMediaLibrary();
    tessel::WriteFileAtomic(store.IndexFile(halyard::MediaLibraryStore::Video), records('1'));
    tessel::WriteFileAtomic(store.IndexFile(halyard::MediaLibraryStore::Picture), records('2'));
    tessel::WriteFileAtomic(store.IndexFile(halyard::MediaLibraryStore::Message), records('3'));

    halyard::CMediaList list(store);
    list.resize(800, 400);
    list.show();
    // Handles the events of the first show here, so that they are not charged to the first timed
    // run.
    QApplication::processEvents();

    Times readOnly;
    Times loadAndShow;
    Times showPictures;
    for (int run = 0; run < kRuns; ++run) {
        QElapsedTimer timer;
        timer.start();
        std::size_t lines = 0;
        for (int kind = 0; kind < 3; ++kind) {
            std::string bytes;
            tessel::ReadWholeFile(
                store.IndexFile(static_cast<halyard::MediaLibraryStore::Kind>(kind)), bytes);
            // Each record ends in one newline, so the three files must give 30 000. The counting
            // is part of the measured time.
            lines += static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n'));
        }
        readOnly.add(static_cast<double>(timer.nsecsElapsed()) / 1e6);
        if (lines != 3 * kRecords) {
            return 1;
        }

        timer.restart();
        store.LoadMediaLibrary();
        list.SetVideoColumns();
        list.ShowMedia(QStringLiteral("video"));
        QApplication::processEvents(); // the first paint of the view
        loadAndShow.add(static_cast<double>(timer.nsecsElapsed()) / 1e6);

        // Nothing is loaded again here: the records come from the load just timed, so this figure
        // is the switch of view and its paint alone.
        timer.restart();
        list.SetPictureColumns();
        list.ShowMedia(QStringLiteral("picture"));
        QApplication::processEvents();
        showPictures.add(static_cast<double>(timer.nsecsElapsed()) / 1e6);
    }
    // Until every row on screen shows its thumbnail: drawn from the files
    // the first time, from the shared cache after that.
    writeVisiblePictures(store, 40);
    Times thumbnailsMade;
    Times thumbnailsCached;
    for (int run = 0; run < kRuns; ++run) {
        // Thumbnail work left from the previous view has to end before the thumbnails are dropped
        // and, in run 0, the cache folder is deleted; a late job could otherwise write into it.
        list.Thumbnails().WaitForDone();
        list.ClearThumbnails();
        if (run == 0) {
            std::filesystem::remove_all(root + "/cache");
        }
        QElapsedTimer timer;
        timer.start();
        list.SetPictureColumns();
        list.ShowMedia(QStringLiteral("picture"));
        QApplication::processEvents();
        // Events are handled in slices of at most 5 ms, then the viewport is painted at once.
        // After 60 s the loop gives up, and the time is still recorded, so a figure near 60 000 ms
        // means thumbnails were still pending.
        while (visiblePending(list) > 0 && timer.elapsed() < 60000) {
            QApplication::processEvents(QEventLoop::AllEvents, 5);
            list.viewport()->repaint();
        }
        (run == 0 ? thumbnailsMade : thumbnailsCached)
            .add(static_cast<double>(timer.nsecsElapsed()) / 1e6);
    }

    std::printf("media library, %d records per kind, %d runs\n", kRecords, kRuns);
    readOnly.print("read the three index files alone");
    loadAndShow.print("LoadMediaLibrary + ShowMedia(video) + paint");
    showPictures.print("ShowMedia(picture) + paint");
    thumbnailsMade.print("every visible thumbnail, drawn (first run)");
    thumbnailsCached.print("every visible thumbnail, from the cache");

    std::error_code ignored;
    std::filesystem::remove_all(root, ignored);
    // The picture view is the last one shown, so it must hold one row per record for the run to
    // count as good.
    return list.topLevelItemCount() == kRecords ? 0 : 1;
}
