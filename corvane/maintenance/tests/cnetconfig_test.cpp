#include "corvane/maintenance/cnetconfig.h"
#include "corvane/maintenance/cnetconfigdlg.h"
#include "corvane/maintenance/exnetconfig.h"
#include "tessel/config/consolefolder.h"
#include "tessel/protocol/link.h"
#include "testsupport/dialogoperator.h"
#include "testsupport/scriptedprompts.h"
#include "tools/dsp-sim/dspsimulator.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using corvane::CNetConfig;
using corvane::NetConfigFields;
using corvane::ZoneChoice;
using dspsim::Store;

namespace {

// Holds one connected handle per test. CNetConfig objects are built on that handle, while
// connecting and disconnecting stay with the fixture.
class NetConfig : public ::testing::Test
{
protected:
    void SetUp() override
    {
        tessel::ConsoleFolder::SetHome(home.path().toStdString());
        ASSERT_TRUE(sim.start());
        tessel::DspSetWaitTime(1);
        handle = tessel::Connect("127.0.0.1", sim.port(), "");
        ASSERT_TRUE(tessel::IsConnected(handle));
        // Drops whatever connecting itself sent, so that exchanges() starts with the first request
        // of the test.
        sim.clearRequests();
    }
    // Disconnects while the simulator is still alive, since members are destroyed after TearDown,
    // then puts the shared settings back.
    void TearDown() override
    {
        tessel::Disconnect(handle);
        tessel::DspSetWaitTime(2);
        tessel::ConsoleFolder::SetHome({});
    }

    // "CODE KEY" (and "=VALUE" for a set) of every request since the last clear.
    std::vector<std::string> exchanges() const
    {
        std::vector<std::string> out;
        for (const dspsim::Request& r : sim.requests()) {
            std::string line = r.code + " " + (r.fields.empty() ? "" : r.fields[0]);
            // Code 38 sets a value and carries it as the second field; code 39 reads and is shown
            // by its key alone.
            if (r.code == "38" && r.fields.size() > 1) {
                line += "=" + r.fields[1];
            }
            out.push_back(line);
        }
        return out;
    }

    QTemporaryDir home;
    dspsim::DspSimulator sim;
    tessel::DSP* handle = nullptr;
    vexotest::ScriptedPrompts prompts;
};

// -330 minutes splits into a minus sign, 5 hours and 30 minutes. The minutes are held as a list
// index, not as a number, so 30 appears as entry 2.
TEST(NetConfigZone, ListsAndMinutesBothWays)
{
    const ZoneChoice india = CNetConfig::ZoneFromMinutes(-330);
    EXPECT_TRUE(india.negative);
    EXPECT_EQ(india.hours, 5);
    EXPECT_EQ(india.minutesEntry, 2); // the entry "30"
    const ZoneChoice utc = CNetConfig::ZoneFromMinutes(0);
    EXPECT_FALSE(utc.negative);
    EXPECT_EQ(utc.hours, 0);

    // Looked up by text so that the test does not depend on the order of the list. A missing text
    // would give -1.
    const int plusOneHour = static_cast<int>(CNetConfig::DaylightItems().indexOf("+1Hr"));
    const int minusOneHour = static_cast<int>(CNetConfig::DaylightItems().indexOf("-1Hr"));
    // 8 * 60 = 480, and the daylight hour adds 60.
    EXPECT_EQ(CNetConfig::ZoneMinutes({false, 8, 0}, plusOneHour), 540);
    // The daylight offset comes after the sign.
    EXPECT_EQ(CNetConfig::ZoneMinutes({true, 3, 2}, minusOneHour), -270);
    // Turns the first example back into -330: -(5 * 60 + 30) with no daylight offset.
    EXPECT_EQ(CNetConfig::ZoneMinutes({true, 5, 2}, CNetConfig::kDaylightZero), -330);
    EXPECT_EQ(CNetConfig::DaylightItems().size(), 9);
}

TEST_F(NetConfig, ReadsStopAtTheFirstFailure)
{
    // GATEWAY is the second key read, so one value is already in place when the reading stops.
    sim.eraseValue(Store::Network, "GATEWAY");
    CNetConfig config(handle, "Lobby1");
    NetConfigFields fields;
    EXPECT_EQ(config.ReadAll(fields), CNetConfig::ReadResult::StoppedEarly);
    // What was read before the failure stays in the fields; the caller gets a partly filled struct
    // along with StoppedEarly.
    EXPECT_EQ(fields.netmask, "255.0.0.0");
    EXPECT_TRUE(fields.gateway.empty());
    EXPECT_TRUE(fields.dns.empty());
    EXPECT_TRUE(fields.essid.empty());
    EXPECT_EQ(exchanges(), (std::vector<std::string>{"39 NETMASK", "39 GATEWAY"}));
    // ReadAll reports through its result alone and leaves telling the user to its caller.
    EXPECT_TRUE(prompts.Prompts().empty());
}

TEST_F(NetConfig, WepOffReadsNoKeysAndWlanSetWritesNone)
{
    sim.setValue(Store::Network, "ESSID", "  hall  ");
    sim.setValue(Store::Network, "MODE", "Ad-hoc");
    CNetConfig config(handle, "Lobby1");
    NetConfigFields fields;
    ASSERT_EQ(config.ReadAll(fields), CNetConfig::ReadResult::Complete);
    EXPECT_EQ(fields.essid, "hall"); // trimmed
    EXPECT_EQ(fields.modeIndex, 1);
    EXPECT_FALSE(fields.wep);
    // With WEP off neither DEFKEY nor a KEY request appears in the list.
    EXPECT_EQ(exchanges(), (std::vector<std::string>{
                               "39 NETMASK", "39 GATEWAY", "39 DNS", "39 WIPADDR", "39 WNETMASK",
                               "39 WGATEWAY", "39 ESSID", "39 MODE", "39 WDNS", "39 CHANNEL",
                               "39 WEP", "39 WLANON", "39 SECURITYENABLE", "39 SECURITYKEY"}));

    sim.clearRequests();
    fields.wlanOn = true;
    EXPECT_EQ(config.WlanSet(fields), CNetConfig::SetResult::Written);
    // Switching the WLAN on comes after the other settings, so the player has received them by
    // then. ESSID goes out in its trimmed form.
    EXPECT_EQ(exchanges(), (std::vector<std::string>{
                               "38 WIPADDR=127.0.0.2", "38 WNETMASK=255.0.0.0",
                               "38 WGATEWAY=127.0.0.1", "38 ESSID=hall", "38 CHANNEL=6",
                               "38 MODE=Ad-hoc", "38 WDNS=127.0.0.1", "38 WEP=n", "38 WLANON=y"}));
    EXPECT_TRUE(prompts.Saw("Setting successful!"));
}

TEST_F(NetConfig, WepOnReadsAndWritesTheKeysLast)
{
    sim.setValue(Store::Network, "WEP", "y");
    // Stored key numbers start at 1 and list indexes at 0, so "4" becomes index 3.
    sim.setValue(Store::Network, "DEFKEY", "4");
    CNetConfig config(handle, "Lobby1");
    NetConfigFields fields;
    ASSERT_EQ(config.ReadAll(fields), CNetConfig::ReadResult::Complete);
    EXPECT_EQ(fields.defKeyIndex, 3);
    sim.clearRequests();
    fields.keys[1] = "secret2";
    fields.defKeyIndex = -1; // none chosen: the third entry goes
    EXPECT_EQ(config.WlanSet(fields), CNetConfig::SetResult::Written);
    const auto sent = exchanges();
    // The nine writes of the WEP-off case, then DEFKEY and four keys: 9 + 1 + 4 = 14. Entry 10 is
    // therefore KEY1, and KEY2 is at 11.
    ASSERT_EQ(sent.size(), 14u);
    EXPECT_EQ(sent[7], "38 WEP=y");
    EXPECT_EQ(sent[8], "38 WLANON=n");
    EXPECT_EQ(sent[9], "38 DEFKEY=3");
    EXPECT_EQ(sent[11], "38 KEY2=secret2");
    EXPECT_EQ(sent[13], "38 KEY4=0000000000");

    // An empty key is named and nothing goes out.
    sim.clearRequests();
    // Index 2 is named Key3 in the message. Keys are checked before the first write, so an invalid
    // one leaves the player's settings as they were.
    fields.keys[2].clear();
    EXPECT_EQ(config.WlanSet(fields), CNetConfig::SetResult::Invalid);
    EXPECT_TRUE(prompts.Saw("The vaule of Key3 could not be empty!"));
    EXPECT_TRUE(exchanges().empty());
}

TEST_F(NetConfig, LanSetChecksInOrderThenWritesInOrder)
{
    NetConfigFields fields;
    fields.ipAddress = "127.0.0.9";
    fields.netmask = "255.0.0.0";
    fields.gateway = "127.0.0.1";
    // Three parts instead of four. The fields before it are valid, so DNS is the first and sole
    // complaint.
    fields.dns = "1.2.3";
    CNetConfig config(handle, "Lobby1");
    EXPECT_EQ(config.LanSet(fields), CNetConfig::SetResult::Invalid);
    EXPECT_EQ(prompts.Texts(), (std::vector<std::string>{"The value of DNS is wrong!"}));
    EXPECT_TRUE(exchanges().empty());

    fields.dns = "127.0.0.53";
    EXPECT_EQ(config.LanSet(fields), CNetConfig::SetResult::Written);
    EXPECT_EQ(exchanges(), (std::vector<std::string>{"38 IPADDR=127.0.0.9", "38 NETMASK=255.0.0.0",
                                                     "38 GATEWAY=127.0.0.1", "38 DNS=127.0.0.53"}));
    EXPECT_EQ(sim.value(Store::Network, "DNS"), "127.0.0.53");

    // A refused write stops the rest and says so.
    sim.clearRequests();
    // The refusal applies to each set request, so a count of one below shows that LanSet gave up
    // after IPADDR.
    sim.setCannedReply("38", "38;-1;");
    EXPECT_EQ(config.LanSet(fields), CNetConfig::SetResult::Failed);
    EXPECT_EQ(exchanges().size(), 1u);
    EXPECT_TRUE(prompts.Saw("Setting false!"));
}

TEST_F(NetConfig, TimeSyncWritesTheZoneAndTheClock)
{
    CNetConfig config(handle, "Lobby1");
    const int plusOneHour = static_cast<int>(CNetConfig::DaylightItems().indexOf("+1Hr"));
    // Cancelling the question leaves the stored zone at "0", which shows that nothing is written
    // before the answer.
    prompts.Plan(tessel::PromptAnswer::Cancel);
    EXPECT_FALSE(config.TimeSync({false, 8, 0}, plusOneHour));
    EXPECT_EQ(sim.value(Store::Network, "TIMEZONE"), "0");

    // Replaces the console's clock with a fixed time so the value sent to the player can be
    // checked. It is reset right after the call, because the replacement is not tied to the
    // fixture.
    tessel::SetClock([] { return std::time_t{1700000000}; });
    EXPECT_TRUE(config.TimeSync({false, 8, 0}, plusOneHour));
    tessel::SetClock({});
    EXPECT_EQ(sim.value(Store::Network, "TIMEZONE"), "540");
    // Two seconds of tolerance, since the player's clock may move on between being set and being
    // read.
    EXPECT_LE(std::abs(sim.clock() - 1700000000), 2);
    ASSERT_GE(prompts.Prompts().size(), 3u);
    // Entry 0 is the question that was cancelled; entry 1 is the one that was accepted. Its text
    // names the zone without the daylight hour, while the stored 540 includes it.
    const auto& question = prompts.Prompts()[1];
    EXPECT_EQ(question.caption, "Set Time");
    EXPECT_NE(question.text.find("\nTime ZoneGMT+ 8 Hrs 0 Mins\nThe server time is : "),
              std::string::npos)
        << question.text;
    EXPECT_NE(question.text.find("To synchronize the client time and server time?"),
              std::string::npos);
    EXPECT_TRUE(prompts.Saw("The client time has been successfully set!"));
}

TEST_F(NetConfig, RebootAnsweredNoKeepsTheMedia)
{
    CNetConfig config(handle, "Lobby1");
    // No declines clearing the media, not the reboot: the reboot count rises and Reboot still
    // returns true.
    prompts.Plan(tessel::PromptAnswer::No);
    EXPECT_TRUE(config.Reboot());
    EXPECT_EQ(sim.reboots(), 1);
    EXPECT_EQ(sim.mediaClears(), 0);
    prompts.Plan(tessel::PromptAnswer::Yes);
    EXPECT_TRUE(config.Reboot());
    EXPECT_EQ(sim.mediaClears(), 1);
    EXPECT_EQ(prompts.Prompts()[0].caption, "WARNING");
    EXPECT_TRUE(prompts.Saw("The Clinet is rebooting!"));
}

TEST_F(NetConfig, ExNetConfigRefusesAndOpens)
{
    // A null or three-part address is turned down with 0 and without a prompt.
    EXPECT_EQ(ExNetConfig(nullptr, 5001, "x"), 0);
    EXPECT_EQ(ExNetConfig("1.2.3", 5001, "x"), 0);
    EXPECT_TRUE(prompts.Prompts().empty());

    // A separate simulator, so that the key requirement does not affect the fixture's player used
    // further down.
    dspsim::DspSimulator locked;
    locked.setSecurity(true, "right");
    ASSERT_TRUE(locked.start());
    EXPECT_EQ(ExNetConfig("127.0.0.1", locked.port(), "Lobby1"), 0);
    EXPECT_TRUE(prompts.Saw("Security Key Mismatch!"));

    // Starting and stopping a simulator yields a port number on which nothing listens any more.
    dspsim::DspSimulator gone;
    ASSERT_TRUE(gone.start());
    const int closedPort = gone.port();
    gone.stop();
    EXPECT_EQ(ExNetConfig("127.0.0.1", closedPort, "Lobby1"), 0);
    EXPECT_TRUE(prompts.Saw("Can not connect to client Lobby1 !"));
    // Without a name the message falls back to the address.
    EXPECT_EQ(ExNetConfig("127.0.0.1", closedPort, nullptr), 0);
    EXPECT_TRUE(prompts.Saw("Can not connect to client 127.0.0.1 !"));

    sim.setValue(Store::Network, "TIMEZONE", "-330");
    vexotest::DialogOperator op;
    // Has to be registered before ExNetConfig is called, because the dialog is opened, operated
    // and closed inside that call.
    op.On("netConfigDlg", [](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Vexodesk - Lobby1");
        using vexotest::DialogOperator;
        EXPECT_EQ(DialogOperator::Find<QLineEdit>(dialog, "lanMask")->text(), "255.0.0.0");
        EXPECT_EQ(DialogOperator::Find<QLineEdit>(dialog, "lanIp")->text(), "");     // not read
        EXPECT_FALSE(DialogOperator::Find<QLineEdit>(dialog, "essid")->isEnabled()); // WLAN off
        EXPECT_EQ(DialogOperator::Find<QComboBox>(dialog, "zoneSign")->currentText(), "GMT-");
        EXPECT_EQ(DialogOperator::Find<QComboBox>(dialog, "zoneHours")->currentText(), "5 Hrs");
        EXPECT_EQ(DialogOperator::Find<QComboBox>(dialog, "zoneMinutes")->currentText(), "30");
        // The stored zone is one number with any daylight offset already added in, so the dialog
        // shows all of -330 as zone and leaves daylight at zero.
        EXPECT_EQ(DialogOperator::Find<QComboBox>(dialog, "daylight")->currentText(), "0Hr");
        DialogOperator::Click(dialog, "close");
    });
    const int before = sim.connectionsAccepted();
    EXPECT_EQ(ExNetConfig("127.0.0.1", sim.port(), "Lobby1"), 1);
    EXPECT_TRUE(op.Done());
    // Reading the settings and running the dialog share a single connection.
    EXPECT_EQ(sim.connectionsAccepted(), before + 1);
}

} // namespace
