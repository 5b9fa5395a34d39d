// halyardctl publish run as a program against simulated players on loopback
// that fetch the published program from the command's own file server.

#include "corvane/publish/tests/shopprogram.h"
#include "tessel/lists/tests/tempfolder.h"
#include "tessel/server/tests/httpclient.h"
#include "testsupport/childprocess.h"
#include "tools/dsp-sim/dspsimulator.h"
#include "tools/dsp-sim/httpfetcher.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace fs = std::filesystem;

namespace {

using Result = vexotest::ChildOutcome;

// Gives each test a console home folder with the Shop program, and three simulated players that
// store what they fetch in folders of their own. The command runs as a child process, so a test
// influences it only through arguments, files in the home folder and the players' replies.
class HalyardctlPublish : public ::testing::Test
{
protected:
    static constexpr int kPlayers = 3;

    void SetUp() override
    {
        // The port has to be chosen before the program is written, because both the published
        // address and the call to Write take it.
        webPort = servertest::FreePort();
        // The media library and the program of group Shop, as the console keeps them.
        const publishtest::ShopProgram shop("127.0.0.1:" + std::to_string(webPort));
        shop.Write(home, webPort);
        media = shop.media;
        program = shop.lists;
        std::string info;
        std::string group = "Shop";
        for (int i = 0; i < kPlayers; ++i) {
            auto sim = std::make_unique<dspsim::DspSimulator>();
            auto fetcher = std::make_unique<dspsim::HttpFetcher>(
                (players.path() / ("p" + std::to_string(i))).string());
            // Ownership moves to the simulator on the next line, so this plain pointer is valid
            // only while that simulator exists. A test that clears sims must not touch fetchers
            // afterwards.
            fetchers.push_back(fetcher.get());
            sim->setContentFetcher(std::move(fetcher));
            ASSERT_TRUE(sim->start());
            const std::string name = "c" + std::to_string(i);
            info += "[" + name + "]\r\nSOCKET_PORT=" + std::to_string(sim->port()) + "\r\n";
            group += " " + name + "=127.0.0.1";
            sims.push_back(std::move(sim));
        }
        // Also listed as part of the program, so the test of two local copies expects this file in
        // the export.
        program.push_back({"information.ini", info});
        home.write("programs/Shop/information.ini", info);
        // The second group has no clients and serves the warning check.
        home.write("Group.dsp", group + "\r\nEmpty\r\n");
    }

    Result run(std::vector<std::string> args,
               std::chrono::milliseconds timeout = std::chrono::seconds(60))
    {
        // The home option goes in front of the subcommand, so tests pass only what follows it and
        // cannot forget the temporary home.
        args.insert(args.begin(), {"--home", home.path().string()});
        return vexotest::RunChild(HALYARDCTL_PATH, std::move(args), timeout);
    }

    // Every named file arrived at player i byte for byte.
    void expectHolds(int player, const std::vector<std::string>& lists,
                     const std::vector<std::string>& mediaFiles)
    {
        const fs::path folder = players.path() / ("p" + std::to_string(player));
        for (const std::string& name : lists) {
            EXPECT_EQ(servertest::ReadFile((folder / "programs/Shop" / name).string()),
                      servertest::ReadFile(home.file("programs/Shop/" + name)))
                << player << " " << name;
        }
        for (const std::string& path : mediaFiles) {
            const std::string got = servertest::ReadFile((folder / path).string());
            // Size and content are checked separately, and the content inside EXPECT_TRUE, because
            // a failing EXPECT_EQ would print the raw media bytes.
            EXPECT_EQ(got.size(), servertest::ReadFile(home.file(path)).size()) << path;
            EXPECT_TRUE(got == servertest::ReadFile(home.file(path))) << player << " " << path;
        }
    }

    TempFolder home;
    TempFolder players;
    TempFolder out;
    std::uint16_t webPort = 0;
    std::vector<std::pair<std::string, std::string>> media;
    std::vector<std::pair<std::string, std::string>> program;
    std::vector<std::unique_ptr<dspsim::DspSimulator>> sims;
    std::vector<dspsim::HttpFetcher*> fetchers;
};

TEST_F(HalyardctlPublish, GroupOfThreePlayersGetsEveryFileByteIdentical)
{
    // Naming the empty group as well shows that it only causes a warning: the exit status is still
    // 0.
    const Result result = run({"publish", "Shop", "--group", "Shop", "Empty"});
    EXPECT_EQ(result.status, 0) << result.out << result.err;
    EXPECT_NE(result.out.find("Warning: Group Empty no clients."), std::string::npos);
    EXPECT_NE(result.out.find("Information: The Transfer Completed!\n"), std::string::npos)
        << result.out;
    EXPECT_NE(result.out.find("127.0.0.1 completed"), std::string::npos);
    for (int i = 0; i < kPlayers; ++i) {
        expectHolds(i, publishtest::ShopProgram::PublishedLists(),
                    {media[0].first, media[1].first, media[2].first});
        EXPECT_EQ(sims[i]->reboots(), 1);
        EXPECT_TRUE(sims[i]->waitForIdle(std::chrono::seconds(5)));
    }
    // The mode word kept the old content.
    bool keep = false;
    for (const auto& request : sims[0]->requests()) {
        if (request.code == "20") {
            keep = request.fields.size() == 2 &&
                   request.fields[0] == "127.0.0.1:" + std::to_string(webPort) + "/programs/Shop" &&
                   request.fields[1] == "KEEP";
        }
    }
    EXPECT_TRUE(keep);
}

TEST_F(HalyardctlPublish, InstantMessagesFetchOnlyTheMessageLists)
{
    // This setting alone turns the same command line into an instant message transfer.
    home.write("registry.ini", "[Vexo]\r\nMessageMode=1\r\n");
    const Result result = run({"publish", "Shop", "--group", "Shop"});
    EXPECT_EQ(result.status, 0) << result.out << result.err;
    EXPECT_NE(result.out.find("Instant Message Transfer Completed!"), std::string::npos);
    for (int i = 0; i < kPlayers; ++i) {
        // The player fetches in the background: wait until it holds the message.
        const fs::path folder = players.path() / ("p" + std::to_string(i));
        // Waits at most 200 times 20 ms, about 4 s, and then goes on; if the fetch is still
        // unfinished, the file checks below report it.
        for (int wait = 0; wait < 200 && fetchers[i]->progress().state != 0; ++wait) {
            usleep(20000);
        }
        expectHolds(i, {"im_orderlist", "list_im"}, {media[2].first});
        // Absent files prove the point here: neither the order list nor the first media file may
        // have been fetched, and the player is not restarted.
        EXPECT_FALSE(fs::exists(folder / "programs/Shop/orderlist"));
        EXPECT_FALSE(fs::exists(folder / media[0].first));
        EXPECT_EQ(sims[i]->reboots(), 0);
    }
}

TEST_F(HalyardctlPublish, InstantMessageToOneClient)
{
    home.write("registry.ini", "[Vexo]\r\nMessageMode=1\r\n");
    // All players share the address, so the port alone selects the third one.
    const Result result = run(
        {"publish", "Shop", "--client", "127.0.0.1", "--port", std::to_string(sims[2]->port())});
    EXPECT_EQ(result.status, 0) << result.out << result.err;
    EXPECT_EQ(result.out, "Transfer OK !!\n");
    for (int wait = 0; wait < 200 && fetchers[2]->progress().state != 0; ++wait) {
        usleep(20000);
    }
    expectHolds(2, {"im_orderlist", "list_im"}, {media[2].first});
    // No connection at the first player shows that the given port was used.
    EXPECT_EQ(sims[0]->connectionsAccepted(), 0);
}

TEST_F(HalyardctlPublish, UnreachablePlayersAreListedAndTheExitSaysSo)
{
    // Destroying the simulators closes their ports while information.ini still names them, so
    // every connection attempt fails.
    sims.clear(); // every port closed now
    const Result result = run({"publish", "Shop", "--group", "Shop"});
    // The closing text says completed even though nobody was reached; scripts have to rely on the
    // exit status, which is 4.
    EXPECT_EQ(result.status, 4);
    EXPECT_NE(result.out.find("Information: 127.0.0.1,127.0.0.1,127.0.0.1 connection failed.\n"
                              "The Transfer Completed!\n"),
              std::string::npos)
        << result.out;
}

TEST_F(HalyardctlPublish, OneClientWithItsPort)
{
    const Result result = run({"publish", "Shop", "--client", "127.0.0.1", "--port",
                               std::to_string(sims[1]->port()), "--force-clear"});
    EXPECT_EQ(result.status, 0) << result.out << result.err;
    EXPECT_NE(result.out.find("The Transfer Complete!"), std::string::npos) << result.out;
    // Only the start of the line is matched, so the test does not depend on which schedule count a
    // poll happens to catch.
    EXPECT_NE(result.out.find("127.0.0.1 schedule "), std::string::npos) << result.out;
    expectHolds(1, {"orderlist", "slist", "video080000", "list_time"},
                {media[0].first, media[1].first, media[2].first});
    EXPECT_EQ(sims[1]->reboots(), 1);
    EXPECT_EQ(sims[0]->connectionsAccepted(), 0);
    // The console remembers the client for the next dialog.
    EXPECT_NE(servertest::ReadFile(home.file("config.ini")).find("CLIENTIP=127.0.0.1"),
              std::string::npos);
}

TEST_F(HalyardctlPublish, LocalCopyAndUsage)
{
    const std::string destination = out.file("export");
    const Result copy = run({"publish", "Shop", "--local", destination});
    EXPECT_EQ(copy.status, 0) << copy.out << copy.err;
    EXPECT_NE(copy.out.find("File transfer complete!"), std::string::npos);
    // The export splits the program: media files go below media and the lists below list, without
    // the group's folder name.
    EXPECT_TRUE(servertest::ReadFile(destination + "/media/01261218101500.mpg") == media[0].second);
    EXPECT_EQ(servertest::ReadFile(destination + "/list/slist"),
              servertest::ReadFile(home.file("programs/Shop/slist")));

    // Three usage errors share status 64: no target, two targets at once, and a group that does
    // not exist.
    EXPECT_EQ(run({"publish", "Shop"}).status, 64);
    EXPECT_EQ(run({"publish", "Shop", "--client", "127.0.0.1", "--local", "x"}).status, 64);
    EXPECT_EQ(run({"publish", "Shop", "--group", "Nope"}).status, 64);
}

// A hostile player: a reply that once crashed the command, or a state that
// never moves on. The command survives, and ends within a short stall limit.
struct HostileReply
{
    // Becomes the last part of the test's name, so it has to be unique and made of letters, digits
    // or underscores.
    const char* name;
    const char* code;
    const char* reply;
};

// GoogleTest finds this overload by the argument's namespace and prints the name; without it the
// struct would appear as raw bytes.
void PrintTo(const HostileReply& reply, std::ostream* out)
{
    *out << reply.name;
}

// Adds the parameter to the publishing fixture, so every reply runs against its own fresh home
// folder and players.
class HalyardctlHostilePlayer : public HalyardctlPublish,
                                public ::testing::WithParamInterface<HostileReply>
{};

TEST_P(HalyardctlHostilePlayer, OneClientSurvivesAndAStallEndsWithExitFour)
{
    // Only the command with this code gets the fixed reply; the other commands are still answered
    // normally.
    sims[1]->setCannedReply(GetParam().code, std::string(GetParam().reply));
    const Result result = run({"publish", "Shop", "--client", "127.0.0.1", "--port",
                               std::to_string(sims[1]->port()), "--stall", "1"},
                              std::chrono::seconds(30));
    // Checked apart from the status, so a command that hangs for the full 30 s is told from one
    // that ends with the wrong code.
    EXPECT_FALSE(result.timedOut);
    EXPECT_EQ(result.status, 4) << result.out << result.err;
    EXPECT_NE(result.out.find("127.0.0.1 failed: no progress for 1 s\nTransfer stalled!\n"),
              std::string::npos)
        << result.out;
    // The search covers the whole output, so a hyphen in any other message would fail it as well.
    EXPECT_EQ(result.out.find('-'), std::string::npos) << result.out; // no negative percent
    // The restart comes after the schedule, so a stalled player must not have been restarted.
    EXPECT_EQ(sims[1]->reboots(), 0);
    EXPECT_TRUE(sims[1]->waitForIdle(std::chrono::seconds(5)));
}

// The first two replies carry counts that make no sensible fraction: a negative total, and a count
// at the 32-bit maximum, which times 100 no longer fits in 32 bits. The third is plausible but
// never changes. The last refuses the schedule, so the finished media state stays the same and
// ends in the same stall message.
INSTANTIATE_TEST_SUITE_P(
    Replies, HalyardctlHostilePlayer,
    ::testing::Values(HostileReply{"NegativeTotal", "21", "21;0;103 536870912/-1 0;"},
                      HostileReply{"PastItsTotal", "21", "21;0;103 2147483647/3 0;"},
                      HostileReply{"NeverMoves", "21", "21;0;073 1/4 0;"},
                      HostileReply{"RefusesTheSchedule", "22", "22;-1;"}),
    [](const ::testing::TestParamInfo<HostileReply>& info) { return info.param.name; });

TEST_F(HalyardctlPublish, AGroupWithStalledPlayersEndsWithTheirReason)
{
    // Players 1 and 2 stall while player 0 answers normally, which shows that a stall neither
    // holds back nor cancels a healthy player.
    sims[1]->setCannedReply("21", std::string("21;0;103 536870912/-1 0;"));
    sims[2]->setCannedReply("21", std::string("21;0;073 1/4 0;"));
    const Result result =
        run({"publish", "Shop", "--group", "Shop", "--stall", "1"}, std::chrono::seconds(30));
    EXPECT_FALSE(result.timedOut);
    // One completed player does not make the run a success; stalled members still lead to status
    // 4.
    EXPECT_EQ(result.status, 4) << result.out << result.err;
    EXPECT_NE(result.out.find("127.0.0.1 completed"), std::string::npos) << result.out;
    EXPECT_NE(result.out.find("127.0.0.1 failed: no progress for 1 s"), std::string::npos)
        << result.out;
    EXPECT_NE(result.out.find("Information: 127.0.0.1,127.0.0.1 made no progress.\n"
                              "The Transfer Completed!\n"),
              std::string::npos)
        << result.out;
    EXPECT_EQ(sims[0]->reboots(), 1);
    EXPECT_EQ(sims[2]->reboots(), 0);
}

TEST_F(HalyardctlPublish, StallLimitMustBeWholeSeconds)
{
    // Covers zero, a negative number, no number at all, and a number with a unit behind it.
    for (const char* limit : {"0", "-1", "x", "2s"}) {
        const Result result = run({"publish", "Shop", "--group", "Shop", "--stall", limit});
        EXPECT_EQ(result.status, 64) << limit;
        // An empty request list shows that the limit is rejected before this player is sent
        // anything.
        EXPECT_TRUE(sims[0]->requests().empty()) << limit;
    }
}

// Two copies into one folder at once: each file goes through a temporary
// name of its own, so both complete and every file arrives whole.
TEST_F(HalyardctlPublish, TwoLocalCopiesAtOnce)
{
    const std::string destination = out.file("export");
    Result results[2];
    {
        // Each copy writes its own element of results, and the thread is joined before either is
        // read, so no lock is needed.
        std::thread first([&] { results[0] = run({"publish", "Shop", "--local", destination}); });
        results[1] = run({"publish", "Shop", "--local", destination});
        first.join();
    }
    for (const Result& result : results) {
        EXPECT_EQ(result.status, 0) << result.out << result.err;
    }
    EXPECT_TRUE(servertest::ReadFile(destination + "/media/01261218101500.mpg") == media[0].second);
    // The comparison with the home folder runs over every list, as a file mixed from both copies
    // could hide in any of them.
    for (const auto& [name, bytes] : program) {
        EXPECT_EQ(servertest::ReadFile(destination + "/list/" + name),
                  servertest::ReadFile(home.file("programs/Shop/" + name)))
            << name;
    }
    // No name starting with a dot may remain in the list folder once both copies have ended.
    for (const auto& entry : fs::directory_iterator(destination + "/list")) {
        EXPECT_NE(entry.path().filename().string().front(), '.') << entry.path();
    }
}

} // namespace
