// The status lines of the client panel against simulated players on
// loopback, one after the other and all at once.

#include "halyard/console/clientstatus.h"
#include "halyard/shell/clientinformation.h"
#include "tessel/ping/ping.h"
#include "tessel/protocol/link.h"
#include "testsupport/loopback.h"
#include "tools/dsp-sim/dspsimulator.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <memory>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

using halyard::CClientStatus;
using halyard::PlayerReport;
using halyard::StatusClient;

// Checks the formatting alone, with reports written by hand and no network; the StatusRequest
// tests below get the same lines from running players. The status decides the form: Disconnected
// and Key Error have fixed short lines, while others add disk space and version when those texts
// are usable.
TEST(StatusLine, TheThreeFormsAndHowTextsAreCut)
{
    // The first two characters of each text are a prefix. "042048" means four characters, 2048,
    // shown divided by 1024 as 2M. "0520480999" keeps five, 20480, giving 20M, and "0740961234"
    // keeps seven, 4096123, giving 4000M. A total of "xx4096" has no readable length, so the disk
    // part is dropped but the version stays. A version of "AB" is empty after its prefix, and then
    // disk and version are both left out.
    const struct
    {
        PlayerReport report;
        const char* line;
    } cases[] = {
        {{"playing", "XXV1.09", "042048", "044096"},
         "Name/IP:[Lobby1]  Status:[Playing]  Used Disk Space:[2M]/Total Disk Space:[4M]  FW "
         "Version:[V1.09]"},
        {{"Disconnected", "  Null", "  Null", "  Null"},
         "Name/IP:[Lobby1]  Status:[Disconnected]  FW Version:[Null]"},
        {{"Key Error", "", "", ""}, "Name/IP:[Lobby1]  Status:[Key Error]"},
        {{"Idle", "AB", "042048", "044096"}, "Name/IP:[Lobby1]  Status:[Idle]"},
        // The length prefix says how much of the text counts.
        {{"Idle", "xxV2", "0520480999", "xx4096"},
         "Name/IP:[Lobby1]  Status:[Idle]  FW Version:[V2]"},
        {{"Idle", "xxV2", "0520480999", "0740961234"},
         "Name/IP:[Lobby1]  Status:[Idle]  Used Disk Space:[20M]/Total Disk Space:[4000M]  FW "
         "Version:[V2]"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CClientStatus::Line("Lobby1", c.report), c.line);
    }
}

// Runs status requests against simulated players whose ports are stored in the group's information
// file, where CClientStatus looks them up by client name. The echo probe is replaced, so the
// address alone decides whether a host seems reachable.
class StatusRequest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        root = dir.path().toStdString() + "/";
        QDir(dir.path()).mkpath("programs/Hall");
        file = halyard::InformationFile(root, "Hall");
        tessel::DspSetWaitTime(1);
        // 127.0.0.9 never answers the echo request; everyone else does.
        tessel::SetPingProbe([](int, const std::string& host) {
            if (host == "127.0.0.9") {
                // The delay imitates waiting for an echo that never comes, so a silent host
                // finishes noticeably later than the others.
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
                return false;
            }
            return true;
        });
    }
    void TearDown() override
    {
        // The probe and the wait time outlive the fixture, so both are put back for the tests that
        // follow.
        tessel::SetPingProbe({});
        tessel::DspSetWaitTime(2);
    }

    // A running player for the client name, its port in information.ini.
    dspsim::DspSimulator& player(const std::string& name)
    {
        // Held by pointer so that the returned reference stays valid when later calls make the
        // vector grow.
        sims.push_back(std::make_unique<dspsim::DspSimulator>());
        EXPECT_TRUE(sims.back()->start());
        port(name, std::to_string(sims.back()->port()));
        return *sims.back();
    }
    void port(const std::string& name, const std::string& port)
    {
        halyard::ClientInformation info;
        info.socketPort = port;
        ASSERT_TRUE(halyard::SaveClientInformation(root, "Hall", name, info));
    }

    QTemporaryDir dir;
    std::string root;
    std::string file;
    std::vector<std::unique_ptr<dspsim::DspSimulator>> sims;
};

TEST_F(StatusRequest, FourLineFormsFromRealPlayersSequentialAndParallelAlike)
{
    auto& lobby = player("Lobby1");
    lobby.setStatusText("playing");
    lobby.setVersionText("XXV1.09");
    lobby.setDiskTexts("042048", "044096");
    auto& bare = player("Bare");
    // A version of two characters is all prefix and leaves nothing to show, so this client's line
    // ends after the status.
    bare.setVersionText("XX");
    auto& locked = player("Locked");
    locked.setSecurity(true, "other");
    port("Closed", std::to_string(vexotest::ClosedLoopbackPort()));
    player("Silent"); // answers connections, but not the echo request

    const std::vector<StatusClient> clients = {{"127.0.0.1", "Lobby1", "Lobby1"},
                                               {"127.0.0.9", "Silent", "Silent"},
                                               {"127.0.0.1", "Bare", "Bare"},
                                               {"127.0.0.1", "Closed", "Closed"},
                                               {"127.0.0.1", "127.0.0.1", "Locked"}};
    const CClientStatus status(file, "s3cret");
    const std::vector<std::string> expected = {
        "Name/IP:[Lobby1]  Status:[Playing]  Used Disk Space:[2M]/Total Disk Space:[4M]  FW "
        "Version:[V1.09]",
        "Name/IP:[Silent]  Status:[Disconnected]  FW Version:[Null]",
        "Name/IP:[Bare]  Status:[Playing]",
        "Name/IP:[Closed]  Status:[Disconnected]  FW Version:[Null]",
        "Name/IP:[127.0.0.1]  Status:[Key Error]",
    };
    EXPECT_EQ(status.Run(clients), expected);

    std::vector<std::size_t> order;
    const auto parallel =
        status.RunParallel(clients, 8, [&](std::size_t i, const std::string& line) {
            // Records the order in which clients finish. Each line is checked by its own index,
            // because completion need not follow the order of the list; the returned vector must.
            order.push_back(i);
            EXPECT_EQ(line, expected[i]);
        });
    EXPECT_EQ(parallel, expected);
    EXPECT_EQ(order.size(), clients.size());
    // The silent host's echo wait does not hold up the others.
    EXPECT_NE(order.back(), 0u);
}

TEST_F(StatusRequest, ThreeAttemptsEachReadTheirPort)
{
    port("Closed", std::to_string(vexotest::ClosedLoopbackPort()));
    const CClientStatus status(file, "");
    // The ping succeeds here, so Disconnected comes from the refused connection. The report holds
    // raw texts: "  Null" still has the two leading characters that Line() cuts off.
    const auto report = status.Probe("127.0.0.1", "Closed");
    EXPECT_EQ(report.status, "Disconnected");
    EXPECT_EQ(report.version, "  Null");
    // A client without a section has port 0: no connection either.
    EXPECT_EQ(status.Probe("127.0.0.1", "Nobody").status, "Disconnected");
}

TEST_F(StatusRequest, ParallelKeepsClientOrderWithManySilentInTheMiddle)
{
    std::vector<StatusClient> clients;
    for (int i = 0; i < 12; ++i) {
        const std::string name = "P" + std::to_string(i);
        auto& sim = player(name);
        // A different status for each client makes any mix-up of results visible in the
        // comparison.
        sim.setStatusText("Status" + std::to_string(i));
        // P4 to P7 have running players too, but their address fails the echo request, so they
        // must come out as Disconnected without the player being asked.
        const bool silent = i >= 4 && i < 8;
        clients.push_back({silent ? "127.0.0.9" : "127.0.0.1", name, name});
    }
    const CClientStatus status(file, "");
    const auto sequential = status.Run(clients);
    // The sequential run is the reference. Results collected in order of completion would differ
    // from it, as the four silent clients each take at least 100 ms.
    EXPECT_EQ(status.RunParallel(clients, 4), sequential);
    EXPECT_EQ(status.RunParallel(clients, 1), sequential);
    EXPECT_EQ(sequential[5], "Name/IP:[P5]  Status:[Disconnected]  FW Version:[Null]");
    // rfind with position 0 tests only for a prefix; the rest of the line depends on the
    // simulator's own disk and version texts.
    EXPECT_EQ(sequential[9].rfind("Name/IP:[P9]  Status:[Status9]", 0), 0u);
    EXPECT_TRUE(status.RunParallel({}, 4).empty());
}

} // namespace
