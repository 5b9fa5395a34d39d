// The client panel driven as an operator would, on the offscreen platform,
// against simulated players on loopback.

#include "halyard/console/clientpanel.h"

#include "corvane/groups/cdspgroup.h"
#include "halyard/console/statusmarks.h"
#include "halyard/shell/clientinformation.h"
#include "tessel/config/consoleconfig.h"
#include "tessel/core/seams.h"
#include "tessel/ping/ping.h"
#include "tessel/protocol/link.h"
#include "testsupport/dialogoperator.h"
#include "testsupport/loopback.h"
#include "testsupport/scriptedprompts.h"
#include "tools/dsp-sim/dspsimulator.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using halyard::CClientPanel;
using vexotest::DialogOperator;

// Drives a real CClientPanel through its buttons, combo box and list, on a store of groups in a
// temporary directory. The fixture stands in for the surrounding window: it answers the panel's
// groupChosen signal with ActivateGroup and records each programRequested. Tests add clients to
// the store first and then call select, which lists the groups and picks one. The ping probe,
// event pump and wait time are settings outside the fixture's objects, so whoever changes one has
// to put it back before the next test runs.
class ClientPanel : public ::testing::Test
{
protected:
    ClientPanel()
        : root(dir.path().toStdString() + "/"), config(dir.path().toStdString()),
          panel((config.Load(), groups), config)
    {
        groups.SetFileName(root + "Group.dsp");
        groups.LoadFromFile();
        QDir(dir.path()).mkpath("programs/Hall");
        QDir(dir.path()).mkpath("programs/Yard");
        EXPECT_TRUE(groups.AddDspGroup("Hall"));
        EXPECT_TRUE(groups.AddDspGroup("Yard"));
        // Choosing a group only emits a signal; without this connection select() would change the
        // combo box but never activate the group.
        QObject::connect(&panel, &CClientPanel::groupChosen, &panel,
                         [this](const QString& group) { panel.ActivateGroup(group); });
        QObject::connect(&panel, &CClientPanel::programRequested, &panel,
                         [this](const QString& group) { programs.push_back(group); });
        // Shortens the wait for tests that talk to players. The destructor sets 2 again, because
        // the value outlives the fixture.
        tessel::DspSetWaitTime(1);
    }
    ~ClientPanel() override { tessel::DspSetWaitTime(2); }

    void addClient(const char* group, const char* name, const char* ip)
    {
        // A failed ASSERT leaves only this helper, not the test that called it, so the test body
        // runs on and later row checks fail as well.
        ASSERT_TRUE(groups.AddDspClientToGroup(group, name, ip));
    }
    void select(const char* group)
    {
        // The box is refilled first so that it knows the group. For an unknown name findText gives
        // -1, which clears the selection instead of choosing something.
        panel.ListGroups();
        panel.GroupBox()->setCurrentIndex(panel.GroupBox()->findText(group));
    }
    QStringList rows() const
    {
        QStringList out;
        for (int i = 0; i < panel.ClientList()->count(); ++i) {
            out << panel.ClientList()->item(i)->text();
        }
        return out;
    }
    QAbstractButton* button(const char* name) const
    {
        // Looks the button up by its object name. An unknown name gives null, and the callers use
        // the result unchecked, so renaming a button in the panel means changing these tests too.
        return panel.findChild<QAbstractButton*>(name);
    }

    vexotest::ScriptedPrompts prompts;
    QTemporaryDir dir;
    std::string root;
    CDspGroup groups;
    tessel::CConsoleConfig config;
    CClientPanel panel;
    QStringList programs;
};

// Client A already has port 6000 and an alias, while B and C have nothing stored. Activating Hall
// must leave both of A's values alone and give B and C the default 5001.
TEST_F(ClientPanel, ActivationWritesTheDefaultPortOnlyWhereMissing)
{
    addClient("Hall", "A", "127.0.0.1");
    addClient("Hall", "B", "127.0.0.2");
    addClient("Yard", "C", "127.0.0.3");
    halyard::ClientInformation withPort;
    withPort.alias = "Front";
    withPort.socketPort = "6000";
    ASSERT_TRUE(halyard::SaveClientInformation(root, "Hall", "A", withPort));

    select("Hall");
    EXPECT_EQ(programs, QStringList{"Hall"});
    EXPECT_EQ(halyard::ReadSocketPortText(halyard::InformationFile(root, "Hall"), "A"), "6000");
    EXPECT_EQ(halyard::LoadClientInformation(root, "Hall", "A").alias, "Front");
    EXPECT_EQ(halyard::ReadSocketPortText(halyard::InformationFile(root, "Hall"), "B"), "5001");
    // Every group's clients, not only the selected one's.
    EXPECT_EQ(halyard::ReadSocketPortText(halyard::InformationFile(root, "Yard"), "C"), "5001");
    EXPECT_EQ(rows(), (QStringList{"A", "B"}));
    EXPECT_TRUE(button("addClient")->isEnabled());
    EXPECT_TRUE(button("delClient")->isEnabled());
}

TEST_F(ClientPanel, ViewTogglesNamesAndAddressesInListAndStatusLines)
{
    // Every host counts as unreachable, so the status request ends in Disconnected with no player
    // running.
    tessel::SetPingProbe([](int, const std::string&) { return false; });
    addClient("Hall", "Lobby1", "127.0.0.5");
    select("Hall");
    EXPECT_EQ(rows(), QStringList{"Lobby1"});
    button("viewClient")->click();
    EXPECT_EQ(rows(), QStringList{"127.0.0.5"});
    button("clientStatus")->click();
    // A status line names the client in whichever form the list was showing when the status was
    // requested, here the address.
    EXPECT_EQ(rows(), QStringList{"Name/IP:[127.0.0.5]  Status:[Disconnected]  FW Version:[Null]"});
    button("viewClient")->click();
    // Toggling the view replaces the status lines with plain entries; the status has to be
    // requested again to come back, this time with names.
    EXPECT_EQ(rows(), QStringList{"Lobby1"});
    button("clientStatus")->click();
    tessel::SetPingProbe({});
    EXPECT_EQ(rows(), QStringList{"Name/IP:[Lobby1]  Status:[Disconnected]  FW Version:[Null]"});
}

TEST_F(ClientPanel, StatusRequestSaysConnectingAndBlocksSecondOperations)
{
    dspsim::DspSimulator sim;
    // The reply takes 150 ms and the timer below fires after 50 ms, so the timer looks at the
    // panel while the request is still under way. Bringing the two numbers close together would
    // make the test depend on timing.
    sim.setReplyDelay(std::chrono::milliseconds(150));
    ASSERT_TRUE(sim.start());
    addClient("Hall", "Lobby1", "127.0.0.1");
    halyard::ClientInformation info;
    info.socketPort = std::to_string(sim.port());
    ASSERT_TRUE(halyard::SaveClientInformation(root, "Hall", "Lobby1", info));
    tessel::SetPingProbe([](int, const std::string&) { return true; });
    // A request without a group, and one for an empty group.
    button("clientStatus")->click();
    EXPECT_TRUE(prompts.Saw("Please select a group"));
    // Yard exists but has no clients, so this reaches the second refusal rather than the one for a
    // missing group.
    select("Yard");
    button("clientStatus")->click();
    EXPECT_TRUE(prompts.Saw("No Client in this Group"));
    EXPECT_EQ(prompts.Prompts().back().caption, "Vexo");

    select("Hall");
    QString firstRow;
    // Both flags start as true so that a timer that never fires fails the checks below instead of
    // passing them.
    bool statusEnabled = true;
    bool configEnabled = true;
    // The timer must be started before the click, because click() returns only when the request is
    // finished. The lambda writes to locals by reference, which holds because it runs inside that
    // click.
    QTimer::singleShot(50, &panel, [&] {
        firstRow = panel.ClientList()->item(0)->text();
        statusEnabled = button("clientStatus")->isEnabled();
        configEnabled = button("clientConfig")->isEnabled();
    });
    // The window's events run while the players answer, as in the program.
    tessel::SetEventPump([] { QCoreApplication::processEvents(); });
    button("clientStatus")->click();
    tessel::SetEventPump({});
    tessel::SetPingProbe({});
    EXPECT_EQ(firstRow, "Connecting......");
    EXPECT_FALSE(statusEnabled);
    EXPECT_FALSE(configEnabled);
    // The button is disabled only for the duration of the request and must be usable again
    // afterwards.
    EXPECT_TRUE(button("clientStatus")->isEnabled());
    ASSERT_EQ(rows().size(), 1);
    EXPECT_TRUE(rows()[0].startsWith("Name/IP:[Lobby1]  Status:[Playing]"))
        << rows()[0].toStdString();
}

// A line without a Status field is not a status at all, whereas one that has the field but an
// unlisted word, such as Updating, or no closing bracket is Unknown. The word is matched as the
// player sends it, so "stop" gives Stopped.
TEST(StatusLineState, StateOfEachLineForm)
{
    using halyard::StatusLineState;
    const struct
    {
        const char* line;
        StatusLineState::State state;
    } cases[] = {
        {"Name/IP:[Lobby1]  Status:[Playing]  Used Disk Space:[2M]/Total Disk Space:[4M]  "
         "FW Version:[V1.09]",
         StatusLineState::Playing},
        {"Name/IP:[Hall2]  Status:[Disconnected]  FW Version:[Null]",
         StatusLineState::Disconnected},
        {"Name/IP:[Hall3]  Status:[Key Error]", StatusLineState::KeyError},
        {"Name/IP:[Hall4]  Status:[stop]  Used Disk Space:[]/Total Disk Space:[]  FW Version:[]",
         StatusLineState::Stopped},
        {"Name/IP:[Hall5]  Status:[Updating]  FW Version:[]", StatusLineState::Unknown},
        {"Name/IP:[Hall6]  Status:[", StatusLineState::Unknown},
        {"Connecting......", StatusLineState::NotAStatus},
        {"Lobby1", StatusLineState::NotAStatus},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StatusLineState::Of(c.line), c.state) << c.line;
    }
}

// Each status line gets the mark of its state in front of its unchanged
// text, with the legend in its tooltip; a plain client name gets none.
TEST_F(ClientPanel, StatusLinesCarryTheMarkOfTheirState)
{
    using halyard::StatusLineState;
    using halyard::StatusMarks;
    dspsim::DspSimulator playing;
    dspsim::DspSimulator otherKey;
    // This player expects a different key from the console's, which turns its row into Key Error
    // although it is running and reachable.
    otherKey.setSecurity(true, "not the console's key");
    ASSERT_TRUE(playing.start());
    ASSERT_TRUE(otherKey.start());
    // The order here fixes the rows and must match the expected array below: playing, key error,
    // disconnected. Nothing listens on the third port.
    const std::pair<const char*, std::uint16_t> players[] = {
        {"Lobby1", playing.port()},
        {"Lobby2", otherKey.port()},
        {"Lobby3", vexotest::ClosedLoopbackPort()}};
    for (const auto& [name, port] : players) {
        addClient("Hall", name, "127.0.0.1");
        halyard::ClientInformation info;
        info.socketPort = std::to_string(port);
        ASSERT_TRUE(halyard::SaveClientInformation(root, "Hall", name, info));
    }
    // With every ping answered, the differences between the rows can come only from the connection
    // to each player's port.
    tessel::SetPingProbe([](int, const std::string&) { return true; });
    select("Hall");
    ASSERT_EQ(rows().size(), 3);
    EXPECT_TRUE(panel.ClientList()->item(0)->icon().isNull()); // names, no status yet
    button("clientStatus")->click();
    tessel::SetPingProbe({});

    ASSERT_EQ(rows().size(), 3);
    const StatusLineState::State expected[] = {StatusLineState::Playing, StatusLineState::KeyError,
                                               StatusLineState::Disconnected};
    for (int row = 0; row < 3; ++row) {
        const QListWidgetItem* item = panel.ClientList()->item(row);
        // The text must still begin with the plain status line, so the mark is carried by the icon
        // alone. Row 0 belongs to Lobby1, hence row + 1.
        EXPECT_TRUE(
            item->text().startsWith(QStringLiteral("Name/IP:[Lobby%1]  Status:[").arg(row + 1)))
            << item->text().toStdString();
        ASSERT_FALSE(item->icon().isNull());
        // Draws the icon at 14 by 14 and samples its middle at (7, 7), away from the edges, where
        // blending could alter the colour.
        const QImage mark = item->icon().pixmap(14, 14).toImage();
        EXPECT_EQ(mark.pixelColor(7, 7), StatusMarks::Colour(expected[row])) << row;
        // None of the three rows is stopped, so finding that name shows that the tooltip holds the
        // legend and not just the row's own state.
        EXPECT_TRUE(item->toolTip().contains(StatusMarks::Name(StatusLineState::Stopped)));
    }
    // Long lines wrap inside the panel rather than run past its edge.
    EXPECT_TRUE(panel.ClientList()->wordWrap());
}

// X and Z share 127.0.0.5. With Z selected at row 2, the panel shows Z's details, but deletion
// goes by address and takes the first match, X, leaving Y and Z.
TEST_F(ClientPanel, DelRemovesTheFirstEntryWithTheAddressAtThePosition)
{
    addClient("Hall", "X", "127.0.0.5");
    addClient("Hall", "Y", "127.0.0.7");
    addClient("Hall", "Z", "127.0.0.5");
    select("Hall");
    panel.ClientList()->setCurrentRow(2);
    EXPECT_EQ(panel.findChild<QLabel*>("clientNameValue")->text(), "Z");
    EXPECT_EQ(panel.findChild<QLabel*>("clientIpValue")->text(), "127.0.0.5");
    // Plans the answer for the next prompt only. The second click has no planned answer and the
    // deletion goes through, so an unplanned prompt here counts as agreement.
    prompts.Plan(tessel::PromptAnswer::Cancel);
    button("delClient")->click();
    EXPECT_EQ(rows(), (QStringList{"X", "Y", "Z"}));
    button("delClient")->click();
    EXPECT_TRUE(prompts.Saw("Delete this client!?"));
    EXPECT_EQ(rows(), (QStringList{"Y", "Z"}));
    // Row 0 is selected anew each time, since the list is rebuilt as entries go. Once it is empty,
    // the buttons that need a client must be disabled.
    for (int i = 0; i < 2; ++i) {
        panel.ClientList()->setCurrentRow(0);
        button("delClient")->click();
    }
    EXPECT_TRUE(rows().isEmpty());
    EXPECT_FALSE(button("delClient")->isEnabled());
    EXPECT_FALSE(button("viewClient")->isEnabled());
}

TEST_F(ClientPanel, AddClientStoresTheEntryOnlyWhenTheStoreTakesIt)
{
    select("Hall");
    DialogOperator op;
    // The handler has to be registered before AddClient(), which opens the dialog and returns
    // after it closes. Done() then confirms that the dialog really appeared.
    op.On("addClientDlg", [](QDialog& dialog) {
        DialogOperator::Type(dialog, "name", "Lobby1");
        DialogOperator::Type(dialog, "connectionIp", "127.0.0.5");
        DialogOperator::Type(dialog, "location", "Hall A");
        DialogOperator::Click(dialog, "ok");
    });
    panel.AddClient();
    EXPECT_TRUE(op.Done());
    EXPECT_EQ(rows(), QStringList{"Lobby1"});
    const auto info = halyard::LoadClientInformation(root, "Hall", "Lobby1");
    EXPECT_EQ(info.location, "Hall A");
    // No port was typed, so the stored 5001 is the default filled in on adding.
    EXPECT_EQ(info.socketPort, "5001");

    // A name the store refuses writes nothing.
    op.On("addClientDlg", [](QDialog& dialog) {
        DialogOperator::Type(dialog, "name", "Two words");
        DialogOperator::Type(dialog, "connectionIp", "127.0.0.6");
        DialogOperator::Click(dialog, "ok");
    });
    panel.AddClient();
    EXPECT_TRUE(op.Done());
    EXPECT_EQ(rows(), QStringList{"Lobby1"});
    // A successful add would have left 5001 here; an empty port shows that no information was
    // saved for the refused name.
    EXPECT_TRUE(halyard::LoadClientInformation(root, "Hall", "Two words").socketPort.empty());
}

TEST_F(ClientPanel, ClientCommandsNeedASelectionAndDeleteGroupClearsThePanel)
{
    addClient("Hall", "Lobby1", "127.0.0.5");
    select("Hall");
    // No row is selected yet, so the command must stop at its prompt before trying to reach a
    // client.
    panel.ClientConfig();
    EXPECT_EQ(prompts.Prompts().back().text, "You have to select a client!!");
    EXPECT_EQ(prompts.Prompts().back().caption, "Get Client Log");
    panel.ClientList()->setCurrentRow(0);
    // With a row selected the command gets one step further, to the ping, and the failing probe
    // ends it there with the address in the message.
    tessel::SetPingProbe([](int, const std::string&) { return false; });
    panel.ClientConfig();
    tessel::SetPingProbe({});
    EXPECT_EQ(prompts.Prompts().back().text, "Can not connect to127.0.0.5");
    EXPECT_TRUE(button("clientLog")->isEnabled());
    EXPECT_FALSE(button("clientLog")->toolTip().isEmpty());

    // Opening for writing creates the file, and the temporary closes it at once. It makes the
    // program directory non-empty, so deleting the group has to remove the contents too.
    QFile(dir.filePath("programs/Hall/slist")).open(QIODevice::WriteOnly);
    bool deleted = false;
    QObject::connect(&panel, &CClientPanel::groupDeleted, [&] { deleted = true; });
    button("deleteGroup")->click();
    EXPECT_TRUE(deleted);
    EXPECT_TRUE(prompts.Saw("Delete this group !?"));
    EXPECT_FALSE(QDir(dir.filePath("programs/Hall")).exists());
    EXPECT_EQ(groups.FindDspGroup("Hall"), -1);
    EXPECT_EQ(panel.GroupBox()->findText("Hall"), -1);
    // No other group may move into the selection after the deletion, although Yard is still there.
    // The second click on deleteGroup therefore finds nothing selected and only prompts.
    EXPECT_EQ(panel.GroupBox()->currentIndex(), -1);
    EXPECT_FALSE(button("addClient")->isEnabled());
    button("deleteGroup")->click();
    EXPECT_EQ(prompts.Prompts().back().text, "please select a program");
}

} // namespace
