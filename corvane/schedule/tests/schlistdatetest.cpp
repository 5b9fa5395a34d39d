/*
 * Checks how schedule list files are loaded, read as a schedule, searched and written back.
 * Reading() sends raw bytes through SchListDate::LoadFromFile and SlistReading::Interpret and
 * flattens the outcome to text, so that a table of files can be compared with expected strings.
 * The SchListDate tests cover its load-once state, the dependence of stored parameters on the file
 * name, and the value arrays that run parallel to the records. Files are written into a TempFolder
 * local to the test or to a loop pass.
 */
#include "corvane/schedule/schlistdate.h"
#include "corvane/schedule/slistreading.h"
#include "tessel/lists/tests/consolehome.h"
#include "tessel/lists/tests/tempfolder.h"

#include <gtest/gtest.h>

namespace {

// How a schedule reads, one line per item, as halyardctl prints it.
std::string Reading(const std::string& bytes)
{
    TempFolder folder;
    SchListDate list;
    list.SetFileName(folder.write("slist", bytes));
    if (!list.LoadFromFile()) {
        return "unreadable";
    }
    SlistReading reading;
    // A file can load and still fail here: one with no records, or whose first record is not the
    // default line, is "malformed" and not "unreadable".
    if (!reading.Interpret(list)) {
        return "malformed";
    }
    const auto dash = [](const std::string& name) { return name.empty() ? "-" : name; };
    // Names are printed as video, picture, message, although the file's default line puts the
    // message list before the image list.
    std::string text = "default " + dash(reading.DefaultVideo()) + " " +
                       dash(reading.DefaultPicture()) + " " + dash(reading.DefaultMessage()) + " " +
                       reading.DefaultMode() + "\nweekly " + reading.Weekly() + "\n";
    for (const auto& slot : reading.Slots()) {
        text += "slot " + SlistReading::FormatTimeOfDay(slot.start, false) + " " +
                SlistReading::FormatTimeOfDay(slot.end, false) + " " + slot.video + " " +
                slot.picture + " " + slot.message + " " + slot.mode + "\n";
    }
    return text;
}

TEST(SlistReading, FixtureFiles)
{
    struct Case
    {
        const char* name;
        std::string bytes;
        std::string reading;
    };
    // In the odd-times case the last weekly line wins, and slots lacking a start or an end are
    // dropped. List names come from the start time, even where the line names x, y and z. An empty
    // pl gives mode 2 and a fourth time part is ignored. Fields are added up and wrapped at a day:
    // 25:61:61 is 26:02:01, hence 02:02:01. Letters end a number, so xx:1a:2 is 00:01:02.
    const Case cases[] = {
        {"new program",
         "default movie_list=list_video message1_list=list_txt image1_list=list_pic "
         "instmsg_list=list_im\r\n",
         "default list_video list_pic list_txt 2\nweekly 1111111\n"},
        {"old default line is upgraded",
         "default movie_list=list_video message1_list=list_im image1_list=list_pic pl=1\n",
         "default list_video list_pic list_txt 1\nweekly 1111111\n"},
        {"slots, weekly and odd times",
         "default movie_list=v pl=3\r\n"
         "weekly=0111110\r\n"
         "timeslot st=08:00:00 et=12:29:59 movie_list=x message1_list=y image1_list=z pl=2\r\n"
         "timeslot st=8:0:0 et=9:5 pl=\r\n"
         "eventslot st=13:30:00:99 et=14:00:00 pl=1\r\n"
         "weekly=1000001\n"
         "timeslot et=10:00:00\r\n"
         "timeslot st=10:00:00 et=\r\n"
         "timeslot st=25:61:61 et=xx:1a:2\r\n",
         "default v - - 3\nweekly 1000001\n"
         "slot 08:00:00 12:29:59 video080000 pic080000 msg080000 2\n"
         "slot 08:00:00 09:05:00 video080000 pic080000 msg080000 2\n"
         "slot 13:30:00 14:00:00 video133000 pic133000 msg133000 1\n"
         "slot 02:02:01 00:01:02 video020201 pic020201 msg020201 2\n"},
        {"empty weekly line", "default\r\nweekly=\r\n", "default - - - 2\nweekly 1111111\n"},
        {"first record not default", "timeslot st=08:00:00 et=09:00:00\r\ndefault\r\n",
         "malformed"},
        {"only comments", "# nothing\r\n", "malformed"},
        {"empty", "", "malformed"},
        {"huge field", "default\r\ntimeslot st=99999999999999999999:0:0 et=0\r\n",
         "default - - - 2\nweekly 1111111\nslot 15:00:00 00:00:00 video150000 pic150000 "
         "msg150000 2\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Reading(c.bytes), c.reading);
    }
}

TEST(SchListDate, LoadCloseAndDelete)
{
    TempFolder folder;
    SchListDate list;
    EXPECT_FALSE(list.LoadFromFile()); // no path
    list.SetFileName(folder.file("list_video"));
    EXPECT_FALSE(list.LoadFromFile()); // no file
    folder.write("list_video", "movie f=a.mpg\r\n");
    // The two failed attempts do not count as a load, so the same object can load once the file
    // exists.
    EXPECT_TRUE(list.LoadFromFile());
    folder.write("list_video", "movie f=a.mpg\r\nmovie f=b.mpg\r\n");
    EXPECT_TRUE(list.LoadFromFile()); // read once only
    // The second call returned true without reading again: the file has two records by now, the
    // list still one.
    EXPECT_EQ(list.GetCount(), 1);
    list.DelFile();
    EXPECT_FALSE(std::filesystem::exists(folder.file("list_video")));
    // Deleting the file leaves the records in memory.
    EXPECT_EQ(list.GetCount(), 1);
    list.CloseList();
    EXPECT_EQ(list.GetCount(), 0);
    EXPECT_TRUE(list.GetFileName().empty());
    // CloseList dropped the path along with the records, so there is no file to delete here, and
    // storing fails.
    list.DelFile();
    EXPECT_FALSE(list.StoreToFile());
}

TEST(SchListDate, StoreToFileOrderByName)
{
    struct Case
    {
        const char* name;
        const char* bytes;
    };
    // The keys are added in the same order, x k f q t l, for every row. The name decides which are
    // written and how: list_txt and list_im give f x t l, a video name f t x l, a pic name f x k.
    // Keys outside the chosen order are left out. A name of no known kind keeps all six as added.
    const Case cases[] = {
        {"list_txt", "message f=m x=1 t=9 l=5\r\n"},
        {"list_im", "message f=m x=1 t=9 l=5\r\n"},
        {"videob1", "message f=m t=9 x=1 l=5\r\n"},
        {"pic080000", "message f=m x=1 k=2\r\n"},
        {"other", "message x=1 k=2 f=m q=3 t=9 l=5\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        // The folder name must not choose the order.
        std::filesystem::create_directory(folder.path() / "video");
        SchListDate list;
        list.SetFileName(folder.file(std::string("video/") + c.name));
        // NewRecord returns the record's index, which AddCmd and AddPara need to address it.
        const int r = list.NewRecord();
        list.AddCmd(r, "message");
        for (const auto& [key, value] :
             {std::pair{"x", "1"}, {"k", "2"}, {"f", "m"}, {"q", "3"}, {"t", "9"}, {"l", "5"}}) {
            list.AddPara(r, key, value);
        }
        EXPECT_TRUE(list.StoreToFile());
        EXPECT_EQ(TempFolder::read(list.GetFileName()), c.bytes);
    }
}

TEST(SchListDate, StoreToFileInTheInstantMessageMode)
{
    struct Case
    {
        const char* name;
        const char* bytes; // null: not written
    };
    const Case cases[] = {
        {"list_im", "message f=m x=1 t=9 l=5\r\n"},
        {"list_txt", nullptr},
        {"videob1", nullptr},
    };
    const ModeGuard mode(1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        SchListDate list;
        list.SetFileName(folder.file(c.name));
        const int r = list.NewRecord();
        list.AddCmd(r, "message");
        for (const auto& [key, value] : {std::pair{"x", "1"}, {"f", "m"}, {"t", "9"}, {"l", "5"}}) {
            list.AddPara(r, key, value);
        }
        // With mode 1 set, the call returns true even for list_txt and videob1, which are not
        // written, so success does not prove that a file exists.
        EXPECT_TRUE(list.StoreToFile());
        if (c.bytes == nullptr) {
            EXPECT_FALSE(std::filesystem::exists(list.GetFileName()));
        } else {
            EXPECT_EQ(TempFolder::read(list.GetFileName()), c.bytes);
        }
    }
}

TEST(SchListDate, ValueArraysAndLookups)
{
    TempFolder folder;
    SchListDate list;
    list.SetFileName(folder.write("list_video", "movie f=a.mpg\r\nmovie\r\nmovie f=c.mpg\r\n"));
    ASSERT_TRUE(list.LoadFromFile());
    std::vector<std::string> values{"kept"};
    // Values are appended behind what the array holds. A record without the key adds an empty
    // string, so the values stay in step with the record numbers.
    list.GetValueArray("f", values);
    EXPECT_EQ(values, (std::vector<std::string>{"kept", "a.mpg", "", "c.mpg"}));
    // Returns the index of the matching record. The comparison is exact, so "C.MPG" is not found
    // and gives -3.
    EXPECT_EQ(list.GetRnoByKey("f", "c.mpg"), 2);
    EXPECT_EQ(list.GetRnoByKey("f", "C.MPG"), -3);
    EXPECT_EQ(list.GetRnoByKey("f", "x"), -3);
    EXPECT_EQ(list.GetCurLine(1), list.GetRecord(1));
    // There are three records, 0 to 2; an index past either end gives a null pointer.
    EXPECT_EQ(list.GetCurLine(3), nullptr);
    EXPECT_EQ(list.GetCurLine(-1), nullptr);

    // Too few values: nothing changes.
    EXPECT_FALSE(list.SetValueArray("p", {"1", "2"}));
    EXPECT_EQ(list.FileText(nullptr), "movie f=a.mpg\r\nmovie\r\nmovie f=c.mpg\r\n");
    // The three records take the first three values and the fourth is ignored.
    EXPECT_TRUE(list.SetValueArray("p", {"1", "2", "3", "extra"}));
    EXPECT_EQ(list.FileText(nullptr), "movie f=a.mpg p=1\r\nmovie p=2\r\nmovie f=c.mpg p=3\r\n");
}

TEST(SchListDate, GetSlistFilesName)
{
    TempFolder folder;
    SchListDate list;
    list.SetFileName(folder.write(
        "slist", "default movie_list=list_video message1_list=list_im image1_list=list_pic\r\n"
                 "weekly=1111111\r\n"
                 "timeslot st=08:00:00 et=09:00:00 movie_list=video080000 "
                 "message1_list=msg080000 image1_list=pic080000 pl=2\r\n"));
    ASSERT_TRUE(list.LoadFromFile());
    std::vector<std::string> names{"stale"};
    EXPECT_EQ(GetSlistFilesName(nullptr, names), 0);
    // A null list returns 0 and leaves the array alone, whereas the successful call below replaces
    // "stale".
    EXPECT_EQ(names.size(), 1u);
    EXPECT_EQ(GetSlistFilesName(&list, names), 1);
    // The default line is in the old form, with list_im as its message list. The result still has
    // list_txt, then list_im as a fourth name, followed by the slot's three lists.
    EXPECT_EQ(names, (std::vector<std::string>{"list_video", "list_pic", "list_txt", "list_im",
                                               "video080000", "pic080000", "msg080000"}));
}

TEST(SlistReading, TimeOfDay)
{
    struct Case
    {
        const char* text;
        const char* formatted;
        const char* compact;
    };
    // Missing parts count as zero, so "12" is noon; a fourth part is ignored and 24:00:00 wraps to
    // midnight.
    const Case cases[] = {
        {"08:00:00", "08:00:00", "080000"}, {"8:0:0", "08:00:00", "080000"},
        {"23:59:59", "23:59:59", "235959"}, {"12", "12:00:00", "120000"},
        {"", "00:00:00", "000000"},         {"1:2:3:4", "01:02:03", "010203"},
        {"24:00:00", "00:00:00", "000000"}, {"a:b:c", "00:00:00", "000000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const int seconds = SlistReading::ParseTimeOfDay(c.text);
        EXPECT_EQ(SlistReading::FormatTimeOfDay(seconds, false), c.formatted);
        EXPECT_EQ(SlistReading::FormatTimeOfDay(seconds, true), c.compact);
    }
}

} // namespace
