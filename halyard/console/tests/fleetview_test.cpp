// The fleet view on the offscreen platform: a real watch over simulated
// players, a player going down, and the "Watch" toggle of the client panel.

#include "halyard/console/fleetview.h"
#include "halyard/console/statusmarks.h"

#include "corvane/groups/cdspgroup.h"
#include "halyard/console/clientpanel.h"
#include "halyard/console/fleetmodel.h"
#include "halyard/shell/clientinformation.h"
#include "tessel/config/atomicfile.h"
#include "tessel/config/consoleconfig.h"
#include "tessel/protocol/link.h"
#include "testsupport/scriptedprompts.h"
#include "tools/dsp-sim/dspsimulator.h"

#include <QAbstractButton>
#include <QBrush>
#include <QDir>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

using halyard::CFleetModel;
using halyard::CFleetView;

// Each test gets its own temporary root with one group, "Hall", and fills it through player(). The
// simulators run in the test process, so a test takes a player down or brings it back with stop()
// and start().
class FleetView : public ::testing::Test
{
protected:
    // root ends in a slash because the tests append file names to it directly.
    FleetView() : root(dir.path().toStdString() + "/")
    {
        groups.SetFileName(root + "Group.dsp");
        groups.LoadFromFile();
        EXPECT_TRUE(groups.AddDspGroup("Hall"));
        QDir(dir.path()).mkpath("programs/Hall");
        tessel::DspSetWaitTime(1);
    }
    // The wait time is set by a free function and outlives the fixture, so 2 is put back for later
    // tests in the same process.
    ~FleetView() override { tessel::DspSetWaitTime(2); }

    // Starts a simulator and enters it in "Hall". All players have the same address, so the port
    // saved in the client information is what tells them apart; it is known only after start().
    // The returned reference stays good when more players are added, because sims holds pointers
    // and only those move.
    dspsim::DspSimulator& player(const std::string& name)
    {
        sims.push_back(std::make_unique<dspsim::DspSimulator>());
        auto& sim = *sims.back();
        sim.setStatusText("playing");
        sim.setVersionText("XXV1.09");
        // The first test expects these texts as "1M / 4M (25 %)": 1024 of 4096 is a quarter. The
        // version text above is expected as "V1.09", without its leading XX.
        sim.setDiskTexts("041024", "044096");
        EXPECT_TRUE(sim.start());
        EXPECT_TRUE(groups.AddDspClientToGroup("Hall", name, "127.0.0.1"));
        halyard::ClientInformation info;
        info.socketPort = std::to_string(sim.port());
        EXPECT_TRUE(halyard::SaveClientInformation(root, "Hall", name, info));
        return sim;
    }
    // The text of a column in the table as shown (sorted), by client.
    static QString cell(const QTableView& table, const QString& client, int column)
    {
        const auto* model = table.model();
        for (int row = 0; row < model->rowCount(); ++row) {
            if (model->index(row, CFleetModel::ClientColumn).data().toString() == client) {
                return model->index(row, column).data().toString();
            }
        }
        return QStringLiteral("<none>");
    }

    vexotest::ScriptedPrompts prompts; // the players share 127.0.0.1
    // Must stay declared before root, which is initialised from its path.
    QTemporaryDir dir;
    std::string root;
    CDspGroup groups;
    std::vector<std::unique_ptr<dspsim::DspSimulator>> sims;
};

// Follows one player from playing to down and back while the other keeps playing, checking table,
// messages and history at each step.
TEST_F(FleetView, StatesAndDownSinceAfterAPlayerGoesDown)
{
    player("Lobby1");
    auto& lobby2 = player("Lobby2");
    CFleetView view(root + "config.ini");
    std::vector<QString> notes;
    view.notify = [&](const QString& title, const QString& text) {
        notes.push_back(title + ": " + text);
    };
    view.show();
    // A short interval lets many rounds pass within the time limits below.
    view.StartWatch(root, "", std::chrono::milliseconds(150));
    QTableView& table = *view.Table();
    // qWaitFor keeps the event loop running while it polls, so the view can take in results; a
    // plain sleep would block it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return table.model()->rowCount() == 2; }, 10000));
    EXPECT_EQ(cell(table, "Lobby2", CFleetModel::StateColumn), "Playing");
    EXPECT_EQ(cell(table, "Lobby2", CFleetModel::DiskColumn), "1M / 4M (25 %)");
    EXPECT_EQ(cell(table, "Lobby2", CFleetModel::FirmwareColumn), "V1.09");
    EXPECT_TRUE(cell(table, "Lobby2", CFleetModel::SinceColumn).startsWith("since "));

    lobby2.stop();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return cell(table, "Lobby2", CFleetModel::StateColumn) == "Disconnected"; }, 20000));
    EXPECT_TRUE(cell(table, "Lobby2", CFleetModel::SinceColumn).startsWith("down since "))
        << cell(table, "Lobby2", CFleetModel::SinceColumn).toStdString();
    EXPECT_EQ(cell(table, "Lobby1", CFleetModel::StateColumn), "Playing");
    // Down players sort first, in red.
    EXPECT_EQ(table.model()->index(0, CFleetModel::ClientColumn).data().toString(), "Lobby2");
    const auto colour = table.model()->index(0, CFleetModel::StateColumn).data(Qt::ForegroundRole);
    EXPECT_EQ(colour.value<QBrush>().color(),
              halyard::StatusMarks::Colour(halyard::StatusLineState::Disconnected));
    // The window answers while rounds run: sorting by another column.
    table.sortByColumn(CFleetModel::ClientColumn, Qt::AscendingOrder);
    // Lobby2 is still down here, so Lobby1 in the first row shows that the chosen column now
    // decides the order.
    EXPECT_EQ(table.model()->index(0, CFleetModel::ClientColumn).data().toString(), "Lobby1");

    // Exactly one message: finding both players playing at the start gave none, and neither did
    // Lobby1.
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(notes[0], "Player down: Hall / Lobby2 (127.0.0.1) does not answer");
    // A history line is split by tabs and ends with the old state followed by the new one.
    EXPECT_TRUE(view.HistoryText().contains("\tHall\tLobby2\t127.0.0.1\tPlaying\tDisconnected"))
        << view.HistoryText().toStdString();

    // Started on its former port, since the saved client information still points there.
    ASSERT_TRUE(lobby2.start(lobby2.port()));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return cell(table, "Lobby2", CFleetModel::StateColumn) == "Playing"; }, 20000));
    // There is no wait here, so the message has to be out by the time the table shows the new
    // state.
    ASSERT_EQ(notes.size(), 2u);
    EXPECT_EQ(notes[1], "Player back: Hall / Lobby2 (127.0.0.1) answers again: Playing");
    view.StopWatch();
    EXPECT_FALSE(view.Watching());
}

// Several changes are gathered into one message with counts, where a single change names its
// player.
TEST_F(FleetView, ManyPlayersDownInOneRoundGiveOneMessage)
{
    std::vector<dspsim::DspSimulator*> doomed;
    for (const char* name : {"A", "B", "C", "D"}) {
        doomed.push_back(&player(name));
    }
    player("E");
    CFleetView view(root + "config.ini");
    std::vector<QString> notes;
    view.notify = [&](const QString& title, const QString& text) {
        notes.push_back(title + ": " + text);
    };
    view.StartWatch(root, "", std::chrono::milliseconds(150));
    ASSERT_TRUE(QTest::qWaitFor([&] { return view.Model().rowCount() == 5; }, 10000));
    for (auto* sim : doomed) {
        sim->stop();
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return !notes.empty(); }, 20000));
    QTest::qWait(400); // a few more rounds: nothing more to tell
    // The 400 ms pause covers two full intervals of 150 ms, enough for a repeated message to show
    // up.
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(notes[0], "Fleet watch: 4 players down, 0 back");
    EXPECT_EQ(cell(*view.Table(), "E", CFleetModel::StateColumn), "Playing");
    // The history still gets a line for each player. The line end in the pattern ties it to the
    // last field, the new state, so a change away from Disconnected would not count.
    EXPECT_EQ(view.HistoryText().count("\tDisconnected\n"), 4);
}

TEST_F(FleetView, TheIntervalIsKeptInConfigIni)
{
    CFleetView view(root + "config.ini");
    auto* interval = view.findChild<QSpinBox*>("watchInterval");
    ASSERT_NE(interval, nullptr);
    // The folder has no config.ini yet, so this is the default.
    EXPECT_EQ(interval->value(), 60);
    EXPECT_EQ(interval->minimum(), 5);
    // Changing the value is enough to write the file; the test calls no save.
    interval->setValue(25);
    std::string text;
    ASSERT_TRUE(tessel::ReadWholeFile(root + "config.ini", text));
    EXPECT_NE(text.find("[Watch]\r\nINTERVAL=25\r\n"), std::string::npos) << text;
    // A second view reads 25 back from the file, which shows that the value does not live only in
    // the first one.
    EXPECT_EQ(CFleetView(root + "config.ini").IntervalSeconds(), 25);
}

TEST_F(FleetView, TheWatchToggleOfTheClientPanelStartsAndStopsTheWatch)
{
    player("Lobby1");
    tessel::CConsoleConfig config(dir.path().toStdString());
    config.Load();
    halyard::CClientPanel panel(groups, config);
    auto* toggle = panel.findChild<QAbstractButton*>("watchToggle");
    ASSERT_NE(toggle, nullptr);
    EXPECT_EQ(toggle->text(), "Watch");
    toggle->click();
    // The pointer is checked after the click because everything below goes through it.
    ASSERT_NE(panel.FleetView(), nullptr);
    EXPECT_TRUE(panel.FleetView()->isVisible());
    EXPECT_TRUE(panel.FleetView()->Watching());
    // The limit of 10 s is shorter than the 60 s a view starts with by default, so the row has to
    // appear without a full interval passing first.
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel.FleetView()->Model().rowCount() == 1; }, 10000));
    toggle->click();
    // Switching off ends the watch but keeps the view, which is still asked here.
    EXPECT_FALSE(panel.FleetView()->Watching());
}

} // namespace
