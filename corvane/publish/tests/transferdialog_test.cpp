// The transfer dialog as the operator sees it: title, numbered controls,
// message-only mode, the checks, and a group transfer run by its real
// timers against scripted players.

#include "corvane/publish/cdspprogresssingledlg.h"
#include "corvane/publish/cdsptrangroupdlg.h"
#include "corvane/publish/cdsptransferdlg.h"
#include "corvane/publish/tests/fakeplayer.h"
#include "tessel/config/consolefolder.h"
#include "tessel/lists/tests/tempfolder.h"
#include "testsupport/scriptedprompts.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QTest>
#include <QTreeView>

#include <gtest/gtest.h>

using namespace corvane;

namespace {

// Drives the transfer dialogs through their widgets and compares the result with the window text,
// the captured prompts and the scripted player's log. The fixture lays out a console home with a
// group list and the client ports of Shop, then fills the request that most tests hand to the
// dialog together with the fake player. A test finds controls by number, sets or clicks them and
// reads the prompts afterwards. The last two tests open the progress windows directly and run the
// event loop until a stall shows. The console home is set through a static call, so it must be in
// place before a dialog opens and is cleared when the test ends.
class TransferDialog : public ::testing::Test
{
protected:
    TransferDialog()
    {
        tessel::ConsoleFolder::SetHome(home.path().string());
        // Shop has two clients, Hall none and Bar one. They become rows 0, 1 and 2 of the group
        // list, which is how the tests below pick them.
        home.write("Group.dsp", "Shop a=127.0.0.1 b=127.0.0.2\r\nHall\r\nBar c=127.0.0.3\r\n");
        home.write("programs/Shop/information.ini",
                   "[a]\r\nSOCKET_PORT=5001\r\n[b]\r\nSOCKET_PORT=5002\r\n");
        request.rootFolder = home.path().string() + "/";
        request.programName = "Shop";
        request.groupFile = home.file("Group.dsp");
        request.webPort = 8123;
        request.lastClient = "127.0.0.7";
        request.programsFolder = home.path().string() + "/programs/";
        request.serverAddress = "127.0.0.1";
    }
    // The destructor body runs before the members are destroyed, so the console home stops naming
    // this folder while the folder object still exists.
    ~TransferDialog() override { tessel::ConsoleFolder::SetHome({}); }

    // Looks a child widget up by its ctrlId property. A widget without that property reads as 0,
    // so 0 is no usable id. W may be a base class: asking for QAbstractButton finds check boxes
    // and radio buttons as well.
    template <class W> static W* control(QDialog& dialog, int id)
    {
        for (W* widget : dialog.findChildren<W*>()) {
            if (widget->property("ctrlId").toInt() == id) {
                return widget;
            }
        }
        // ASSERT macros need a function returning void, so the failure is recorded here without
        // leaving the test.
        ADD_FAILURE() << "no control " << id;
        return nullptr;
    }

    TempFolder home;
    TransferRequest request;
    FakePlayer player;
    vexotest::ScriptedPrompts prompts;
};

TEST_F(TransferDialog, OpensWithTitleControlsAndGroups)
{
    CDspTransferDlg dialog(request, nullptr, &player);
    EXPECT_EQ(dialog.windowTitle().toStdString(), "Vexo Transfer -- Base URL:127.0.0.1:8123/");
    EXPECT_EQ(dialog.Mode(), 0);
    EXPECT_EQ(control<QLineEdit>(dialog, 1001)->text(), "127.0.0.7");
    EXPECT_EQ(control<QLineEdit>(dialog, 9054)->text(), "5001");
    // Hall is listed too, although it has no clients; the lack of clients is reported when the
    // transfer runs.
    auto* groups = control<QListWidget>(dialog, 9065);
    ASSERT_EQ(groups->count(), 3);
    EXPECT_EQ(groups->item(0)->text(), "Shop");
    EXPECT_EQ(groups->item(2)->text(), "Bar");
    for (int id : {9061, 9063, 9064, 9055, 9056, 9057}) {
        EXPECT_NE(control<QAbstractButton>(dialog, id), nullptr) << id;
    }
    EXPECT_TRUE(control<QLineEdit>(dialog, 1002)->isEnabled());

    // Three changes but two notices: ticking the box warns, clearing it is silent.
    control<QCheckBox>(dialog, 9071)->setChecked(true);
    control<QCheckBox>(dialog, 9071)->setChecked(false);
    control<QCheckBox>(dialog, 9071)->setChecked(true);
    EXPECT_EQ(prompts.Texts(), (std::vector<std::string>{"Notice: Clear all media file!",
                                                         "Notice: Clear all media file!"}));
}

TEST_F(TransferDialog, MessageOnlyModeDisablesTheLocalDrive)
{
    // Has to be written before the dialog is constructed, because the title and the disabled
    // controls already reflect it on opening.
    home.write("registry.ini", "[Vexo]\r\nMessageMode=1\r\n");
    CDspTransferDlg dialog(request, nullptr, &player);
    EXPECT_TRUE(dialog.MessageOnly());
    EXPECT_EQ(dialog.windowTitle().toStdString(),
              "Vexo Transfer -- Base URL:127.0.0.1:8123/ -- Message Only");
    EXPECT_FALSE(control<QAbstractButton>(dialog, 9064)->isEnabled());
    EXPECT_FALSE(control<QLineEdit>(dialog, 1002)->isEnabled());
    EXPECT_FALSE(control<QAbstractButton>(dialog, 9055)->isEnabled());

    // Groups get the instant messages, without progress.
    control<QAbstractButton>(dialog, 9063)->click();
    // Row 0 is Shop with its two clients, hence the two instant messages expected in the log.
    control<QListWidget>(dialog, 9065)->item(0)->setSelected(true);
    control<QAbstractButton>(dialog, 9056)->click();
    EXPECT_EQ(player.Logged("instant ").size(), 2u);
    EXPECT_TRUE(player.Logged("media ").empty());
    // Fatal on purpose: back() on an empty list would be undefined behaviour.
    ASSERT_FALSE(prompts.Prompts().empty());
    EXPECT_EQ(prompts.Prompts().back().text, "Instant Message Transfer Completed!");
    EXPECT_EQ(prompts.Prompts().back().caption, "Transfer Instant Message");
}

TEST_F(TransferDialog, ChecksBeforeAnythingIsSent)
{
    CDspTransferDlg dialog(request, nullptr, &player);
    auto* port = control<QLineEdit>(dialog, 9054);
    // One above the highest port. The address is valid here, so the port alone causes the refusal,
    // and the box falls back to 5001. That leaves a good port for the attempts that follow.
    port->setText("65536");
    control<QLineEdit>(dialog, 1001)->setText("127.0.0.5");
    control<QAbstractButton>(dialog, 9056)->click();
    EXPECT_EQ(port->text(), "5001");
    control<QLineEdit>(dialog, 1001)->setText("192.168.0.300");
    control<QAbstractButton>(dialog, 9056)->click();
    // Switches to groups with nothing selected, then to the local drive with an empty destination.
    // With the two attempts above that makes four clicks on 9056 and four prompts, in the same
    // order.
    control<QAbstractButton>(dialog, 9063)->click();
    control<QAbstractButton>(dialog, 9056)->click();
    control<QAbstractButton>(dialog, 9064)->click();
    control<QAbstractButton>(dialog, 9056)->click();
    EXPECT_EQ(prompts.Texts(),
              (std::vector<std::string>{"The Socket Port input value is out of range!",
                                        "IP format is wrong!", "One group selected at least",
                                        "Please insert the destination path!!"}));
    EXPECT_TRUE(player.Logged("connect ").empty());
    // A refused start must leave the button usable, or the operator could not correct the input
    // and try again.
    EXPECT_TRUE(control<QAbstractButton>(dialog, 9056)->isEnabled());
}

TEST_F(TransferDialog, GroupTransferRunsItsProgressToTheSummary)
{
    // Client b of Shop stays silent, so the run has one player that completes and one that ends up
    // in the summary.
    player["127.0.0.2"].answersPing = false;
    CDspTransferDlg dialog(request, nullptr, &player);
    control<QAbstractButton>(dialog, 9063)->click();
    control<QListWidget>(dialog, 9065)->item(0)->setSelected(true);
    control<QListWidget>(dialog, 9065)->item(1)->setSelected(true); // Hall: no clients
    // click() returns after the whole run, so the prompts can be read without waiting.
    control<QAbstractButton>(dialog, 9056)->click();                // runs until the summary
    ASSERT_EQ(prompts.Prompts().size(), 2u);
    EXPECT_EQ(prompts.Prompts()[0].caption, "Warning");
    EXPECT_EQ(prompts.Prompts()[0].text, "Group Hall no clients.");
    EXPECT_EQ(prompts.Prompts()[1].caption, "Information");
    EXPECT_EQ(prompts.Prompts()[1].text, "127.0.0.2 connection failed.\nThe Transfer Completed!\n");
    // The unreachable player gets no reboot; the one that completed does.
    EXPECT_EQ(player.Logged("reboot "), std::vector<std::string>{"reboot 127.0.0.1"});
    EXPECT_EQ(player.OpenConnections(), 0u);
}

TEST_F(TransferDialog, LocalDriveCopiesAndSaysSo)
{
    // The home holds no media, so the test can ask for the copied list but, on the media side,
    // just for the folder.
    home.write("programs/Shop/slist", "default movie_list=list_video\r\n");
    CDspTransferDlg dialog(request, nullptr, &player);
    control<QAbstractButton>(dialog, 9064)->click();
    const std::string destination = home.file("export");
    control<QLineEdit>(dialog, 1002)->setText(QString::fromStdString(destination));
    control<QAbstractButton>(dialog, 9056)->click();
    EXPECT_EQ(prompts.Texts(), std::vector<std::string>{"File transfer complete!"});
    EXPECT_TRUE(std::filesystem::exists(destination + "/list/slist"));
    EXPECT_TRUE(std::filesystem::is_directory(destination + "/media"));
}

// Reads the cell through the model with the default display role, so the test compares the same
// text that the view draws.
std::string PhaseShown(const QTreeView& list, int row)
{
    const QAbstractItemModel* model = list.model();
    return model->data(model->index(row, GroupPhaseModel::PhaseColumn)).toString().toStdString();
}

TEST_F(TransferDialog, GroupDialogListsEachPlayerAndShowsAStallAsFailed)
{
    // The first reply finishes the media and the second the schedule, which takes this player to
    // completed.
    player["127.0.0.1"].status = {"0 4/4 0", "0 2/2 0"};
    player["127.0.0.2"].status = {"3 2/5 0"}; // never moves
    GroupProgress::Settings settings;
    settings.programsAddress = "127.0.0.1:8123/programs";
    settings.programsFolder = request.programsFolder;
    // The window shows a stall but leaves the end to the operator, whatever it is given.
    settings.stall = StallRule{std::chrono::seconds(1), true};
    CDspTranGroupDlg dialog(player, {GroupMembers{"Shop", {"127.0.0.1", "127.0.0.2"}, {"a", "b"}}},
                            settings);
    dialog.show();
    auto* list = dialog.findChild<QTreeView*>("players");
    ASSERT_NE(list, nullptr);
    // The wait runs the event loop, so the dialog's own timers fire; it ends as soon as the
    // condition holds, 20 s at the latest. The row count is tested first because the phase cells
    // cannot be read before the rows exist.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return list->model()->rowCount() == 2 && PhaseShown(*list, 0) == "completed" &&
                   PhaseShown(*list, 1) == "failed: no progress for 1 s";
        },
        20000))
        << (list->model()->rowCount() == 2 ? PhaseShown(*list, 1) : "no rows");
    EXPECT_EQ(list->model()->data(list->model()->index(1, 0)).toString(), "127.0.0.2");
    // One player is completed and the other shown as failed, yet the run stays open until the
    // operator closes it.
    EXPECT_FALSE(dialog.Progress().Finished());
    EXPECT_TRUE(dialog.isVisible());
    // The bars and their labels are those of before.
    for (const char* name : {"media", "schedule", "total"}) {
        ASSERT_NE(dialog.findChild<QProgressBar*>(name), nullptr) << name;
        EXPECT_TRUE(dialog.findChild<QLabel*>(QString(name) + "Percent")->text().endsWith("%"));
    }
    // The completed player has been disconnected; the stalled one still holds its connection.
    EXPECT_EQ(player.OpenConnections(), 1u);

    dialog.reject(); // the operator closes: no summary
    // Closing takes effect in a later pass of the event loop, so the end has to be waited for
    // before the connections are counted.
    EXPECT_TRUE(QTest::qWaitFor([&] { return dialog.Progress().Finished(); }, 10000));
    EXPECT_TRUE(dialog.Progress().Terminated());
    EXPECT_TRUE(prompts.Texts().empty());
    EXPECT_EQ(player.OpenConnections(), 0u);
}

TEST_F(TransferDialog, SingleDialogSurvivesAHostileCountAndShowsTheStall)
{
    // 536870912 times 100 does not fit a 32-bit int, and the total is negative, so no sensible
    // percentage follows from this pair. The label is expected to stay at 0%.
    player["127.0.0.5"].status = {"3 536870912/-1 0"};
    // The dialog is given an open connection and takes over closing it: the count is back to 0 at
    // the end without a Disconnect in the test.
    CDspProgressSingleDlg dialog(player, player.Connect("127.0.0.5", 5001, ""), "a", nullptr,
                                 std::chrono::seconds(1));
    dialog.show();
    auto* note = dialog.findChild<QLabel*>("stallNote");
    ASSERT_NE(note, nullptr);
    EXPECT_FALSE(note->isVisible());
    EXPECT_TRUE(QTest::qWaitFor([&] { return note->isVisible(); }, 20000));
    EXPECT_EQ(note->text().toStdString(), "failed: no progress for 1 s");
    EXPECT_EQ(dialog.findChild<QLabel*>("percent")->text(), "0%");
    EXPECT_FALSE(dialog.Progress().Finished());

    dialog.reject();
    EXPECT_TRUE(QTest::qWaitFor([&] { return dialog.Progress().Finished(); }, 10000));
    // Unlike the group window, which closes without a prompt, the single one tells the operator
    // that the transfer was ended.
    EXPECT_EQ(prompts.Texts(), std::vector<std::string>{"Terminate"});
    EXPECT_EQ(player.OpenConnections(), 0u);
}

} // namespace
