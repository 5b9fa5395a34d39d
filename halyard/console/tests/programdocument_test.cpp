/*
 * Opens programs under a temporary root and compares the files that ProgramDocument leaves there,
 * most of them byte for byte. SetUp saves the server settings, makes an empty program folder and
 * hands over the layout table; a test then writes its own input files before OpenProgram reads
 * them. WriteOrderList gathers the media named in the program's lists with their sizes from the
 * library files, MergeOrderLists joins two such lists into temp, and Save runs through both
 * results. Renaming a group needs no open program and is tested on a lone file.
 */
#include "corvane/schedule/schedulemodel.h"
#include "halyard/console/programdocument.h"
#include "tessel/config/consoleconfig.h"
#include "tessel/config/modeflags.h"
#include "tessel/lists/tests/tempfolder.h"
#include "testsupport/scriptedprompts.h"

#include <QFile>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// A prompt was told whose text begins with start.
bool ToldStarting(const vexotest::ScriptedPrompts& prompts, const std::string& start)
{
    for (const auto& prompt : prompts.Prompts()) {
        if (prompt.text.starts_with(start)) {
            return true;
        }
    }
    return false;
}

using halyard::LayoutTable;
using halyard::ProgramDocument;

// Gives the list file behind each kind of list. The closing line break belongs to the constant,
// and the save test has to cut it off.
const std::string kDefaultLine = "default movie_list=list_video message1_list=list_txt "
                                 "image1_list=list_pic instmsg_list=list_im\r\n";

LayoutTable ShippedLayouts()
{
    QFile file(QStringLiteral(VEXO_SOURCE_NEWPROCON));
    // EXPECT and not ASSERT, because ASSERT returns without a value and this function has to
    // return a table.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return LayoutTable(QString::fromUtf8(file.readAll()).split(u'\n'));
}

class Document : public ::testing::Test
{
protected:
    void SetUp() override
    {
        tessel::WriteModeFlag(tessel::kMessageMode, 0);
        // The port and the server address saved here turn up again in front of /media_db in the
        // order lists, so changing them changes those expected texts.
        config.SaveWebPort("8080");
        config.Load();
        config.SaveServerIp("Advanced", "127.0.0.1");
        // The folder is left empty on purpose: OpenProgram reports a folder that is absent as
        // Missing, but fills one that merely has no files.
        std::filesystem::create_directories(root.file("programs/shop"));
        document.SetLayouts(ShippedLayouts());
    }
    std::string read(const std::string& name) const
    {
        return TempFolder::read(root.file("programs/shop/" + name));
    }
    void write(const std::string& name, const std::string& bytes)
    {
        root.write("programs/shop/" + name, bytes);
    }

    TempFolder root;
    vexotest::ScriptedPrompts prompts;
    // Built from the root's path and then handed to document together with schedule, so the order
    // of these members must stay.
    tessel::CConsoleConfig config{root.path().string()};
    ScheduleModel schedule;
    ProgramDocument document{config, schedule};
};

TEST_F(Document, NewFolderGetsItsFilesAndReopeningKeepsThem)
{
    EXPECT_EQ(document.OpenProgram("nothere"), ProgramDocument::OpenResult::Missing);
    ASSERT_EQ(document.OpenProgram("shop"), ProgramDocument::OpenResult::Opened);
    EXPECT_EQ(TempFolder::read(root.file("_programfile.txt")).find("shop") != std::string::npos,
              true);
    // The exact bytes of a fresh program, line breaks included. list_time is the one text here
    // whose last line has no line break.
    const std::pair<const char*, std::string> expected[] = {
        {"config.ini", "VIDEO_FORMAT=VESA_1024x768x60\r\nOSD_W=1024\r\nOSD_H=768\r\nlayout=0\r\n"
                       "SCROLL_TIME=33\r\nVIDEO_OUTPUT=vga\r\nCLOCK_ENABLE=n\r\n"},
        {"btninfor.ini", "[Amount]\r\nnumber=0\r\n"},
        {"borderlist", ""},
        {"orderlist", ""},
        {"im_orderlist", ""},
        {"list_pic", ""},
        {"list_txt", ""},
        {"list_video", ""},
        {"list_im", ""},
        {"slist", kDefaultLine},
        {"blist", kDefaultLine},
        {"list_time", "time x=20 y=5 c=255,255,255,255 b=0,0,0,0 z=2 s=0 d=0 w=0 r=0\r\n"
                      "CLOCK_ENABLE=n"},
    };
    for (const auto& [file, bytes] : expected) {
        EXPECT_EQ(read(file), bytes) << file;
    }
    // VESA_1024x768x60 from config.ini is shown as "1024x768 60Hz", and ResolutionText spells the
    // same size with a capital X.
    EXPECT_EQ(document.VideoFormatText(), "1024x768 60Hz");
    EXPECT_EQ(document.VideoOutputText(), "DVI");
    EXPECT_EQ(document.ResolutionText(), "1024X768");
    EXPECT_FALSE(document.ClockChecked());
    // Changes one file by hand before opening again. The clock must follow the new CLOCK_ENABLE
    // line, and the other files must keep their bytes, which shows that opening fills in what is
    // absent and does not rewrite the rest.
    write("list_time", "time x=1\r\nCLOCK_ENABLE=y");
    ASSERT_EQ(document.OpenProgram("shop"), ProgramDocument::OpenResult::Opened);
    EXPECT_TRUE(document.ClockChecked());
    for (const auto& [file, bytes] : expected) {
        if (std::string(file) != "list_time") {
            EXPECT_EQ(read(file), bytes) << file;
        }
    }
}

// A program name is held to the rule of a new program's name wherever it
// comes from (a planted _programfile.txt, a command line): a path to a
// folder elsewhere opens nothing and writes nothing there.
TEST_F(Document, NamesThatArePathsOpenNothing)
{
    std::filesystem::create_directories(root.file("elsewhere"));
    // The form of the name decides, not where it leads: "../programs/shop" and "./shop" would both
    // end at the real program and are refused as well. "x" is no path at all and still does not
    // pass as a program name.
    const std::vector<std::string> names = {"../elsewhere",
                                            "shop/../../elsewhere",
                                            root.file("elsewhere"),
                                            "../programs/shop",
                                            "./shop",
                                            "shop/",
                                            "x"};
    for (const std::string& name : names) {
        EXPECT_EQ(document.OpenProgram(name), ProgramDocument::OpenResult::NotAName) << name;
        EXPECT_FALSE(document.InspectProgram(name)) << name;
    }
    // Both places are checked: nothing was created in the target folder, and none of the names was
    // recorded as the open program.
    EXPECT_TRUE(std::filesystem::is_empty(root.file("elsewhere")));
    EXPECT_FALSE(std::filesystem::exists(root.file("_programfile.txt")));
}

// The event slots take their list names from the blist: a path there is
// refused like one of a default line, and the file it names keeps its bytes.
TEST_F(Document, EventSlotNamesThatArePathsAreRefused)
{
    const std::string victim = root.write("victim.sh", "#!/bin/sh\necho words\n");
    // These folders make the path resolvable. With the prefix video in front, the st value becomes
    // videob/../../../victim.sh below programs/shop, and the three steps up lead through shop and
    // programs to the root, where victim.sh lies. Without them the path would fail by itself and
    // the test would prove nothing.
    for (const char* folder : {"videob", "picb", "msgb"}) {
        std::filesystem::create_directories(root.file(std::string("programs/shop/") + folder));
    }
    write("blist", kDefaultLine + "eventslot st=b/../../../victim.sh et=00:00:00 pl=2\r\n");
    // Switches the schedule to the event slots before it is read, so that it takes the blist and
    // not the slist.
    schedule.SetEventPara(1, 0);
    schedule.InitSchedule(config.ProgramsFolder(), "shop");
    EXPECT_TRUE(ToldStarting(prompts, root.file("programs/shop/blist") + " line 2: "));
    EXPECT_EQ(schedule.GetSlotCount(), 0);
    EXPECT_FALSE(schedule.StoreAllLists());
    EXPECT_EQ(TempFolder::read(victim), "#!/bin/sh\necho words\n");
}

TEST_F(Document, RegionsForEveryLayout)
{
    // 1024 x 768; the shipped layouts' percentages, then the message band.
    const char* const expected[9] = {"0 0 716 708 716 0 308 708 0 708 1024 60",
                                     "0 60 716 708 716 60 308 708 0 0 1024 60",
                                     "308 0 716 708 0 0 308 708 0 708 1024 60",
                                     "308 60 716 708 0 60 308 708 0 0 1024 60",
                                     "0 0 1024 708 0 0 0 0 0 708 1024 60",
                                     "0 0 716 768 716 0 308 768 0 0 0 0",
                                     "0 60 1024 708 0 0 0 0 0 0 1024 60",
                                     "308 0 716 768 0 0 308 768 0 0 0 0",
                                     "0 0 1024 768 0 0 0 0 0 0 0 0"};
    // Written without a layout line, as the loop below sets the layouts itself.
    write("config.ini", "OSD_W=1024\r\nOSD_H=768\r\n");
    ASSERT_EQ(document.OpenProgram("shop"), ProgramDocument::OpenResult::Opened);
    ASSERT_GE(document.Layouts().Count(), 9);
    for (int layout = 0; layout <= 8; ++layout) {
        document.SetLayoutNumber(layout);
        // SetLayoutNumber is followed by ComputeRegions before the regions are read, since they
        // are worked out for the number set last.
        ASSERT_TRUE(document.ComputeRegions());
        std::string text;
        for (const std::string& value : document.Regions()) {
            text += (text.empty() ? "" : " ") + value;
        }
        EXPECT_EQ(text, expected[layout]) << "layout " << layout;
    }
    document.SetLayoutNumber(9);
    EXPECT_FALSE(document.ComputeRegions());
    EXPECT_EQ(document.Regions()[0], "0"); // layout 8's values stay
    // The extra parentheses keep the commas of std::array<bool, 3>{...} from splitting the macro's
    // arguments.
    EXPECT_EQ((ProgramDocument::ListsShown(5)), (std::array<bool, 3>{true, true, false}));
    EXPECT_EQ((ProgramDocument::ListsShown(8)), (std::array<bool, 3>{true, false, false}));
}

TEST_F(Document, OrderListsInThreeModesWithLibrarySizes)
{
    // The size is field five in video.db but field seven in pic.db and txt.db, where width and
    // height come before it. The second line is too short to hold a size and must not disturb the
    // first.
    root.write("media_db/video.db",
               "00001|01000000000001.mpg|mpeg2|/src/a.mpg|123456|1/1/2006  8:5|"
               "mpeg2||ac3\r\n00002|short\r\n");
    root.write("media_db/pic.db",
               "00001|02000000000001.jpg|jpg|640|480|/src/b.jpg|2222|1/1/2006  8:5\n");
    root.write("media_db/txt.db",
               "00001|03000000000001.jpg|jpg|640|60|/src/c.txt|333|1/1/2006  8:5\n");
    // The slot's start time names its own list files: 08:00:00 leads to pic080000, written below.
    write("slist", kDefaultLine + "timeslot st=08:00:00 et=08:59:59 pl=2\r\n");
    write("list_video", "video f=01000000000001.mpg\r\n");
    // The second picture has no line in pic.db and is therefore listed with the size 800.
    write("list_pic", "pic f=02000000000001.jpg\r\npic f=02999999999999.jpg\r\n");
    write("pic080000", "pic f=02000000000001.jpg\r\n"); // the same picture once
    write("list_txt", "msg f=03000000000001.jpg\r\n");
    write("list_im", "instmsg f=03000000000002.jpg\r\n");
    ASSERT_EQ(document.OpenProgram("shop"), ProgramDocument::OpenResult::Opened);
    ASSERT_TRUE(document.WriteOrderList());
    const std::string base = "BASEURL 127.0.0.1:8080/media_db\r\n";
    // Videos come first, then pictures, then messages. The picture that stands in both list_pic
    // and pic080000 appears once, and the name from list_im is left out.
    EXPECT_EQ(read("orderlist"),
              base +
                  "01000000000001.mpg 123456 127.0.0.1:8080/media_db/video/01000000000001.mpg\r\n"
                  "02000000000001.jpg 2222 127.0.0.1:8080/media_db/pic/02000000000001.jpg\r\n"
                  "02999999999999.jpg 800 127.0.0.1:8080/media_db/pic/02999999999999.jpg\r\n"
                  "03000000000001.jpg 333 127.0.0.1:8080/media_db/txt/03000000000001.jpg\r\n");

    // The merge: BASEURL first, a later line with the same first word wins.
    write("borderlist",
          "BASEURL 127.0.0.1:8080/media_db\r\n"
          "01000000000001.mpg 99 127.0.0.1:8080/media_db/video/01000000000001.mpg\r\n"
          "01000000000009.mpg 800 127.0.0.1:8080/media_db/video/01000000000009.mpg\r\n");
    ASSERT_TRUE(document.MergeOrderLists());
    // For 01000000000001.mpg the orderlist has 123456 and the borderlist 99, and 99 wins because
    // the borderlist is read second. The result stands in name order, so 01000000000009.mpg, found
    // only in the borderlist, comes between the other video and the pictures.
    EXPECT_EQ(read("temp"),
              base + "01000000000001.mpg 99 127.0.0.1:8080/media_db/video/01000000000001.mpg\r\n"
                     "01000000000009.mpg 800 127.0.0.1:8080/media_db/video/01000000000009.mpg\r\n"
                     "02000000000001.jpg 2222 127.0.0.1:8080/media_db/pic/02000000000001.jpg\r\n"
                     "02999999999999.jpg 800 127.0.0.1:8080/media_db/pic/02999999999999.jpg\r\n"
                     "03000000000001.jpg 333 127.0.0.1:8080/media_db/txt/03000000000001.jpg\r\n");

    // With the event slot set, the same call writes the borderlist. The one written by hand above
    // did not contain this picture, so finding it proves the file was replaced.
    document.SetEventSlot(true, 0);
    ASSERT_TRUE(document.WriteOrderList());
    EXPECT_NE(read("borderlist").find("02999999999999.jpg 800"), std::string::npos);

    // Instant messages: only message names, into im_orderlist.
    tessel::WriteModeFlag(tessel::kMessageMode, 1);
    document.SetEventSlot(false, 0);
    document.SetInstantMessage(true);
    // Opened again after the mode was switched, so that the lists are read for instant messages.
    ASSERT_EQ(document.OpenProgram("shop"), ProgramDocument::OpenResult::Opened);
    document.WriteOrderList();
    // Put back before the checks, because the flag is not part of the fixture and would outlast
    // this test.
    tessel::WriteModeFlag(tessel::kMessageMode, 0);
    EXPECT_EQ(read("im_orderlist"),
              base + "03000000000002.jpg 800 127.0.0.1:8080/media_db/txt/03000000000002.jpg\r\n");
    // The lookup also works without an open program: given the media folder and a name, it finds
    // 333 in txt.db.
    EXPECT_EQ(ProgramDocument::MediaSize(config.MediaFolder(), "03000000000001.jpg"), 333);
}

TEST_F(Document, ClockRewrite)
{
    ASSERT_EQ(document.OpenProgram("shop"), ProgramDocument::OpenResult::Opened);
    const std::string line = "time x=20 y=5 c=255,255,255,255 b=0,0,0,0 z=2 s=0 d=0 w=0 r=0";
    // A time line already in the file is kept with its own values, here x=99, and just the
    // CLOCK_ENABLE line changes. If the time line is absent, as in the next case, the standard one
    // is put in front.
    write("list_time", "time x=99 y=1\r\nCLOCK_ENABLE=n");
    ASSERT_TRUE(document.SetClock(true));
    EXPECT_EQ(read("list_time"), "time x=99 y=1\r\nCLOCK_ENABLE=y");
    write("list_time", "CLOCK_ENABLE=n");
    ASSERT_TRUE(document.SetClock(true));
    EXPECT_EQ(read("list_time"), line + "\r\nCLOCK_ENABLE=y");
    std::filesystem::remove(root.file("programs/shop/list_time"));
    ASSERT_TRUE(document.SetClock(true));
    EXPECT_EQ(read("list_time"), line + "\r\nCLOCK_ENABLE=n");
}

TEST_F(Document, SaveWritesWeeklyAndOrderLists)
{
    ASSERT_EQ(document.OpenProgram("shop"), ProgramDocument::OpenResult::Opened);
    bool afterSave = false;
    // Save calls this hook, which lets the test see that it ran.
    document.afterSave = [&](ProgramDocument&) { afterSave = true; };
    document.SetProgramChanged(true);
    document.Save("1000001");
    EXPECT_TRUE(afterSave);
    EXPECT_FALSE(document.ProgramChanged());
    // substr drops the two characters of the line break, because pl=2 is added to the default line
    // itself. The seven characters passed to Save follow as a weekly line of their own.
    EXPECT_EQ(read("slist"),
              kDefaultLine.substr(0, kDefaultLine.size() - 2) + " pl=2\r\nweekly=1000001\r\n");
    // The program names no media, so both files hold the BASEURL line alone. That temp exists
    // shows that Save merges the order lists too.
    EXPECT_EQ(read("orderlist"), "BASEURL 127.0.0.1:8080/media_db\r\n");
    EXPECT_EQ(read("temp"), "BASEURL 127.0.0.1:8080/media_db\r\n");
}

TEST_F(Document, EventBoxLinesAndSlotTimes)
{
    // A repeat of 6 is shown as Loop and 3 as the number itself. The index is padded to two
    // digits.
    write("btninfor.ini", "[Amount]\r\nnumber=2\r\n[Index1]\r\nname=b1\r\nrepeat=6\r\n"
                          "[Index2]\r\nname=b2\r\nrepeat=3\r\n");
    ASSERT_EQ(document.OpenProgram("shop"), ProgramDocument::OpenResult::Opened);
    EXPECT_EQ(document.EventBoxLines(),
              (std::vector<std::string>{"Index:01      repeat:Loop      Name:b1",
                                        "Index:02      repeat:3      Name:b2"}));
    EXPECT_EQ(ProgramDocument::SlotTimeText("081500"), "08:15:00");
}

TEST_F(Document, EventBoxOfAHugeNumberIsCappedAndSaid)
{
    write("btninfor.ini", "[Amount]\r\nnumber=10000000\r\n[Index1]\r\nname=b1\r\nrepeat=1\r\n");
    ASSERT_EQ(document.OpenProgram("shop"), ProgramDocument::OpenResult::Opened);
    // Clears whatever opening may have said, so the one prompt counted below comes from
    // EventBoxLines.
    prompts.Clear();
    const std::vector<std::string> lines = document.EventBoxLines();
    ASSERT_EQ(lines.size(), 5000u);
    EXPECT_EQ(lines[0], "Index:01      repeat:1      Name:b1");
    EXPECT_EQ(lines[4999], "Index:5000      repeat:0      Name:0");
    ASSERT_EQ(prompts.Prompts().size(), 1u);
    EXPECT_NE(prompts.Prompts()[0].text.find("number=10000000"), std::string::npos);
}

TEST(GroupRename, CarriesTheClientsOver)
{
    TempFolder folder;
    // A group is the first word of its line and its clients follow on the same line. "Lob" is
    // there to show that a name sharing letters with "Lobby" is left alone.
    const std::string file = folder.write(
        "Group.dsp", "Lobby Screen1=192.168.0.21 Screen2=192.168.0.22\r\nShop\r\nLob\r\n");
    EXPECT_TRUE(ProgramDocument::RenameGroup(file, "Lobby", "Hall"));
    EXPECT_EQ(TempFolder::read(file),
              "Hall Screen1=192.168.0.21 Screen2=192.168.0.22\r\nShop\r\nLob\r\n");
    // A group without clients is renamed in the same way, and the lines around it keep their
    // bytes.
    EXPECT_TRUE(ProgramDocument::RenameGroup(file, "Shop", "Store"));
    EXPECT_EQ(TempFolder::read(file),
              "Hall Screen1=192.168.0.21 Screen2=192.168.0.22\r\nStore\r\nLob\r\n");
    EXPECT_FALSE(ProgramDocument::RenameGroup(file, "Nobody", "X"));
}

} // namespace
