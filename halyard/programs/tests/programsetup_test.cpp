/*
 * Checks ProgramSetup on temporary program folders: the text of config.ini, the resolution table,
 * the files of a new program, and the region geometry with the clean-up that follows a layout
 * change. Most expectations are exact bytes, including CRLF line ends and whether the last line
 * has one, so a harmless-looking format change fails here. Geometry goes through RegionValues,
 * twelve numbers holding x, y, width and height for video, then pictures, then text. ScaleLayout
 * fills them from a layout line and RewriteListGeometry writes them into the list files.
 */
#include "halyard/programs/programsetup.h"

#include "halyard/programs/layouttable.h"
#include "tessel/lists/tests/tempfolder.h"

#include <QDir>
#include <gtest/gtest.h>

#include <filesystem>

using halyard::LayoutTable;
using halyard::ProgramSetup;

namespace {

// The trailing slash matters: names such as "Lobby_1/" and "config.ini" are appended directly, and
// every folder handed to ProgramSetup here ends in one.
std::string Folder(const TempFolder& temp)
{
    return temp.path().string() + "/";
}

bool Exists(const TempFolder& temp, const std::string& name)
{
    return std::filesystem::exists(temp.path() / name);
}

// Reads the table from the source tree, so these tests need VEXO_SOURCE_DIR rather than the
// build's share folder.
LayoutTable ShippedLayouts()
{
    return LayoutTable::Load(
        QDir(qEnvironmentVariable("VEXO_SOURCE_DIR")).filePath("resources/newProCon.ini"));
}

// The first delay is written less 19: "20" becomes SENSOR_DELAY_CLOSE_SYNC=1 and "24" becomes 5.
// The second is written as it is. When both are blank, the lines carry 20 and 2 without the
// subtraction, and the text ends in a line break that the other cases do not have.
TEST(ProgramSetup, ConfigIniLinesByteForByte)
{
    const struct
    {
        const char* label;
        const char* output;
        int layout;
        const char* delay1;
        const char* delay2;
        const char* bytes;
    } cases[] = {
        {"1280x768 60Hz", "DVI", 2, "20", "2",
         "VIDEO_FORMAT=VESA_1280x768x60\r\nOSD_W=1280\r\nOSD_H=768\r\nlayout=2\r\n"
         "SCROLL_TIME=33\r\nVIDEO_OUTPUT=vga\r\nSENSOR_DELAY_CLOSE_SYNC=1\r\nSENSOR_DELAY=2"},
        {"PAL_BG", "S VIDEO", 0, "24", "5",
         "VIDEO_FORMAT=PAL_BG\r\nOSD_W=720\r\nOSD_H=576\r\nlayout=0\r\n"
         "SCROLL_TIME=33\r\nVIDEO_OUTPUT=svideo\r\nSENSOR_DELAY_CLOSE_SYNC=5\r\nSENSOR_DELAY=5"},
        {"NTSC_M", "S VIDEO", 8, "", " ",
         "VIDEO_FORMAT=NTSC_M\r\nOSD_W=720\r\nOSD_H=480\r\nlayout=8\r\n"
         "SCROLL_TIME=33\r\nVIDEO_OUTPUT=svideo\r\nSENSOR_DELAY_CLOSE_SYNC=20\r\n"
         "SENSOR_DELAY=2\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // The label goes through the table first, so each case covers the lookup and the writing
        // together.
        const auto resolution = ProgramSetup::LookupResolution(c.label);
        ProgramSetup::Settings settings{resolution.videoFormat,
                                        resolution.width,
                                        resolution.height,
                                        c.layout,
                                        c.output,
                                        c.delay1,
                                        c.delay2};
        TempFolder temp;
        ASSERT_TRUE(ProgramSetup::WriteProgramConfig(Folder(temp), settings));
        EXPECT_EQ(TempFolder::read(temp.file("config.ini")), c.bytes);
    }
}

// An unknown label such as "4K" is not an error: it comes back as its own format name with 720 x
// 480. The table also knows more than the lists offer: 1600x1200 and 1920x1080 resolve but are not
// among the DVI labels.
TEST(ProgramSetup, ResolutionTable)
{
    const struct
    {
        const char* label;
        const char* format;
        int width;
        int height;
    } cases[] = {
        {"1024x768 60Hz", "VESA_1024x768x60", 1024, 768},
        {"1360x768 60Hz", "VESA_1360x768x60", 1360, 768},
        {"1600x1200 60Hz", "VESA_1600x1200x60", 1600, 1200},
        {"1920x1080 60Hz", "eLCOS_1920x1080x60", 1920, 1080},
        {"NTSC_M", "NTSC_M", 720, 480},
        {"PAL_BG", "PAL_BG", 720, 576},
        {"4K", "4K", 720, 480},
    };
    for (const auto& c : cases) {
        const auto r = ProgramSetup::LookupResolution(c.label);
        EXPECT_EQ(r.videoFormat, c.format) << c.label;
        EXPECT_EQ(r.width, c.width) << c.label;
        EXPECT_EQ(r.height, c.height) << c.label;
    }
    // The order is part of the contract, since the vector comparison is position by position and
    // the dialog test picks a resolution by index.
    EXPECT_EQ(
        ProgramSetup::ResolutionLabels("DVI"),
        (std::vector<std::string>{"1024x768 60Hz", "800x600 60Hz", "640x480 60Hz", "1280x960 60Hz",
                                  "1280x1024 60Hz", "1360x768 60Hz", "1280x768 60Hz"}));
    EXPECT_EQ(ProgramSetup::ResolutionLabels("S VIDEO"),
              (std::vector<std::string>{"NTSC_M", "PAL_BG"}));
    EXPECT_EQ(ProgramSetup::LabelOfVideoFormat("eLCOS_1920x1080x60"), "1920x1080 60Hz");
    // The reverse lookup has no such fallback; an unknown format gives an empty label.
    EXPECT_EQ(ProgramSetup::LabelOfVideoFormat("other"), "");
}

// Loading adds the 19 that saving takes off: 5 in the file is read as "24", and "24" is written as
// 5 again. Values whose keys or file are missing are left as the caller set them, so callers must
// fill in defaults first.
TEST(ProgramSetup, SensorDelaysRoundTrip)
{
    TempFolder temp;
    std::string delay1 = "20";
    std::string delay2 = "2";
    // No file, then the default file of the main window without the delays.
    ProgramSetup::LoadSensorDelays(Folder(temp), delay1, delay2);
    temp.write("config.ini", "VIDEO_FORMAT=VESA_1024x768x60\r\nOSD_W=1024\r\nCLOCK_ENABLE=n\r\n");
    ProgramSetup::LoadSensorDelays(Folder(temp), delay1, delay2);
    EXPECT_EQ(delay1, "20");
    EXPECT_EQ(delay2, "2");

    // SENSOR_DELAY is also the beginning of SENSOR_DELAY_CLOSE_SYNC, so the reader has to tell the
    // keys apart: 3 belongs to one and 5 to the other. The last line has no line end and must
    // still be read.
    temp.write("config.ini", "layout=0\r\nSENSOR_DELAY_CLOSE_SYNC=5\r\nSENSOR_DELAY=3");
    ProgramSetup::LoadSensorDelays(Folder(temp), delay1, delay2);
    EXPECT_EQ(delay1, "24");
    EXPECT_EQ(delay2, "3");
    ProgramSetup::Settings settings;
    settings.delay1 = delay1;
    settings.delay2 = delay2;
    EXPECT_NE(ProgramSetup::ProgramConfigText(settings).find("SENSOR_DELAY_CLOSE_SYNC=5\r\n"),
              std::string::npos);
}

// The Lobby_1 folder does not exist beforehand, so CreateProgramFolder has to make it as well as
// the files. The six lists must exist even though they are empty, while blist is not created at
// this stage.
TEST(ProgramSetup, NewProgramFolderFiles)
{
    TempFolder temp;
    const std::string folder = Folder(temp) + "Lobby_1/";
    ProgramSetup::Settings settings;
    ASSERT_TRUE(ProgramSetup::CreateProgramFolder(folder, settings));
    for (const char* empty :
         {"list_pic", "list_txt", "list_video", "orderlist", "list_im", "im_orderlist"}) {
        EXPECT_TRUE(Exists(temp, std::string("Lobby_1/") + empty)) << empty;
        EXPECT_EQ(TempFolder::read(folder + empty), "") << empty;
    }
    EXPECT_EQ(TempFolder::read(folder + "slist"),
              "default movie_list=list_video message1_list=list_txt image1_list=list_pic "
              "instmsg_list=list_im");
    EXPECT_EQ(TempFolder::read(folder + "list_time"),
              "time x=20 y=5 c=255,255,255,255 b=0,0,0,0 z=2 s=0 d=0 w=0 r=0\r\nCLOCK_ENABLE=n");
    EXPECT_EQ(TempFolder::read(folder + "config.ini"), ProgramSetup::ProgramConfigText(settings));
    EXPECT_FALSE(Exists(temp, "Lobby_1/blist"));
}

// Creating over an existing folder treats its files in three ways. Those in kept stay byte for
// byte, the play-lists named video, pic or msg with a time or a b number are deleted, and the
// standard lists are reset. The extra timeslot line in slist goes too, leaving only the default
// line.
TEST(ProgramSetup, CreateOverAnExistingProgram)
{
    TempFolder temp;
    const std::string folder = Folder(temp);
    const std::pair<const char*, const char*> kept[] = {
        {"information.ini", "[Client]\r\nname=a\r\n"},
        {"btninfor.ini", "[Amount]\r\nnumber=1\r\n"},
        {"blist", "default movie_list=list_video\r\n"},
        {"borderlist", "BASEURL x\r\n"},
        {"temp", "t\r\n"},
    };
    for (const auto& [name, bytes] : kept) {
        temp.write(name, bytes);
    }
    for (const char* doomed :
         {"video080000", "pic080000", "msg080000", "picb1", "videob1", "msgb1"}) {
        temp.write(doomed, "movie f=a x=0 y=0 w=1 h=1\r\n");
    }
    temp.write("list_video", "movie f=a x=0 y=0 w=1 h=1\r\n");
    temp.write("orderlist", "0100 800 u\r\n");
    temp.write("slist", "default movie_list=list_video\r\ntimeslot st=08:00:00 et=09:00:00\r\n");
    // The name begins with "pic" like the doomed files, so matching by name alone would catch it.
    std::filesystem::create_directory(temp.path() / "pictures"); // a folder is not a play-list

    ASSERT_TRUE(ProgramSetup::CreateProgramFolder(folder, {}));
    for (const auto& [name, bytes] : kept) {
        EXPECT_EQ(TempFolder::read(folder + name), bytes) << name;
    }
    for (const char* doomed :
         {"video080000", "pic080000", "msg080000", "picb1", "videob1", "msgb1"}) {
        EXPECT_FALSE(Exists(temp, doomed)) << doomed;
    }
    EXPECT_TRUE(Exists(temp, "pictures"));
    EXPECT_EQ(TempFolder::read(folder + "list_video"), "");
    EXPECT_EQ(TempFolder::read(folder + "orderlist"), "");
    EXPECT_EQ(TempFolder::read(folder + "slist"), ProgramSetup::kDefaultScheduleLine);
}

// Each row holds x, y, width and height for video, pictures and text in that order. In row 0 the
// video is 768 - 60 = 708 high, and the widths 716 and 308 add up to 1024. A region the layout
// lacks is all zeros, except the pictures of layouts 4 and 6: their y is -16, kept in 16 bits as
// 65536 - 16 = 65520.
TEST(ProgramSetup, ScaleLayoutForEveryShippedLayout)
{
    const LayoutTable layouts = ShippedLayouts();
    ASSERT_EQ(layouts.Count(), 9);
    // 1024 x 768, text band of 10 %: D = 76 - 60 = 16.
    const ProgramSetup::RegionValues expected[] = {
        {0, 0, 716, 708, 716, 0, 308, 708, 0, 708, 1024, 60},
        {0, 60, 716, 708, 716, 60, 308, 708, 0, 0, 1024, 60},
        {308, 0, 716, 708, 0, 0, 308, 708, 0, 708, 1024, 60},
        {308, 60, 716, 708, 0, 60, 308, 708, 0, 0, 1024, 60},
        // Layouts 4 and 6 have no picture region; its y goes below zero and
        // is kept to 16 bits.
        {0, 0, 1024, 708, 0, 65520, 0, 16, 0, 708, 1024, 60},
        {0, 0, 716, 768, 716, 0, 308, 768, 0, 0, 0, 0},
        {0, 60, 1024, 708, 0, 65520, 0, 16, 0, 0, 1024, 60},
        {308, 0, 716, 768, 0, 0, 308, 768, 0, 0, 0, 0},
        {0, 0, 1024, 768, 0, 0, 0, 0, 0, 0, 0, 0},
    };
    for (int layout = 0; layout < 9; ++layout) {
        ProgramSetup::RegionValues values{};
        ASSERT_TRUE(ProgramSetup::ScaleLayout(layouts, layout, 1024, 768, values)) << layout;
        EXPECT_EQ(values, expected[layout]) << "layout " << layout;
        // Every coordinate and size has to come out even, whatever the scaling gives.
        for (int v : values) {
            EXPECT_EQ(v % 2, 0) << "layout " << layout;
        }
    }
}

// Ten lines give the valid indexes 0 to 9. Index 0 fails because its line is too short, and -1 and
// 10 lie outside the table. On refusal the output array must keep its previous contents, so a
// caller can hold on to its old geometry.
TEST(ProgramSetup, ScaleLayoutRefusesWithoutAUsableLine)
{
    const LayoutTable layouts(QStringList{
        "short video_x=0 video_y=0",
        "a 1 2 3 4 5 6 7 8 9 10 11 12 x y",
        "b 1 2 3 4 5 6 7 8 9 10 11 12 x y",
        "c 1 2 3 4 5 6 7 8 9 10 11 12 x y",
        "d 1 2 3 4 5 6 7 8 9 10 11 12 x y",
        "e 1 2 3 4 5 6 7 8 9 10 11 12 x y",
        "f 1 2 3 4 5 6 7 8 9 10 11 12 x y",
        "g 1 2 3 4 5 6 7 8 9 10 11 12 x y",
        "h 1 2 3 4 5 6 7 8 9 10 11 12 x y",
        "i 1 2 3 4 5 6 7 8 9 10 11 12 x y",
    });
    const ProgramSetup::RegionValues before{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    for (int layout : {0, -1, 10}) {
        ProgramSetup::RegionValues values = before;
        EXPECT_FALSE(ProgramSetup::ScaleLayout(layouts, layout, 1024, 768, values)) << layout;
        EXPECT_EQ(values, before);
    }
    // Layout 9 and above: the percentages as written, made even.
    ProgramSetup::RegionValues values{};
    ASSERT_TRUE(ProgramSetup::ScaleLayout(layouts, 9, 1024, 768, values));
    // Odd numbers are raised to the next even one: 1 becomes 2 and 3 becomes 4, while 2 stays 2.
    // The screen size plays no part here.
    EXPECT_EQ(values, (ProgramSetup::RegionValues{2, 2, 4, 4, 6, 6, 8, 8, 10, 10, 12, 12}));
}

// Layout 5 has video and pictures but no text region. The text list and the msg files therefore
// go, and so do order lines whose file name starts with 03; names with 01 (video) and 02
// (pictures) stay. The BASEURL line is kept and the blank line is dropped.
TEST(ProgramSetup, LayoutChangeFromZeroToFiveCleansUp)
{
    TempFolder temp;
    const std::string folder = Folder(temp);
    ASSERT_TRUE(ProgramSetup::CreateProgramFolder(folder, {}));
    temp.write("list_txt", "message f=03000000000001.txt x=0 y=0 w=1 h=1\r\n");
    temp.write("msg080000", "m\r\n");
    temp.write("msgb1", "m\r\n");
    temp.write("pic080000", "p\r\n");
    // Taken away so that EnsureRegionLists has to put it back, as layout 5 does show pictures.
    std::filesystem::remove(temp.path() / "list_pic");
    temp.write("orderlist", "BASEURL http://1.2.3.4:80/media_db\r\n"
                            "01000000000001.mpg http://x/video/01000000000001.mpg 900\r\n"
                            "\r\n"
                            "02000000000001.jpg http://x/pic/02000000000001.jpg 100\r\n"
                            "03000000000001.bmp http://x/txt/03000000000001.bmp 800\r\n");

    ProgramSetup::EnsureRegionLists(folder, 5);
    ProgramSetup::PruneOrderList(folder, 5);
    ProgramSetup::PruneRegionFiles(folder, 5);

    EXPECT_FALSE(Exists(temp, "list_txt"));
    EXPECT_FALSE(Exists(temp, "msg080000"));
    EXPECT_FALSE(Exists(temp, "msgb1"));
    EXPECT_TRUE(Exists(temp, "pic080000"));
    EXPECT_TRUE(Exists(temp, "list_pic"));
    EXPECT_EQ(TempFolder::read(folder + "orderlist"),
              "BASEURL http://1.2.3.4:80/media_db\r\n"
              "01000000000001.mpg http://x/video/01000000000001.mpg 900\r\n"
              "02000000000001.jpg http://x/pic/02000000000001.jpg 100\r\n");
}

// Runs the same three calls for layouts with and without each region. Starting without any list
// files shows that EnsureRegionLists makes just the picture and text lists the layout needs.
// Layout 8 is video alone, so of the order list only the 01c line remains.
TEST(ProgramSetup, RegionCleanUpsPerLayout)
{
    const struct
    {
        int layout;
        // Whether the layout has a picture region and a text region; this decides both the list
        // files and the order lines expected.
        bool pic;
        bool txt;
    } cases[] = {{0, true, true},  {3, true, true},  {4, false, true}, {6, false, true},
                 {5, true, false}, {7, true, false}, {8, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.layout);
        TempFolder temp;
        temp.write("orderlist", "02a 1 u\r\n03b 1 u\r\n01c 1 u\r\n");
        temp.write("picb2", "");
        temp.write("msg120000", "");
        ProgramSetup::EnsureRegionLists(Folder(temp), c.layout);
        ProgramSetup::PruneOrderList(Folder(temp), c.layout);
        ProgramSetup::PruneRegionFiles(Folder(temp), c.layout);
        EXPECT_EQ(Exists(temp, "list_pic"), c.pic);
        EXPECT_EQ(Exists(temp, "picb2"), c.pic);
        EXPECT_EQ(Exists(temp, "list_txt"), c.txt);
        EXPECT_EQ(Exists(temp, "msg120000"), c.txt);
        const std::string expected =
            std::string(c.pic ? "02a 1 u\r\n" : "") + (c.txt ? "03b 1 u\r\n" : "") + "01c 1 u\r\n";
        // Layouts with all three regions leave the order list as it was.
        EXPECT_EQ(TempFolder::read(temp.file("orderlist")), expected);
    }
}

// The list file, not the first word of a line, decides which four values apply: the image line
// inside list_video gets the video's 10, 20, 30, 40. Rewriting also drops blank lines, turns a
// bare line feed into CRLF and leaves one blank before each line end.
TEST(ProgramSetup, RewriteListGeometry)
{
    TempFolder temp;
    temp.write("list_video", "movie f=01000000000001.mpg t=clip x=0 y=0 w=1 h=1 l=0 p=1\r\n"
                             "\r\n"
                             "image f=02000000000001.jpg x=0 y=0 w=1 h=1 p=5\n");
    temp.write("list_pic", "image f=02000000000002.jpg x=0 y=0 w=1 h=1 p=5\r\n");
    // No list_txt: it is made, empty.
    const ProgramSetup::RegionValues a{10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120};
    ASSERT_TRUE(ProgramSetup::RewriteListGeometry(Folder(temp), a));
    const std::string video = "movie f=01000000000001.mpg t=clip x=10 y=20 w=30 h=40 l=0 p=1 \r\n"
                              "image f=02000000000001.jpg x=10 y=20 w=30 h=40 p=5 \r\n";
    EXPECT_EQ(TempFolder::read(temp.file("list_video")), video);
    EXPECT_EQ(TempFolder::read(temp.file("list_pic")),
              "image f=02000000000002.jpg x=50 y=60 w=70 h=80 p=5 \r\n");
    EXPECT_EQ(TempFolder::read(temp.file("list_txt")), "");
    // Again: the same bytes, no blank added each time.
    ASSERT_TRUE(ProgramSetup::RewriteListGeometry(Folder(temp), a));
    EXPECT_EQ(TempFolder::read(temp.file("list_video")), video);

    // A movie without its second text keeps its repeat and duration.
    temp.write("list_video", "movie f=01b.mpg x=0 y=0 w=1 h=1 l=2 p=9\r\n");
    ASSERT_TRUE(ProgramSetup::RewriteListGeometry(Folder(temp), a));
    EXPECT_EQ(TempFolder::read(temp.file("list_video")),
              "movie f=01b.mpg x=10 y=20 w=30 h=40 l=2 p=9 \r\n");
    // Without the keys the words are taken by position.
    temp.write("list_txt", "message f=03a.bmp 1 2 3 4 l=1\r\n");
    ASSERT_TRUE(ProgramSetup::RewriteListGeometry(Folder(temp), a));
    EXPECT_EQ(TempFolder::read(temp.file("list_txt")),
              "message f=03a.bmp x=90 y=100 w=110 h=120 l=1 \r\n");

    // A line too short to carry the four values leaves its list alone.
    temp.write("list_pic", "image f=x x=0\r\n");
    // The false result reports the refused list, and its file must stay byte for byte as it was,
    // without even the added blank.
    EXPECT_FALSE(ProgramSetup::RewriteListGeometry(Folder(temp), a));
    EXPECT_EQ(TempFolder::read(temp.file("list_pic")), "image f=x x=0\r\n");
}

} // namespace
