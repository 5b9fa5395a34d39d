/*
 * Drives a real ProgramEditor, and in the last test a whole console window, over a temporary
 * folder and checks what reaches the widgets, the prompts and the files on disk. The Editor
 * fixture prepares the settings, the layout table and a "shop" folder. Each of its tests writes
 * the program's files, calls OpenProgram, acts through public methods or button clicks and reads
 * the files back. Questions and messages go to ScriptedPrompts, so a test can plan an answer and
 * look up what was told. Files must be written before the program is opened, as that is when the
 * editor takes them in.
 */
#include "corvane/groups/cdspgroup.h"
#include "corvane/schedule/cdspweekly.h"
#include "corvane/schedule/cschedule.h"
#include "corvane/schedule/scheduletime.h"
#include "halyard/console/consoledlg.h"
#include "halyard/console/controlids.h"
#include "halyard/console/programeditor.h"
#include "tessel/config/consoleconfig.h"
#include "tessel/config/consolefolder.h"
#include "tessel/config/modeflags.h"
#include "tessel/lists/tests/tempfolder.h"
#include "testsupport/scriptedprompts.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>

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

using halyard::ProgramEditor;

// The order of the members matters: config is built from root's path and editor from config, and
// destruction runs the other way round. The widget behind lists belongs to editor through its Qt
// parent, so the fixture must not delete it.
class Editor : public ::testing::Test
{
protected:
    void SetUp() override
    {
        tessel::WriteModeFlag(tessel::kMessageMode, 0);
        config.SaveWebPort("8080");
        config.Load();
        config.SaveServerIp("Advanced", "127.0.0.1");
        std::filesystem::create_directories(root.file("programs/shop"));
        QFile layouts(QStringLiteral(VEXO_SOURCE_NEWPROCON));
        ASSERT_TRUE(layouts.open(QIODevice::ReadOnly));
        editor.SetLayouts(halyard::LayoutTable(QString::fromUtf8(layouts.readAll()).split(u'\n')));
        lists = editor.BuildLists();
        // The lists get their parent before show(). Qt shows existing children together with their
        // parent, while a child added to a visible widget stays hidden until it is shown itself,
        // and the isVisible() checks would then fail.
        lists->setParent(&editor);
        editor.resize(1200, 400);
        editor.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor));
    }
    std::string read(const std::string& name) const
    {
        return TempFolder::read(root.file("programs/shop/" + name));
    }

    TempFolder root;
    vexotest::ScriptedPrompts prompts;
    tessel::CConsoleConfig config{root.path().string()};
    ProgramEditor editor{config};
    QWidget* lists = nullptr;
};

TEST_F(Editor, OpensShowsTheListsOfItsLayoutAndSaves)
{
    // Layout 5 decides which lists are shown, and the weekly line is the value expected back from
    // the Weekly control. The single video in list_video becomes both the one list row and the one
    // order list entry.
    root.write("programs/shop/config.ini", "OSD_W=1024\r\nOSD_H=768\r\nlayout=5\r\n");
    root.write("programs/shop/slist", "default movie_list=list_video message1_list=list_txt "
                                      "image1_list=list_pic instmsg_list=list_im\r\n"
                                      "weekly=0111110\r\n");
    root.write("programs/shop/list_video", "video f=01000000000001.mpg\r\n");
    // An unknown name is tried before the spy exists, so the count of one below belongs to the
    // successful opening alone.
    EXPECT_FALSE(editor.OpenProgram(QStringLiteral("gone")));
    EXPECT_TRUE(prompts.Saw("The program is not exist"));
    QSignalSpy opened(&editor, &ProgramEditor::programOpened);
    ASSERT_TRUE(editor.OpenProgram(QStringLiteral("shop")));
    EXPECT_EQ(opened.count(), 1);
    EXPECT_TRUE(editor.List(0)->isVisible());
    EXPECT_TRUE(editor.List(1)->isVisible());
    EXPECT_FALSE(editor.List(2)->isVisible()); // layout 5 has no messages
    ASSERT_EQ(editor.List(0)->count(), 1);
    EXPECT_EQ(editor.List(0)->item(0)->text(), "01000000000001.mpg");
    std::string weekly;
    editor.Weekly()->GetWeekly(&weekly);
    EXPECT_EQ(weekly, "0111110");
    EXPECT_TRUE(editor.ClockBox()->isEnabled());

    // A slot reported by the timeline is selected and its times shown.
    QSignalSpy times(&editor, &ProgramEditor::slotTimesShown);
    auto& model = editor.Timeline()->Model();
    // The slot is added straight to the model, without mouse input. No events are processed before
    // the checks, so the selection, the signal and the changed flag must all follow within the
    // AddSlot call.
    const int index = model.AddSlot(scheduletime::OnBaseDay(8, 0, 0),
                                    scheduletime::OnBaseDay(11, 59, 59), "2", true);
    EXPECT_EQ(model.nSelected, index);
    ASSERT_EQ(times.count(), 1);
    EXPECT_EQ(times.at(0).at(0).toString(), "08:00:00");
    EXPECT_EQ(times.at(0).at(1).toString(), "11:59:59");
    EXPECT_TRUE(editor.Document().ProgramChanged());

    editor.Save();
    EXPECT_TRUE(prompts.Saw("Save OK!"));
    EXPECT_FALSE(editor.Document().ProgramChanged());
    // The slot line must come directly after the weekly line, which proves that the days read at
    // opening survive a save with a new slot.
    EXPECT_NE(read("slist").find("weekly=0111110\r\ntimeslot st=08:00:00 et=11:59:59"),
              std::string::npos);
    // After the BASEURL line each video takes one line with its name, a number and its full
    // address below that base.
    EXPECT_EQ(read("orderlist"), "BASEURL 127.0.0.1:8080/media_db\r\n01000000000001.mpg 800 "
                                 "127.0.0.1:8080/media_db/video/01000000000001.mpg\r\n");

    // The Clock box writes list_time at once.
    editor.ClockBox()->click();
    EXPECT_NE(read("list_time").find("CLOCK_ENABLE=y"), std::string::npos);
}

// A list name of the schedule list is a file of the program folder: a path
// or a link out of it is refused when the program opens and again at Save,
// and the file it names stays as it was.
TEST_F(Editor, RefusesListNamesThatLeaveTheProgramFolder)
{
    const std::string script = "#!/bin/sh\necho words\n";
    const std::string victim = root.write("victim.sh", script);
    const std::string slist = root.file("programs/shop/slist");
    const struct
    {
        std::string lines;
        int line;
        bool linkVideo; // list_video is a link to the victim
    } cases[] = {
        {"default movie_list=../../victim.sh image1_list=list_pic\r\n", 1, false},
        {"# kept\r\ndefault movie_list=list_video image1_list=" + victim + "\r\n", 2, false},
        {"default message1_list=..\\..\\victim.sh\r\n", 1, false},
        {"default movie_list=list_video\r\n", 1, true},
    };
    for (const auto& c : cases) {
        // create_symlink throws when the name is taken, so whatever an earlier round left goes
        // first. Removing a link deletes only the link and leaves its target alone.
        std::filesystem::remove(root.file("programs/shop/list_video"));
        if (c.linkVideo) {
            std::filesystem::create_symlink(victim, root.file("programs/shop/list_video"));
        }
        root.write("programs/shop/slist", c.lines);
        prompts.Clear();
        // A refused list name does not make the opening fail: OpenProgram still returns true and
        // the refusal shows only as a prompt.
        ASSERT_TRUE(editor.OpenProgram(QStringLiteral("shop")));
        // Only the start of the message is fixed, the file and line it points to; the wording of
        // the reason after the colon may change freely.
        const std::string where = slist + " line " + std::to_string(c.line) + ": ";
        EXPECT_TRUE(ToldStarting(prompts, where)) << c.lines;
        // Clearing here makes the next check prove that Save itself refuses, as the prompt from
        // the opening would otherwise satisfy it.
        prompts.Clear();
        editor.Save();
        EXPECT_TRUE(ToldStarting(prompts, where)) << c.lines;
        EXPECT_FALSE(prompts.Saw("Save OK!")) << c.lines;
        EXPECT_EQ(TempFolder::read(victim), script) << c.lines;
        // A refused save must leave no partial result: the schedule list keeps its exact text and
        // the order list has no content.
        EXPECT_EQ(read("slist"), c.lines);
        EXPECT_EQ(read("orderlist"), "") << c.lines;
    }
}

TEST_F(Editor, SaveQuestionAndEventBox)
{
    root.write("programs/shop/btninfor.ini",
               "[Amount]\r\nnumber=1\r\n[Index1]\r\nname=b1\r\nrepeat=6\r\n");
    ASSERT_TRUE(editor.OpenProgram(QStringLiteral("shop")));
    // AskSaveProgram returns false both when there is nothing to save and when the question is
    // cancelled; the changed flag tells the two apart. The third call has no planned answer left,
    // and the script's default answer leads to the save, so the result is true and the flag is
    // cleared.
    EXPECT_FALSE(editor.AskSaveProgram()); // nothing changed: no question
    EXPECT_TRUE(prompts.Prompts().empty());
    editor.Document().SetProgramChanged(true);
    prompts.Plan(tessel::PromptAnswer::Cancel);
    EXPECT_FALSE(editor.AskSaveProgram());
    EXPECT_TRUE(editor.Document().ProgramChanged());
    EXPECT_TRUE(editor.AskSaveProgram());
    EXPECT_FALSE(editor.Document().ProgramChanged());
    EXPECT_TRUE(prompts.Saw("The program has been changed.Would you like to save it?"));

    editor.RefillEventBox();
    ASSERT_EQ(editor.EventBox()->count(), 1);
    // The entry is put together from the Index1 section of btninfor.ini: section number 1 is
    // padded to "01", repeat=6 reads "Loop" and name=b1 closes the line.
    EXPECT_EQ(editor.EventBox()->itemText(0), "Index:01      repeat:Loop      Name:b1");
    // New group waits for the program set-up dialog: nothing happens yet.
    EXPECT_FALSE(editor.ProgramSetup(1, -1, QString()));
}

TEST_F(Editor, EventCommandsRunTheirDialogs)
{
    // No schedule list is written for this test, so the one slot counted after opening can only
    // come from the eventslot line here.
    root.write("programs/shop/blist", "default movie_list=list_video message1_list=list_txt "
                                      "image1_list=list_pic instmsg_list=list_im\r\n"
                                      "eventslot st=b1 et=00:00:00 repeat=6\r\n");
    root.write("programs/shop/videob1", "video f=01000000000001.mpg\r\n");
    QString group = QStringLiteral("A");
    std::vector<int> kinds;
    editor.groupText = [&group] { return group; };
    // Stands in for the event dialogs: it records which kind was asked for, reports one deletion
    // through the reference and returns true as if the user had confirmed.
    editor.runEventDialog = [&kinds](int kind, int, int& deleted) {
        kinds.push_back(kind);
        deleted = 1;
        return true;
    };
    // The event parameters are set before OpenProgram, so the timeline is already set for events
    // when the program's slots are loaded.
    editor.Timeline()->Model().SetEventPara(1, 0);
    ASSERT_TRUE(editor.OpenProgram(QStringLiteral("shop")));
    ASSERT_EQ(editor.Timeline()->Model().GetSlotCount(), 1);
    auto* del =
        qobject_cast<QAbstractButton*>(editor.findChild<QWidget*>(QStringLiteral("eventDel")));
    auto* edit =
        qobject_cast<QAbstractButton*>(editor.findChild<QWidget*>(QStringLiteral("eventEdit")));
    ASSERT_TRUE(del->isEnabled());
    del->click(); // a group name shorter than two characters
    EXPECT_TRUE(prompts.Saw("Please open or create a program first"));
    group = QStringLiteral("shop");
    // The group name is long enough now, but no slot is selected, which Edit needs. Both refused
    // clicks must stop before the dialog; the later check that kinds holds just one 2 proves it.
    edit->click();
    EXPECT_TRUE(prompts.Saw("Please select the event"));
    QSignalSpy activated(&editor, &ProgramEditor::activateGroup);
    del->click();
    EXPECT_EQ(kinds, std::vector<int>{2});
    EXPECT_EQ(activated.count(), 1);
    EXPECT_EQ(editor.Timeline()->Model().GetSlotCount(), 0);
    // The slot's own list goes with it: the file name is "video" followed by the slot name "b1".
    EXPECT_FALSE(std::filesystem::exists(root.file("programs/shop/videob1")));
    EXPECT_TRUE(editor.Document().ProgramChanged());
    // The event list file itself belongs to the event dialogs.
    EXPECT_NE(read("blist").find("eventslot st=b1"), std::string::npos);
}

TEST_F(Editor, EditGroupKeepsTheGroupsClientsUnderItsNewName)
{
    // Each line is a group name followed by its client=address pairs. Hall has no clients and must
    // come through the rename untouched.
    root.write("Group.dsp", "shop Screen1=127.0.0.2 Screen2=127.0.0.3\r\nHall\r\n");
    CDspGroup groups;
    groups.SetFileName(root.file("Group.dsp"));
    groups.LoadFromFile();
    editor.SetGroups(&groups);
    ASSERT_TRUE(editor.OpenProgram(QStringLiteral("shop")));
    // Without the set-up dialog nothing changes.
    EXPECT_FALSE(editor.ProgramSetup(2, 0, QStringLiteral("shop")));
    // Plays the set-up dialog: it renames the folder on disk and hands the new name back through
    // the reference. Carrying that name into Group.dsp and the loaded groups is left to
    // ProgramSetup, which the checks below look at.
    editor.runProgramSetup = [this](int mode, int index, std::string& name) {
        EXPECT_EQ(mode, 2);
        EXPECT_EQ(index, 0);
        std::filesystem::rename(root.file("programs/shop"), root.file("programs/store"));
        name = "store";
        return true;
    };
    QSignalSpy changed(&editor, &ProgramEditor::groupsChanged);
    ASSERT_TRUE(editor.ProgramSetup(2, 0, QStringLiteral("shop")));
    EXPECT_EQ(TempFolder::read(root.file("Group.dsp")),
              "store Screen1=127.0.0.2 Screen2=127.0.0.3\r\nHall\r\n");
    // The file and the object in memory are checked separately; the renamed group must keep index
    // 0 in both, and its second client must still be found there.
    EXPECT_EQ(groups.FindDspGroup("store"), 0);
    EXPECT_EQ(groups.FindIpByClientName("Screen2", 0), "127.0.0.3");
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toInt(), 0);
    // In instant-message mode the group cannot be edited.
    editor.ModeBox()->setCurrentIndex(1);
    EXPECT_FALSE(editor.ProgramSetup(2, 0, QStringLiteral("store")));
    EXPECT_TRUE(prompts.Saw("Update Message Mode Not Allow To Edit The Group!"));
}

// The window places the editor: choosing a group opens its program.
TEST(EditorInWindow, ChoosingAGroupOpensItsProgram)
{
    TempFolder home;
    // The home folder is set first because the configuration below is constructed without a path.
    // It is process-wide state, so the end of the test sets it back.
    tessel::ConsoleFolder::SetHome(home.path().string());
    // Listening on port 0 lets the system pick a free port. The number must be read while the
    // probe listens, and the probe is closed before the window is built so that the port is free
    // again.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    home.write("config.ini", "[Local]\r\nWEB_PORT=" + std::to_string(probe.serverPort()) +
                                 "\r\n[Server_IP]\r\nServer_IP_MODE=Advanced\r\n"
                                 "ServerIP=127.0.0.1\r\n");
    probe.close();
    home.write("Group.dsp", "Lobby\r\n");
    home.write("programs/Lobby/slist", "default movie_list=list_video message1_list=list_txt "
                                       "image1_list=list_pic instmsg_list=list_im\r\n"
                                       "timeslot st=08:00:00 et=08:59:59 pl=2\r\n");
    vexotest::ScriptedPrompts prompts;
    {
        tessel::CConsoleConfig config;
        halyard::CConsoleDlg window(config);
        window.Initialize();
        auto* groups = qobject_cast<QComboBox*>(window.Control(halyard::ctrl::GroupBox));
        ASSERT_EQ(groups->count(), 1);
        groups->setCurrentIndex(0);
        EXPECT_EQ(window.windowTitle(), "Lobby-V1.09X");
        EXPECT_EQ(window.Editor().Timeline()->Model().GetSlotCount(), 1);
        EXPECT_TRUE(window.Control(halyard::ctrl::Clock)->isEnabled());
        // The program has no config.ini at this point, so this size is the one used when none is
        // given.
        EXPECT_EQ(window.findChild<QLabel*>(QStringLiteral("programInfo1"))->text(), "1024X768");
        // isHidden() reports whether the widget itself was hidden, so unlike isVisible() it does
        // not depend on the window being on screen.
        EXPECT_FALSE(window.Control(halyard::ctrl::ViewMessages)->isHidden());
        auto* save = qobject_cast<QAbstractButton*>(window.Control(halyard::ctrl::Save));
        ASSERT_TRUE(save->isEnabled());
        save->click();
        EXPECT_TRUE(prompts.Saw("Save OK!"));
        // The program lists no videos, so the order list ends after its BASEURL line.
        EXPECT_EQ(TempFolder::read(home.file("programs/Lobby/orderlist")),
                  "BASEURL 127.0.0.1:" + std::to_string(config.WebPort()) + "/media_db\r\n");

        // Layout 8: the video list alone, and no message library view.
        home.write("programs/Lobby/config.ini", "OSD_W=1024\r\nOSD_H=768\r\nlayout=8\r\n");
        // QComboBox signals only a change of index, so choosing Lobby again would do nothing.
        // Going to Hall and back opens Lobby anew with the config.ini just written.
        groups->addItem(QStringLiteral("Hall"));
        groups->setCurrentIndex(1);
        groups->setCurrentIndex(0);
        EXPECT_TRUE(window.Control(halyard::ctrl::ViewMessages)->isHidden());
        EXPECT_TRUE(window.Control(halyard::ctrl::PictureList)->parentWidget()->isHidden());
        EXPECT_TRUE(window.Control(halyard::ctrl::MessageList)->parentWidget()->isHidden());
        EXPECT_FALSE(window.Control(halyard::ctrl::VideoList)->parentWidget()->isHidden());
    }
    tessel::ConsoleFolder::SetHome({});
}

} // namespace
