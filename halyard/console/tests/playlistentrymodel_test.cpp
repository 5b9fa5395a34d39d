/*
 * Drops media names onto a PlayListEntryModel, edits what lands there, and reads the outcome back
 * from the schedule's records. A test that needs a program calls Open first, which builds a
 * program folder and media files under a temporary root and then loads them. After that a drop
 * appends entries, Select picks the one that the edit methods change, and the helpers names and
 * param read the records those edits leave behind. Messages to the user are collected by the
 * scripted prompts, so a refusal is checked by its exact text.
 */
#include "halyard/console/playlistentrymodel.h"

#include "corvane/schedule/schedulemodel.h"
#include "corvane/schedule/scheduletime.h"
#include "halyard/console/medialibrarystore.h"
#include "halyard/console/programdocument.h"
#include "halyard/console/tests/mediasamplefiles.h"
#include "tessel/config/consoleconfig.h"
#include "tessel/config/modeflags.h"
#include "tessel/lists/tests/tempfolder.h"
#include "testsupport/scriptedprompts.h"

#include <QFile>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using halyard::MediaLibraryStore;
using halyard::PlayListEntryModel;
using halyard::PlayListEntryRules;

// The first two digits go with the kind of media in these tests: 01 for the video, 02 for the
// pictures, 03 for the message.
constexpr const char* kVideo = "01061027082758.mpg";
constexpr const char* kSmall = "02061027082759.jpg"; // 640 x 480
constexpr const char* kLarge = "02061027082800.jpg"; // 800 x 600
constexpr const char* kMessage = "03061027082900.jpg";

// An open program "shop" of a layout, with a library of one video, two
// pictures and one message.
class Entries : public ::testing::Test
{
protected:
    // The order matters: config.ini must be on disk and the layout table set before OpenProgram,
    // and the media files must exist before the library loads them. The method returns void
    // because the ASSERT_ macros leave the function they stand in with a plain return.
    void Open(int layout)
    {
        // The flag is written through a free function and not through a member of the fixture, so
        // it is put to 0 here whatever an earlier test left in it.
        tessel::WriteModeFlag(tessel::kMessageMode, 0);
        root.write("programs/shop/config.ini",
                   "OSD_W=1024\r\nOSD_H=768\r\nlayout=" + std::to_string(layout) + "\r\n");
        QFile layouts(QStringLiteral(VEXO_SOURCE_NEWPROCON));
        ASSERT_TRUE(layouts.open(QIODevice::ReadOnly));
        // The text is split at the line feed alone, so a carriage return before it would stay at
        // the end of its line.
        document.SetLayouts(
            halyard::LayoutTable(QString::fromUtf8(layouts.readAll()).split(u'\n')));
        ASSERT_EQ(document.OpenProgram("shop"), halyard::ProgramDocument::OpenResult::Opened);
        // Shows that the layout number came out of the config.ini written above, since no test
        // sets it on the document by hand.
        ASSERT_EQ(document.LayoutNumber(), layout);
        // Nine fields between bars, the eighth of them empty. Fields three and seven are both vob,
        // so the t=vob expected of a new entry does not tell which of the two it was taken from.
        root.write("media_db/video.db", std::string("00001|") + kVideo +
                                            "|vob|/tmp/a.mpg|1000|27/10/2006  8:27|vob||ac3\r\n");
        // The video and the message are a few bytes of text, while the pictures are real image
        // files, because a dropped picture is measured. Pictures and message get no database line
        // here.
        root.write(std::string("media_db/video/") + kVideo, "video");
        copyPicture(mediasamples::Picture("small.jpg", 640, 480), kSmall);
        copyPicture(mediasamples::Picture("large.jpg", 800, 600), kLarge);
        root.write(std::string("media_db/txt/") + kMessage, "message");
        library.LoadMediaLibrary();
        // Cleared last, so that a flag found set later in a test comes from that test's own
        // action.
        document.SetProgramChanged(false);
    }
    void copyPicture(const std::string& from, const char* name)
    {
        ASSERT_FALSE(from.empty());
        // copy_file does not create folders, and without overwrite_existing it would fail on a
        // name that is already there.
        std::filesystem::create_directories(root.file("media_db/pic"));
        std::filesystem::copy_file(from, root.file(std::string("media_db/pic/") + name),
                                   std::filesystem::copy_options::overwrite_existing);
    }
    // Gives the f value of the records in list order, so comparing the result checks both content
    // and order. It reads the slot in schedule.nSelected, so it follows a test that selects
    // another slot.
    std::vector<std::string> names(int list)
    {
        std::vector<std::string> values;
        schedule.GetSlot(schedule.nSelected)
            ->arLists[static_cast<std::size_t>(list)]
            .GetValueArray("f", values);
        return values;
    }
    // The row must exist, as the result of EditRecord is dereferenced at once. Unlike names, this
    // passes -1 whatever slot is selected.
    ListCmd& at(int list, int row) { return *schedule.EditRecord(list, row, -1); }
    std::string param(int list, int row, const char* key)
    {
        const std::string* value = at(list, row).parameters.Find(key);
        return value == nullptr ? "<none>" : *value;
    }

    // Members are built in this order and destroyed in reverse, and the later ones depend on the
    // earlier: config and library take the root's path, document takes config and schedule,
    // entries takes document and library. Moving one up would hand out a reference to something
    // not yet built.
    TempFolder root;
    vexotest::ScriptedPrompts prompts;
    tessel::CConsoleConfig config{root.path().string()};
    ScheduleModel schedule;
    halyard::ProgramDocument document{config, schedule};
    MediaLibraryStore library{root.path().string()};
    PlayListEntryModel entries{document, library};
};

// For each layout, view and target list: which list the entry lands on.
struct DropCase
{
    // View and target count alike: 0 is video, 1 is picture, 2 is message.
    int layout;
    int view;
    int target;
    int landsOn; // -1: nothing appended, nothing said
};

class DropRules : public Entries, public ::testing::WithParamInterface<DropCase>
{};

TEST_P(DropRules, TakesTheViewOnTheListsOfTheLayout)
{
    const DropCase c = GetParam();
    Open(c.layout);
    const char* name = c.view == 0 ? kVideo : c.view == 1 ? kSmall : kMessage;
    // Dropped text is a run of names, each closed by a bar. The same name is sent twice to show
    // that duplicates are kept as two entries.
    const auto appended = entries.Drop(static_cast<PlayListEntryRules::List>(c.target), c.view,
                                       std::string(name) + "|" + name + "|");
    EXPECT_TRUE(prompts.Prompts().empty());
    // A refused drop must leave no trace: no entries, no prompt (checked above), and a document
    // that still counts as unchanged.
    if (c.landsOn < 0) {
        EXPECT_TRUE(appended.empty());
        EXPECT_FALSE(document.ProgramChanged());
        return;
    }
    ASSERT_EQ(appended.size(), 2u);
    EXPECT_EQ(appended[0].list, c.landsOn);
    EXPECT_EQ(names(c.landsOn), (std::vector<std::string>{name, name}));
    EXPECT_TRUE(document.ProgramChanged());
}

// The layouts differ in the lists they have: 0 has all three, 4 has no picture list, 5 has no
// message list and 8 has the video list alone. A picture may also go to the video list, as in {0,
// 1, 0, 0}. {8, 2, 0, -1} appends nothing although Accepts is expected to say yes for that view
// and list, so Accepts alone does not settle a drop.
INSTANTIATE_TEST_SUITE_P(
    Layouts, DropRules,
    ::testing::Values(DropCase{0, 0, 0, 0}, DropCase{0, 0, 1, -1}, DropCase{0, 0, 2, -1},
                      DropCase{0, 1, 0, 0}, DropCase{0, 1, 1, 1}, DropCase{0, 1, 2, -1},
                      DropCase{0, 2, 0, -1}, DropCase{0, 2, 1, -1}, DropCase{0, 2, 2, 2},
                      DropCase{5, 2, 2, -1}, DropCase{5, 1, 1, 1}, DropCase{4, 1, 1, -1},
                      DropCase{4, 2, 2, 2}, DropCase{8, 0, 0, 0}, DropCase{8, 1, 0, 0},
                      DropCase{8, 1, 1, -1}, DropCase{8, 2, 0, -1}, DropCase{8, 2, 2, -1},
                      DropCase{8, 0, 1, -1}));

TEST_F(Entries, NewEntriesGetTheirDefaultsAndTheProgramsRegions)
{
    Open(0);
    ASSERT_EQ(entries.Drop(PlayListEntryRules::VideoList, 0, std::string(kVideo) + "|").size(), 1u);
    ASSERT_EQ(entries.Drop(PlayListEntryRules::PictureList, 1, std::string(kSmall) + "|").size(),
              1u);
    ASSERT_EQ(entries.Drop(PlayListEntryRules::VideoList, 1, std::string(kSmall) + "|").size(), 1u);
    ASSERT_EQ(entries.Drop(PlayListEntryRules::MessageList, 2, std::string(kMessage) + "|").size(),
              1u);
    // Regions is one flat array with four strings a list, in the order x, y, w, h. List 1
    // therefore starts at index 4 and list 2 at index 8.
    const auto& r = document.Regions();
    const auto region = [&r](int list) {
        return " x=" + r[list * 4] + " y=" + r[list * 4 + 1] + " w=" + r[list * 4 + 2] +
               " h=" + r[list * 4 + 3];
    };
    SchListDate& video = schedule.GetSlot(-1)->arLists[0];
    EXPECT_EQ(video.LcToStr(0, nullptr),
              std::string("movie f=") + kVideo + " t=vob" + region(0) + " l=1 v=50 p=0 z=1");
    // The picture dropped on the video list takes that list's region, region(0), while the same
    // picture on the picture list below takes region(1).
    EXPECT_EQ(video.LcToStr(1, nullptr),
              std::string("image f=") + kSmall + region(0) + " o=0 p=10 e=0 r=0 s=0");
    EXPECT_EQ(schedule.GetSlot(-1)->arLists[1].LcToStr(0, nullptr),
              std::string("image f=") + kSmall + region(1) + " o=0 p=10 e=0 r=0 s=0");
    // Written out by hand because a message record has h before w, which the region helper cannot
    // give.
    EXPECT_EQ(schedule.GetSlot(-1)->arLists[2].LcToStr(0, nullptr),
              std::string("message f=") + kMessage + " a=0 x=" + r[8] + " y=" + r[9] +
                  " h=" + r[11] + " w=" + r[10] + " s=1 t=1800 v=0 l=1 d=0");

    document.SetInstantMessage(true);
    ASSERT_EQ(entries.Drop(PlayListEntryRules::MessageList, 2, std::string(kMessage) + "|").size(),
              1u);
    // Row 1, because row 0 still holds the message dropped before the mode was switched on.
    EXPECT_EQ(at(2, 1).commands.front(), "instmsg");
    // Instant-message mode shows the message list only.
    EXPECT_TRUE(entries.Drop(PlayListEntryRules::VideoList, 0, std::string(kVideo) + "|").empty());
}

TEST_F(Entries, APictureTooLargeIsSkippedAndTheOthersStillAdded)
{
    // Four names with two faults among them: kLarge is over the picture list's limit and gone.jpg
    // does not exist. On the picture list that leaves the two kSmall entries. On the video list
    // kLarge fits as well, so three are added and one prompt remains.
    Open(0);
    const std::string text = std::string(kSmall) + "|" + kLarge + "|gone.jpg|" + kSmall + "|";
    EXPECT_EQ(entries.Drop(PlayListEntryRules::PictureList, 1, text).size(), 2u);
    EXPECT_EQ(prompts.Texts(), (std::vector<std::string>{
                                   "Please down scale this picture to fit size:Max HxW<512*768",
                                   "The file not exist in media database"}));
    prompts.Clear();
    EXPECT_EQ(entries.Drop(PlayListEntryRules::VideoList, 1, text).size(), 3u);
    EXPECT_EQ(prompts.Texts(), std::vector<std::string>{"The file not exist in media database"});
    // A list that does not take the kind ends the drop silently at that name.
    prompts.Clear();
    EXPECT_TRUE(
        entries.Drop(PlayListEntryRules::PictureList, 0, std::string(kVideo) + "|").empty());
    EXPECT_TRUE(prompts.Prompts().empty());
}

TEST_F(Entries, WithoutAnOpenProgramNothingIsAdded)
{
    // This document never opens a program. The library has not been loaded either, yet the single
    // prompt is about the program.
    halyard::ProgramDocument closed{config, schedule};
    PlayListEntryModel none{closed, library};
    EXPECT_TRUE(none.Drop(PlayListEntryRules::VideoList, 0, std::string(kVideo) + "|").empty());
    EXPECT_EQ(prompts.Texts(), std::vector<std::string>{"Please open or create a program first"});
}

TEST_F(Entries, EditsOfThePictureTimeMessageSpeedAndVideoVolume)
{
    Open(0);
    entries.Drop(PlayListEntryRules::PictureList, 1, std::string(kSmall) + "|");
    entries.Drop(PlayListEntryRules::MessageList, 2, std::string(kMessage) + "|");
    entries.Drop(PlayListEntryRules::VideoList, 0, std::string(kVideo) + "|");
    // Nothing selected: the edits change nothing.
    entries.EditTime("12", 1);
    EXPECT_EQ(param(1, 0, "p"), "10");

    auto shown = entries.Select(PlayListEntryRules::PictureList, 0);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->panel, PlayListEntryModel::Panel::Picture);
    EXPECT_EQ(shown->time, "10");
    // The rows run one after another on the same record, so p stays at its default 10 until "12"
    // is taken. "007" is refused for its leading zeros with the same message as a letter, and "9"
    // because it is below 10.
    const struct
    {
        const char* text;
        const char* message;
        const char* p;
    } times[] = {{"007", "Unaccept string character!", "10"},
                 {"9", "You must input of the greater than 10 value!", "10"},
                 {"12a", "Unaccept string character!", "10"},
                 {"12", nullptr, "12"}};
    for (const auto& t : times) {
        prompts.Clear();
        entries.EditTime(t.text, 2);
        EXPECT_EQ(param(1, 0, "p"), t.p) << t.text;
        EXPECT_EQ(param(1, 0, "s"), "2") << t.text; // the transition is stored in every case
        EXPECT_EQ(prompts.Texts(),
                  t.message ? std::vector<std::string>{t.message} : std::vector<std::string>{})
            << t.text;
    }

    shown = entries.Select(PlayListEntryRules::MessageList, 0);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->panel, PlayListEntryModel::Panel::Message);
    // The speed is an index that counts from 0. The default t=1800 with s=1 is index 4, and index
    // 9 stands for t=300 with s=2.
    EXPECT_EQ(shown->speed, 4);
    // Selecting in one list drops the selection in the other, so an edit has a single entry to act
    // on.
    EXPECT_EQ(entries.SelectedRow(PlayListEntryRules::PictureList), -1);
    entries.SetSpeed(4);
    EXPECT_EQ(param(2, 0, "t"), "1800");
    EXPECT_EQ(param(2, 0, "s"), "1");
    entries.SetSpeed(9);
    EXPECT_EQ(param(2, 0, "t"), "300");
    EXPECT_EQ(param(2, 0, "s"), "2");
    // Selected again because shown still holds the values from the earlier call.
    EXPECT_EQ(entries.Select(PlayListEntryRules::MessageList, 0)->speed, 9);
    prompts.Clear();
    // The two values are handled apart: "x" is refused and l stays 1, while the 3 is stored in d
    // all the same.
    entries.EditMessageRepeat("x", 3);
    EXPECT_EQ(param(2, 0, "l"), "1");
    EXPECT_EQ(param(2, 0, "d"), "3");
    EXPECT_EQ(prompts.Texts(), std::vector<std::string>{"Unaccept string character!"});
    entries.EditMessageRepeat("4", 3);
    EXPECT_EQ(param(2, 0, "l"), "4");

    shown = entries.Select(PlayListEntryRules::VideoList, 0);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->panel, PlayListEntryModel::Panel::Video);
    EXPECT_EQ(shown->volume, "50");
    EXPECT_EQ(shown->type, "vob");
    // The record keeps p=0, but no length is claimed for the clip.
    EXPECT_EQ(param(0, 0, "p"), "0");
    EXPECT_EQ(shown->duration, "");
    EXPECT_TRUE(shown->fullScreen);
    prompts.Clear();
    // Two of the three inputs are out of range and bring a prompt: "150" comes back as 15 and "-3"
    // as 0. "70" passes through without one.
    EXPECT_EQ(entries.CheckVolume("150"), 15);
    EXPECT_EQ(entries.CheckVolume("-3"), 0);
    EXPECT_EQ(entries.CheckVolume("70"), 70);
    EXPECT_EQ(prompts.Texts().size(), 2u);
    EXPECT_EQ(param(0, 0, "v"), "50"); // the field alone changes no record
    entries.SetVolume("70");
    entries.SetFullScreen(false);
    entries.EditVideoRepeat("3", 1);
    EXPECT_EQ(param(0, 0, "v"), "70");
    EXPECT_EQ(param(0, 0, "z"), "0");
    EXPECT_EQ(param(0, 0, "l"), "3");
    EXPECT_EQ(param(0, 0, "d"), "1");
}

TEST_F(Entries, APictureOnTheVideoListShowsAndEditsAsAPicture)
{
    // Layout 8 has just the video list, so a picture can only land there. The panel follows the
    // kind of the record, not the list it stands in.
    Open(8);
    entries.Drop(PlayListEntryRules::VideoList, 1, std::string(kSmall) + "|");
    const auto shown = entries.Select(PlayListEntryRules::VideoList, 0);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->panel, PlayListEntryModel::Panel::Picture);
    entries.EditTime("25", 1);
    EXPECT_EQ(param(0, 0, "p"), "25");
    EXPECT_EQ(param(0, 0, "s"), "1");
}

TEST_F(Entries, MoveAndDeleteOnTheSelectedSlot)
{
    Open(0);
    const int slot =
        schedule.AddSlot(scheduletime::OnBaseDay(8, 0, 0), scheduletime::OnBaseDay(9, 0, 0), "2");
    // From here on the drops go to the new slot, and the default slot, read with GetSlot(-1), must
    // stay empty.
    schedule.nSelected = slot;
    schedule.bDefaultMarked = false;
    EXPECT_FALSE(entries.MoveUp()); // no focused list
    for (const char* name : {kSmall, kLarge}) {
        entries.Drop(PlayListEntryRules::VideoList, 1, std::string(name) + "|");
    }
    entries.Drop(PlayListEntryRules::VideoList, 0, std::string(kVideo) + "|");
    EXPECT_EQ(names(0), (std::vector<std::string>{kSmall, kLarge, kVideo}));
    EXPECT_TRUE(schedule.GetSlot(-1)->arLists[0].GetCount() == 0);

    // Reset after the drops, so that the flag checked below can only come from the move.
    document.SetProgramChanged(false);
    entries.Select(PlayListEntryRules::VideoList, 2);
    // The selection travels with the entry: the video goes from row 2 to row 1 and stays selected,
    // so MoveDown without a new Select brings it back to row 2. At the end of the list a further
    // MoveDown still returns true.
    EXPECT_TRUE(entries.MoveUp());
    EXPECT_EQ(names(0), (std::vector<std::string>{kSmall, kVideo, kLarge}));
    EXPECT_EQ(entries.SelectedRow(PlayListEntryRules::VideoList), 1);
    EXPECT_TRUE(document.ProgramChanged());
    EXPECT_TRUE(entries.MoveDown());
    EXPECT_TRUE(entries.MoveDown()); // already last: stays
    EXPECT_EQ(names(0), (std::vector<std::string>{kSmall, kLarge, kVideo}));
    entries.Select(PlayListEntryRules::VideoList, 0);
    EXPECT_TRUE(entries.Delete());
    EXPECT_EQ(names(0), (std::vector<std::string>{kLarge, kVideo}));
    EXPECT_FALSE(entries.Delete()); // the selection went with the entry
    // No row is selected any more, and the path is that of kLarge, the entry now first in the
    // list.
    EXPECT_EQ(entries.PlayPath(), root.file("media_db/video/") + kLarge);
}

} // namespace
