/*
 * Drives the form that makes a new program or changes the open one: the tests set name, output,
 * resolution, layout and delays, then call Commit and look at the folders, the prompts and the
 * shared OpenProgramState. ScriptedPrompts records the messages and gives the planned answers, and
 * a temporary folder serves as the workspace. In change mode a RecordingHost can be passed in, so
 * that the order of calls to the schedule control can be compared. Several tests end in a refused
 * Commit and check that folders, state and host were left alone.
 */
#include "halyard/programs/newprogramform.h"

#include "halyard/programs/programsetuphost.h"
#include "tessel/config/modeflags.h"
#include "tessel/lists/tests/tempfolder.h"
#include "testsupport/scriptedprompts.h"

#include <QDir>
#include <gtest/gtest.h>

#include <filesystem>

using halyard::LayoutTable;
using halyard::NewProgramForm;
using halyard::OpenProgramState;
using halyard::ProgramSetup;
using tessel::PromptAnswer;

namespace {

// Compared with the prompts character for character, so the wording and the double blank below
// must match what the form says.
const std::string kTooShort = "Please input a name or your name too short!";
const std::string kCover = "The Program is already exist,do you  cover it?";

// Reads the file from the source tree anew on each call, so forms do not share a table.
LayoutTable ShippedLayouts()
{
    return LayoutTable::Load(
        QDir(qEnvironmentVariable("VEXO_SOURCE_DIR")).filePath("resources/newProCon.ini"));
}

// A workspace root with a programs folder and the given programs in it.
struct Workspace
{
    explicit Workspace(std::initializer_list<const char*> programs = {})
    {
        // This folder has to exist before the programs are made:
        // AFolderThatCannotBeMadeIsToldAbout shows that creation fails without it.
        std::filesystem::create_directories(temp.path() / "programs");
        for (const char* name : programs) {
            ProgramSetup::CreateProgramFolder(Program(name), {});
        }
    }
    // The root is handed over with its closing slash, as the form is given it in the tests.
    std::string Root() const { return temp.path().string() + "/"; }
    std::string Program(const std::string& name) const
    {
        // The folder comes back with a separator at its end, so callers add a file name directly.
        return ProgramSetup::ProgramFolder(Root(), name);
    }
    bool Has(const std::string& relative) const
    {
        return std::filesystem::exists(temp.path() / "programs" / relative);
    }

    TempFolder temp;
};

struct EventModeGuard
{
    explicit EventModeGuard(std::uint32_t mode) { tessel::WriteModeFlag(tessel::kEventMode, mode); }
    // Runs when an ASSERT leaves the test early too, so event mode does not leak into later tests.
    // It writes 0 and does not restore an earlier value.
    ~EventModeGuard() { tessel::WriteModeFlag(tessel::kEventMode, 0); }
};

// Records what a change asks of the schedule control, one word a call.
struct RecordingHost : halyard::ProgramSetupHost
{
    explicit RecordingHost(const OpenProgramState& state) : state(state) {}
    void UpdateScheduleContentXYWH(const ProgramSetup::RegionValues& values) override
    {
        // The slot is read from the live state at the time of the call. U0 or U1 therefore tells
        // which kind of slot the form had selected just then.
        calls.push_back("U" + std::to_string(state.eventSlot));
        last = values;
    }
    void StoreAllLists() override { calls.push_back("S" + std::to_string(state.eventSlot)); }
    void UpdateInstantMessageXYWH(const std::string&, const std::string&,
                                  const ProgramSetup::RegionValues&) override
    {
        calls.push_back("IM");
    }
    void SetEventPara(int mode, int index) override
    {
        // Mode first, then index: E10 is mode 1 with index 0.
        calls.push_back("E" + std::to_string(mode) + std::to_string(index));
    }
    void ActivateGroup() override { calls.push_back("A"); }

    // A reference, so the host must be given the same state as the form, and that state must
    // outlive it.
    const OpenProgramState& state;
    std::vector<std::string> calls;
    ProgramSetup::RegionValues last{};
};

TEST(NewProgramForm, CreatesTheProgramWithTheChoices)
{
    Workspace ws;
    vexotest::ScriptedPrompts prompts;
    OpenProgramState state;
    NewProgramForm form(ws.Root(), NewProgramForm::NewProgram, state, ShippedLayouts());
    EXPECT_EQ(form.Title().toStdString(), "Vexodesk-V1.09X");
    EXPECT_EQ(form.LayoutChoices(), 9);
    EXPECT_EQ(form.ChosenLayout(), 0);
    EXPECT_EQ(form.Resolutions().size(), 7u);
    EXPECT_EQ(form.Resolution(), "1024x768 60Hz");
    EXPECT_EQ(form.Delay1(), "20");
    EXPECT_EQ(form.Delay2(), "2");

    // False means that the name was not cut; LongNamesAreCutWhileTyping has the other case.
    EXPECT_FALSE(form.SetName("Lobby_1"));
    EXPECT_FALSE(form.NameTaken());
    // The last of the seven resolutions, which reaches config.ini as 1280x768 at 60.
    form.SetResolutionIndex(6);
    form.ChooseLayout(2);
    ASSERT_TRUE(form.Commit());
    EXPECT_TRUE(prompts.Prompts().empty());
    // The first delay is stored less 19, so the default 20 becomes 1, while the second is stored
    // as it is. There is no line end after the last entry.
    EXPECT_EQ(TempFolder::read(ws.Program("Lobby_1") + "config.ini"),
              "VIDEO_FORMAT=VESA_1280x768x60\r\nOSD_W=1280\r\nOSD_H=768\r\nlayout=2\r\n"
              "SCROLL_TIME=33\r\nVIDEO_OUTPUT=vga\r\nSENSOR_DELAY_CLOSE_SYNC=1\r\nSENSOR_DELAY=2");
    EXPECT_EQ(state.currentName, "Lobby_1");
    EXPECT_EQ(state.layout, 2);
    EXPECT_EQ(state.width, 1280);
    EXPECT_TRUE(state.showSave);
}

TEST(NewProgramForm, NameChecksAndTheirMessages)
{
    // A character that is not accepted empties the name, while a name that is only too short stays
    // for the user to extend. The accented letter is two bytes in UTF-8, and the message has to
    // show both, not half a character.
    const struct
    {
        std::string name;
        std::string message; // empty: accepted
        std::string nameAfter;
    } cases[] = {
        {"Main Hall", "Unaccept character ' '", ""},
        {"Hall-2", "Unaccept character '-'", ""},
        {"Caf\xc3\xa9", "Unaccept character '\xc3\xa9'", ""},
        {"", kTooShort, ""},
        {"A", kTooShort, "A"},
        {"A_1", "", "A_1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Workspace ws;
        vexotest::ScriptedPrompts prompts;
        OpenProgramState state;
        NewProgramForm form(ws.Root(), NewProgramForm::NewProgram, state, ShippedLayouts());
        form.SetName(c.name);
        EXPECT_EQ(form.Commit(), c.message.empty());
        EXPECT_EQ(prompts.Texts(), c.message.empty() ? std::vector<std::string>{}
                                                     : std::vector<std::string>{c.message});
        EXPECT_EQ(form.Name(), c.nameAfter);
        // The empty name is left out because Has("") would find the programs folder itself.
        EXPECT_EQ(!c.name.empty() && ws.Has(c.name), c.message.empty());
    }
}

TEST(NewProgramForm, LongNamesAreCutWhileTyping)
{
    Workspace ws;
    vexotest::ScriptedPrompts prompts;
    OpenProgramState state;
    NewProgramForm form(ws.Root(), NewProgramForm::NewProgram, state, ShippedLayouts());
    EXPECT_FALSE(form.SetName(std::string(30, 'a')));
    EXPECT_TRUE(prompts.Prompts().empty());
    // 30 characters still fit and one more is cut off. The other letter proves that the name comes
    // from this call and not from the one before.
    EXPECT_TRUE(form.SetName(std::string(31, 'b')));
    EXPECT_EQ(form.Name(), std::string(30, 'b'));
    ASSERT_EQ(prompts.Prompts().size(), 1u);
    EXPECT_EQ(prompts.Prompts()[0].text, "the size of name is too long");
    EXPECT_EQ(prompts.Prompts()[0].caption, "Vexodesk");
}

TEST(NewProgramForm, AnExistingProgramIsCoveredOnlyAfterOk)
{
    Workspace ws{"Alpha", "Beta", "Gamma"};
    ws.temp.write("programs/Alpha/information.ini", "[c]\r\n");
    ws.temp.write("programs/Alpha/video080000", "movie f=a\r\n");
    for (const char* name : {"Alpha", "Gamma"}) {
        SCOPED_TRACE(name);
        vexotest::ScriptedPrompts prompts;
        // The answer has to be planned before Commit asks for it.
        prompts.Plan(PromptAnswer::Cancel);
        OpenProgramState state;
        NewProgramForm form(ws.Root(), NewProgramForm::NewProgram, state, ShippedLayouts());
        form.SetName(name);
        // Known as soon as the name is set; the question itself waits for Commit.
        EXPECT_TRUE(form.NameTaken());
        EXPECT_FALSE(form.Commit());
        EXPECT_EQ(prompts.Texts(), std::vector<std::string>{kCover});
        EXPECT_EQ(prompts.Prompts()[0].kind, tessel::PromptKind::AskOkCancel);
        // After Cancel the open program is still none.
        EXPECT_TRUE(state.currentName.empty());
    }
    EXPECT_TRUE(ws.Has("Alpha/video080000"));

    vexotest::ScriptedPrompts prompts;
    prompts.Plan(PromptAnswer::Ok);
    OpenProgramState state;
    NewProgramForm form(ws.Root(), NewProgramForm::NewProgram, state, ShippedLayouts());
    form.SetName("Alpha");
    ASSERT_TRUE(form.Commit());
    // Covering clears the old play-list but keeps information.ini.
    EXPECT_FALSE(ws.Has("Alpha/video080000"));
    EXPECT_TRUE(ws.Has("Alpha/information.ini"));
}

TEST(NewProgramForm, Delays)
{
    Workspace ws;
    vexotest::ScriptedPrompts prompts;
    OpenProgramState state;
    NewProgramForm form(ws.Root(), NewProgramForm::NewProgram, state, ShippedLayouts());
    form.SetName("Hall");
    // 19 is just under the smallest accepted value; the default of 20 passes in the other tests.
    // After the refusal the second delay reads 2 again, so the 9 is not kept.
    form.SetDelays("19", "9");
    EXPECT_FALSE(form.Commit());
    EXPECT_EQ(prompts.Texts(),
              std::vector<std::string>{"You must input of the greater than 20 value!"});
    EXPECT_EQ(form.Delay2(), "2");
    form.SetDelays("25", "5");
    ASSERT_TRUE(form.Commit());
    // 25 less 19 gives the 6.
    EXPECT_NE(TempFolder::read(ws.Program("Hall") + "config.ini")
                  .find("SENSOR_DELAY_CLOSE_SYNC=6\r\nSENSOR_DELAY=5"),
              std::string::npos);
}

TEST(NewProgramForm, ChangeModeStartsFromTheOpenProgram)
{
    Workspace ws{"Hall"};
    // The form adds the 19 back when it reads this file: 5 is shown as 24. The second delay is
    // shown as stored.
    ws.temp.write("programs/Hall/config.ini", "VIDEO_FORMAT=PAL_BG\r\nSENSOR_DELAY_CLOSE_SYNC=5\r\n"
                                              "SENSOR_DELAY=3");
    vexotest::ScriptedPrompts prompts;
    OpenProgramState state;
    state.currentName = "Hall";
    state.videoOutput = "S VIDEO";
    state.videoFormat = "PAL_BG";
    state.layout = 4;
    NewProgramForm form(ws.Root(), NewProgramForm::ChangeProgram, state, ShippedLayouts());
    EXPECT_EQ(form.Name(), "Hall");
    EXPECT_EQ(form.Output(), "S VIDEO");
    EXPECT_EQ(form.Resolutions(), (std::vector<std::string>{"NTSC_M", "PAL_BG"}));
    // PAL_BG is looked up in the list that belongs to the output, where it is the second entry.
    EXPECT_EQ(form.ResolutionIndex(), 1);
    EXPECT_EQ(form.ChosenLayout(), 4);
    EXPECT_EQ(form.Delay1(), "24");
    EXPECT_EQ(form.Delay2(), "3");
    form.SetOutput("DVI");
    EXPECT_EQ(form.Resolutions().size(), 7u);
    // PAL_BG is not among the DVI resolutions, so the choice falls to the first.
    EXPECT_EQ(form.ResolutionIndex(), 0);
    form.SetOutput("S VIDEO");
    // Back on S VIDEO the first format is chosen, not the PAL_BG that the program was opened with.
    EXPECT_EQ(form.ResolutionIndex(), 0);

    // A DVI program finds its own resolution again after a trip to S VIDEO.
    state.videoOutput = "DVI";
    state.videoFormat = "1360x768 60Hz";
    NewProgramForm dvi(ws.Root(), NewProgramForm::ChangeProgram, state, ShippedLayouts());
    EXPECT_EQ(dvi.Resolution(), "1360x768 60Hz");
    dvi.SetOutput("S VIDEO");
    dvi.SetOutput("DVI");
    EXPECT_EQ(dvi.Resolution(), "1360x768 60Hz");
}

TEST(NewProgramForm, AFolderThatCannotBeMadeIsToldAbout)
{
    TempFolder temp; // no programs folder in it
    vexotest::ScriptedPrompts prompts;
    OpenProgramState state;
    NewProgramForm form(temp.path().string() + "/", NewProgramForm::NewProgram, state,
                        ShippedLayouts());
    form.SetName("Hall");
    EXPECT_FALSE(form.Commit());
    ASSERT_EQ(prompts.Texts().size(), 1u);
    // rfind from position 0 tests for a beginning. The rest of the message is left open because it
    // names a folder that differs from run to run.
    EXPECT_EQ(prompts.Texts()[0].rfind("The program \"Hall\" could not be created in ", 0), 0u);
    EXPECT_TRUE(state.currentName.empty());
}

TEST(NewProgramForm, ChangeRenamesRewritesAndCleansUp)
{
    Workspace ws{"Old"};
    // Layout 5 has video and picture but no message. These files give the change something to
    // remove, list_txt, msg080000 and the orderlist entry 03a.bmp, and something to keep, the
    // movie 01a.mpg.
    ws.temp.write("programs/Old/list_txt", "message f=03a.bmp x=0 y=0 w=1 h=1 \r\n");
    ws.temp.write("programs/Old/list_video", "movie f=01a.mpg t=a x=0 y=0 w=1 h=1 \r\n");
    ws.temp.write("programs/Old/msg080000", "");
    ws.temp.write("programs/Old/orderlist", "01a.mpg u 1\r\n03a.bmp u 1\r\n");
    vexotest::ScriptedPrompts prompts;
    OpenProgramState state;
    state.currentName = "Old";
    RecordingHost host(state);
    NewProgramForm form(ws.Root(), NewProgramForm::ChangeProgram, state, ShippedLayouts(), &host);
    form.SetName("New");
    form.ChooseLayout(5);
    ASSERT_TRUE(form.Commit());
    EXPECT_TRUE(prompts.Prompts().empty());
    EXPECT_FALSE(ws.Has("Old"));
    EXPECT_EQ(state.currentName, "New");
    EXPECT_EQ(state.layout, 5);
    // x, y, width and height for video, picture and message. 716 and 308 make up the full 1024, so
    // the two regions meet without a gap, and the absent message region is all zeros.
    const ProgramSetup::RegionValues regions{0, 0, 716, 768, 716, 0, 308, 768, 0, 0, 0, 0};
    EXPECT_EQ(state.regions, regions);
    EXPECT_EQ(host.last, regions);
    // The regions are updated before the lists are stored; the other way round, the lists would be
    // stored before they had the new sizes.
    EXPECT_EQ(host.calls, (std::vector<std::string>{"U0", "S0", "IM"}));
    EXPECT_NE(TempFolder::read(ws.Program("New") + "config.ini").find("layout=5\r\n"),
              std::string::npos);
    EXPECT_FALSE(ws.Has("New/list_txt"));
    EXPECT_FALSE(ws.Has("New/msg080000"));
    EXPECT_TRUE(ws.Has("New/list_pic"));
    EXPECT_EQ(TempFolder::read(ws.Program("New") + "orderlist"), "01a.mpg u 1\r\n");
    // The width and height of the movie follow the new region, from 1 by 1 to 716 by 768, and its
    // other fields stay.
    EXPECT_EQ(TempFolder::read(ws.Program("New") + "list_video"),
              "movie f=01a.mpg t=a x=0 y=0 w=716 h=768 \r\n");
}

TEST(NewProgramForm, ChangeInEventModeStoresBothKindsOfSlots)
{
    EventModeGuard eventMode(1);
    // The slots on show are handled first, then the form switches to the other kind, repeats
    // update and store, and switches back. With slot 0 shown that is U0 S0, then E10 A to switch,
    // U1 S1, and E00 A to return. The instant message is updated once, before the switch.
    const struct
    {
        int shown;
        std::vector<std::string> calls;
        int eventNumber;
    } cases[] = {
        {0, {"U0", "S0", "IM", "E10", "A", "U1", "S1", "E00", "A"}, 0},
        {1, {"U1", "S1", "IM", "E00", "A", "U0", "S0", "E10", "A"}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        Workspace ws{"Hall"};
        vexotest::ScriptedPrompts prompts;
        OpenProgramState state;
        state.currentName = "Hall";
        state.eventSlot = c.shown;
        RecordingHost host(state);
        NewProgramForm form(ws.Root(), NewProgramForm::ChangeProgram, state, ShippedLayouts(),
                            &host);
        ASSERT_TRUE(form.Commit());
        EXPECT_EQ(host.calls, c.calls);
        // The user ends up on the kind of slot that was shown before.
        EXPECT_EQ(state.eventSlot, c.shown);
        EXPECT_EQ(state.eventNumber, c.eventNumber);
    }
}

TEST(NewProgramForm, ChangeRefusesTheNameOfAnotherProgram)
{
    Workspace ws{"Hall", "Lobby"};
    // Kept to prove later that the other program's file has not been touched.
    const std::string lobbyConfig = TempFolder::read(ws.Program("Lobby") + "config.ini");
    vexotest::ScriptedPrompts prompts;
    OpenProgramState state;
    state.currentName = "Hall";
    RecordingHost host(state);
    NewProgramForm form(ws.Root(), NewProgramForm::ChangeProgram, state, ShippedLayouts(), &host);
    form.SetName("Lobby");
    form.ChooseLayout(8);
    // A taken name is refused outright here, without the question whether to cover that a new
    // program gets.
    EXPECT_FALSE(form.Commit());
    EXPECT_EQ(prompts.Texts(),
              std::vector<std::string>{
                  "The name \"Lobby\" is used by another program. Please choose another name."});
    EXPECT_TRUE(ws.Has("Hall"));
    EXPECT_EQ(TempFolder::read(ws.Program("Lobby") + "config.ini"), lobbyConfig);
    EXPECT_EQ(state.currentName, "Hall");
    // The refusal comes before the host is asked for anything.
    EXPECT_TRUE(host.calls.empty());
}

TEST(NewProgramForm, ChangeWithoutAUsableLayoutChangesNothing)
{
    Workspace ws{"Hall"};
    const std::string config = TempFolder::read(ws.Program("Hall") + "config.ini");
    vexotest::ScriptedPrompts prompts;
    OpenProgramState state;
    state.currentName = "Hall";
    // No newProCon.ini: no layout choices and no line for the layout.
    NewProgramForm form(ws.Root(), NewProgramForm::ChangeProgram, state, LayoutTable());
    EXPECT_EQ(form.LayoutChoices(), 0);
    // The new name makes a rename visible. The layout has to be checked before the folder is
    // renamed, or Hall would be gone although Commit failed.
    form.SetName("Hall2");
    EXPECT_FALSE(form.Commit());
    EXPECT_EQ(prompts.Texts(),
              std::vector<std::string>{"The layout 0 has no usable line in newProCon.ini."});
    EXPECT_TRUE(ws.Has("Hall"));
    EXPECT_FALSE(ws.Has("Hall2"));
    EXPECT_EQ(TempFolder::read(ws.Program("Hall") + "config.ini"), config);
}

TEST(NewProgramForm, AShortLayoutLineEndsTheChoices)
{
    Workspace ws;
    OpenProgramState state;
    // The middle line has three fields where thirteen are needed, between two lines taken from the
    // real table.
    const LayoutTable layouts(
        QStringList{ShippedLayouts().Line(0), "short a=1 b=2", ShippedLayouts().Line(2)});
    NewProgramForm form(ws.Root(), NewProgramForm::NewProgram, state, layouts);
    // Choices are counted up to the first bad line, so the good third line is not offered.
    EXPECT_EQ(form.LayoutChoices(), 1);
    EXPECT_EQ(form.BadLayoutLine(), 1);
    // Index 2 exists in the table but lies past the single choice, so the call leaves layout 0
    // chosen.
    form.ChooseLayout(2);
    EXPECT_EQ(form.ChosenLayout(), 0);
}

} // namespace
