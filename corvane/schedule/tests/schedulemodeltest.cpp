/*
 * Drives the schedule model against real files in a temporary program folder and compares what it
 * writes, mostly byte for byte. The usual path is to write slist and some play-lists, open the
 * model, change slots or records, call StoreAllLists and read the files back. The fixture supplies
 * the folder, captures prompts and resets the message mode flag, which must be set before a model
 * is opened in that mode.
 */
#include "corvane/schedule/schedulemodel.h"
#include "corvane/schedule/scheduletime.h"
#include "tessel/config/modeflags.h"
#include "tessel/lists/tests/tempfolder.h"
#include "testsupport/scriptedprompts.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// Names a play-list for each kind the default slot can hold. It has no pl and no line end, so a
// test can append its own.
const std::string kDefaultLine = "default movie_list=list_video message1_list=list_txt "
                                 "image1_list=list_pic instmsg_list=list_im";

std::int64_t At(int h, int m, int s)
{
    return scheduletime::OnBaseDay(h, m, s);
}

// A program folder "prog" in a temporary programs folder.
class Program : public ::testing::Test
{
protected:
    // The flag is cleared before and after each test, so a test that stops halfway with it set
    // cannot change the mode of the next one.
    void SetUp() override { tessel::WriteModeFlag(tessel::kMessageMode, 0); }
    void TearDown() override { tessel::WriteModeFlag(tessel::kMessageMode, 0); }

    std::string write(const std::string& name, const std::string& bytes)
    {
        return folder.write("prog/" + name, bytes);
    }
    std::string read(const std::string& name) const
    {
        return TempFolder::read(folder.file("prog/" + name));
    }
    bool exists(const std::string& name) const
    {
        return std::filesystem::exists(folder.file("prog/" + name));
    }
    // The model takes the parent folder and the program name separately; files written under
    // "prog/" are the ones it finds.
    void open(ScheduleModel& model) { model.InitSchedule(folder.path().string(), "prog"); }

    TempFolder folder;
    // Records the messages the model raises, so a test can ask for one by its text.
    vexotest::ScriptedPrompts prompts;
};

TEST_F(Program, CollisionEdges)
{
    ScheduleModel model;
    open(model);
    ASSERT_EQ(model.AddSlot(At(8, 0, 0), At(12, 0, 0), "2"), 0);
    // Both ends belong to a slot's range, so 12:00:00 is already taken by the first slot.
    EXPECT_EQ(model.AddSlot(At(12, 0, 0), At(13, 0, 0), "2"), -1); // touching ends collide
    EXPECT_EQ(model.AddSlot(At(7, 0, 0), At(8, 0, 0), "2"), -1);
    EXPECT_EQ(model.AddSlot(At(9, 0, 0), At(10, 0, 0), "2"), -1); // inside
    EXPECT_EQ(model.AddSlot(At(7, 0, 0), At(13, 0, 0), "2"), -1); // around
    // One second past the end is free. The new index is the old count, even for the next slot,
    // which starts earliest in the day.
    EXPECT_EQ(model.AddSlot(At(12, 0, 1), At(13, 0, 0), "2"), 1);
    EXPECT_EQ(model.AddSlot(At(6, 0, 0), At(7, 59, 59), "2"), 2);
    EXPECT_EQ(model.GetSlotCount(), 3);
    // Editing may keep its own range but not reach into another's.
    EXPECT_TRUE(model.SetSlotTimes(0, At(8, 0, 0), At(12, 0, 0), "1"));
    // Slot 1 starts at 12:00:01, so moving this end by a single second makes the two touch.
    EXPECT_FALSE(model.SetSlotTimes(0, At(8, 0, 0), At(12, 0, 1), "1"));
    EXPECT_EQ(model.GetSlot(0)->strPlayMode, "1");
    // The default slot is one lasting object, not a copy made for each call.
    EXPECT_EQ(model.GetSlot(-1), model.GetSlot(-1));
    EXPECT_NE(model.GetSlot(-1), nullptr);
    // The count itself is already outside, and -1 is the only negative index with a slot.
    EXPECT_EQ(model.GetSlot(model.GetSlotCount()), nullptr);
    EXPECT_EQ(model.GetSlot(-2), nullptr);
}

TEST_F(Program, Geometry)
{
    ScheduleModel model;
    // Margins of 5 on each side leave 1440 by 50, which makes one pixel per minute.
    model.SetClientSize(1450, 60);
    EXPECT_EQ(model.SchLength(), 1440);
    EXPECT_EQ(model.SchHeight(), 50);
    open(model);
    const int index = model.AddSlot(At(6, 30, 45), At(8, 0, 0), "2");
    // 06:30:45 is minute 390, its seconds dropped, and 08:00 is minute 480. The height runs from
    // the top margin, 5, to 5 + 50.
    const SlotRect expected{5 + 390, 5, 5 + 480, 55};
    EXPECT_EQ(model.GetSlot(index)->rcSlot, expected);
    // Half the width: x = 5 + (720 * minutes) / 1440, truncated.
    model.SetClientSize(730, 60);
    model.RelayoutSlots();
    // 720 * 390 / 1440 is exactly 195.
    EXPECT_EQ(model.GetSlot(index)->rcSlot.left, 5 + 195);
    // 720 * 1439 / 1440 is 719.5, cut to 719.
    EXPECT_EQ(model.LtToDt(1439), 5 + 719);
    // Clicks select the slot under them; elsewhere the default lists.
    EXPECT_FALSE(model.CheckSelected(220, 20));
    // At this width the slot spans x 200 to 245, so 220 hits it and 300 misses. Note the sense of
    // the result: a hit returns false.
    EXPECT_EQ(model.nSelected, 0);
    EXPECT_FALSE(model.bDefaultMarked);
    EXPECT_TRUE(model.CheckSelected(300, 20));
    EXPECT_EQ(model.nSelected, -1);
}

TEST_F(Program, OpensAndSavesByteForByte)
{
    // The input is deliberately uneven: unpadded times, a list name that does not follow the start
    // time, a missing end and a slot without a mode.
    write("slist", kDefaultLine + " pl=3\r\nweekly=0111110\r\n"
                                  "timeslot st=8:0:0 et=12:29:59 movie_list=x pl=1\r\n"
                                  "timeslot st=12:00:00 et=13:00:00 pl=2\r\n" // collides: dropped
                                  "timeslot st=14:00:00 et=\r\n"              // skipped
                                  "timeslot st=15:00:00 et=16:00:00\r\n");
    write("video080000", "video f=01a.mpg\r\nvideo f=01b.mpg\r\n");
    ScheduleModel model;
    std::vector<std::string> shown[3];
    // Only showList is set, keeping the latest items of each list; the other two hooks stay empty.
    model.SetHooks(
        {{},
         [&](int list, const std::vector<std::string>& items, int) { shown[list] = items; },
         {}});
    open(model);
    ASSERT_TRUE(model.isOpened());
    EXPECT_EQ(model.strWeekly, "0111110");
    // Of four timeslot lines two survive. 12:00:00 falls inside the first slot, which runs to
    // 12:29:59, and the third line has no end.
    ASSERT_EQ(model.GetSlotCount(), 2);
    EXPECT_EQ(model.GetSlot(-1)->strPlayMode, "3");
    // The last line has no pl and gets mode 2.
    EXPECT_EQ(model.GetSlot(1)->strPlayMode, "2");
    // A list of -1 is no single list; the video list is among those shown.
    model.OutLists(0, -1, false);
    EXPECT_EQ(shown[0], (std::vector<std::string>{"01a.mpg", "01b.mpg"}));
    std::string start, end;
    ASSERT_TRUE(model.outInfo(0, start, end));
    EXPECT_EQ(start + "-" + end, "080000-122959");
    EXPECT_FALSE(model.outInfo(2, start, end));

    ASSERT_TRUE(model.StoreAllLists());
    // Saving normalises the slot lines: times are padded, movie_list=x gives way to the name built
    // from the start, a missing pl is written, and the two dropped lines are gone.
    EXPECT_EQ(read("slist"), kDefaultLine +
                                 " pl=3\r\nweekly=0111110\r\n"
                                 "timeslot st=08:00:00 et=12:29:59 movie_list=video080000 "
                                 "message1_list=msg080000 image1_list=pic080000 pl=1\r\n"
                                 "timeslot st=15:00:00 et=16:00:00 movie_list=video150000 "
                                 "message1_list=msg150000 image1_list=pic150000 pl=2\r\n");
    // Neither file was written by the test, so saving creates files for empty lists too.
    EXPECT_TRUE(exists("pic150000"));
    EXPECT_TRUE(exists("list_video"));
}

TEST_F(Program, RejectsMalformedAndUnopenable)
{
    ScheduleModel model;
    // The weekly line stands first, so the first record is not a default line.
    write("slist", "weekly=1111111\r\n" + kDefaultLine + "\r\n");
    open(model);
    EXPECT_TRUE(prompts.Saw("The file of slist's format is wrong!"));
    // The wrong format raises a prompt, yet the model still counts as open, with no slots.
    EXPECT_TRUE(model.isOpened());
    EXPECT_EQ(model.GetSlotCount(), 0);
    // Without this the second check would be met by the first prompt.
    prompts.Clear();
    // An empty file has no first record at all and raises the same message.
    write("slist", "");
    open(model);
    EXPECT_TRUE(prompts.Saw("The file of slist's format is wrong!"));
}

TEST_F(Program, RenamesOnSave)
{
    write("slist", kDefaultLine + "\r\ntimeslot st=08:00:00 et=08:59:59 pl=2\r\n");
    write("video080000", "video f=01a.mpg\r\n");
    write("pic080000", "pic f=02a.jpg\r\n");
    write("msg080000", "msg f=03a.jpg\r\n");
    ScheduleModel model;
    open(model);
    // The new start changes the names the lists are saved under, from 080000 to 091500.
    ASSERT_TRUE(model.SetSlotTimes(0, At(9, 15, 0), At(9, 59, 59), "2"));
    ASSERT_TRUE(model.StoreAllLists());
    // The old names must be gone, so the save moves the lists and leaves no copies behind.
    EXPECT_FALSE(exists("video080000"));
    EXPECT_FALSE(exists("pic080000"));
    EXPECT_EQ(read("video091500"), "video f=01a.mpg\r\n");
    EXPECT_EQ(read("pic091500"), "pic f=02a.jpg\r\n");
    EXPECT_NE(read("msg091500").find("f=03a.jpg"), std::string::npos);
    EXPECT_NE(read("slist").find("movie_list=video091500 message1_list=msg091500 "
                                 "image1_list=pic091500"),
              std::string::npos);
}

// Two slots trading start times, and a slot moving onto another's old name
// while that one moves on: every list stays with its slot.
TEST_F(Program, RenamesNeverSwapOrLoseLists)
{
    write("slist", kDefaultLine + "\r\n"
                                  "timeslot st=08:00:00 et=08:59:59 pl=2\r\n"
                                  "timeslot st=09:00:00 et=09:59:59 pl=2\r\n"
                                  "timeslot st=10:00:00 et=10:59:59 pl=2\r\n");
    write("video080000", "video f=01eight.mpg\r\n");
    write("video090000", "video f=01nine.mpg\r\n");
    write("video100000", "video f=01ten.mpg\r\n");
    ScheduleModel model;
    open(model);
    // 8 and 9 trade places; 10 moves to 11.
    ASSERT_TRUE(model.SetSlotTimes(0, At(23, 0, 0), At(23, 30, 0), "2"));
    // Slot 0 was parked at 23:00 first, because a range still held by another slot is refused.
    // Only then can slot 1 take 8:00 and slot 0 take 9:00.
    ASSERT_TRUE(model.SetSlotTimes(1, At(8, 0, 0), At(8, 59, 59), "2"));
    ASSERT_TRUE(model.SetSlotTimes(0, At(9, 0, 0), At(9, 59, 59), "2"));
    ASSERT_TRUE(model.SetSlotTimes(2, At(11, 0, 0), At(11, 59, 59), "2"));
    // At this point the names slots 0 and 1 need are each held by the other's file, so renaming
    // directly in either order would overwrite one of them.
    ASSERT_TRUE(model.StoreAllLists());
    // The contents tell the lists apart: "eight" belongs to slot 0, which now starts at 9:00.
    EXPECT_EQ(read("video090000"), "video f=01eight.mpg\r\n");
    EXPECT_EQ(read("video080000"), "video f=01nine.mpg\r\n");
    EXPECT_EQ(read("video110000"), "video f=01ten.mpg\r\n");
    EXPECT_FALSE(exists("video100000"));
    // The names used to set files aside are temporary, and none may remain after a save.
    for (const auto& entry : std::filesystem::directory_iterator(folder.file("prog"))) {
        EXPECT_EQ(entry.path().filename().string().find(".swap"), std::string::npos)
            << entry.path();
    }
    // Reopened, each slot finds its own lists.
    ScheduleModel again;
    open(again);
    ASSERT_EQ(again.GetSlotCount(), 3);
    std::vector<std::string> values;
    // Slot 0 is still the one with "eight" though it now starts later than slot 1: slots keep
    // their order and are not sorted by time.
    again.GetSlot(0)->arLists[0].GetValueArray("f", values);
    EXPECT_EQ(values, std::vector<std::string>{"01eight.mpg"});
}

TEST_F(Program, DeleteRemovesFilesAndSaves)
{
    write("slist", kDefaultLine + "\r\ntimeslot st=08:00:00 et=08:59:59 pl=2\r\n");
    write("video080000", "video f=01a.mpg\r\n");
    ScheduleModel model;
    open(model);
    // With one slot, index 1 is outside and nothing is deleted.
    EXPECT_FALSE(model.DeleteSlot(1));
    EXPECT_TRUE(model.DeleteSlot(0));
    // No StoreAllLists is called here; DeleteSlot removes the play-list and rewrites slist by
    // itself. The weekly line was absent and is written with all days set.
    EXPECT_FALSE(exists("video080000"));
    // The default line gets its playing mode written.
    EXPECT_EQ(read("slist"), kDefaultLine + " pl=2\r\nweekly=1111111\r\n");
}

TEST_F(Program, RecordsAndRemoveMedia)
{
    write("slist", kDefaultLine + "\r\n");
    write("list_pic", "pic f=02a.jpg\r\npic f=02b.jpg\r\npic f=02a.jpg\r\n");
    // The same name also stands in the video list, to show that RemoveMedia is not limited to one
    // list.
    write("list_video", "video f=02a.jpg\r\n");
    ScheduleModel model;
    open(model);
    // List 1 is the pictures and slot -1 the default. The record comes back for the caller to fill
    // in place.
    ListCmd* record = model.NewRecord(1, -1);
    ASSERT_NE(record, nullptr);
    record->commands = {"pic"};
    record->parameters.Set("f", "02c.jpg");
    EXPECT_EQ(model.CurrentRecord(), record);
    EXPECT_EQ(model.NewRecord(1, 0), nullptr); // no slot 0
    // The new record follows the three loaded ones, so its index is 3.
    EXPECT_EQ(model.EditRecord(1, 3, -1)->parameters.Find("f")->c_str(), std::string("02c.jpg"));
    model.SlotRecordMoveUp(1, 3, -1); // a b a c -> a b c a
    model.RemoveMedia("02a.jpg");
    std::vector<std::string> values;
    model.GetSlot(-1)->arLists[1].GetValueArray("f", values);
    // Both copies of 02a.jpg are gone and the rest keep their order.
    EXPECT_EQ(values, (std::vector<std::string>{"02b.jpg", "02c.jpg"}));
    EXPECT_EQ(model.GetSlot(-1)->arLists[0].GetCount(), 0);
    // Index 0 is now 02b.jpg, which leaves 02c.jpg alone in the file.
    model.DelRecord(1, 0, -1);
    ASSERT_TRUE(model.StoreAllLists());
    EXPECT_EQ(read("list_pic"), "pic f=02c.jpg\r\n");
}

TEST_F(Program, PlayListWindowsAndInstantMessages)
{
    write("slist", kDefaultLine + "\r\ntimeslot st=08:00:00 et=08:59:59 pl=2\r\n");
    write("video080000", "video f=01a.mpg x=1 y=1 w=1 h=1 l=0\r\n");
    // Long enough to show that a long value comes back whole.
    const std::string longText(300, 'z');
    // The second record has only l, a comment line stands between, and the last line ends without
    // a carriage return.
    write("list_im", "instmsg f=03a.jpg x=0 y=0 w=1 h=1 a=1 s=2 t=" + longText +
                         " v=4\r\n# a comment\r\ninstmsg l=7\n");
    ScheduleModel model;
    open(model);
    // Four values per window: video at 0 to 3, picture at 4 to 7, message at 8 to 11.
    const std::vector<std::string> values = {"0",   "0",   "800", "600", "800",  "0",
                                             "224", "600", "0",   "600", "1024", "60"};
    ASSERT_TRUE(model.UpdateScheduleContentXYWH(values));
    // One value is fewer than the 12 needed, so the windows set above stay.
    EXPECT_FALSE(model.UpdateScheduleContentXYWH({"1"}));
    ASSERT_TRUE(model.StoreAllLists());
    // Only the window keys change; f and l keep their values and places.
    EXPECT_EQ(read("video080000"), "video f=01a.mpg x=0 y=0 w=800 h=600 l=0\r\n");
    ASSERT_TRUE(model.UpdateInstantMessageXYWH(values));
    // The message window comes from values 8 to 11. Each record is written with the full set of
    // keys, empty where it had none, while the comment line is dropped.
    EXPECT_EQ(read("list_im"),
              "instmsg f=03a.jpg x=0 y=600 w=1024 h=60 a=1 s=2 t=" + longText +
                  " v=4 l=\r\ninstmsg f= x=0 y=600 w=1024 h=60 a= s= t= v= l=7\r\n");
}

TEST_F(Program, InstantMessageAndEventModeSaves)
{
    const std::string slist = kDefaultLine + "\r\ntimeslot st=08:00:00 et=08:59:59 pl=2\r\n";
    write("slist", slist);
    write("list_im", "instmsg f=03a.jpg\r\n");
    write("list_txt", "msg f=03old.jpg\r\n");
    {
        // The stored flag and the model's own field are both set before opening.
        tessel::WriteModeFlag(tessel::kMessageMode, 1);
        ScheduleModel model;
        model.nMessageMode = 1;
        open(model);
        // List 2 is the messages, which in this mode are those of list_im.
        ListCmd* record = model.NewRecord(2, -1);
        record->commands = {"instmsg"};
        record->parameters.Set("f", "03b.jpg");
        EXPECT_TRUE(model.StoreAllLists());
        // In this mode the save reaches list_im alone: slist and list_txt keep their bytes, and no
        // files appear for the time slot.
        EXPECT_EQ(read("slist"), slist);
        EXPECT_EQ(read("list_im"), "instmsg f=03a.jpg\r\ninstmsg f=03b.jpg\r\n");
        EXPECT_EQ(read("list_txt"), "msg f=03old.jpg\r\n");
        EXPECT_FALSE(exists("video080000"));
        tessel::WriteModeFlag(tessel::kMessageMode, 0);
    }
    // An event slot carries a name in st where a time slot has its start, and its lists end in
    // that name.
    const std::string blist = kDefaultLine + "\r\neventslot st=b1 et=00:00:00 movie_list=videob1 "
                                             "message1_list=msgb1 image1_list=picb1 repeat=6\r\n";
    write("blist", blist);
    write("videob1", "video f=01e.mpg\r\n");
    ScheduleModel model;
    // The mode is set before opening, since it decides whether slist or blist is read.
    model.SetEventPara(1, 0);
    open(model);
    ASSERT_EQ(model.GetSlotCount(), 1);
    EXPECT_EQ(model.GetSlot(0)->ListPath(0), folder.file("prog/videob1"));
    ListCmd* record = model.NewRecord(0, 0);
    record->commands = {"video"};
    record->parameters.Set("f", "01f.mpg");
    // In event mode the result is false and blist stays as it was, yet the changed play-list is
    // written.
    EXPECT_FALSE(model.StoreAllLists());
    EXPECT_EQ(read("blist"), blist);
    EXPECT_EQ(read("videob1"), "video f=01e.mpg\r\nvideo f=01f.mpg\r\n");
    // Event index 1 selects slot 0, so event indexes here start from one.
    model.SetEventPara(1, 1);
    EXPECT_EQ(model.nSelected, 0);
}

} // namespace
