/*
 * Checks the media library's store without a window: imports, record numbering, deletes, the
 * start-up checks and clean-up, and the file copy beneath them. A test calls the store and then
 * compares three things that must agree: the index file on disk, the records in memory and the
 * stored files, along with the prompts shown. The fixture sets clock, root and hooks before it
 * loads the library, so names and times can be foreseen. Waiting moves the fixture's clock instead
 * of sleeping, which lets one import follow another under a later name. Several tests write index
 * files by hand and must load again before the store's records reflect them.
 */
#include "corvane/textpic/textpicture.h"
#include "halyard/console/medialibrarystore.h"
#include "halyard/console/tests/mediasamplefiles.h"
#include "tessel/config/atomicfile.h"
#include "tessel/core/seams.h"
#include "tessel/lists/tests/tempfolder.h"
#include "testsupport/scriptedprompts.h"

#include <QImageReader>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <future>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using halyard::MediaFileCopy;
using halyard::MediaLibraryStore;
namespace fs = std::filesystem;

// 27 October 2006 08:27:58 UTC.
constexpr std::time_t kStart = 1161937678;

// Gives the size as decimal text, the form it has in a record. A file that does not exist makes
// file_size throw, which fails the test.
std::string sizeOf(const std::string& path)
{
    return std::to_string(fs::file_size(path));
}

// Keeps the permission bits and drops the file type. If stat fails the zeroed structure yields 0,
// which matches none of the expected modes.
unsigned modeOf(const std::string& path)
{
    struct stat info
    {};
    ::stat(path.c_str(), &info);
    return info.st_mode & 07777;
}

// Sets a file's times the given seconds into the past.
void age(const std::string& path, int seconds)
{
    // Counts back from the system's clock and not from the fixture's, which stands in 2006,
    // because newly written files carry system time.
    const timespec then{std::time(nullptr) - seconds, 0};
    const timespec times[2] = {then, then};
    ::utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW);
}

// Gives each test a freshly loaded library in its own folder. The hooks and the clock work on the
// members below, so a test reads what the store did from the waits, the removed names and the
// scripted prompts.
class Library : public ::testing::Test
{
protected:
    void SetUp() override
    {
        setenv("TZ", "UTC", 1);
        tzset();
        now = kStart;
        tessel::SetClock([this] { return now; });
        store.SetRoot(dir.path().string());
        MediaLibraryStore::Hooks hooks;
        // Records the request and moves the clock by whole seconds: 1000 ms adds 1, while anything
        // under 1000 would add 0 and leave a taken name taken.
        hooks.wait = [this](int ms) {
            waits.push_back(ms);
            now += ms / 1000;
        };
        // Renders the first line of the text file with the real renderer but without a dialog.
        // getline takes off the newline only, so a file with CRLF endings hands over its carriage
        // return as well. The store expects 1 for success and 0 for failure.
        hooks.textPicture = [](const std::string& text, const std::string& picture) {
            std::ifstream in(text);
            std::string line;
            std::getline(in, line);
            return corvane::TextPicture::Render(QString::fromStdString(line), {},
                                                QString::fromStdString(picture)) ==
                           corvane::TextPicture::Result::Written
                       ? 1
                       : 0;
        };
        hooks.removeMedia = [this](const std::string& name) { removed.push_back(name); };
        store.SetHooks(hooks);
        // Root and hooks are in place by now; this call creates the folders and the empty indexes
        // that the tests start from.
        store.LoadMediaLibrary();
    }
    // The clock holds a pointer to this fixture and must not outlive it.
    void TearDown() override { tessel::SetClock({}); }

    std::string index(MediaLibraryStore::Kind kind) const
    {
        return TempFolder::read(store.IndexFile(kind));
    }
    // Hidden files are listed too, so a temporary file left by an import shows up as an extra
    // name. The sort is needed because a directory is read in no fixed order.
    std::vector<std::string> storedFiles(MediaLibraryStore::Kind kind) const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(store.Folder(kind))) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    TempFolder dir;
    std::time_t now = kStart;
    MediaLibraryStore store;
    vexotest::ScriptedPrompts prompts;
    std::vector<int> waits;
    std::vector<std::string> removed;
};

// The load in SetUp has done the work, so the body only looks. file_size throws for a file that
// does not exist, so a size of 0 also proves the index was created.
TEST_F(Library, LoadCreatesTheFoldersAndEmptyIndexes)
{
    for (const char* name : {"programs", "media_db/video", "media_db/pic", "media_db/txt"}) {
        EXPECT_TRUE(fs::is_directory(dir.file(name))) << name;
    }
    for (const char* name : {"media_db/video.db", "media_db/pic.db", "media_db/txt.db"}) {
        EXPECT_EQ(fs::file_size(dir.file(name)), 0u) << name;
    }
}

TEST_F(Library, ImportsWriteTheirRecordsByteForByte)
{
    const std::string video = mediasamples::Video("clip.mpg", "-c:v mpeg2video -c:a ac3");
    const std::string picture = mediasamples::Picture("photo.jpg", 800, 600);
    ASSERT_FALSE(video.empty());
    ASSERT_FALSE(picture.empty());
    const std::string text = dir.write("hello.txt", "Hello players\r\n");

    ASSERT_TRUE(store.AddFile(MediaLibraryStore::Video, video, MediaLibraryStore::Origin::Add));
    // The clock goes from 08:27:58 to 08:27:59 here and, 61 seconds on, to 08:29:00; the three
    // stored names and the minutes in the records follow it.
    now += 1;
    ASSERT_TRUE(store.AddFile(MediaLibraryStore::Picture, picture, MediaLibraryStore::Origin::Add));
    now += 61;
    ASSERT_TRUE(store.AddFile(MediaLibraryStore::Message, text, MediaLibraryStore::Origin::Add));

    // mpeg2 with ac3 sound is stored as "vob".
    EXPECT_EQ(index(MediaLibraryStore::Video), "00001|01061027082758.mpg|vob|" + video + "|" +
                                                   sizeOf(video) +
                                                   "|27/10/2006  8:27|vob||ac3\r\n");
    // Each kind counts from 00001 in its own index. The record ends with CRLF, keeps the source's
    // full path and writes the hour without a leading zero.
    EXPECT_EQ(index(MediaLibraryStore::Picture), "00001|02061027082759.jpg|jpg|800|600|" + picture +
                                                     "|" + sizeOf(picture) +
                                                     "|27/10/2006  8:27\r\n");
    // A message is stored as the rendered JPEG and not as its text. Its record therefore has the
    // picture's type, width, height and size, and only the source field still names the text file.
    const std::string jpeg = store.StoredPath(MediaLibraryStore::Message, "03061027082900.jpg");
    const QSize size = QImageReader(QString::fromStdString(jpeg)).size();
    EXPECT_EQ(size.height(), 60);
    EXPECT_EQ(index(MediaLibraryStore::Message), "00001|03061027082900.jpg|jpg|" +
                                                     std::to_string(size.width()) + "|60|" + text +
                                                     "|" + sizeOf(jpeg) + "|27/10/2006  8:29\r\n");
    EXPECT_EQ(TempFolder::read(store.StoredPath(MediaLibraryStore::Video, "01061027082758.mpg")),
              TempFolder::read(video));
    EXPECT_TRUE(prompts.Prompts().empty());

    // What the list shows: the source column cut to the file name.
    const auto rows = store.ShowRows(MediaLibraryStore::Picture);
    ASSERT_EQ(rows.size(), 1u);
    // Six of the record's eight fields are shown; size and time are left out.
    EXPECT_EQ(rows[0], (std::vector<std::string>{"00001", "02061027082759.jpg", "jpg", "800", "600",
                                                 "photo.jpg"}));
}

// Numbers come from the last record and not from a counter. The pictures get 00001 and 00002, the
// second is deleted, and the next import is 00002 again under a new name, 02061027082800.jpg.
// Names and not numbers tell files apart over time.
TEST_F(Library, NumberingFollowsTheLastRecordAfterADelete)
{
    const std::string picture = mediasamples::Picture("small.jpg", 40, 30);
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(
            store.AddFile(MediaLibraryStore::Picture, picture, MediaLibraryStore::Origin::Drop));
        now += 1;
    }
    ASSERT_EQ(store.Records(MediaLibraryStore::Picture).size(), 2u);
    EXPECT_EQ(store.Records(MediaLibraryStore::Picture)[1].substr(0, 6), "00002|");
    EXPECT_TRUE(store.DeleteMedia(MediaLibraryStore::Picture, "02061027082759.jpg", false));
    EXPECT_EQ(storedFiles(MediaLibraryStore::Picture),
              std::vector<std::string>{"02061027082758.jpg"});
    ASSERT_TRUE(
        store.AddFile(MediaLibraryStore::Picture, picture, MediaLibraryStore::Origin::Drop));
    // Twenty-five characters cover five digits, a bar, the eighteen characters of the name and the
    // closing bar. Later tests cut records at the same place.
    EXPECT_EQ(store.Records(MediaLibraryStore::Picture).back().substr(0, 25),
              "00002|02061027082800.jpg|");
    EXPECT_EQ(store.NextMediaIndex(store.IndexFile(MediaLibraryStore::Picture)), "00003");
}

// Record indexes have five digits: after 99999 nothing is numbered, the
// operator is told, and neither a record nor a stored file stays.
TEST_F(Library, NoRecordPastTheLastFiveDigitIndex)
{
    const std::string last = "99999|02061027082700.jpg|jpg|8|8|/x.jpg|10|27/10/2006  8:27\r\n";
    // The index is written behind the store's back, so the load below is needed to bring its
    // records in line. The load keeps this record although no such picture is stored; dropping
    // those is left to CheckMediaFiles.
    tessel::WriteFileAtomic(store.IndexFile(MediaLibraryStore::Picture), last);
    store.LoadMediaLibrary();
    const std::string picture = mediasamples::Picture("full.jpg", 64, 48);
    prompts.Clear();
    EXPECT_FALSE(
        store.AddFile(MediaLibraryStore::Picture, picture, MediaLibraryStore::Origin::Add));
    EXPECT_TRUE(prompts.Saw("The library's index already holds record 99999, the last number it "
                            "can give; delete records no longer needed before adding more."));
    EXPECT_EQ(index(MediaLibraryStore::Picture), last);
    EXPECT_TRUE(storedFiles(MediaLibraryStore::Picture).empty());
    prompts.Clear();
    // An empty string means that no number can be given, so a caller has to test for it before
    // building a record.
    EXPECT_EQ(store.NextMediaIndex(store.IndexFile(MediaLibraryStore::Picture)), "");
    EXPECT_FALSE(prompts.Prompts().empty());
    // One below the end still takes its number.
    tessel::WriteFileAtomic(store.IndexFile(MediaLibraryStore::Picture),
                            "99998|02061027082700.jpg|jpg|8|8|/x.jpg|10|27/10/2006  8:27\r\n");
    // The index was rewritten without another load, and the answer is still 99999: the number is
    // taken from the file and not from the records in memory.
    EXPECT_EQ(store.NextMediaIndex(store.IndexFile(MediaLibraryStore::Picture)), "99999");
}

// The limit is 1300 x 1200 = 1,560,000 pixels, itself allowed. 1301 x 1200 gives 1,561,200 and is
// refused, while 2000 x 700 gives 1,400,000 and passes although it is wider than 1300.
TEST_F(Library, PictureLimitIsOnThePixelCount)
{
    const struct
    {
        int width;
        int height;
        bool accepted;
    } cases[] = {{1300, 1200, true}, {1301, 1200, false}, {2000, 700, true}};
    for (const auto& c : cases) {
        prompts.Clear();
        const std::string name = std::to_string(c.width) + "x" + std::to_string(c.height) + ".jpg";
        const std::string picture = mediasamples::Picture(name, c.width, c.height);
        ASSERT_FALSE(picture.empty());
        EXPECT_EQ(
            store.AddFile(MediaLibraryStore::Picture, picture, MediaLibraryStore::Origin::Add),
            c.accepted)
            << name;
        EXPECT_EQ(prompts.Saw("The picture size is over the limation 1300x1200"), !c.accepted)
            << name;
        now += 1;
    }
    // Two of the three cases were accepted; the refused one left neither a record nor a file.
    EXPECT_EQ(store.Records(MediaLibraryStore::Picture).size(), 2u);
    EXPECT_EQ(storedFiles(MediaLibraryStore::Picture).size(), 2u);
}

// The result counts the files stored before the first refusal. The second file has PCM sound and
// ends the drop, so the third is not tried although its format is one the store takes.
TEST_F(Library, DropStopsAtTheFirstRefusal)
{
    const std::string first = mediasamples::Video("first.mpg", "-c:v mpeg1video -c:a mp2");
    const std::string pcm = mediasamples::Video("pcm.avi", "-c:v mpeg4 -vtag DX50 -c:a pcm_s16le");
    const std::string third = mediasamples::Video("third.mpg", "-c:v mpeg2video -c:a ac3");
    ASSERT_FALSE(first.empty() || pcm.empty() || third.empty());
    EXPECT_EQ(store.DropFiles(MediaLibraryStore::Video, {first, pcm, third}), 1);
    EXPECT_EQ(prompts.Texts(), std::vector<std::string>{"The Audio Format is not supported(PCM)!"});
    EXPECT_EQ(prompts.Prompts()[0].caption, "Warning");
    // One pause for the two files that were tried, and none on the way to a third.
    EXPECT_EQ(waits, std::vector<int>{1000});
    ASSERT_EQ(store.Records(MediaLibraryStore::Video).size(), 1u);
    EXPECT_NE(store.Records(MediaLibraryStore::Video)[0].find("|" + first + "|"),
              std::string::npos);
}

// The same unreadable .vob is treated by origin: a drop refuses it, while an add warns and stores
// it. The warning alone does not tell the outcome, since junk.mpg below gets the same text and is
// refused.
TEST_F(Library, VobThatProbesAsNullFallsBackOnAddOnly)
{
    const std::string vob = dir.write("old.vob", "not a stream the probe knows");
    EXPECT_FALSE(store.DropFiles(MediaLibraryStore::Video, {vob}));
    EXPECT_EQ(prompts.Texts(), std::vector<std::string>{"Video Format not Supported"});
    prompts.Clear();

    EXPECT_TRUE(store.AddFile(MediaLibraryStore::Video, vob, MediaLibraryStore::Origin::Add));
    EXPECT_EQ(prompts.Texts(), std::vector<std::string>{"The Video Format may not be supported!"});
    const auto fields =
        MediaLibraryStore::SplitRecord(store.Records(MediaLibraryStore::Video).at(0));
    ASSERT_EQ(fields.size(), 9u);
    // The time is still 08:27:58, so the refused drop neither used up a name nor moved the clock.
    EXPECT_EQ(fields[1], "01061027082758.vob");
    EXPECT_EQ(fields[2], "vob");
    // Field 7 is empty but must keep its place between two bars, or the sound format would not be
    // found in field 8. The ac3 there is assumed, as the probe recognised nothing in the file.
    EXPECT_EQ(fields[7], "");
    EXPECT_EQ(fields[8], "ac3");

    // Any other extension that probes as null is refused.
    prompts.Clear();
    const std::string mpg = dir.write("junk.mpg", "junk");
    EXPECT_FALSE(store.AddFile(MediaLibraryStore::Video, mpg, MediaLibraryStore::Origin::Add));
    EXPECT_EQ(prompts.Texts(), std::vector<std::string>{"The Video Format may not be supported!"});
}

// Extensions are compared with their case, so Mpg, Jpg and TXT are refused like unknown ones.
TEST_F(Library, ExtensionsAreCheckedExactly)
{
    const struct
    {
        MediaLibraryStore::Kind kind;
        const char* name;
    } refused[] = {
        {MediaLibraryStore::Video, "clip.Mpg"},    {MediaLibraryStore::Video, "clip.mkv"},
        {MediaLibraryStore::Picture, "photo.png"}, {MediaLibraryStore::Picture, "photo.Jpg"},
        {MediaLibraryStore::Message, "note.TXT"},  {MediaLibraryStore::Video, "noextension"}};
    for (const auto& c : refused) {
        prompts.Clear();
        const std::string path = dir.write(c.name, "x");
        // The path is passed twice and yet one prompt is expected, because the drop ends at the
        // first refusal.
        EXPECT_EQ(store.DropFiles(c.kind, {path, path}), 0) << c.name;
        EXPECT_EQ(prompts.Texts(), std::vector<std::string>{"File type not support"}) << c.name;
        EXPECT_EQ(prompts.Prompts()[0].caption, "Vexodesk");
    }
}

// The rate in the message is cut from a longer text. Its last six characters are " 4MBPS" with the
// blank, which is why two blanks follow "over" in the expected prompt.
TEST_F(Library, HighBitRateIsRefusedWithItsRate)
{
    // Noise at the finest quantiser, every frame a key frame.
    const std::string fast = mediasamples::VideoFrom(
        "fast.avi", "-f lavfi -i color=gray:size=160x120:rate=50:duration=0.1,"
                    "noise=alls=100:allf=t+u -q:v 1 -g 1 -c:v mpeg4 -vtag XVID");
    ASSERT_FALSE(fast.empty());
    EXPECT_FALSE(store.AddFile(MediaLibraryStore::Video, fast, MediaLibraryStore::Origin::Add));
    // The last six characters of "bitrate over 4MBPS".
    EXPECT_EQ(prompts.Texts(),
              std::vector<std::string>{"Bit Rate over  4MBPS is too high to play!"});
}

TEST_F(Library, CancelledOrFailedCopyLeavesNoFileAndNoRecord)
{
    const std::string video = mediasamples::Video("big.mpg", "-c:v mpeg1video -c:a mp2");
    ASSERT_FALSE(video.empty());
    // With pieces of 512 bytes the callback sees 0, 512 and then 1024; the last is not below 1000,
    // so it returns false and the copy stops partway. The clip has to be larger than that for the
    // cancel to happen.
    store.GetHooks().copy = [](const std::string& from, const std::string& to) {
        return MediaFileCopy::Copy(
            from, to, [](std::uint64_t done, std::uint64_t) { return done < 1000; }, 512);
    };
    EXPECT_FALSE(store.AddFile(MediaLibraryStore::Video, video, MediaLibraryStore::Origin::Add));
    EXPECT_EQ(prompts.Texts(), std::vector<std::string>{"cancel"});
    EXPECT_EQ(prompts.Prompts()[0].caption, "information");
    EXPECT_TRUE(storedFiles(MediaLibraryStore::Video).empty());
    EXPECT_EQ(index(MediaLibraryStore::Video), "");

    prompts.Clear();
    // Without a hook the store uses its own copy. That one fails because the folder it should
    // write into is removed next.
    store.GetHooks().copy = {};
    fs::remove_all(store.Folder(MediaLibraryStore::Video));
    EXPECT_FALSE(store.AddFile(MediaLibraryStore::Video, video, MediaLibraryStore::Origin::Add));
    EXPECT_EQ(prompts.Texts(), std::vector<std::string>{"failed"});
    // The stored files are not listed this time: the folder is gone, and iterating over it would
    // throw.
    EXPECT_TRUE(store.Records(MediaLibraryStore::Video).empty());
}

// The copy succeeds and the index write after it fails, so the import has to take back both the
// stored file and the record in memory. Otherwise the picture would stay behind as a file without
// a record.
TEST_F(Library, IndexThatCannotBeWrittenUndoesTheImport)
{
    const std::string picture = mediasamples::Picture("unwritten.jpg", 20, 20);
    fs::remove(store.IndexFile(MediaLibraryStore::Picture));
    // A directory under the index's name cannot be replaced by a file, whatever the user's rights;
    // permission bits would not stop root.
    fs::create_directory(store.IndexFile(MediaLibraryStore::Picture));
    EXPECT_FALSE(
        store.AddFile(MediaLibraryStore::Picture, picture, MediaLibraryStore::Origin::Add));
    EXPECT_EQ(prompts.Texts().back(), "failed");
    EXPECT_TRUE(store.Records(MediaLibraryStore::Picture).empty());
    EXPECT_TRUE(storedFiles(MediaLibraryStore::Picture).empty());
}

TEST_F(Library, CopyGoesInPiecesAndNeverReplacesAFile)
{
    const std::string from = dir.write("source.bin", std::string(10000, 'v'));
    std::vector<std::uint64_t> steps;
    EXPECT_EQ(MediaFileCopy::Copy(
                  from, dir.file("copy.bin"),
                  [&](std::uint64_t done, std::uint64_t total) {
                      EXPECT_EQ(total, 10000u);
                      steps.push_back(done);
                      return true;
                  },
                  4096),
              MediaFileCopy::Result::Done);
    // Progress is told once before the first byte and then after each piece: two of 4096 bytes and
    // a last one of 1808.
    EXPECT_EQ(steps, (std::vector<std::uint64_t>{0, 4096, 8192, 10000}));
    EXPECT_EQ(TempFolder::read(dir.file("copy.bin")), std::string(10000, 'v'));
    dir.write("kept.bin", "kept");
    // The target exists already, so the copy must fail and leave its content alone. Imports depend
    // on this to keep an earlier file when a name is taken.
    EXPECT_EQ(MediaFileCopy::Copy(from, dir.file("kept.bin")), MediaFileCopy::Result::Failed);
    EXPECT_EQ(TempFolder::read(dir.file("kept.bin")), "kept");
}

// A delete reaches four places: the stored file, the index, the play lists under programs and the
// removeMedia hook. A cancelled one must reach none of them.
TEST_F(Library, DeletingAMessageCleansIndexFileAndPrograms)
{
    ASSERT_TRUE(store.AddFile(MediaLibraryStore::Message, dir.write("m.txt", "Sale today\n"),
                              MediaLibraryStore::Origin::Drop));
    now += 1;
    ASSERT_TRUE(store.AddFile(MediaLibraryStore::Message, dir.write("n.txt", "Closed\n"),
                              MediaLibraryStore::Origin::Drop));
    // slist tells which file holds which list. Here list_txt is the message list, and the store
    // has to find it there to remove the line of the deleted message.
    dir.write("programs/lobby/slist", "default movie_list=list_video message1_list=list_txt "
                                      "image1_list=list_pic instmsg_list=list_im\r\n");
    dir.write("programs/lobby/list_txt", "message f=03061027082758.jpg s=1\r\n"
                                         "message f=03061027082759.jpg s=1\r\n");

    prompts.Plan(tessel::PromptAnswer::Cancel);
    EXPECT_FALSE(store.DeleteMedia(MediaLibraryStore::Message, "03061027082758.jpg", true));
    EXPECT_EQ(prompts.Texts(), std::vector<std::string>{"Will you delete this file?"});
    EXPECT_EQ(prompts.Prompts()[0].caption, "Vexo");
    EXPECT_EQ(store.Records(MediaLibraryStore::Message).size(), 2u);

    // No answer is planned this time, and the prompt's default lets the delete go on.
    EXPECT_TRUE(store.DeleteMedia(MediaLibraryStore::Message, "03061027082758.jpg", true));
    EXPECT_EQ(storedFiles(MediaLibraryStore::Message),
              std::vector<std::string>{"03061027082759.jpg"});
    // The remaining record keeps its number 00002; records are not renumbered after a delete.
    EXPECT_EQ(index(MediaLibraryStore::Message).substr(0, 25), "00002|03061027082759.jpg|");
    EXPECT_EQ(TempFolder::read(dir.file("programs/lobby/list_txt")),
              "message f=03061027082759.jpg s=1\r\n");
    // One entry after two attempts: the hook was not called for the cancelled delete.
    EXPECT_EQ(removed, std::vector<std::string>{"03061027082758.jpg"});
    // A name from outside the library reaches no other file.
    EXPECT_FALSE(store.DeleteMedia(MediaLibraryStore::Message, "../txt.db", false));
    EXPECT_TRUE(fs::exists(store.IndexFile(MediaLibraryStore::Message)));
}

// The check compares records with files in both directions it can repair: a record whose file is
// gone is dropped with a prompt, and a record whose file changed gets the new size. Index and
// memory have to agree afterwards.
TEST_F(Library, StartUpCheckDropsRecordsWhoseFileIsGone)
{
    const std::string picture = mediasamples::Picture("check.jpg", 40, 30);
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(
            store.AddFile(MediaLibraryStore::Picture, picture, MediaLibraryStore::Origin::Add));
        now += 1;
    }
    ASSERT_TRUE(store.AddFile(MediaLibraryStore::Message, dir.write("m.txt", "Hi\n"),
                              MediaLibraryStore::Origin::Add));
    fs::remove(store.StoredPath(MediaLibraryStore::Picture, "02061027082758.jpg"));
    // The message was added two seconds after the first picture, at 08:28:00, hence this name.
    fs::remove(store.StoredPath(MediaLibraryStore::Message, "03061027082800.jpg"));
    // The remaining picture grew (a turn saved it again).
    std::ofstream(store.StoredPath(MediaLibraryStore::Picture, "02061027082759.jpg"), std::ios::app)
        << "more";

    // A second store reads the indexes as a newly started program would, with none of the first
    // store's records in memory.
    MediaLibraryStore fresh(dir.path().string());
    fresh.LoadMediaLibrary();
    fresh.CheckMediaFiles();
    // Pictures and messages each have their own wording, and both texts are compared letter by
    // letter.
    EXPECT_EQ(prompts.Texts(),
              (std::vector<std::string>{
                  "02061027082758.jpg is not exist,so it will be clear from list",
                  "03061027082800.jpg is ont exist,so it will be clear from list"}));
    EXPECT_EQ(index(MediaLibraryStore::Message), "");
    const std::string stored = fresh.StoredPath(MediaLibraryStore::Picture, "02061027082759.jpg");
    // The surviving record keeps its number, its 40x30 and its time. Only the size is new, four
    // bytes up for the appended "more".
    EXPECT_EQ(index(MediaLibraryStore::Picture), "00002|02061027082759.jpg|jpg|40|30|" + picture +
                                                     "|" + sizeOf(stored) +
                                                     "|27/10/2006  8:27\r\n");
    ASSERT_EQ(fresh.Records(MediaLibraryStore::Picture).size(), 1u);
    EXPECT_EQ(fresh.Records(MediaLibraryStore::Picture)[0] + "\r\n",
              index(MediaLibraryStore::Picture));
}

// The typed name is the name of the video index on purpose. If the text were written under it in
// the library folder, that index would be overwritten; instead the name appears only in the
// record's source field.
TEST_F(Library, NewMessageKeepsTheTypedNameOutOfTheFiles)
{
    ASSERT_TRUE(store.NewMessage("video.db", "Welcome"));
    EXPECT_EQ(index(MediaLibraryStore::Video), "");
    const auto fields =
        MediaLibraryStore::SplitRecord(store.Records(MediaLibraryStore::Message).at(0));
    EXPECT_EQ(fields[5], store.LibraryFolder() + "/video.db");
    // Nothing is left beside the indexes.
    for (const auto& entry : fs::directory_iterator(store.LibraryFolder())) {
        EXPECT_TRUE(entry.is_directory() || entry.path().extension() == ".db") << entry.path();
    }
    // A name that leads out of the folder is refused with a prompt before any message is made.
    EXPECT_FALSE(store.NewMessage("../escape", "x"));
    EXPECT_EQ(prompts.Texts(), std::vector<std::string>{"Create temporary file error!!"});
}

TEST_F(Library, SizesAndNamesForOtherParts)
{
    // The second record stops after its type, so the store has to cope with records that have no
    // source and no size.
    dir.write("media_db/video.db",
              "00001|01a.mpg|mpeg1|/in/a.mpg|1234|1/1/2006  0:0|mpeg1||null\r\n"
              "00002|01b.mpg|mpeg1\r\n");
    dir.write("media_db/pic.db", "00003|02p.jpg|jpg|800|600|C:\\pics\\a.jpg|555|1/1/2006  0:0\r\n");
    store.LoadMediaLibrary();
    std::vector<std::string> sizes{"kept"};
    store.FindMediaSizes({"01a.mpg", "02p.jpg", "01b.mpg", "none"}, sizes);
    // Sizes are appended to what the vector holds. 01b.mpg has no size field and "none" has no
    // record, and neither adds an entry, so results cannot be matched to the requested names by
    // position.
    EXPECT_EQ(sizes, (std::vector<std::string>{"kept", "1234", "555"}));
    std::map<std::string, std::string> names;
    store.BuildMediaNameMap(names);
    EXPECT_EQ(names["01a.mpg"], "/in/a.mpg");
    // The map keeps the source path whole. The rows below cut it to the file name, at a backslash
    // as well as at a slash.
    EXPECT_EQ(names["02p.jpg"], "C:\\pics\\a.jpg");
    EXPECT_EQ(store.ShowRows(MediaLibraryStore::Picture)[0],
              (std::vector<std::string>{"00003", "02p.jpg", "jpg", "800", "600", "a.jpg"}));
    EXPECT_EQ(store.ShowRows(MediaLibraryStore::Video)[1],
              (std::vector<std::string>{"00002", "01b.mpg", "mpeg1"}));
}

// A bar at the end opens no further field, so "a|b|" gives two, while an empty field between bars
// is kept. Text without a bar is no record at all and gives no fields, and a lone bar gives one
// empty field.
TEST(MediaRecords, SplitAtBars)
{
    const struct
    {
        const char* record;
        std::vector<std::string> fields;
    } cases[] = {{"a|b|c", {"a", "b", "c"}},
                 {"a|b|", {"a", "b"}},
                 {"a||b", {"a", "", "b"}},
                 {"abc", {}},
                 {"|", {""}}};
    for (const auto& c : cases) {
        EXPECT_EQ(MediaLibraryStore::SplitRecord(c.record), c.fields) << c.record;
    }
}

// The number comes from the last line that is not blank: 00041 before an empty line gives 00042.
// Text that is no number starts again at 00001, and a short 12 still gives five digits, 00013.
TEST(MediaRecords, NextIndexFromTheLastRecord)
{
    TempFolder dir;
    vexotest::ScriptedPrompts prompts;
    MediaLibraryStore store(dir.path().string());
    const struct
    {
        const char* bytes;
        const char* next;
    } cases[] = {{"", "00001"},
                 {"00001|x\r\n", "00002"},
                 {"00007|x\r\n00041|y\r\n\r\n", "00042"},
                 {"abcde|x\n", "00001"},
                 {"12|x\n", "00013"}};
    for (const auto& c : cases) {
        EXPECT_EQ(store.NextMediaIndex(dir.write("i.db", c.bytes)), c.next) << c.bytes;
    }
    // An index that does not exist differs from an empty one: it gives no number and causes the
    // only prompt of this test.
    EXPECT_EQ(store.NextMediaIndex(dir.file("none.db")), "");
    EXPECT_EQ(prompts.Prompts().size(), 1u);
}

// An import takes regular files only. The cases put a symbolic link or a FIFO under a permitted
// extension, and each must be refused without a record, a stored file or a wait for a writer. The
// y.vob link leads to a file an add would take, so it is the link that is refused and not the
// content.
TEST_F(Library, ImportRefusesALinkAndAFifo)
{
    const std::string picture = mediasamples::Picture("real.jpg", 40, 30);
    const std::string secret = dir.write("secret", "root:$6$hash:19000:0:99999:7:::\n");
    const std::string vob = dir.write("real.vob", "not a stream the probe knows");
    const struct
    {
        MediaLibraryStore::Kind kind;
        const char* name;
        std::string linkTo; // empty: a FIFO
        std::vector<std::string> told;
    } cases[] = {
        {MediaLibraryStore::Video,
         "x.vob",
         secret,
         {"The Video Format may not be supported!", "open file failure"}},
        {MediaLibraryStore::Video,
         "y.vob",
         vob,
         {"The Video Format may not be supported!", "open file failure"}},
        {MediaLibraryStore::Video,
         "fifo.vob",
         "",
         {"The Video Format may not be supported!", "open file failure"}},
        {MediaLibraryStore::Picture, "x.jpg", picture, {"Can't open the image file!"}},
        {MediaLibraryStore::Picture, "fifo.jpg", "", {"Can't open the image file!"}},
        {MediaLibraryStore::Message, "x.txt", secret, {}},
        {MediaLibraryStore::Message, "fifo.txt", "", {}},
    };
    for (const auto& c : cases) {
        prompts.Clear();
        const std::string path = dir.file(c.name);
        if (c.linkTo.empty()) {
            ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
        } else {
            fs::create_symlink(c.linkTo, path);
        }
        // Opening a FIFO for reading can block until a writer comes. Running the import in its own
        // thread turns such a hang into a reported failure.
        auto import = std::async(std::launch::async, [&] {
            return store.AddFile(c.kind, path, MediaLibraryStore::Origin::Add);
        });
        if (import.wait_for(std::chrono::seconds(20)) != std::future_status::ready) {
            ADD_FAILURE() << c.name << " blocked the import";
            // Lets each reader blocked on the FIFO go, until the import ends.
            do {
                // With O_NONBLOCK this open returns at once, with an error when no reader waits.
                // When one does, opening and closing the FIFO gives that reader an end of file.
                const int writer = ::open(path.c_str(), O_WRONLY | O_NONBLOCK);
                ::close(writer);
            } while (import.wait_for(std::chrono::milliseconds(50)) != std::future_status::ready);
        }
        // get() waits for the import to end, so the prompts and records below are read after the
        // other thread has finished with them.
        EXPECT_FALSE(import.get()) << c.name;
        EXPECT_EQ(prompts.Texts(), c.told) << c.name;
        EXPECT_TRUE(store.Records(c.kind).empty()) << c.name;
        EXPECT_TRUE(storedFiles(c.kind).empty()) << c.name;
        now += 1;
    }
    EXPECT_EQ(index(MediaLibraryStore::Video) + index(MediaLibraryStore::Picture) +
                  index(MediaLibraryStore::Message),
              "");
}

// The size at the start is the contract: a source that grows is copied up to it, and one that ends
// earlier makes the copy fail and remove its target. The shrinking file is cut to 7000 at progress
// 0 and to 4000 at 4096, so nothing is left to read there.
TEST_F(Library, CopyTakesTheSizeSeenWhenItStarted)
{
    const std::string original(10000, 'v');
    const struct
    {
        const char* name;
        long long change; // bytes added (or, below zero, cut) at each piece
        MediaFileCopy::Result result;
    } cases[] = {{"grows", 5000, MediaFileCopy::Result::Done},
                 {"shrinks", -3000, MediaFileCopy::Result::Failed}};
    for (const auto& c : cases) {
        const std::string from = dir.write(std::string(c.name) + ".bin", original);
        const std::string to = dir.file(std::string(c.name) + ".copy");
        const MediaFileCopy::Result result = MediaFileCopy::Copy(
            from, to,
            [&](std::uint64_t, std::uint64_t total) {
                EXPECT_EQ(total, 10000u) << c.name;
                const auto size = static_cast<long long>(fs::file_size(from));
                // The cut stops at 0, as a negative size would turn into a huge one in the
                // unsigned cast.
                fs::resize_file(from, static_cast<std::uintmax_t>(std::max(0LL, size + c.change)));
                return true;
            },
            4096);
        EXPECT_EQ(result, c.result) << c.name;
        if (c.result == MediaFileCopy::Result::Done) {
            EXPECT_EQ(TempFolder::read(to).substr(0, 10000), original) << c.name;
            EXPECT_EQ(fs::file_size(to), 10000u) << c.name;
        } else {
            EXPECT_FALSE(fs::exists(to)) << c.name;
        }
    }
    // Nothing but the sources and the one whole copy.
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(dir.path())) {
        if (entry.path().extension() == ".bin" || entry.path().extension() == ".copy") {
            left.push_back(entry.path().filename().string());
        } else if (entry.path().filename().string()[0] == '.') {
            // A hidden file here would be a temporary one that a copy did not clear away.
            ADD_FAILURE() << entry.path();
        }
    }
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"grows.bin", "grows.copy", "shrinks.bin"}));
}

// The source gains 100000 bytes at every progress call, the first of them before any byte is
// copied. Record and stored file must both say 300000, or the size in the index would not match
// the file it describes.
TEST_F(Library, AGrowingSourceIsRecordedWithTheSizeItWasCopiedWith)
{
    const std::string vob = dir.write("live.vob", std::string(300000, 'x'));
    store.GetHooks().copy = [&](const std::string& from, const std::string& to) {
        return MediaFileCopy::Copy(
            from, to,
            [&](std::uint64_t, std::uint64_t) {
                std::ofstream(vob, std::ios::app | std::ios::binary) << std::string(100000, 'y');
                return true;
            },
            65536);
    };
    ASSERT_TRUE(store.AddFile(MediaLibraryStore::Video, vob, MediaLibraryStore::Origin::Add));
    const auto fields =
        MediaLibraryStore::SplitRecord(store.Records(MediaLibraryStore::Video).at(0));
    const std::string stored = store.StoredPath(MediaLibraryStore::Video, fields.at(1));
    EXPECT_EQ(fields.at(4), "300000");
    EXPECT_EQ(fs::file_size(stored), 300000u);
    // Only the original bytes are there and none of the appended ones.
    EXPECT_EQ(TempFolder::read(stored), std::string(300000, 'x'));
}

// A stored file must have the mode an ordinary new file would get, and neither a temporary file's
// narrow mode nor the source's. Umask 027 shows the latter: the picture is 0644 but its copy has
// to be 0640.
TEST_F(Library, StoredFilesGetTheModeOfANewFile)
{
    const std::string picture = mediasamples::Picture("mode.jpg", 40, 30);
    const std::string vob = dir.write("mode.vob", "not a stream the probe knows");
    const std::string text = dir.write("mode.txt", "Mode\n");
    ::chmod(picture.c_str(), 0644);
    // umask can be read only by setting it. The old value is kept because the mask belongs to the
    // whole process and is put back at the end.
    const mode_t previous = ::umask(022);
    for (const mode_t mask : {mode_t{022}, mode_t{027}, mode_t{002}}) {
        ::umask(mask);
        // 022 gives 0644, 027 gives 0640 and 002 gives 0664.
        const unsigned expected = 0666 & ~mask;
        for (const auto& [kind, path] : {std::pair{MediaLibraryStore::Video, vob},
                                         std::pair{MediaLibraryStore::Picture, picture},
                                         std::pair{MediaLibraryStore::Message, text}}) {
            ASSERT_TRUE(store.AddFile(kind, path, MediaLibraryStore::Origin::Add)) << path;
            const auto fields = MediaLibraryStore::SplitRecord(store.Records(kind).back());
            EXPECT_EQ(modeOf(store.StoredPath(kind, fields.at(1))), expected)
                << path << " umask " << std::oct << mask;
        }
        // The three kinds can share a second, since their names differ in the first two digits and
        // they have folders of their own; the next round needs a later one.
        now += 1;
    }
    ::umask(previous);
}

TEST_F(Library, MessagesOfOneSecondGetNamesOfTheirOwn)
{
    ASSERT_TRUE(store.NewMessage("a.txt", "First"));
    const std::string first = store.StoredPath(MediaLibraryStore::Message, "03061027082758.jpg");
    const std::string firstBytes = TempFolder::read(first);
    ASSERT_FALSE(firstBytes.empty());

    // The clock has not moved: the second waits for the next second.
    ASSERT_TRUE(store.NewMessage("b.txt", "A much longer second message"));
    // One wait of 1000 ms moved the clock to 08:27:59, and the second message took its name from
    // there.
    EXPECT_EQ(waits, std::vector<int>{1000});
    EXPECT_EQ(TempFolder::read(first), firstBytes);
    ASSERT_EQ(store.Records(MediaLibraryStore::Message).size(), 2u);
    EXPECT_EQ(store.Records(MediaLibraryStore::Message)[1].substr(0, 25),
              "00002|03061027082759.jpg|");

    // A rendering that fails in a second whose name is taken removes only
    // what it made itself.
    now = kStart;
    // Fails without writing anything, with the clock set back to a second whose name belongs to
    // the first message.
    store.GetHooks().textPicture = [](const std::string&, const std::string&) { return 0; };
    EXPECT_FALSE(store.NewMessage("c.txt", "Never drawn"));
    EXPECT_EQ(TempFolder::read(first), firstBytes);
    EXPECT_EQ(storedFiles(MediaLibraryStore::Message),
              (std::vector<std::string>{"03061027082758.jpg", "03061027082759.jpg"}));

    // Pictures too: the same file twice in one second.
    const std::string picture = mediasamples::Picture("twice.jpg", 40, 30);
    now = kStart;
    ASSERT_TRUE(store.AddFile(MediaLibraryStore::Picture, picture, MediaLibraryStore::Origin::Add));
    ASSERT_TRUE(store.AddFile(MediaLibraryStore::Picture, picture, MediaLibraryStore::Origin::Add));
    EXPECT_EQ(storedFiles(MediaLibraryStore::Picture),
              (std::vector<std::string>{"02061027082758.jpg", "02061027082759.jpg"}));
    // Neither the waits nor the failed rendering above show a prompt; the store reports that
    // failure by its result alone.
    EXPECT_TRUE(prompts.Prompts().empty());
}

// Waiting for a free name has a limit: after five waits the import gives up with "failed" and the
// first file stays as it was. Without the limit a clock that stands still would hold the program
// forever.
TEST_F(Library, ANameTakenTooLongIsRefused)
{
    const std::string picture = mediasamples::Picture("stuck.jpg", 40, 30);
    // A clock that waiting never moves (set back by hand, say).
    store.GetHooks().wait = [this](int ms) { waits.push_back(ms); };
    ASSERT_TRUE(store.AddFile(MediaLibraryStore::Picture, picture, MediaLibraryStore::Origin::Add));
    EXPECT_FALSE(
        store.AddFile(MediaLibraryStore::Picture, picture, MediaLibraryStore::Origin::Add));
    EXPECT_EQ(prompts.Texts(), std::vector<std::string>{"failed"});
    EXPECT_EQ(waits.size(), 5u);
    EXPECT_EQ(storedFiles(MediaLibraryStore::Picture),
              std::vector<std::string>{"02061027082758.jpg"});
}

// Two stores on one folder stand for two running programs. Each write has to start from the index
// as it is on disk; writing back the records read at load time would erase what the other store
// added since.
TEST_F(Library, AStoreThatReadTheIndexEarlierKeepsTheRecordsOfOthers)
{
    const std::string picture = mediasamples::Picture("shared.jpg", 40, 30);
    // Another process's copy of the library, loaded at the same time.
    MediaLibraryStore other(dir.path().string());
    // The shared hooks make both stores move the same clock, so the second import finds 08:27:58
    // taken and waits for 08:27:59.
    other.SetHooks(store.GetHooks());
    other.LoadMediaLibrary();

    ASSERT_TRUE(other.AddFile(MediaLibraryStore::Picture, picture, MediaLibraryStore::Origin::Add));
    ASSERT_TRUE(store.AddFile(MediaLibraryStore::Picture, picture, MediaLibraryStore::Origin::Add));
    const std::string both = index(MediaLibraryStore::Picture);
    EXPECT_EQ(both.substr(0, 25), "00001|02061027082758.jpg|");
    EXPECT_NE(both.find("\r\n00002|02061027082759.jpg|"), std::string::npos) << both;
    // The store's own import was one record; the other came from the index it read again on the
    // way.
    EXPECT_EQ(store.Records(MediaLibraryStore::Picture).size(), 2u);

    // A delete from the stale copy removes its one record only.
    ASSERT_TRUE(other.AddFile(MediaLibraryStore::Message, dir.write("m.txt", "Hi\n"),
                              MediaLibraryStore::Origin::Add));
    EXPECT_TRUE(other.DeleteMedia(MediaLibraryStore::Picture, "02061027082758.jpg", false));
    EXPECT_EQ(index(MediaLibraryStore::Picture).substr(0, 25), "00002|02061027082759.jpg|");
    // Eight fields mean a single record. Two would give 15, because the end of the first line and
    // the number of the second fall between the same two bars.
    EXPECT_EQ(MediaLibraryStore::SplitRecord(index(MediaLibraryStore::Message)).size(), 8u);
    // The start-up check of the other copy changes nothing more.
    store.CheckMediaFiles();
    // The first picture's file is gone, yet no prompt names it: its record was deleted properly,
    // and the check must go by the index on disk and not by the older list in memory.
    EXPECT_TRUE(prompts.Prompts().empty());
    EXPECT_EQ(store.Records(MediaLibraryStore::Picture).size(), 1u);
    EXPECT_EQ(MediaLibraryStore::SplitRecord(index(MediaLibraryStore::Message)).size(), 8u);
}

// Loading removes a hidden file only if its name has the form of the store's own temporary files,
// it is old enough and no one holds it locked. Here 120 seconds is old enough while 5 and 10 are
// not. Files with ordinary names but without a record are reported and kept.
TEST_F(Library, StartRemovesStaleHiddenFilesAndReportsOrphans)
{
    const struct
    {
        const char* path;
        int age;
        bool removed;
    } files[] = {
        {"media_db/.video.db.Ab12Cd", 120, true},
        {"media_db/.pic.db.xxxxxx", 120, true},
        {"media_db/.txt.db.Zz9Zz9", 10, false}, // may be a rewrite in progress
        {"media_db/.message-q1w2e3", 120, true},
        {"media_db/.video.db.toolong7", 120, false},
        {"media_db/.hidden", 120, false},
        {"media_db/video/.01061027082758.mpg.part-aB3dE5", 120, true},
        {"media_db/video/.01061027082758.mpg.taken", 120, true},
        {"media_db/video/.01061027082759.mpg.part-aB3dE6", 5, false},
        {"media_db/pic/.02061027082758.jpg.part-Qw3rTy", 120, false}, // locked below
        {"media_db/txt/.03061027082758.jpg.part-Qw3rTy.jpg", 120, true},
        {"media_db/txt/.notes", 120, false},
    };
    for (const auto& f : files) {
        dir.write(f.path, "partial");
        // Has to come after the write, which would set the file's time to the present again.
        age(dir.file(f.path), f.age);
    }
    // A copy still running holds its file locked, whatever its age.
    const int running = ::open(dir.file(files[9].path).c_str(), O_RDONLY);
    // A flock belongs to the opened file and not to the process, so the store meets this lock
    // although the same program holds it.
    ASSERT_EQ(::flock(running, LOCK_EX), 0);
    // One stored file has its record, two have none; a folder is no file.
    dir.write("media_db/pic/02061027082800.jpg", "picture");
    dir.write("media_db/pic.db", "00001|02061027082800.jpg|jpg|1|1|/a.jpg|7|27/10/2006  8:28\r\n");
    dir.write("media_db/video/01061027082758.mpg", "orphan");
    dir.write("media_db/txt/03061027082758.jpg", "orphan");
    // Also without a record, but a directory must not turn up among the orphans.
    fs::create_directory(dir.file("media_db/video/sub"));

    store.LoadMediaLibrary();
    for (const auto& f : files) {
        EXPECT_EQ(fs::exists(dir.file(f.path)), !f.removed) << f.path;
    }
    ::close(running);
    // Folders come in the order video, then txt, and paths are relative to media_db. The hidden
    // files that were kept are not counted as orphans.
    EXPECT_EQ(store.OrphanFiles(),
              (std::vector<std::string>{"video/01061027082758.mpg", "txt/03061027082758.jpg"}));
    store.ReportOrphanFiles();
    // One prompt in all: loading and asking for the list said nothing, and the report puts both
    // files into a single message.
    ASSERT_EQ(prompts.Texts().size(), 1u);
    EXPECT_EQ(prompts.Texts()[0],
              "These files of the media library belong to no record; they were kept:\n"
              "video/01061027082758.mpg\ntxt/03061027082758.jpg");
    // Reported, never deleted.
    EXPECT_TRUE(fs::exists(dir.file("media_db/video/01061027082758.mpg")));
    EXPECT_TRUE(fs::exists(dir.file("media_db/txt/03061027082758.jpg")));
}

} // namespace
