/*
 * Checks the builders, the plain functions over them and the choice of key order by comparing
 * result codes, whole lines and saved bytes. Several tests run a table of cases in a loop and name
 * the failing row. Saved files go into a TempFolder, and the parts about the instant-message mode
 * hold a ModeGuard while they run. The expected texts spell out the file format: single blanks
 * between words and CR LF line ends.
 */
#include "tessel/core/seams.h"
#include "tessel/lists/keyorders.h"
#include "tessel/lists/listhandles.h"
#include "tessel/lists/tests/consolehome.h"
#include "tessel/lists/tests/tempfolder.h"

#include <gtest/gtest.h>

#include <ctime>
#include <functional>

namespace {

// Gives the seconds for a local time of day on 1 January 2005. TimeOfDay converts back through the
// same time zone, so the expected text does not depend on the zone of the machine.
long LocalTime(int hour, int minute, int second)
{
    std::tm when{};
    // Years count from 1900, and the month stays 0, which is January.
    when.tm_year = 105;
    when.tm_mday = 1;
    when.tm_hour = hour;
    when.tm_min = minute;
    when.tm_sec = second;
    // Lets mktime find out whether summer time applies.
    when.tm_isdst = -1;
    return static_cast<long>(std::mktime(&when));
}

// Each row fills a list and compares the bytes that CloseList writes. Together they show that the
// name picks the order, that keys outside the order are dropped and that an empty text is left out
// when an order is used.
TEST(DSPLIST, CloseListWritesInTheOrderOfTheName)
{
    struct Case
    {
        const char* fileName;
        std::function<void(DSPLIST&)> fill;
        const char* bytes;
    };
    // The first row passes an empty second and its line has no t, while "background", which gets
    // no order, writes "t=" for the same call.
    const Case cases[] = {
        {"list_video",
         [](DSPLIST& l) { EXPECT_EQ(l.ListAddMovie("a.mpg", "", 1, 2, 3, 4, 5, 6), 0); },
         "movie f=a.mpg x=1 y=2 w=3 h=4 l=5 p=6\r\n"},
        {"video080000", [](DSPLIST& l) { l.ListAddMovie("a.mpg", "b", 0, 0, 640, 480, 0, 1); },
         "movie f=a.mpg t=b x=0 y=0 w=640 h=480 l=0 p=1\r\n"},
        {"list_pic",
         [](DSPLIST& l) {
             EXPECT_EQ(l.ListAddPicture("p.jpg", 1, 2, 3, 4, 7), 0);
             l.ListAddMovie("a.mpg", "b", 1, 1, 1, 1, 9, 2); // t and l are not picture keys
         },
         "image f=p.jpg x=1 y=2 w=3 h=4 p=7\r\nmovie f=a.mpg x=1 y=1 w=1 h=1 p=2\r\n"},
        {"list_txt", [](DSPLIST& l) { EXPECT_EQ(l.ListAddMessage(2, "m.txt", 1, 2, 3, 4, 5), 0); },
         "message f=m.txt x=1 y=2 w=3 h=4 l=5\r\n"},
        {"msg080000", [](DSPLIST& l) { l.ListAddMessage(1, nullptr, 1, 2, 3, 4, 5); },
         "message x=1 y=2 w=3 h=4 l=5\r\n"},
        {"list_im", [](DSPLIST& l) { l.ListAddMessage(3, "i.txt", 9, 8, 7, 6, 5); },
         "message f=i.txt x=9 y=8 w=7 h=6 l=5\r\n"},
        {"background",
         [](DSPLIST& l) {
             // No name test matches "background", so the keys appear as they were added.
             EXPECT_EQ(l.ListSetColor(16777215, 1, 2, 3, 4, 0), 0);
             l.ListAddMovie("a.mpg", "", 1, 2, 3, 4, 5, 6);
         },
         "color c=16777215 x=1 y=2 w=3 h=4 p=0\r\nmovie f=a.mpg t= x=1 y=2 w=3 h=4 l=5 p=6\r\n"},
        // The folder's name does not choose the order.
        {"video_wall/list_txt", [](DSPLIST& l) { l.ListAddMessage(1, "m.txt", 1, 2, 3, 4, 5); },
         "message f=m.txt x=1 y=2 w=3 h=4 l=5\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fileName);
        TempFolder folder;
        // Needed for "video_wall/list_txt", whose own folder has to be there before the save.
        std::filesystem::create_directories((folder.path() / c.fileName).parent_path());
        DSPLIST list(folder.file(c.fileName));
        c.fill(list);
        list.CloseList();
        EXPECT_EQ(TempFolder::read(list.GetFileName()), c.bytes);
    }
}

// Walks through the codes: -1 for no handle, -2 for a missing text, -4 for a number out of range,
// -3 for a refusal and 0 for success.
TEST(DSPLIST, PlainFunctionResults)
{
    TempFolder folder;
    DSPLIST* list = ListOpen(folder.write("list_video", "").c_str());
    ASSERT_NE(list, nullptr);
    struct Case
    {
        const char* name;
        int result;
        int expected;
    };
    // The calls run here, from top to bottom, while the array is filled; the loop below just
    // compares the stored results.
    const Case cases[] = {
        {"movie without file", ListAddMovie(list, nullptr, "", 0, 0, 0, 0, 0, 0), -2},
        {"movie without second", ListAddMovie(list, "a", nullptr, 0, 0, 0, 0, 0, 0), -2},
        {"movie negative l", ListAddMovie(list, "a", "", 0, 0, 0, 0, -1, 0), -4},
        {"movie negative p", ListAddMovie(list, "a", "", 0, 0, 0, 0, 0, -1), -4},
        {"picture without file", ListAddPicture(list, nullptr, 0, 0, 0, 0, 0), -2},
        {"picture negative p", ListAddPicture(list, "p", 0, 0, 0, 0, -1), -4},
        {"message number 0", ListAddMessage(list, 0, "m", 0, 0, 0, 0, 0), -4},
        {"message number 4", ListAddMessage(list, 4, "m", 0, 0, 0, 0, 0), -4},
        {"message negative l", ListAddMessage(list, 1, "m", 0, 0, 0, 0, -1), -4},
        {"message without file", ListAddMessage(list, 1, nullptr, 0, 0, 0, 0, 0), -2},
        {"colour above 24 bits", ListSetColor(list, 16777216, 0, 0, 0, 0, 0), -4},
        {"colour negative p", ListSetColor(list, 0, 0, 0, 0, 0, -1), -4},
        {"comment without text", ListAddComment(list, nullptr), -2},
        {"empty comment", ListAddComment(list, ""), -3},
        {"window size", ListSetWindowSize(list, 1, 1), -3},
        {"no handle: movie", ListAddMovie(nullptr, "a", "", 0, 0, 0, 0, 0, 0), -1},
        {"no handle: picture", ListAddPicture(nullptr, "a", 0, 0, 0, 0, 0), -1},
        {"no handle: message", ListAddMessage(nullptr, 1, "a", 0, 0, 0, 0, 0), -1},
        {"no handle: colour", ListSetColor(nullptr, 0, 0, 0, 0, 0, 0), -1},
        {"no handle: comment", ListAddComment(nullptr, "#"), -1},
        {"no handle: close", ListClose(nullptr), -1},
        {"no handle: order base", OrderListSetBaseURL(nullptr, "x"), -1},
        {"no handle: order entry", OrderListAddEntry(nullptr, "x", "", 1), -1},
        {"no handle: order close", CloseOrderList(nullptr), -1},
        {"no handle: schedule add",
         ScheduleAddList(nullptr, 0, 0, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                         nullptr, nullptr),
         -1},
        {"no handle: schedule close", CloseSchedule(nullptr), -1},
        {"no handle: schedule comment", ScheduleAddComment(nullptr, "#"), -1},
        {"message number 2", ListAddMessage(list, 2, "m", 0, 0, 0, 0, 0), 0},
        {"largest colour", ListSetColor(list, 16777215, 0, 0, 0, 0, 0), 0},
        {"comment", ListAddComment(list, "# list"), 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.result, c.expected) << c.name;
    }
    EXPECT_EQ(list->GetCount(), 2); // only the accepted ones were added
    EXPECT_EQ(ListClose(list), 0);
    // The comment comes first although it was set last. The colour value itself is missing because
    // the video order has no c.
    EXPECT_EQ(TempFolder::read(folder.file("list_video")),
              "# list\r\nmessage f=m x=0 y=0 w=0 h=0 l=0\r\ncolor x=0 y=0 w=0 h=0 p=0\r\n");

    EXPECT_EQ(ListOpen(nullptr), nullptr);
    EXPECT_EQ(ListOpen(""), nullptr);
    // ListOpen and CreateSchedule read the file, so a missing one gives null. CreateOrderList
    // reads nothing, so its row tests a missing name instead.
    EXPECT_EQ(ListOpen(folder.file("missing").c_str()), nullptr);
    EXPECT_EQ(CreateSchedule(folder.file("missing").c_str()), nullptr);
    EXPECT_EQ(CreateOrderList(nullptr), nullptr);
}

// Compares the line that one call adds, written with the schedule order. Null lists must leave no
// trace, and the instant list must appear on default lines but not on time slots.
TEST(DSPSCH, ScheduleAddListLines)
{
    struct Case
    {
        const char* name;
        std::function<int(DSPSCH&)> add;
        int result;
        const char* line; // null: nothing added
    };
    const Case cases[] = {
        {"default with a movie list only",
         [](DSPSCH& s) {
             return s.ScheduleAddList(0, 0, 0, "list_video", nullptr, nullptr, nullptr, nullptr,
                                      nullptr, nullptr, nullptr);
         },
         0, "default movie_list=list_video instmsg_list=list_im"},
        {"default with every list",
         [](DSPSCH& s) {
             return s.ScheduleAddList(0, 0, 0, "list_video", "list_txt", "m2", "m3", "list_pic",
                                      "i2", "i3", "2");
         },
         0,
         "default movie_list=list_video message1_list=list_txt message2_list=m2 "
         "message3_list=m3 image1_list=list_pic image2_list=i2 image3_list=i3 "
         "instmsg_list=list_im pl=2"},
        {"time slot",
         [](DSPSCH& s) {
             return s.ScheduleAddList(1, LocalTime(8, 0, 0), LocalTime(12, 30, 0), "video080000",
                                      "msg080000", nullptr, nullptr, "pic080000", nullptr, nullptr,
                                      "1");
         },
         0,
         "timeslot st=08:00:00 et=12:30:00 movie_list=video080000 message1_list=msg080000 "
         "image1_list=pic080000 pl=1"},
        {"time slot without lists",
         [](DSPSCH& s) {
             // The end lies before the start on the same date and is accepted, because the builder
             // does not compare them.
             return s.ScheduleAddList(1, LocalTime(23, 59, 59), LocalTime(0, 0, 1), nullptr,
                                      nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                      nullptr);
         },
         0, "timeslot st=23:59:59 et=00:00:01"},
        {"kind 2",
         [](DSPSCH& s) {
             // A refused kind returns before a record is made, so the count stays 0.
             return s.ScheduleAddList(2, 0, 0, "v", nullptr, nullptr, nullptr, nullptr, nullptr,
                                      nullptr, nullptr);
         },
         -3, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DSPSCH schedule;
        EXPECT_EQ(c.add(schedule), c.result);
        if (c.line == nullptr) {
            EXPECT_EQ(schedule.GetCount(), 0);
        } else {
            ASSERT_EQ(schedule.GetCount(), 1);
            EXPECT_EQ(schedule.LcToStr(0, &schedule.ScheduleOrder()), c.line);
        }
    }
    DSPSCH fresh;
    EXPECT_EQ(fresh.Weekly(), "1111111");
}

// In this mode the kind, the times and the given names have no effect: kinds 0, 1 and even 2 give
// the same default line.
TEST(DSPSCH, InstantMessageModeAddsOnlyTheInstantList)
{
    const ModeGuard mode(1);
    for (int kind : {0, 1, 2}) {
        DSPSCH schedule;
        EXPECT_EQ(schedule.ScheduleAddList(kind, 0, 0, "v", "t", nullptr, nullptr, "p", nullptr,
                                           nullptr, "1"),
                  0);
        ASSERT_EQ(schedule.GetCount(), 1);
        EXPECT_EQ(schedule.LcToStr(0, &schedule.ScheduleOrder()), "default instmsg_list=list_im");
    }
}

// Follows a schedule through a whole cycle: read, set a comment, add a slot, save and free. The
// records read stay ahead of the added one.
TEST(DSPSCH, HandlesReadAddAndSave)
{
    TempFolder folder;
    // The first line names list_im as its first message list. Reading turns this into
    // message1_list=list_txt and instmsg_list=list_im, as the saved bytes show.
    const std::string path =
        folder.write("slist", "default movie_list=list_video message1_list=list_im\r\n"
                              "weekly=0111110\r\n");
    DSPSCH* schedule = CreateSchedule(path.c_str());
    ASSERT_NE(schedule, nullptr);
    // A line without a command word, such as "weekly=0111110", counts as a record too.
    EXPECT_EQ(schedule->GetCount(), 2);
    EXPECT_EQ(ScheduleAddComment(schedule, "# schedule"), 0);
    EXPECT_EQ(ScheduleAddList(schedule, 1, LocalTime(8, 0, 0), LocalTime(12, 29, 59), "video080000",
                              "msg080000", nullptr, nullptr, "pic080000", nullptr, nullptr, "2"),
              0);
    EXPECT_EQ(CloseSchedule(schedule), 0);
    EXPECT_EQ(TempFolder::read(path),
              "# schedule\r\n"
              "default movie_list=list_video message1_list=list_txt instmsg_list=list_im\r\n"
              "weekly=0111110\r\n"
              "timeslot st=08:00:00 et=12:29:59 movie_list=video080000 message1_list=msg080000 "
              "image1_list=pic080000 pl=2\r\n");
}

// Builds an order list through its handle and checks the file, then two cases in which closing
// gives -3: an empty list and the instant-message mode.
TEST(DSPODR, OrderListThroughHandles)
{
    TempFolder folder;
    const std::string path = folder.file("orderlist");
    DSPODR* order = CreateOrderList(path.c_str());
    ASSERT_NE(order, nullptr);
    // The refused entry must add no record; otherwise the list would not be empty when the
    // location is set, and that call would fail.
    EXPECT_EQ(OrderListAddEntry(order, nullptr, "x", 1), -2);
    EXPECT_EQ(OrderListSetBaseURL(order, nullptr), -2);
    EXPECT_EQ(OrderListSetBaseURL(order, ""), -2);
    EXPECT_EQ(OrderListSetBaseURL(order, "http://127.0.0.1:8080/media_db/"), 0);
    // Replaces the location in the first record, so the file has a single BASEURL line.
    EXPECT_EQ(OrderListSetBaseURL(order, "http://127.0.0.2:8080/media_db/"), 0);
    EXPECT_EQ(OrderListAddEntry(order, "0120050101000000.mpg", "video/0120050101000000.mpg", 7), 0);
    EXPECT_EQ(OrderListAddEntry(order, "a.jpg", "", -2), 0);
    EXPECT_EQ(CloseOrderList(order), 0);
    EXPECT_EQ(TempFolder::read(path), "BASEURL http://127.0.0.2:8080/media_db/\r\n"
                                      "0120050101000000.mpg 7 video/0120050101000000.mpg\r\n"
                                      "a.jpg -2\r\n");

    EXPECT_EQ(CloseOrderList(CreateOrderList(folder.file("empty").c_str())), -3);
    EXPECT_FALSE(std::filesystem::exists(folder.file("empty")));

    // In the instant-message mode the file is written and -3 reported.
    const ModeGuard mode(1);
    DSPODR* instant = CreateOrderList(folder.file("im_orderlist").c_str());
    OrderListSetBaseURL(instant, "http://127.0.0.1/");
    EXPECT_EQ(CloseOrderList(instant), -3);
    EXPECT_EQ(TempFolder::read(folder.file("im_orderlist")), "BASEURL http://127.0.0.1/\r\n");
}

// A list whose first record is not BASEURL is left unchanged, and the operator gets one message
// for each try.
TEST(DSPODR, MalformedOrderListIsRefusedWithAMessage)
{
    std::vector<std::string> told;
    // The lambda keeps a reference to told, so the sink has to be emptied before the test ends.
    tessel::SetMessageSink(
        [&told](tessel::PromptKind, const std::string& caption, const std::string& text) {
            told.push_back(caption + ": " + text);
            return tessel::PromptAnswer::Ok;
        });
    DSPODR order;
    order.AddCmd(order.NewRecord(), "a.jpg");
    EXPECT_FALSE(order.SetBaseUrl("http://127.0.0.1/"));
    // The address of a local object serves as the handle here; it must not reach CloseOrderList,
    // which would delete it.
    EXPECT_EQ(OrderListSetBaseURL(&order, "http://127.0.0.1/"), -3);
    EXPECT_EQ(told,
              (std::vector<std::string>(2, "Vexodesk: The order list file's format is wrong!")));
    EXPECT_EQ(order.LcToStr(0, nullptr), "a.jpg");
    tessel::SetMessageSink({});
}

TEST(DSPODR, AddFromFile)
{
    TempFolder folder;
    // The last line has no line end and must still be read.
    const std::string other = folder.write("other", "#theirs\r\nBASEURL http://x/\r\na 1 b\nc 2");
    DSPODR order;
    order.SetComment("#mine");
    // The comment line is not counted: BASEURL, "a 1 b" and "c 2" make 3.
    EXPECT_EQ(order.AddFromFile(other.c_str()), 3);
    EXPECT_EQ(order.AddFromFile(nullptr), 0);
    EXPECT_EQ(order.AddFromFile(""), 0);
    EXPECT_EQ(order.AddFromFile(folder.file("missing").c_str()), -3);
    EXPECT_EQ(order.GetComment(), "#mine");
    // The text has this list's own comment first and a CR LF after every line, the last one
    // included.
    EXPECT_EQ(order.FileText(nullptr), "#mine\r\nBASEURL http://x/\r\na 1 b\r\nc 2\r\n");
    EXPECT_EQ(order.Lines(), (std::vector<std::string>{"BASEURL http://x/", "a 1 b", "c 2"}));

    // Lines of another file are taken as they are, whatever this list is
    // called: only a schedule list's own reading upgrades old default lines.
    DSPODR named(folder.file("slist_order"));
    const std::string old = folder.write("old", "default message1_list=list_im\r\n");
    // The name contains "slist", yet list_im stays where it is; in HandlesReadAddAndSave the same
    // words are changed on reading.
    EXPECT_EQ(named.AddFromFile(old.c_str()), 1);
    EXPECT_EQ(named.FileText(nullptr), "default message1_list=list_im\r\n");
}

} // namespace

namespace {

// Each row gives a name, a mode and the expected order, or null when none applies. Results are
// compared as addresses, which works because each order is one static object.
TEST(KeyOrders, ForPlayListByNameAndMode)
{
    struct Case
    {
        const char* name;
        int mode;
        const KeyOrder* order;
    };
    // "video_pic" matches two of the names and gets the video order, since that test comes first.
    // The InstantMessage rows hold the same address as the Message rows.
    const Case cases[] = {
        {"list_txt", 0, &keyorders::Message()},
        {"list_im", 0, &keyorders::InstantMessage()},
        {"videob1", 0, &keyorders::Video()},
        {"pic080000", 0, &keyorders::Picture()},
        {"msg080000", 0, &keyorders::Message()},
        {"video_pic", 0, &keyorders::Video()},
        {"slist", 0, nullptr},
        {"list_im", 1, &keyorders::InstantMessage()},
        {"list_video", 1, nullptr},
        {"list_txt", 1, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " mode " + std::to_string(c.mode));
        const ModeGuard mode(c.mode);
        EXPECT_EQ(keyorders::ForPlayList(c.name), c.order);
    }
}

} // namespace
