/*
 * Checks CMyList, which holds a line-based list file as records of commands and parameters, and
 * the ParamTable behind those parameters. The read tests write literal bytes into a fresh
 * TempFolder, load them and compare the records, the comment and the return value; -3 stands for a
 * failed read or save. The write tests build records in memory with NewRecord, AddCmd and AddPara,
 * then compare the text or the saved bytes. Some tests change state of the whole process, such as
 * the message mode, the current folder or the file size limit, and put it back before later tests
 * run.
 */
#include "tessel/lists/cmylist.h"
#include "tessel/lists/keyorders.h"
#include "tessel/lists/tests/consolehome.h"
#include "tessel/lists/tests/tempfolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace std::string_literals;

namespace {

// Records as text: "cmd,cmd|k=v;k=v", one per line.
std::string Dump(const CMyList& list)
{
    std::string text;
    for (int r = 0; r < list.GetCount(); ++r) {
        const ListCmd& record = *list.GetRecord(r);
        for (std::size_t c = 0; c < record.commands.size(); ++c) {
            text += (c ? "," : "") + record.commands[c];
        }
        // The bar is written even when a record has no parameters, so the line "a" dumps as "a|"
        // and an empty parameter list stays visible.
        text += '|';
        bool first = true;
        for (const auto& [key, value] : record.parameters) {
            text += (first ? "" : ";") + key + "=" + value;
            first = false;
        }
        text += '\n';
    }
    return text;
}

// The bytes and the records are std::string, not const char*, because some rows hold NUL bytes; a
// literal with the s suffix keeps its full length, where a C string would end at the first NUL.
struct ReadCase
{
    const char* name;
    std::string bytes;
    int count;
    std::string records;
    std::string comment;
};

TEST(CMyListRead, FixtureFiles)
{
    // A token splits at its first "=", so "k2=a=b" gives the key k2 with the value "a=b", and "=x"
    // gives an empty key. A repeated key keeps its first position and takes the last value: "k=1
    // j=2 k=3" becomes k=3;j=2. Comment lines are not counted as records, and of several the last
    // one is kept. A byte-order mark is dropped only at the start of the file; further on it is an
    // ordinary token.
    const ReadCase cases[] = {
        {"only comments", "# first\r\n#second\n", 0, "", "#second"},
        {"blanks around tokens", "  movie   f=a.mpg  \r\n", 1, "movie|f=a.mpg\n", ""},
        {"empty key, empty value, = in value", "x =x k= k2=a=b\n", 1, "x|=x;k=;k2=a=b\n", ""},
        {"lone equals", "=\n", 1, "|=\n", ""},
        {"later key replaces in place", "a k=1 j=2 k=3\n", 1, "a|k=3;j=2\n", ""},
        {"commands keep order among parameters", "a x=1 b y=2 c\n", 1, "a,b,c|x=1;y=2\n", ""},
        {"CR LF and LF mixed, no final line end", "a\r\n\r\n   \r\nb\n\t\nc x=1", 3,
         "a|\nb|\nc|x=1\n", ""},
        {"comment among records does not count", "a\r\n# c\r\nb\r\n", 2, "a|\nb|\n", "# c"},
        {"NUL bytes are kept", "m\0v f=\0\r\n"s, 1, "m\0v|f=\0\n"s, ""},
        {"truncated UTF-8 is kept", "\xE2\x82 f=\xC3\n", 1, "\xE2\x82|f=\xC3\n", ""},
        {"lone CR lines", "\r\r\n\r", 0, "", ""},
        {"tab inside a token", "a\tb c\n", 1, "a\tb,c|\n", ""},
        {"byte-order mark skipped", "\xEF\xBB\xBFmovie f=a\r\n", 1, "movie|f=a\n", ""},
        {"byte-order mark before a comment", "\xEF\xBB\xBF#c\r\na\r\n", 1, "a|\n", "#c"},
        {"only the first one", "a\r\n\xEF\xBB\xBF\r\n", 2, "a|\n\xEF\xBB\xBF|\n", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        CMyList list(folder.write("list", c.bytes));
        EXPECT_EQ(list.InitList(), c.count);
        EXPECT_EQ(Dump(list), c.records);
        EXPECT_EQ(list.GetComment(), c.comment);
    }
}

TEST(CMyListRead, FailuresGiveMinusThree)
{
    TempFolder folder;
    CMyList unnamed;
    EXPECT_EQ(unnamed.InitList(), -3);
    CMyList missing(folder.file("nothing"));
    EXPECT_EQ(missing.InitList(), -3);
    CMyList directory(folder.path().string());
    // A directory exists and has a name, yet must fail like a missing file and leave no records
    // behind.
    EXPECT_EQ(directory.InitList(), -3);
    EXPECT_EQ(directory.GetCount(), 0);
}

// Runs read() as an ordinary user (nobody) when the tests run as root, who
// may open any file for writing; gives what it returned (-100: could not run).
int AsOrdinaryUser(const std::function<int()>& read)
{
    if (::geteuid() != 0) {
        return read();
    }
    // Giving up root cannot be taken back by the process that does it, so it happens in a child
    // and the test program keeps its own rights for the tests that follow.
    const pid_t child = ::fork();
    if (child == 0) {
        // The group has to change first: once the user is no longer root, setgid would be refused.
        // _exit then ends the child without running the exit handlers and buffer flushes it
        // inherited from the test program.
        const int result = ::setgid(65534) == 0 && ::setuid(65534) == 0 ? read() : -100;
        ::_exit(result + 100); // -3 .. n as a status of 0 .. 255
    }
    int status = 0;
    // A failed fork is tested first, because waitpid with -1 would wait for any child instead of
    // this one.
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status)) {
        return -100;
    }
    // Undoes the shift made in the child: -3 travels as 97 and 2 as 102. An exit status holds
    // eight bits, so results above 155 would not survive the trip.
    return WEXITSTATUS(status) - 100;
}

TEST(CMyListRead, ReadOnlyFileIsRefusedForWritersOnly)
{
    // The folder is opened to other users because the read may run as nobody; without that the
    // open would fail at the folder, and the file's own mode would not be tested.
    TempFolder folder;
    ::chmod(folder.path().c_str(), 0755);
    const std::string path = folder.write("list_video", "#c\r\nmovie f=a\r\nimage f=b\r\n");
    ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
    // InitList asks for a file that can also be written, so mode 0444 gives -3. InitListReadOnly
    // takes the same file and returns 2, as the comment line does not count.
    EXPECT_EQ(AsOrdinaryUser([&] { return CMyList(path).InitList(); }), -3);
    EXPECT_EQ(AsOrdinaryUser([&] { return CMyList(path).InitListReadOnly(); }), 2);
    CMyList missing(folder.file("none"));
    EXPECT_EQ(missing.InitListReadOnly(), -3);
    CMyList unnamed;
    EXPECT_EQ(unnamed.InitListReadOnly(), -3);
    CMyList directory(folder.path().string());
    EXPECT_EQ(directory.InitListReadOnly(), -3);
}

// Only regular files up to the limit: a device never ends and a pipe could
// block, a bigger file is a mistake that would take gigabytes.
TEST(CMyListRead, ReadsOnlyRegularFilesUpToTheLimit)
{
    TempFolder folder;
    const std::string big = folder.write("big", "");
    // truncate lengthens the file without writing data, so one byte over the limit is reached
    // without producing 16 MiB of content.
    ASSERT_EQ(::truncate(big.c_str(), static_cast<off_t>(CMyList::kMaxFileSize) + 1), 0);
    const std::string fits = folder.write("fits", "a\r\n");
    // Exactly the limit is still accepted. The added bytes read as NUL and contain no line end, so
    // together they form a single second record.
    ASSERT_EQ(::truncate(fits.c_str(), static_cast<off_t>(CMyList::kMaxFileSize)), 0);
    // Nothing opens this pipe for writing, so an ordinary blocking open for reading would hang the
    // test instead of failing it.
    const std::string pipe = folder.file("pipe");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const struct
    {
        std::string path;
        int result;
        std::string error;
    } rows[] = {
        {big, -3, "larger than the 16 MiB a list file may have"},
        {"/dev/zero", -3, "not a regular file"},
        {pipe, -3, "not a regular file"},
        {folder.file("none"), -3, "cannot be opened"},
        {fits, 2, ""}, // "a" and the NUL bytes after it
    };
    for (const auto& row : rows) {
        CMyList list(row.path);
        EXPECT_EQ(list.InitListReadOnly(), row.result) << row.path;
        EXPECT_EQ(list.GetReadError(), row.error) << row.path;
    }
}

TEST(CMyListRead, AppendsAndKeepsLines)
{
    TempFolder folder;
    CMyList list(folder.write("list", "#c\r\na\r\n\r\nb x=1\r\n"));
    EXPECT_EQ(list.InitList(), 2);
    // The return value counts the records added by this call, not the total: 2 again, while
    // GetCount goes to 4.
    EXPECT_EQ(list.InitList(), 2); // appends
    EXPECT_EQ(list.GetCount(), 4);
    // The line array holds comment lines as well as records, without line ends, and leaves out
    // blank lines.
    EXPECT_EQ(list.Lines(), (std::vector<std::string>{"#c", "a", "b x=1", "#c", "a", "b x=1"}));
    // EmptyList drops the file name and the comment too, not just the records.
    list.EmptyList();
    EXPECT_EQ(list.GetCount(), 0);
    EXPECT_TRUE(list.Lines().empty());
    EXPECT_TRUE(list.GetFileName().empty());
    EXPECT_TRUE(list.GetComment().empty());
}

TEST(CMyListRead, HugeInputs)
{
    TempFolder folder;
    std::string longLine = "movie f=" + std::string(4 << 20, 'a') + "\n";
    std::string many;
    for (int i = 0; i < 20000; ++i) {
        many += "r" + std::to_string(i) + " k=" + std::to_string(i) + "\r\n";
    }
    CMyList longList(folder.write("long", longLine));
    // Stops the test here if nothing was read, since the next check dereferences the record and
    // the value found in it.
    ASSERT_EQ(longList.InitList(), 1);
    EXPECT_EQ(longList.GetRecord(0)->parameters.Find("f")->size(), 4u << 20);
    CMyList manyList(folder.write("many", many));
    ASSERT_EQ(manyList.InitList(), 20000);
    EXPECT_EQ(manyList.GetCmdAt(19999, 0), "r19999");
    // The byte comparison works because the input already has the form that is written: one blank
    // between tokens and CR LF after each line.
    EXPECT_EQ(manyList.FileText(nullptr), many);
}

// The file name is part of the input, because the upgrade depends on it; expected is the record's
// text after loading.
struct UpgradeCase
{
    const char* name;
    const char* fileName;
    const char* line;
    const char* expected;
};

TEST(CMyListRead, ScheduleListUpgrade)
{
    // The upgrade applies when the path contains slist, even in a folder name, and the record's
    // command is default. There a message1_list of exactly list_im becomes list_txt, and
    // instmsg_list=list_im is appended if that key is absent. The two steps are independent:
    // "default pl=1" only gains the new key, and a record that already has it only gets the
    // rename.
    const UpgradeCase cases[] = {
        {"old default line", "slist",
         "default movie_list=list_video message1_list=list_im image1_list=list_pic",
         "default movie_list=list_video message1_list=list_txt image1_list=list_pic "
         "instmsg_list=list_im"},
        {"current default line unchanged", "slist",
         "default movie_list=list_video message1_list=list_txt image1_list=list_pic "
         "instmsg_list=list_im",
         "default movie_list=list_video message1_list=list_txt image1_list=list_pic "
         "instmsg_list=list_im"},
        {"only the instant list missing", "slist", "default pl=1",
         "default pl=1 instmsg_list=list_im"},
        {"old list_im with the instant list present", "slist",
         "default message1_list=list_im instmsg_list=list_im",
         "default message1_list=list_txt instmsg_list=list_im"},
        {"slist in a folder name", "old_slist/list", "default movie_list=v",
         "default movie_list=v instmsg_list=list_im"},
        {"time slots are left alone", "slist", "timeslot st=08:00:00 message1_list=list_im",
         "timeslot st=08:00:00 message1_list=list_im"},
        {"other files are left alone", "blist", "default message1_list=list_im",
         "default message1_list=list_im"},
        {"a list only named like the old one keeps its name", "slist",
         "default message1_list=list_image instmsg_list=list_im",
         "default message1_list=list_image instmsg_list=list_im"},
        {"the word default, not a value holding it", "slist",
         "timeslot movie_list=default message1_list=list_im",
         "timeslot movie_list=default message1_list=list_im"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        CMyList list(folder.write(c.fileName, std::string(c.line) + "\r\n"));
        ASSERT_EQ(list.InitList(), 1);
        EXPECT_EQ(list.LcToStr(0, nullptr), c.expected);
        EXPECT_EQ(list.Lines().at(0), c.line); // the line array keeps what was read
    }
}

TEST(CMyListWrite, KeyOrders)
{
    struct Case
    {
        const char* name;
        std::vector<std::pair<std::string, std::string>> parameters;
        // Null means no order: parameters come out as they were added, including those with empty
        // values.
        const KeyOrder* order;
        const char* line;
    };
    const KeyOrder fx{"f", "x"};
    const KeyOrder fxy{"f", "x", "y"};
    // An order both sorts and filters. With fx, the parameters x=1 f=a q=2 give "movie f=a x=1",
    // since q is not in the order. With fxy, the empty x is left out but does not end the walk, so
    // y=3 still follows f=a.
    const Case cases[] = {
        {"order picks and sorts", {{"x", "1"}, {"f", "a"}, {"q", "2"}}, &fx, "movie f=a x=1"},
        {"empty value skipped, later kept",
         {{"y", "3"}, {"x", ""}, {"f", "a"}},
         &fxy,
         "movie f=a y=3"},
        {"no order: added order", {{"x", "1"}, {"f", "a"}, {"q", ""}}, nullptr, "movie x=1 f=a q="},
        {"nothing in the order", {{"q", "1"}}, &fx, "movie"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CMyList list;
        const int record = list.NewRecord();
        EXPECT_EQ(list.AddCmd(record, "movie"), 1);
        for (const auto& [key, value] : c.parameters) {
            EXPECT_EQ(list.AddPara(record, key, value), 1);
        }
        EXPECT_EQ(list.LcToStr(record, c.order), c.line);
    }
}

TEST(CMyListWrite, SavesCommentFirstWithCrLf)
{
    TempFolder folder;
    CMyList list(folder.file("list_video"));
    list.SetComment("# made by hand");
    // An empty comment is refused and the earlier one stays, as the saved bytes below show.
    EXPECT_FALSE(list.SetComment(""));
    int r = list.NewRecord();
    list.AddCmd(r, "movie");
    list.AddPara(r, "f", "a.mpg");
    r = list.NewRecord();
    list.AddCmd(r, "image");
    EXPECT_EQ(list.GetPare(r, "f"), ""); // enters f with an empty value
    // The result is the number of records written; the comment line is not counted.
    EXPECT_EQ(list.SaveToFile(nullptr), 2);
    EXPECT_EQ(TempFolder::read(list.GetFileName()),
              "# made by hand\r\nmovie f=a.mpg\r\nimage f=\r\n");
    // The same list saved with an order loses the empty f that GetPare entered, so the second
    // record shrinks from "image f=" to "image".
    EXPECT_EQ(list.SaveToFile(&keyorders::Video()), 2);
    EXPECT_EQ(TempFolder::read(list.GetFileName()), "# made by hand\r\nmovie f=a.mpg\r\nimage\r\n");
    // Whatever is saved reads back to the same bytes.
    CMyList again(list.GetFileName());
    EXPECT_EQ(again.InitList(), 2);
    EXPECT_EQ(again.FileText(nullptr), TempFolder::read(list.GetFileName()));
    CMyList unnamed;
    EXPECT_EQ(unnamed.SaveToFile(nullptr), -3);
}

TEST(CMyListWrite, InstantMessageModeWritesOnlyInstantLists)
{
    struct Case
    {
        const char* name;
        int mode;
        bool written;
        int result;
    };
    // In mode 1 a save returns 0 whether or not it wrote the file, so only the check that the file
    // exists tells list_im from list_video. In mode 0 each name is written and the record count
    // comes back.
    const Case cases[] = {
        {"list_video", 1, false, 0}, {"list_im", 1, true, 0},    {"im_orderlist", 1, true, 0},
        {"slist", 1, false, 0},      {"list_video", 0, true, 1}, {"list_im", 0, true, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " mode " + std::to_string(c.mode));
        TempFolder folder;
        // Declared inside the loop, so the mode is back at 0 before the next row sets its own.
        const ModeGuard mode(c.mode);
        CMyList list(folder.file(c.name));
        list.AddCmd(list.NewRecord(), "message");
        EXPECT_EQ(list.SaveToFile(nullptr), c.result);
        EXPECT_EQ(std::filesystem::exists(list.GetFileName()), c.written);
    }
    // At the very start of the name it does not count.
    const ModeGuard mode(1);
    TempFolder folder;
    // A bare relative name is needed to put list_im at position 0, so the test moves into the
    // folder and returns to the old one at the end; later tests share the current folder.
    const auto here = std::filesystem::current_path();
    std::filesystem::current_path(folder.path());
    CMyList relative("list_im");
    relative.AddCmd(relative.NewRecord(), "message");
    EXPECT_EQ(relative.SaveToFile(nullptr), 0);
    EXPECT_FALSE(std::filesystem::exists(folder.file("list_im")));
    std::filesystem::current_path(here);
}

TEST(CMyListWrite, FailedWriteKeepsThePreviousFile)
{
    TempFolder folder;
    const std::string before = "old\r\n";
    const std::string path = folder.write("list", before);
    CMyList list(path);
    const int r = list.NewRecord();
    // 64 KiB is far above the 1024 bytes allowed below, so the write is sure to hit the limit.
    list.AddCmd(r, std::string(64 * 1024, 'n'));

    // A file size limit makes the write fail part-way, as a full disk would.
    struct rlimit saved
    {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // By default SIGXFSZ ends the process; when it is ignored, the write returns an error that
    // SaveToFile can report.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit is lowered. The hard limit stays as it was, so a process without root
    // rights can raise the soft one again.
    struct rlimit small = saved;
    small.rlim_cur = 1024;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    // The result is stored and checked after the limit is restored, so that no test output is
    // written under it. The limit goes back before the signal handler, since a write over the
    // limit would otherwise kill the process.
    const int result = list.SaveToFile(nullptr);
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_EQ(result, -3);
    EXPECT_EQ(TempFolder::read(path), before);
    // One entry means that only the list itself is in the folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()),
                            std::filesystem::directory_iterator()),
              1); // no temporary file left beside it

    CMyList nowhere(folder.file("no/such/folder/list"));
    nowhere.NewRecord();
    EXPECT_EQ(nowhere.SaveToFile(nullptr), -3);
}

TEST(CMyListWrite, KeepsModeOfReplacedFile)
{
    TempFolder folder;
    const std::string path = folder.write("list", "a\r\n");
    std::filesystem::permissions(path, std::filesystem::perms(0640));
    CMyList list(path);
    // The list was never loaded, so its single record replaces the old content instead of joining
    // it.
    list.AddCmd(list.NewRecord(), "b");
    EXPECT_EQ(list.SaveToFile(nullptr), 1);
    EXPECT_EQ(TempFolder::read(path), "b\r\n");
    // A file put in place of another would normally get a default mode; 0640 has to carry over so
    // that the save does not change who may read the list.
    EXPECT_EQ(std::filesystem::status(path).permissions(), std::filesystem::perms(0640));
}

TEST(CMyListRecords, BadRecordNumbersChangeNothing)
{
    CMyList list;
    const int r = list.NewRecord();
    list.AddCmd(r, "movie");
    list.AddPara(r, "f", "a");
    const std::string before = list.FileText(nullptr);
    // With one record the valid number is 0, so these are just below, just past the end and far
    // outside.
    for (int bad : {-1, 1, 100}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(list.AddCmd(bad, "x"), CMyList::kNoSuchRecord);
        EXPECT_EQ(list.AddPara(bad, "k", "v"), CMyList::kNoSuchRecord);
        EXPECT_EQ(list.GetCmdAt(bad, 0), "");
        EXPECT_EQ(list.GetPare(bad, "f"), "");
        EXPECT_EQ(list.LcToStr(bad, nullptr), "");
    }
    EXPECT_EQ(list.GetCmdAt(0, 1), "");
    EXPECT_EQ(list.GetCmdAt(0, -1), "");
    // An empty command is refused with 0 even though the record exists, and nothing is added to
    // it.
    EXPECT_EQ(list.AddCmd(0, ""), 0);
    EXPECT_EQ(list.GetCount(), 1);
    EXPECT_EQ(list.FileText(nullptr), before);
}

TEST(CMyListRecords, MoveUpAndDown)
{
    struct Case
    {
        const char* name;
        bool up;
        int record;
        const char* order;
        // The position the moved record ends up at, or -1, as in a new list, when nothing moved.
        int current;
    };
    // A move swaps neighbours: record 2 of abc moved up gives acb with 1 as current. Moving the
    // first up, the last down or a number out of range leaves both the order and the current
    // record alone.
    const Case cases[] = {
        {"up 0", true, 0, "abc", -1},   {"up 2", true, 2, "acb", 1},
        {"up 3", true, 3, "abc", -1},   {"down 2 (last)", false, 2, "abc", -1},
        {"down 0", false, 0, "bac", 1}, {"down -1", false, -1, "abc", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CMyList list;
        for (const char* word : {"a", "b", "c"}) {
            list.AddCmd(list.NewRecord(), word);
        }
        c.up ? list.MoveUp(c.record) : list.MoveDown(c.record);
        std::string order;
        for (int r = 0; r < list.GetCount(); ++r) {
            order += list.GetCmdAt(r, 0);
        }
        EXPECT_EQ(order, c.order);
        EXPECT_EQ(list.GetCurrentRecord(), c.current);
    }
}

TEST(CMyListHelpers, SplitCheckParaIntToStr)
{
    std::vector<std::string> tokens{"keep"};
    // Split appends to the vector and does not clear it, so "keep" stays in front; blanks and tabs
    // both separate, and runs of them give no empty tokens.
    CMyList::Split("  a  b\t c ", tokens);
    EXPECT_EQ(tokens, (std::vector<std::string>{"keep", "a", "b", "c"}));
    CMyList::Split("   ", tokens);
    EXPECT_EQ(tokens.size(), 4u);
    std::string key = "k";
    std::string value = "v";
    // Without "=" the outputs must stay untouched, which is why they start with known values.
    EXPECT_FALSE(CMyList::CheckPara("word", key, value));
    EXPECT_EQ(key + value, "kv");
    EXPECT_TRUE(CMyList::CheckPara("k=a=b", key, value));
    EXPECT_EQ(key, "k");
    EXPECT_EQ(value, "a=b");
    EXPECT_EQ(CMyList::IntToStr(-42), "-42");
    EXPECT_EQ(CMyList::IntToStr(0), "0");
    CMyList::FreeStr(nullptr);
}

} // namespace

namespace {

// Small tables search their entries, big ones keep an index: both find,
// replace and remove alike, and copies stand on their own.
TEST(ParamTableTest, SmallAndIndexedTablesBehaveAlike)
{
    for (const int keys : {3, 16, 40}) {
        SCOPED_TRACE(keys);
        ParamTable table;
        for (int i = 0; i < keys; ++i) {
            table.Set("k" + std::to_string(i), std::to_string(i));
        }
        // Setting an existing key must not add an entry: the size stays the same and k1 remains at
        // position 1.
        table.Set("k1", "one"); // replaced in place
        ASSERT_EQ(table.size(), static_cast<std::size_t>(keys));
        EXPECT_EQ(table.at(1).second, "one");
        EXPECT_EQ(*table.Find("k" + std::to_string(keys - 1)), std::to_string(keys - 1));
        EXPECT_EQ(table.Find("missing"), nullptr);
        // Taken before the removal, so the checks at the end show whether the copy shares anything
        // with the table.
        const ParamTable copy = table;
        EXPECT_TRUE(table.Remove("k0"));
        EXPECT_FALSE(table.Remove("k0"));
        EXPECT_EQ(table.Find("k0"), nullptr);
        // Removing the first entry can shift those behind it; an index still holding old positions
        // would then find the wrong value for k2.
        EXPECT_EQ(*table.Find("k2"), "2");
        ASSERT_NE(copy.Find("k0"), nullptr);
        EXPECT_EQ(*copy.Find("k0"), "0");
        EXPECT_EQ(copy.size(), static_cast<std::size_t>(keys));
    }
}

} // namespace
