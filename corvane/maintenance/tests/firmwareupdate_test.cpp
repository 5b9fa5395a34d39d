/*
 * Runs firmware updates against simulated players on this machine and checks the commands they
 * receive, the status texts and the prompts. The fixture builds a temporary tree and sets the home
 * folder, wait time and ping probe, which lie outside the fixture, so it must put them back after
 * each test. Adding a player starts a simulator and files its port in information.ini, which is
 * how a group run tells apart players that share one address. Two tests run a group and one runs
 * single clients straight through FirmwareUpdateRun; the last works the dialog's widgets and waits
 * for its run to end.
 */
#include "corvane/maintenance/cupdatefwdlg.h"
#include "corvane/maintenance/firmwareupdaterun.h"

#include "tessel/config/atomicfile.h"
#include "tessel/config/consolefolder.h"
#include "tessel/config/profilefile.h"
#include "tessel/ping/ping.h"
#include "tessel/protocol/link.h"
#include "testsupport/scriptedprompts.h"
#include "tools/dsp-sim/dspsimulator.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>

namespace {

using namespace corvane;
namespace fs = std::filesystem;

// The firmware commands (code 41) a player received, fields joined by " ".
std::vector<std::string> firmwareCommands(const dspsim::DspSimulator& sim)
{
    std::vector<std::string> out;
    for (const dspsim::Request& request : sim.requests()) {
        if (request.code == "41") {
            std::string text;
            for (const std::string& field : request.fields) {
                // The separator goes in only once text holds something, so a lone FORMAT gets no
                // leading space, while a download reads "DOWNLOAD", location and "KEEP" with
                // single spaces between.
                text += (text.empty() ? "" : " ") + field;
            }
            out.push_back(text);
        }
    }
    return out;
}

class FirmwareTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "vexo-fw-XXXXXX").string();
        // mkdtemp replaces the X's in place, so it needs the writable buffer, and pattern holds
        // the real folder name from here on.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root = pattern + "/";
        fs::create_directories(root + "programs/shops");
        tessel::ConsoleFolder::SetHome(root + "home");
        tessel::DspSetWaitTime(1);
        // The probe looks into silent at each call, so a test can silence an address after SetUp
        // or between two runs. It captures this, so TearDown has to remove it before the fixture
        // goes away.
        tessel::SetPingProbe(
            [this](int, const std::string& host) { return silent.count(host) == 0; });
        options.location = "127.0.0.1:8000/programs/shops/fw.tar";
    }
    void TearDown() override
    {
        tessel::SetPingProbe({});
        tessel::DspSetWaitTime(2);
        tessel::ConsoleFolder::SetHome({});
        // With an error_code, remove_all reports a failed removal there instead of throwing out of
        // TearDown.
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }

    // A player on 127.0.0.1 named name, its port in the information file.
    dspsim::DspSimulator& addPlayer(const std::string& name)
    {
        // Holding the simulators by pointer keeps the returned references valid when a later
        // addPlayer makes the vector grow.
        players.push_back(std::make_unique<dspsim::DspSimulator>());
        EXPECT_TRUE(players.back()->start());
        // players, addresses and names run in step: index i is the same player in each, so a test
        // may change addresses[1] to move the second one.
        addresses.push_back("127.0.0.1");
        names.push_back(name);
        tessel::ProfileFile::Write(information(), name, "SOCKET_PORT",
                                   std::to_string(players.back()->port()));
        return *players.back();
    }
    std::string information() const { return root + "programs/shops/information.ini"; }

    std::string root;
    std::vector<std::unique_ptr<dspsim::DspSimulator>> players;
    std::vector<std::string> addresses;
    std::vector<std::string> names;
    std::set<std::string> silent;
    FirmwareUpdateRun::Options options;
    vexotest::ScriptedPrompts prompts;
};

// One group run meets several outcomes: two updates, a missing ping answer, a foreign key and a
// refused FORMAT. "three" comes after the silent client and must still be updated, so one failure
// may not end the run.
TEST_F(FirmwareTest, GroupWithASilentSecondClientAndAKeyMismatch)
{
    dspsim::DspSimulator& first = addPlayer("one");
    dspsim::DspSimulator& second = addPlayer("two");
    dspsim::DspSimulator& third = addPlayer("three");
    addPlayer("locked").setSecurity(true, "other");
    // The canned -1 answers code 41, the code FORMAT is sent under, so this player fails at the
    // format step. It is listed there alone, not under the update errors, and is not rebooted.
    addPlayer("noformat").setCannedReply("41", std::string("41;-1;"));
    addresses[1] = "127.0.0.2"; // gets no ping answer
    silent.insert(addresses[1]);

    FirmwareUpdateRun run;
    std::vector<std::string> statuses;
    run.onStatus = [&](const std::string& text) { statuses.push_back(text); };
    const FirmwareUpdateRun::GroupReport report =
        run.RunGroup(addresses, names, information(), options);

    // Comparing whole vectors checks the order and rules out extra commands: FORMAT has to come
    // before DOWNLOAD. Both FORMAT and KEEP come from the options as they stand by default.
    const std::vector<std::string> updated = {"FORMAT",
                                              "DOWNLOAD 127.0.0.1:8000/programs/shops/fw.tar KEEP"};
    EXPECT_EQ(firmwareCommands(first), updated);
    EXPECT_EQ(firmwareCommands(third), updated);
    EXPECT_TRUE(firmwareCommands(second).empty());
    EXPECT_EQ(first.reboots(), 1);
    EXPECT_EQ(third.reboots(), 1);
    EXPECT_EQ(players[4]->reboots(), 0);
    // "one" stands first in the group, yet the first status is about "two": nothing was reported
    // for "one" before the connection failure.
    EXPECT_EQ(statuses[0], "two cannot connect!!");
    ASSERT_EQ(prompts.Prompts().size(), 2u);
    EXPECT_EQ(prompts.Prompts()[0].caption, "Update Firmware");
    // The four headings appear whatever happened; a list without names reads "No Client", and each
    // name is followed by a space.
    EXPECT_EQ(prompts.Prompts()[0].text, "Update completed!!\n"
                                         "Connect Error:\ntwo \n"
                                         "Format Error:\nnoformat \n"
                                         "Update Firmware Error:\nNo Client\n"
                                         "Security Key error:\nlocked \n");
    EXPECT_EQ(prompts.Prompts()[1].caption, "Completed");
    EXPECT_EQ(prompts.Prompts()[1].text, "You must wait to 2 minute update of QX2/QX1 firmware!");
    EXPECT_EQ(report.updateErrors.size(), 0u);
    for (const auto& sim : players) {
        EXPECT_TRUE(sim->waitForIdle(std::chrono::seconds(2)));
    }
}

// Turning format off drops the FORMAT command altogether, and turning keepPanel off changes the
// last word of DOWNLOAD to NOKEEP.
TEST_F(FirmwareTest, AllUpdatedListsNoClientEverywhere)
{
    addPlayer("one");
    addPlayer("two");
    options.format = false;
    options.keepPanel = false;
    FirmwareUpdateRun run;
    run.RunGroup(addresses, names, information(), options);
    EXPECT_EQ(firmwareCommands(*players[0]),
              std::vector<std::string>{"DOWNLOAD 127.0.0.1:8000/programs/shops/fw.tar NOKEEP"});
    EXPECT_EQ(prompts.Prompts()[0].text, "Update completed!!\nConnect Error:\nNo Client\n"
                                         "Format Error:\nNo Client\nUpdate Firmware Error:\n"
                                         "No Client\nSecurity Key error:\nNo Client\n");
}

TEST_F(FirmwareTest, SingleClientStatuses)
{
    dspsim::DspSimulator& sim = addPlayer("one");
    const std::string port = std::to_string(sim.port());
    const struct
    {
        const char* what;
        std::function<void()> arrange;
        std::string portText;
        std::string lastStatus;
        // What RunSingle must return. It is false only in the two rows with a port out of range; a
        // failed connection, key or format still returns true.
        bool portKept;
    } cases[] = {
        {"updated", [] {}, port, "Transfer Complete!!", true},
        {"silent", [this] { silent.insert("127.0.0.1"); }, port, "127.0.0.1 cannot connect", true},
        {"port 1999", [] {}, "1999", "127.0.0.1 cannot connect", false},
        {"port 65536", [] {}, "65536", "127.0.0.1 cannot connect", false},
        {"key", [&] { sim.setSecurity(true, "other"); }, port, "127.0.0.1 Security Key Mismatch",
         true},
        {"format fails", [&] { sim.setCannedReply("41", std::string("41;-1;")); }, port,
         "FORMAT Error -- Action terminated", true},
    };
    for (const auto& c : cases) {
        // The rows share one simulator, so each starts from a clean state. Without this, the key
        // set in the "key" row would still be in force in "format fails" and end it with a
        // mismatch.
        silent.clear();
        sim.setSecurity(false, "");
        sim.setCannedReply("41", std::nullopt);
        c.arrange();
        FirmwareUpdateRun run;
        std::string last;
        run.onStatus = [&](const std::string& text) { last = text; };
        EXPECT_EQ(run.RunSingle("127.0.0.1", c.portText, options), c.portKept) << c.what;
        EXPECT_EQ(last, c.lastStatus) << c.what;
    }
    EXPECT_TRUE(prompts.Saw("The Socket Port input value is out of range!"));
    // Counted over the whole table: of six rows only "updated" gets as far as a reboot.
    EXPECT_EQ(sim.reboots(), 1);
}

TEST_F(FirmwareTest, DialogWarnsCopiesAndRunsOnce)
{
    dspsim::DspSimulator& sim = addPlayer("one");
    tessel::WriteFileAtomic(root + "fw.tar", "firmware");
    CUpdateFWDlg dialog({{"127.0.0.1"}, {"one"}, root, "shops", 8000, information(), "10.0.0.9"});
    dialog.Initialize();
    EXPECT_EQ(prompts.Prompts().at(0).caption, "WARNING");
    // The field starts at 5001 although addPlayer wrote the simulator's port to the information
    // file, so the test has to type the real port in before starting.
    EXPECT_EQ(dialog.findChild<QLineEdit*>("socketPort")->text(), "5001");
    EXPECT_EQ(dialog.findChild<QLineEdit*>("address")->text(), "127.0.0.1");
    EXPECT_TRUE(dialog.findChild<QRadioButton*>("singleClient")->isChecked());

    dialog.findChild<QPushButton*>("start")->click();
    EXPECT_TRUE(prompts.Saw("Please select the firmware file!!"));

    // Choosing a file copies it into the group's program folder. The location sent to players is
    // then built from the server address and port given to the constructor, plus the path below
    // root.
    ASSERT_TRUE(dialog.UseFirmwareFile(QString::fromStdString(root + "fw.tar")));
    EXPECT_EQ(dialog.findChild<QLineEdit*>("firmwarePath")->text().toStdString(),
              root + "programs/shops/fw.tar");
    EXPECT_TRUE(fs::exists(root + "programs/shops/fw.tar"));
    EXPECT_EQ(dialog.FirmwareLocation(), "10.0.0.9:8000/programs/shops/fw.tar");

    dialog.findChild<QLineEdit*>("socketPort")->setText(QString::number(sim.port()));
    dialog.findChild<QPushButton*>("start")->click();
    // The click returns while the run is still going. Had the second click started another run,
    // the player would show four commands instead of the two checked below.
    EXPECT_TRUE(dialog.Running());
    dialog.findChild<QPushButton*>("start")->click(); // ignored while one runs
    // qWait keeps the event loop turning, so the dialog can go on working while the test waits.
    // The loop gives up after 200 waits of 10 ms, about two seconds, and the check after it then
    // fails.
    for (int i = 0; i < 200 && dialog.Running(); ++i) {
        QTest::qWait(10);
    }
    EXPECT_FALSE(dialog.Running());
    EXPECT_EQ(firmwareCommands(sim).size(), 2u);
    EXPECT_EQ(dialog.findChild<QLabel*>("status")->text(), "Transfer Complete!!");

    dialog.findChild<QLineEdit*>("socketPort")->setText("1999");
    dialog.findChild<QPushButton*>("start")->click();
    for (int i = 0; i < 200 && dialog.Running(); ++i) {
        QTest::qWait(10);
    }
    // A port out of range does not stay in the field: 1999 is replaced by 5001, matching the false
    // that RunSingle returns for it.
    EXPECT_EQ(dialog.findChild<QLineEdit*>("socketPort")->text(), "5001");
}

} // namespace
