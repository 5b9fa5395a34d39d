// The seams of the main window: each command runs the dialog of its module
// on the window's own state, as an operator would meet it.
#include "corvane/groups/cdspgroup.h"
#include "corvane/schedule/cdspweekly.h"
#include "corvane/schedule/cschedule.h"
#include "corvane/textpic/cmovetxt.h"
#include "halyard/console/clientpanel.h"
#include "halyard/console/cmedialist.h"
#include "halyard/console/consoledlg.h"
#include "halyard/console/controlids.h"
#include "halyard/console/medialibrary.h"
#include "halyard/console/playlistentries.h"
#include "halyard/console/playlistentryrules.h"
#include "halyard/console/programeditor.h"
#include "halyard/console/tests/consolewiringhome.h"
#include "halyard/shell/clientinformation.h"
#include "tessel/config/consoleconfig.h"
#include "tessel/config/modeflags.h"
#include "testsupport/dialogoperator.h"
#include "testsupport/scriptedprompts.h"
#include "tools/dsp-sim/dspsimulator.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMediaPlayer>
#include <QRadioButton>
#include <QTabBar>
#include <QTcpServer>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <filesystem>

namespace ctrl = halyard::ctrl;
namespace fs = std::filesystem;
using vexotest::DialogOperator;

namespace {

// Base for the tests below: a fresh home folder, a shown main window and an operator that plays
// the dialogs. A test queues its steps on op, presses a command and then looks at the window, the
// files in home and the prompts.
class Wiring : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window.Initialize();
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    // A step left over means that a dialog the test expected never opened, so each test fails on
    // that without asking for it itself.
    void TearDown() override { EXPECT_TRUE(op.Done()); }

    // The enabled check comes first because Qt ignores click() on a disabled button. Queue the
    // steps for any dialog before calling this, as the command runs to its end inside it.
    void click(int id)
    {
        auto* button = qobject_cast<QAbstractButton*>(window.Control(id));
        ASSERT_NE(button, nullptr) << id;
        ASSERT_TRUE(button->isEnabled()) << id;
        button->click();
    }
    QComboBox* groupBox() { return qobject_cast<QComboBox*>(window.Control(ctrl::GroupBox)); }
    // New group with the set-up dialog, named name.
    void newGroup(const char* name)
    {
        // Captures the pointer, not a copy of the text, so name must last until the click below
        // has played the step; the callers pass literals.
        op.On("cnew", [name](QDialog& dialog) {
            DialogOperator::Type(dialog, "groupName", name);
            DialogOperator::Click(dialog, "ok");
        });
        click(ctrl::NewGroup);
    }

    QListWidget* list(int id) { return qobject_cast<QListWidget*>(window.Control(id)); }
    // Looked up by object name, so the panel has to keep the name entrySettingsPanel for these
    // tests to reach it.
    halyard::PlayListEntries& entries()
    {
        return *window.findChild<halyard::PlayListEntries*>(QStringLiteral("entrySettingsPanel"));
    }
    // Two clips in the library, as an import leaves them.
    void twoClips()
    {
        // The 3 in each record is the file size and agrees with the three bytes "abc" written
        // below. Records end in a carriage return and a line feed.
        home.write("media_db/video.db",
                   "00001|01061027082758.mpg|mpeg1|/in/a.mpg|3|27/10/2006  8:27|mpeg1||null\r\n"
                   "00002|01061027082759.mpg|mpeg1|/in/b.mpg|3|27/10/2006  8:27|mpeg1||null\r\n");
        home.write("media_db/video/01061027082758.mpg", "abc");
        home.write("media_db/video/01061027082759.mpg", "abc");
        // The window is already running when the files are written, so the library must be told to
        // read them. The root is passed with its trailing slash.
        window.Library().Load(QString::fromStdString(home.path() + "/"));
    }
    // Works through the change signal of the box, which Qt sends only when the index really
    // changes: choosing the group that is already current opens nothing.
    void selectGroup(const char* name)
    {
        const int index = groupBox()->findText(QString::fromLatin1(name));
        ASSERT_GE(index, 0) << name;
        groupBox()->setCurrentIndex(index);
    }

    // The order of these members matters: home comes before the window that works in it, so it is
    // built first and removed last.
    wiringtest::Home home;
    vexotest::ScriptedPrompts prompts;
    tessel::CConsoleConfig config;
    halyard::CConsoleDlg window{config};
    DialogOperator op;
};

// Takes one group through creation, renaming with a new layout, saving and a cancelled set-up,
// checking the files on disk next to what the window shows.
TEST_F(Wiring, NewGroupAndEditGroupRunTheSetUpDialog)
{
    newGroup("Lobby");
    EXPECT_EQ(home.read("Group.dsp"), "Lobby\r\n");
    EXPECT_TRUE(fs::exists(home.file("programs/Lobby/slist")));
    EXPECT_EQ(groupBox()->currentText(), "Lobby");
    EXPECT_EQ(window.windowTitle(), "Lobby-V1.09X");
    EXPECT_TRUE(window.Editor().ProgramOpen());
    EXPECT_TRUE(window.Control(ctrl::Timeline)->isEnabled());

    // The group's clients come along when the set-up renames it.
    ASSERT_TRUE(window.Model().Groups().AddDspClientToGroup("Lobby", "Screen1", "127.0.0.2"));
    // A message list as a slot at 8:00:00 would have it. It is planted so that the change to
    // layout 5 has something to remove.
    home.write("programs/Lobby/msg080000", "message f=x.jpg\r\n");
    op.On("cnew", [](QDialog& dialog) {
        DialogOperator::Type(dialog, "groupName", "Hall");
        DialogOperator::Find<QRadioButton>(dialog, "layout5")->click();
        DialogOperator::Click(dialog, "ok");
    });
    click(ctrl::EditGroup);
    EXPECT_EQ(home.read("Group.dsp"), "Hall Screen1=127.0.0.2\r\n");
    // The folder must be gone altogether; a save under the old name after the rename would bring
    // it back.
    EXPECT_FALSE(fs::exists(home.file("programs/Lobby")));
    EXPECT_EQ(groupBox()->currentText(), "Hall");
    EXPECT_EQ(window.windowTitle(), "Hall-V1.09X");
    EXPECT_EQ(window.Editor().Document().LayoutNumber(), 5);
    // The schedule keeps the program name with a trailing slash, unlike the title and the group
    // box.
    EXPECT_EQ(window.Editor().Timeline()->Model().ProgramName(), "Hall/");
    // Layout 5 has no messages: their files went, and nothing of the
    // program was written again under its old name.
    EXPECT_FALSE(fs::exists(home.file("programs/Hall/msg080000")));
    EXPECT_NE(home.read("programs/Hall/config.ini").find("layout=5"), std::string::npos);
    // The client was added under Lobby, so finding it here shows that the panel follows the
    // renamed group.
    EXPECT_EQ(qobject_cast<QListWidget*>(window.Control(ctrl::ClientList))->count(), 1);

    // Save runs the set-up's clean-up of the regions the layout lacks.
    home.write("programs/Hall/msg080000", "message f=x.jpg\r\n");
    // The file was put back by hand just before, so its removal below can only come from this Save
    // and not from the earlier rename.
    click(ctrl::Save);
    EXPECT_TRUE(prompts.Saw("Save OK!"));
    EXPECT_FALSE(fs::exists(home.file("programs/Hall/msg080000")));

    // Cancelled: nothing changes.
    op.On("cnew", [](QDialog& dialog) { DialogOperator::Click(dialog, "cancel"); });
    click(ctrl::NewGroup);
    // Still the text from before the cancelled dialog: no second group and the client in its
    // place.
    EXPECT_EQ(home.read("Group.dsp"), "Hall Screen1=127.0.0.2\r\n");
}

// The console with event slots (EventMode 1 before the window starts).
class EventWiring : public Wiring
{
protected:
    void SetUp() override
    {
        // The window is already constructed as a member at this point, but not yet initialized.
        // The flag has to be written before the base SetUp calls Initialize, or the window comes
        // up without its event slots.
        tessel::WriteModeFlag(tessel::kEventMode, 1);
        Wiring::SetUp();
    }
};

// Adds, renames and deletes one event through the three buttons, comparing the event box with
// btninfor.ini.
TEST_F(EventWiring, EventButtonsRunTheEventDialogs)
{
    newGroup("Lobby");
    auto* tabs = qobject_cast<QTabBar*>(window.Control(ctrl::SlotTabs));
    ASSERT_EQ(tabs->count(), 2);
    // The event buttons belong to the second tab and show only there, so the test must switch
    // before it presses them.
    tabs->setCurrentIndex(1);
    ASSERT_TRUE(window.Control(ctrl::EventAdd)->isVisible());

    op.On("blistAdd", [](QDialog& dialog) {
        DialogOperator::Type(dialog, "name", "b1");
        DialogOperator::Click(dialog, "ok");
    });
    click(ctrl::EventAdd);
    EXPECT_NE(home.read("programs/Lobby/btninfor.ini").find("name=b1"), std::string::npos);
    auto* events = window.Editor().EventBox();
    window.Editor().RefillEventBox();
    ASSERT_EQ(events->count(), 1);
    // Events are numbered from 01 in the box although the box itself counts from 0.
    EXPECT_TRUE(events->itemText(0).startsWith("Index:01")) << events->itemText(0).toStdString();
    EXPECT_TRUE(events->itemText(0).endsWith("Name:b1"));

    // Edit and Del work on the current event, so one is chosen first.
    events->setCurrentIndex(0);
    op.On("blistEdit", [](QDialog& dialog) {
        DialogOperator::Type(dialog, "name", "b2");
        DialogOperator::Click(dialog, "ok");
    });
    click(ctrl::EventEdit);
    // No refill is asked for this time: the edit has to bring the box up to date by itself.
    ASSERT_EQ(events->count(), 1);
    EXPECT_TRUE(events->itemText(0).endsWith("Name:b2"));

    op.On("deleteDlist", [](QDialog& dialog) { DialogOperator::Click(dialog, "ok"); });
    click(ctrl::EventDel);
    // The file keeps a count of its events, and it must fall to 0 along with the box.
    EXPECT_NE(home.read("programs/Lobby/btninfor.ini").find("number=0"), std::string::npos);
    EXPECT_EQ(events->count(), 0);
    EXPECT_TRUE(window.Editor().Document().ProgramChanged());
}

// Writes a message, puts it on the open program and deletes it from the library, to show that the
// deletion reaches the program too.
TEST_F(Wiring, NewMessageAndDeletingAMediumCleanTheOpenProgram)
{
    newGroup("Lobby");
    halyard::CMediaLibrary& library = window.Library();
    library.ShowView(halyard::MediaLibraryStore::Message);
    // Two dialogs follow each other inside OnNewMessage, so their steps are queued together, in
    // the order they open.
    op.On("msgEditor", [](QDialog& dialog) {
        DialogOperator::Type(dialog, "fileName", "hello");
        DialogOperator::Type(dialog, "messageText", "Hello there");
        DialogOperator::Click(dialog, "next");
    });
    op.On("addTextDlg", [](QDialog& dialog) { DialogOperator::Click(dialog, "ok"); });
    library.OnNewMessage();
    const auto& records = library.Store().Records(halyard::MediaLibraryStore::Message);
    ASSERT_EQ(records.size(), 1u);
    const std::string stored = halyard::MediaLibraryStore::SplitRecord(records[0]).at(1);
    EXPECT_TRUE(
        fs::exists(library.Store().StoredPath(halyard::MediaLibraryStore::Message, stored)));

    // On the default slot's message list, as a drop puts it there.
    ScheduleModel& schedule = window.Editor().Timeline()->Model();
    // Slot -1 stands for the default slot. NewRecord returns a pointer into the schedule's own
    // list, and the assignment below fills that record in place.
    ListCmd* entry = schedule.NewRecord(halyard::PlayListEntryRules::MessageList, -1);
    ASSERT_NE(entry, nullptr);
    *entry = halyard::PlayListEntryRules::MessageEntry(stored, {0, 700, 1024, 60}, false);
    // The record was written straight into the model, so the list boxes have to be filled again
    // before the new row can be seen.
    schedule.OutLists(-1, -1, false);
    auto* messages = qobject_cast<QListWidget*>(window.Control(ctrl::MessageList));
    ASSERT_EQ(messages->count(), 1);

    // Deleting it from the library takes it off the open program's list.
    library.List()->topLevelItem(0)->setSelected(true);
    library.OnDelete();
    EXPECT_TRUE(library.Store().Records(halyard::MediaLibraryStore::Message).empty());
    // The model and the box are checked separately, since clearing the box alone would leave the
    // deleted message in the program at the next save.
    EXPECT_EQ(schedule.GetSlot(-1)->arLists[2].GetCount(), 0);
    EXPECT_EQ(messages->count(), 0);
}

// First the group report with no client, then with two clients, then the log of a single one.
TEST_F(Wiring, ClientLogAndGroupLogReportsOpenTheLogDialog)
{
    newGroup("Lobby");
    // No client yet.
    click(ctrl::GroupLogReports);
    EXPECT_TRUE(prompts.Saw("No Client in this Group"));
    ASSERT_TRUE(window.Model().Groups().AddDspClientToGroup("Lobby", "Screen1", "127.0.0.2"));
    ASSERT_TRUE(window.Model().Groups().AddDspClientToGroup("Lobby", "Screen2", "127.0.0.1"));
    // The single client's dialog talks to the player first.
    dspsim::DspSimulator player;
    ASSERT_TRUE(player.start());
    halyard::ClientInformation info;
    // The player picks its own port, so the number must be stored with Screen2 for the dialog to
    // find it.
    info.socketPort = std::to_string(player.port());
    ASSERT_TRUE(halyard::SaveClientInformation(home.path() + "/", "Lobby", "Screen2", info));
    // The clients were added to the model directly; activating the group again makes the panel
    // read them.
    window.ClientPanel().ActivateGroup("Lobby");
    auto* clients = qobject_cast<QListWidget*>(window.Control(ctrl::ClientList));
    ASSERT_EQ(clients->count(), 2);

    QStringList seen;
    // Rejecting at once is enough, as the test only asks whether the dialog opens.
    op.On("getClientLogDlg", [&seen](QDialog& dialog) {
        seen << dialog.windowTitle();
        dialog.reject();
    });
    click(ctrl::GroupLogReports);
    // Row 1 is Screen2, the client that the running simulator stands behind.
    clients->setCurrentRow(1);
    op.On("getClientLogDlg", [&seen](QDialog& dialog) {
        seen << dialog.windowTitle();
        dialog.reject();
    });
    click(ctrl::ClientLog);
    // One title from each command; a single entry would mean that one of them opened nothing.
    EXPECT_EQ(seen.size(), 2);
}

// Checks that the RS232 editor is refused without a program, and that it asks about changes made
// in the main window's editor.
TEST_F(Wiring, SettingsDialogRs232AndTheOneChangedFlag)
{
    // No program: the editor is refused.
    op.On("configDlg", [](QDialog& dialog) {
        // Clicked directly in the step because it brings up just a prompt here, no further dialog.
        DialogOperator::Click(dialog, "rs232Config");
        dialog.reject();
    });
    click(ctrl::Configuration);
    EXPECT_TRUE(prompts.Saw("Please select a group"));

    newGroup("Lobby");
    // Forgets the earlier texts, so that the check below cannot be met by an old prompt.
    prompts.Clear();
    // An edit of the program editor counts for the settings dialog's question.
    window.Editor().Document().SetProgramChanged(true);
    // Answers the question about saving, which comes up inside the click further down and so must
    // be planned before it.
    prompts.Plan(tessel::PromptAnswer::Ok);
    bool editorOpened = false;
    // A dialog opened from a step is played by the next step, once the
    // step has returned.
    op.On("configDlg", [](QDialog& dialog) {
        QTimer::singleShot(0, &dialog, [&dialog] { DialogOperator::Click(dialog, "rs232Config"); });
    });
    // Opened from the settings dialog, which stays open behind it.
    op.On("CRS232Dlg", [&editorOpened](QDialog& dialog) {
        editorOpened = true;
        dialog.reject();
    });
    // A second step for the same settings dialog: the first left it open, so this one closes it
    // after the RS232 editor has gone.
    op.On("configDlg", [](QDialog& dialog) { dialog.reject(); });
    click(ctrl::Configuration);
    EXPECT_TRUE(prompts.Saw("The program has been changed.Would you like to save it?"));
    // Agreeing to the question must save the program and clear the one flag that both dialogs and
    // the editor share.
    EXPECT_FALSE(window.Editor().Document().ProgramChanged());
    EXPECT_TRUE(editorOpened);
}

// Reads the transfer dialog's title and group list to see what the window hands over, then closes
// it without sending.
TEST_F(Wiring, UpdateOpensTheTransferWithTheWindowsArguments)
{
    // No program: nothing is sent.
    click(ctrl::Update);
    EXPECT_TRUE(prompts.Saw("You have to select a group first!"));

    newGroup("Lobby");
    click(ctrl::Save);
    // Taken after a plain Save, so the comparison at the end shows whether Update's own save
    // writes the same bytes.
    const std::string slist = home.read("programs/Lobby/slist");
    QString title;
    QStringList groups;
    op.On("transferDlg", [&](QDialog& dialog) {
        title = dialog.windowTitle();
        auto* list = DialogOperator::Find<QListWidget>(dialog, "groups");
        for (int i = 0; i < list->count(); ++i) {
            groups << list->item(i)->text();
        }
        DialogOperator::Click(dialog, "close");
    });
    click(ctrl::Update);
    // The address in the title carries the port of this test's home, which differs from run to run
    // and so is put together here.
    EXPECT_EQ(title.toStdString(),
              "Vexo Transfer -- Base URL:127.0.0.1:" + std::to_string(home.port) + "/");
    EXPECT_EQ(groups, QStringList{"Lobby"});
    // The save writes the schedule list as Save does; needing no repair, it
    // keeps those bytes.
    EXPECT_EQ(home.read("programs/Lobby/slist"), slist);
    EXPECT_FALSE(home.read("programs/Lobby/orderlist").empty());
}

// The question comes after the save, so cancelling it stops the transfer but does not undo the
// saving.
TEST_F(Wiring, UpdateAsksAboutTheOffDaysShownAndSendsNothingWithoutOk)
{
    newGroup("Lobby");
    // Sunday and Saturday off, set on the weekly days just before Update.
    window.Editor().Weekly()->ResetWeekDisp("0111110", true);
    prompts.Plan(tessel::PromptAnswer::Cancel);
    click(ctrl::Update);
    ASSERT_FALSE(prompts.Prompts().empty());
    // The text names the days whose digit is 0 in 0111110: the first digit is Sunday and the last
    // is Saturday.
    EXPECT_EQ(prompts.Prompts().back().text,
              "The weekly off day you set !?\n\nSunday\nSaturday\n\nAre you sure!?");
    EXPECT_EQ(prompts.Prompts().back().caption, "Information");
    // Saved with the days shown, and no transfer dialog was opened.
    EXPECT_NE(home.read("programs/Lobby/slist").find("weekly=0111110"), std::string::npos);
    // With no step queued for a transfer dialog, and the program already saved, nothing is left to
    // do after the cancel.
    EXPECT_FALSE(window.Editor().Document().ProgramChanged());
}

// Creates Lobby and Hall, then Lobby again while Hall is open, and checks that each program keeps
// its own contents.
TEST_F(Wiring, NewGroupOverAnExistingGroupOpensThatProgramWhole)
{
    twoClips();
    newGroup("Lobby");
    newGroup("Hall");
    ASSERT_EQ(window.windowTitle(), "Hall-V1.09X");
    // DropText takes names in the form the library drags them, each ended by a bar.
    entries().DropText(halyard::PlayListEntryRules::VideoList, "01061027082758.mpg|");
    click(ctrl::Save);
    const std::string hallOrder = home.read("programs/Hall/orderlist");
    // Guards the comparison further down: an order list without the clip would stay unchanged for
    // the wrong reason.
    ASSERT_NE(hallOrder.find("01061027082758.mpg"), std::string::npos);

    // New group named Lobby again, over the program that exists: OK to the question.
    prompts.Clear();
    newGroup("Lobby");
    EXPECT_TRUE(prompts.Saw("The Program is already exist,do you  cover it?"));
    EXPECT_EQ(window.windowTitle(), "Lobby-V1.09X");
    EXPECT_EQ(groupBox()->currentText(), "Lobby");
    // The document and the schedule each keep the program's name. If one still said Hall, the next
    // save would be split over two folders.
    EXPECT_EQ(window.Editor().Document().ProgramName(), "Lobby");
    EXPECT_EQ(window.Editor().Timeline()->Model().ProgramName(), "Lobby/");
    // Hall's clip must not be carried over into the box when Lobby opens.
    EXPECT_EQ(list(ctrl::VideoList)->count(), 0);
    // Lobby is listed once and keeps its place before Hall: covering a program adds no second
    // entry.
    EXPECT_EQ(home.read("Group.dsp"), "Lobby\r\nHall\r\n");
    // The program changed: the active Save button shows.
    EXPECT_FALSE(window.Control(ctrl::Save)->isHidden());
    // isHidden asks about the button itself and not its parents, so this tells exactly which of
    // the two Save buttons the window has chosen.
    EXPECT_TRUE(window.Control(ctrl::SaveInactive)->isHidden());

    // What is dropped and saved now is Lobby's; Hall keeps its video.
    entries().DropText(halyard::PlayListEntryRules::VideoList, "01061027082759.mpg|");
    click(ctrl::Save);
    // Compared as a whole, so a clip added to Hall or one lost from it would both show.
    EXPECT_EQ(home.read("programs/Hall/orderlist"), hallOrder);
    EXPECT_EQ(home.read("programs/Hall/list_video").find("01061027082759.mpg"), std::string::npos);
    EXPECT_NE(home.read("programs/Lobby/list_video").find("01061027082759.mpg"), std::string::npos);
    EXPECT_NE(home.read("programs/Lobby/orderlist").find("01061027082759.mpg"), std::string::npos);
}

// Editing a group changes its program, so the active Save button has to come back even when the
// set-up is accepted as it stands.
TEST_F(Wiring, EditGroupShowsTheActiveSaveButton)
{
    newGroup("Lobby");
    click(ctrl::Save); // the Save button stays where it was shown
    op.On("cnew", [](QDialog& dialog) { DialogOperator::Click(dialog, "ok"); });
    // Save leaves the active button shown, so the saved state is set up by hand; otherwise the
    // check below would pass without EditGroup doing anything.
    window.Control(ctrl::Save)->hide();
    window.Control(ctrl::SaveInactive)->show();
    click(ctrl::EditGroup);
    EXPECT_FALSE(window.Control(ctrl::Save)->isHidden());
    EXPECT_TRUE(window.Control(ctrl::SaveInactive)->isHidden());
}

// A group whose name the program-name rule does not take (a hand-edited or
// older Group.dsp) opens nothing, and loses neither its entry nor its files.
TEST_F(Wiring, AGroupWhoseNameIsNoProgramNameIsToldAndKept)
{
    newGroup("Lobby");
    // The file is changed behind the window's back, so the group box gets its entry by hand as
    // well.
    home.write("Group.dsp", "Lobby\r\nHall-2\r\n");
    home.write("programs/Hall-2/orderlist", "keep\r\n");
    groupBox()->addItem(QStringLiteral("Hall-2"));
    prompts.Clear();
    selectGroup("Hall-2");
    EXPECT_TRUE(prompts.Saw("\"Hall-2\" is not a program name: only letters, digits and _, 2 to "
                            "30 of them."));
    // That prompt belongs to a group whose folder is missing, and such a group is taken out of
    // Group.dsp. This one must not go the same way.
    EXPECT_FALSE(prompts.Saw("The program is not exist"));
    EXPECT_EQ(home.read("Group.dsp"), "Lobby\r\nHall-2\r\n");
    EXPECT_EQ(home.read("programs/Hall-2/orderlist"), "keep\r\n");
    // Lobby was open before; a refused group leaves no program open, not the previous one.
    EXPECT_FALSE(window.Editor().ProgramOpen());
    EXPECT_EQ(window.windowTitle(), "Vexodesk-V1.09X");
}

// Selecting a group whose folder has gone removes the group, and the window must return to its
// state without any program.
TEST_F(Wiring, AGroupWithoutItsProgramFolderIsDeletedAndNothingStaysOpen)
{
    newGroup("Hall");
    // Made last so that Lobby is current; choosing Hall is then a real change and sends the
    // signal.
    newGroup("Lobby");
    ASSERT_EQ(window.windowTitle(), "Lobby-V1.09X");
    fs::remove_all(home.file("programs/Hall"));
    prompts.Clear();
    selectGroup("Hall");
    EXPECT_TRUE(prompts.Saw("The program is not exist"));
    EXPECT_EQ(home.read("Group.dsp"), "Lobby\r\n");
    EXPECT_EQ(groupBox()->findText("Hall"), -1);
    // No entry is current afterwards, which also lets Lobby be chosen again below as a change of
    // index.
    EXPECT_EQ(groupBox()->currentIndex(), -1);
    EXPECT_FALSE(window.Editor().ProgramOpen());
    EXPECT_FALSE(window.Editor().Timeline()->Model().isOpened());
    EXPECT_EQ(window.windowTitle(), "Vexodesk-V1.09X");
    // The marker is cleared along with the program, so that the configuration does not go on
    // naming a program that is closed.
    EXPECT_FALSE(config.HasProgramMarker());
    EXPECT_FALSE(window.Control(ctrl::Timeline)->isEnabled());
    EXPECT_FALSE(window.Control(ctrl::AddClient)->isEnabled());
    EXPECT_TRUE(window.Control(ctrl::Update)->isHidden());
    EXPECT_EQ(window.Control(ctrl::Timeline)->toolTip(), "Select a group to open its schedule");
    EXPECT_FALSE(window.Control(ctrl::ModeBox)->isVisible());
    // The boxes for the entries are hidden and not just emptied, as there is no program to drop
    // anything on.
    for (int id : {ctrl::VideoList, ctrl::PictureList, ctrl::MessageList}) {
        EXPECT_FALSE(list(id)->isVisible()) << id;
    }
    // Lobby was left without being saved again by mistake, and opens as before.
    selectGroup("Lobby");
    // Opening it again shows that the failed selection harmed neither its files nor the window.
    EXPECT_EQ(window.windowTitle(), "Lobby-V1.09X");
    EXPECT_NE(window.Control(ctrl::Timeline)->toolTip(), "Select a group to open its schedule");
}

// Builds a second workspace on disk, switches to it in the settings dialog and checks that the
// library, the labels and the next save all use it.
TEST_F(Wiring, ANewWorkspaceRootReloadsTheLibrary)
{
    twoClips();
    // Shows the total size of the media folder in bytes; programInfo2 shows the folder's path.
    auto* total = window.findChild<QLabel*>(QStringLiteral("programInfo3"));
    auto* database = window.findChild<QLabel*>(QStringLiteral("programInfo2"));
    // Filled from the start: two clips of 3 bytes and the three indexes.
    const auto sizeOf = [](const std::string& folder) {
        // Adds up the regular files in the folder and below it, the indexes included, as the label
        // is expected to count them.
        std::uintmax_t bytes = 0;
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            bytes += entry.is_regular_file() ? entry.file_size() : 0;
        }
        return QString::number(bytes);
    };
    EXPECT_EQ(database->text().toStdString(), home.path() + "/media_db");
    QTemporaryDir other;
    wiringtest::Home::Put(other.filePath("Group.dsp").toStdString(), "Elsewhere\r\n");
    wiringtest::Home::Put(other.filePath("programs/Elsewhere/config.ini").toStdString(),
                          "layout=0\r\n");
    ASSERT_TRUE(QDir().mkpath(other.filePath("media_db/pic")));
    // A real picture is used, and its size is read from the saved file because it depends on the
    // JPEG encoder. The same number goes into the record and is looked for in the order list.
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::red);
    const QString stored = other.filePath("media_db/pic/02061027082758.jpg");
    ASSERT_TRUE(picture.save(stored, "JPG"));
    const std::string bytes = std::to_string(QFileInfo(stored).size());
    wiringtest::Home::Put(other.filePath("media_db/pic.db").toStdString(),
                          "00001|02061027082758.jpg|jpg|4|4|/in/c.jpg|" + bytes +
                              "|27/10/2006  8:27\r\n");
    const std::string otherRoot = other.path().toStdString() + "/";
    // A group is open at the moment of the switch, so that the window has an old name it could
    // wrongly look for in the new workspace.
    newGroup("Lobby");
    op.On("configDlg", [&otherRoot](QDialog& dialog) {
        DialogOperator::Type(dialog, "rootDir", otherRoot.c_str());
        DialogOperator::Click(dialog, "ok");
    });
    click(ctrl::Configuration);
    // Checked here and not just in TearDown, since everything below depends on the dialog having
    // been accepted.
    ASSERT_TRUE(op.Done());
    ASSERT_EQ(config.EffectiveRoot(), otherRoot);
    // The old workspace's group was not looked for in the new one.
    EXPECT_FALSE(prompts.Saw("The program is not exist"));
    // The old workspace must stay complete: both its group list and the group's files.
    EXPECT_EQ(home.read("Group.dsp"), "Lobby\r\n");
    EXPECT_TRUE(fs::exists(home.file("programs/Lobby/slist")));

    // The library reads and writes the new workspace.
    halyard::CMediaLibrary& library = window.Library();
    EXPECT_EQ(library.Store().Root(), otherRoot);
    // The view still shows videos, of which the new workspace has none, so rows left over from the
    // two clips would be seen here.
    EXPECT_EQ(library.List()->topLevelItemCount(), 0); // no videos there
    EXPECT_TRUE(library.Store().Records(halyard::MediaLibraryStore::Video).empty());
    ASSERT_EQ(library.Store().Records(halyard::MediaLibraryStore::Picture).size(), 1u);
    EXPECT_EQ(database->text().toStdString(), otherRoot + "media_db");
    EXPECT_EQ(total->text(), sizeOf(otherRoot + "media_db"));
    EXPECT_FALSE(window.Editor().ProgramOpen());
    EXPECT_EQ(window.windowTitle(), "Vexodesk-V1.09X");
    ASSERT_EQ(groupBox()->count(), 1);

    // Order-list sizes come from the new library too.
    selectGroup("Elsewhere");
    library.ShowView(halyard::MediaLibraryStore::Picture);
    entries().DropText(halyard::PlayListEntryRules::PictureList, "02061027082758.jpg|");
    click(ctrl::Save);
    const std::string order = wiringtest::Home::Get(otherRoot + "programs/Elsewhere/orderlist");
    EXPECT_NE(order.find("02061027082758.jpg"), std::string::npos) << order;
    // The leading space ties the number to the start of a field, so that the tail of a longer
    // number does not count as a match.
    EXPECT_NE(order.find(" " + bytes), std::string::npos) << order;
    // The old workspace's library is untouched.
    EXPECT_TRUE(fs::exists(home.file("media_db/video/01061027082758.mpg")));
}

// Keeps a selection in both lists and presses Delete in one and then the other. The key must act
// on the list with the focus and leave the other alone.
TEST_F(Wiring, TheDeleteKeyDeletesInTheListMovedToLast)
{
    twoClips();
    newGroup("Lobby");
    entries().DropText(halyard::PlayListEntryRules::VideoList, "01061027082758.mpg|");
    // Qt gives keyboard focus only inside the active window, so the focus checks below need this.
    QApplication::setActiveWindow(&window);
    auto* videos = list(ctrl::VideoList);
    videos->setFocus(Qt::MouseFocusReason);
    videos->setCurrentRow(0);
    ASSERT_EQ(videos->selectedItems().size(), 1);
    auto* library = window.Library().List();
    library->topLevelItem(1)->setSelected(true);
    // To the library by keyboard, then Delete: the question is cancelled.
    library->setFocus(Qt::TabFocusReason);
    // Lets the pending focus events be handled before the state is read.
    QCoreApplication::processEvents();
    ASSERT_TRUE(library->hasFocus());
    // Leaving the play-list clears its selection, so just one of the two lists has something to
    // delete.
    EXPECT_TRUE(videos->selectedItems().isEmpty());
    prompts.Clear();
    prompts.Plan(tessel::PromptAnswer::Cancel);
    QTest::keyClick(library, Qt::Key_Delete);
    // The complete list is compared: one question, the library's, and none from another handler of
    // the same key.
    EXPECT_EQ(prompts.Texts(), std::vector<std::string>{"Will you delete this file?"});
    EXPECT_EQ(videos->count(), 1);
    EXPECT_EQ(library->topLevelItemCount(), 2);
    EXPECT_TRUE(fs::exists(home.file("media_db/video/01061027082759.mpg")));

    // Confirmed: the library file goes, the other clip's entry stays.
    library->topLevelItem(1)->setSelected(true);
    // No answer is planned this time and the file still goes, so a question without a plan counts
    // as agreed.
    QTest::keyClick(library, Qt::Key_Delete);
    EXPECT_FALSE(fs::exists(home.file("media_db/video/01061027082759.mpg")));
    EXPECT_EQ(videos->count(), 1);

    // Back on the play-list: Delete takes the entry and no library file.
    videos->setFocus(Qt::TabFocusReason);
    videos->setCurrentRow(0);
    // Selected again on purpose, so that a Delete sent to the wrong list would have a library file
    // to remove.
    library->topLevelItem(0)->setSelected(true);
    prompts.Clear();
    QTest::keyClick(videos, Qt::Key_Delete);
    // Taking an entry off a play-list asks nothing; the question is kept for deleting the file
    // itself.
    EXPECT_TRUE(prompts.Prompts().empty());
    EXPECT_EQ(videos->count(), 0);
    EXPECT_TRUE(fs::exists(home.file("media_db/video/01061027082758.mpg")));
}

// Switches the client list to addresses, then accepts the settings dialog and expects the names
// back.
TEST_F(Wiring, TheSettingsDialogsOkShowsClientNamesAgain)
{
    newGroup("Lobby");
    ASSERT_TRUE(window.Model().Groups().AddDspClientToGroup("Lobby", "Screen1", "127.0.0.2"));
    window.ClientPanel().ActivateGroup("Lobby");
    click(ctrl::ViewClient);
    // Mode 1 shows addresses and mode 0 names. Asserted first, as otherwise the return to names
    // would prove nothing.
    ASSERT_EQ(window.ClientPanel().DisplayMode(), 1);
    ASSERT_EQ(list(ctrl::ClientList)->item(0)->text(), "127.0.0.2");
    // Listening on port 0 makes the system choose a free port. The probe is closed before the
    // dialog, so that the number can be typed in as a web port nobody else holds.
    QTcpServer probe;
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
    const std::string port = std::to_string(probe.serverPort());
    probe.close();
    op.On("configDlg", [&port](QDialog& dialog) {
        DialogOperator::Type(dialog, "webPort", port.c_str());
        DialogOperator::Click(dialog, "ok");
    });
    click(ctrl::Configuration);
    EXPECT_EQ(window.ClientPanel().DisplayMode(), 0);
    EXPECT_EQ(list(ctrl::ClientList)->item(0)->text(), "Screen1");
}

} // namespace

namespace {

// Goes to the instant messages and back with a slot selected and a preview running, to see that
// the slot returns and the preview ends.
TEST_F(Wiring, BackFromInstantMessagesTheSlotShowsItsListsAgain)
{
    twoClips();
    newGroup("Lobby");
    // A time slot with a clip, selected and saved.
    ScheduleModel& schedule = window.Editor().Timeline()->Model();
    // Times are seconds of the day: 8 * 3600 = 28800 is 8:00:00. The slot's files carry that
    // start, hence video080000 below.
    const int slot = schedule.AddSlot(8 * 3600, 9 * 3600, "2", true);
    ASSERT_EQ(slot, 0);
    ASSERT_EQ(schedule.nSelected, 0);
    // Left unsaved, so that changing the mode has something to ask about and to lose.
    entries().DropText(halyard::PlayListEntryRules::VideoList, "01061027082758.mpg|");
    ASSERT_EQ(list(ctrl::VideoList)->count(), 1);
    // The instant message, selected and played in its preview.
    auto* mode = qobject_cast<QComboBox*>(window.Control(ctrl::ModeBox));
    prompts.Clear();
    mode->setCurrentIndex(1);
    // The dropped clip was not lost to the reopening: the question saved it.
    EXPECT_TRUE(prompts.Saw("The program has been changed.Would you like to save it?"));
    EXPECT_NE(home.read("programs/Lobby/video080000").find("01061027082758.mpg"),
              std::string::npos);
    window.Library().ShowView(halyard::MediaLibraryStore::Message);
    // The preview draws a message from its stored picture, so a real image has to be in the txt
    // folder before the entry is selected.
    QImage message(300, 60, QImage::Format_RGB32);
    message.fill(Qt::red);
    ASSERT_TRUE(
        message.save(QString::fromStdString(home.file("media_db/txt/03061027082758.jpg")), "JPG"));
    // Asked for again after the change of mode, which has reopened the program for the instant
    // messages.
    ScheduleModel& im = window.Editor().Timeline()->Model();
    ListCmd* entry = im.NewRecord(halyard::PlayListEntryRules::MessageList, -1);
    ASSERT_NE(entry, nullptr);
    *entry =
        halyard::PlayListEntryRules::MessageEntry("03061027082758.jpg", {0, 700, 1024, 60}, true);
    im.OutLists(-1, -1, false);
    // Selecting the row loads the picture into the preview; the checks below make sure it is there
    // and running before the mode goes back.
    list(ctrl::MessageList)->setCurrentRow(0);
    auto* preview = window.findChild<corvane::CMoveTxt*>(QStringLiteral("messagePreview"));
    ASSERT_NE(preview, nullptr);
    ASSERT_FALSE(preview->Picture().isNull());
    click(ctrl::Play);
    ASSERT_TRUE(preview->Running());

    mode->setCurrentIndex(0);
    // The slot selected before the switch is selected again without a click, and its clip is
    // listed from the file saved by the question.
    EXPECT_EQ(schedule.nSelected, 0);
    ASSERT_EQ(list(ctrl::VideoList)->count(), 1);
    EXPECT_EQ(list(ctrl::VideoList)->item(0)->text(), "01061027082758.mpg");
    // A filled box that stayed hidden would pass the checks above, so its visibility is asked for
    // as well.
    EXPECT_TRUE(list(ctrl::VideoList)->isVisible());
    // The instant message is gone from the preview and nothing plays on.
    EXPECT_TRUE(preview->Picture().isNull());
    EXPECT_FALSE(preview->Running());
    // Play is offered again, which shows that the buttons were reset together with the preview.
    EXPECT_TRUE(window.Control(ctrl::Play)->isEnabled());
}

} // namespace

namespace {

// Measures the two panels, gives the client list very long rows and checks that the widths have
// not moved by a single pixel.
TEST_F(Wiring, ThePanelsKeepTheirSizes)
{
    twoClips();
    newGroup("Lobby");
    // The layout works on posted events, so they are handled before anything is measured.
    QCoreApplication::processEvents();
    QWidget* clients = window.findChild<QWidget*>(QStringLiteral("clientPanel"));
    QWidget* library = window.findChild<QWidget*>(QStringLiteral("libraryPanel"));
    // With widths of 400 and 600, for example, the check gives 400 * 6 / 600 = 4.0, the left side
    // of four to six.
    const int clientWidth = clients->width();
    const int libraryWidth = library->width();
    // The row is shared four to six.
    EXPECT_NEAR(clientWidth * 6.0 / libraryWidth, 4.0, 0.1);
    entries().DropText(halyard::PlayListEntryRules::VideoList, "01061027082758.mpg|");
    list(ctrl::VideoList)->setCurrentRow(0);
    QCoreApplication::processEvents();
    for (const char* name : {"clientList", "libraryPanel"}) {
        list(ctrl::ClientList)->addItem(QString(300, QLatin1Char('x'))); // a long status line
        // Makes the layout ask the widget for its size again; a panel that took its width from its
        // contents would grow now.
        window.findChild<QWidget*>(QLatin1String(name))->updateGeometry();
    }
    QCoreApplication::processEvents();
    // Exact and not approximate, as even a small change here would add up with each status line.
    EXPECT_EQ(clients->width(), clientWidth);
    EXPECT_EQ(library->width(), libraryWidth);
}

// Selects and plays a clip, then clicks another in the library. The preview, its buttons and the
// play-list selection must all let go.
TEST_F(Wiring, AClipEntryClaimsNoLengthAndALibraryClickStopsItsPreview)
{
    twoClips();
    newGroup("Lobby");
    entries().DropText(halyard::PlayListEntryRules::VideoList, "01061027082758.mpg|");
    list(ctrl::VideoList)->setCurrentRow(0);
    // The library holds no length for its clips: no "Duration: 0 Sec".
    EXPECT_EQ(qobject_cast<QLabel*>(window.Control(ctrl::VideoDuration))->text(), "");
    // The type is known from the library record and is shown, although the length is not.
    EXPECT_EQ(qobject_cast<QLabel*>(window.Control(ctrl::VideoType))->text(), "mpeg1");

    click(ctrl::Play);
    // A source that is set means the clip was loaded; whether it can be decoded plays no part, as
    // the file holds just three bytes.
    ASSERT_FALSE(entries().Player()->source().isEmpty());
    ASSERT_TRUE(window.Control(ctrl::Pause)->isEnabled());
    auto* library = window.Library().List();
    const QRect row = library->visualItemRect(library->topLevelItem(1));
    // A real click at the row's position on the viewport, since a selection made in code would not
    // go through the list's mouse handling.
    QTest::mouseClick(library->viewport(), Qt::LeftButton, {}, row.center());
    EXPECT_TRUE(entries().Player()->source().isEmpty());
    EXPECT_TRUE(window.Control(ctrl::Play)->isEnabled());
    EXPECT_FALSE(window.Control(ctrl::Pause)->isEnabled());
    // With the entry no longer selected, Play does not start it again while the operator is
    // looking at a library clip.
    EXPECT_TRUE(list(ctrl::VideoList)->selectedItems().isEmpty());
}

} // namespace
