// halyardctl's player commands seen from outside: the program is run against
// a simulated player and judged by its exit status, its output and what the
// player received.

#include "testsupport/childprocess.h"
#include "tools/dsp-sim/dspsimulator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

// Runs halyardctl as a child process against a simulated player that lives inside the test
// process, so that both ends can be examined: what the program printed and returned, and what the
// player received and stored. The fixture gives each test a freshly started player and a folder of
// its own, and run puts the player's port before the arguments. The tests expect 0 for success, 2
// for a failed connection or bad address, 3 for a wrong key, 4 for a failed command and 64 for
// wrong usage.
extern char** environ;

namespace {

using namespace std::chrono_literals;

using Result = vexotest::ChildOutcome;

// A file that cannot be opened reads as an empty string, so a comparison with the expected bytes
// fails.
std::string readAll(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class HalyardctlPlayer : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(sim.start());
        // The process id and the test's name together keep the folder apart from those of other
        // tests and of other processes running at the same time.
        dir = std::filesystem::temp_directory_path() /
              ("vexo-ctl-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    // Runs halyardctl with --port of the simulator and the given arguments.
    Result run(std::vector<std::string> args, bool withPort = true)
    {
        // Tests pass false when they give the port themselves or need no player.
        if (withPort) {
            args.insert(args.begin(), {"--port", std::to_string(sim.port())});
        }
        return vexotest::RunChild(HALYARDCTL_PATH, std::move(args));
    }

    dspsim::DspSimulator sim;
    std::filesystem::path dir;
};

TEST_F(HalyardctlPlayer, Commands)
{
    // 8 characters, the line end of 2 and the byte FF make the 11 bytes that the log cases report.
    // FF is not valid UTF-8, so the log must be carried as plain bytes.
    sim.setPlayLog(std::string("day,clip\r\n\xFF", 11));
    const std::string logFile = (dir / "log.csv").string();
    struct Case
    {
        std::vector<std::string> args;
        int status;
        std::string out;
        // Each argument follows its length in two hex digits: LOGDURATION has 11 characters and is
        // sent behind 0B, 1700000000 has 10 and is sent behind 0A. The explicit string sizes keep
        // the null byte that closes a request. An empty text means that the case does not check
        // it.
        std::string request; // the command's own request, besides connect and goodbye
    };
    // The cases share one player and run in this order: LOGDURATION reads back as 14 only because
    // the case before it set it. The dates are year, month and day in two digits each, so 240229
    // is a real day, while 250229 is not, as 2025 is no leap year.
    const std::vector<Case> cases = {
        {{"127.0.0.1", "status"},
         0,
         "status: Playing\nversion: DSP-SIM 1.0\ndisk: 3800MB 1200MB\n",
         std::string("26;00;\0", 7)},
        // The command may also come before the host.
        {{"status", "127.0.0.1"},
         0,
         "status: Playing\nversion: DSP-SIM 1.0\ndisk: 3800MB 1200MB\n",
         std::string("26;00;\0", 7)},
        {{"127.0.0.1", "getnet", "GATEWAY"},
         0,
         "127.0.0.1\n",
         std::string("39;01;07GATEWAY;\0", 17)},
        {{"127.0.0.1", "setnet", "LOGDURATION", "14"},
         0,
         "",
         std::string("38;02;0BLOGDURATION;0214;\0", 26)},
        {{"127.0.0.1", "getnet", "LOGDURATION"}, 0, "14\n", {}},
        {{"127.0.0.1", "getnet", "NO_SUCH_KEY"}, 4, "", {}},
        {{"127.0.0.1", "getrs232", "BAUD_RATE"}, 0, "9600\n", {}},
        {{"127.0.0.1", "setrs232", "SLAVE_ID", "7"},
         0,
         "",
         std::string("50;02;08SLAVE_ID;017;\0", 22)},
        {{"127.0.0.1", "getrs232", "SLAVE_ID"}, 0, "7\n", {}},
        {{"127.0.0.1", "settime", "1700000000"}, 0, "", std::string("33;01;0A1700000000;\0", 20)},
        {{"127.0.0.1", "settime", "-5"}, 0, "", std::string("33;01;02-5;\0", 12)},
        {{"127.0.0.1", "settime", "soon"}, 64, "", {}},
        {{"127.0.0.1", "reboot"}, 0, "", std::string("08;00;\0", 7)},
        {{"127.0.0.1", "log", "261201", "261217", logFile},
         0,
         "11 bytes written to " + logFile + "\n",
         "09;0;"},
        {{"127.0.0.1", "getnet"}, 64, "", {}},
        {{"127.0.0.1", "log", "2612", "261217", logFile}, 64, "", {}},
        {{"127.0.0.1", "log", "261201", "26-12-17", logFile}, 64, "", {}},
        // Dates that do not exist are usage errors too.
        {{"127.0.0.1", "log", "261301", "261317", logFile}, 64, "", {}},
        {{"127.0.0.1", "log", "261200", "261217", logFile}, 64, "", {}},
        {{"127.0.0.1", "log", "261201", "260230", logFile}, 64, "", {}},
        {{"127.0.0.1", "log", "250229", "261217", logFile}, 64, "", {}},
        {{"127.0.0.1", "log", "240229", "261231", logFile},
         0,
         "11 bytes written to " + logFile + "\n",
         {}},
    };
    for (const Case& c : cases) {
        const std::string name = c.args[1] + (c.args.size() > 2 ? " " + c.args[2] : "");
        // The checks below count from the end of the list, so requests of earlier cases must be
        // gone.
        sim.clearRequests();
        const Result result = run(c.args);
        EXPECT_EQ(result.status, c.status) << name << ": " << result.err;
        EXPECT_EQ(result.out, c.out) << name;
        // Ties the error text to the status in both directions: a success prints none, and a
        // failure must print some.
        EXPECT_EQ(result.err.empty(), c.status == 0) << name << ": " << result.err;
        // halyardctl has exited by now, but the player may still be reading its last bytes.
        // Without this wait the goodbye could be absent from the list.
        ASSERT_TRUE(sim.waitForIdle(5s)) << name;
        const auto requests = sim.requests();
        // Wrong usage has to be found before halyardctl connects, so the player must have received
        // nothing at all.
        if (c.status == 64) {
            EXPECT_TRUE(requests.empty()) << name;
            continue;
        }
        // The size is asserted first because back() needs an entry, and size() - 2 would wrap
        // round with fewer than two.
        ASSERT_GE(requests.size(), 2u) << name;
        EXPECT_EQ(requests.back().bytes, std::string("02;00;\0", 7)) << name << ": disconnects";
        if (!c.request.empty()) {
            // The goodbye is the last request, so the command's own one stands just before it.
            EXPECT_EQ(requests[requests.size() - 2].bytes, c.request) << name;
        }
    }
    EXPECT_EQ(sim.value(dspsim::Store::Network, "LOGDURATION"), "14");
    EXPECT_EQ(sim.reboots(), 1);
    EXPECT_EQ(readAll(logFile), std::string("day,clip\r\n\xFF", 11));
}

// A player's texts cannot drive the terminal: control characters are shown
// as escapes.
TEST_F(HalyardctlPlayer, PlayerTextsArePrintedWithControlCharactersEscaped)
{
    sim.setStatusText("Play\x1b[2Jing");
    // The literal is cut in two because a hex escape takes in every hex digit after it: "\x071"
    // would be the single character 71, a "q".
    sim.setVersionText("v\x07"
                       "1");
    sim.setValue(dspsim::Store::Network, "ESSID", "a\x1b[31mz\x07");
    const Result status = run({"127.0.0.1", "status"});
    EXPECT_EQ(status.status, 0) << status.err;
    // Each doubled backslash is one in the output, so the escape byte arrives as the four plain
    // characters \x1b.
    EXPECT_EQ(status.out, "status: Play\\x1b[2Jing\nversion: v\\x071\ndisk: 3800MB 1200MB\n");
    const Result essid = run({"127.0.0.1", "getnet", "ESSID"});
    EXPECT_EQ(essid.status, 0) << essid.err;
    EXPECT_EQ(essid.out, "a\\x1b[31mz\\x07\n");
}

TEST_F(HalyardctlPlayer, ClockIsShownInSecondsAndUtc)
{
    sim.setClock(1700000000);
    const Result result = run({"127.0.0.1", "time"});
    ASSERT_EQ(result.status, 0) << result.err;
    // The player's clock runs on while the command travels.
    EXPECT_TRUE(result.out.rfind("1700000000 2023-11-14 22:13:20 UTC\n", 0) == 0 ||
                result.out.rfind("1700000001 2023-11-14 22:13:21 UTC\n", 0) == 0)
        << result.out;

    const Result now = run({"127.0.0.1", "settime"});
    ASSERT_EQ(now.status, 0) << now.err;
    // The clock was set to a day in 2023 above, so a settime that did nothing would be far outside
    // these 5 seconds.
    EXPECT_NEAR(static_cast<double>(sim.clock()), static_cast<double>(std::time(nullptr)), 5);
}

TEST_F(HalyardctlPlayer, LogDownloadFailureIsOneLine)
{
    sim.setWrongChecksum(true);
    const std::string logFile = (dir / "log.csv").string();
    const Result result = run({"127.0.0.1", "log", "261201", "261217", logFile});
    EXPECT_EQ(result.status, 4);
    EXPECT_EQ(result.err, "halyardctl: the play log could not be downloaded into " + logFile +
                              ": CheckSum Error,Please try again!!\n");
    // A log that failed its checksum must not stay behind as a file that looks complete.
    EXPECT_FALSE(std::filesystem::exists(logFile));
}

TEST_F(HalyardctlPlayer, ConnectionFailures)
{
    sim.setSecurity(true, "right");
    Result result = run({"--key", "wrong", "127.0.0.1", "status"});
    EXPECT_EQ(result.status, 3);
    EXPECT_NE(result.err.find("security key"), std::string::npos) << result.err;
    // Counting the newlines checks that the failure is told in exactly one line, whatever its
    // words.
    EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;

    result = run({"--key", "right", "127.0.0.1", "status"});
    EXPECT_EQ(result.status, 0) << result.err;

    // The key may come from the environment; the command line wins.
    ::setenv("HALYARDCTL_KEY", "right", 1);
    // The player still demands its key and no --key is given, so success shows that the child took
    // it from the environment.
    result = run({"127.0.0.1", "status"});
    EXPECT_EQ(result.status, 0) << result.err;
    result = run({"--key", "wrong", "127.0.0.1", "status"});
    EXPECT_EQ(result.status, 3) << result.err;
    ::unsetenv("HALYARDCTL_KEY");

    // Players are named by address only.
    result = run({"player.example", "status"});
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.err, "halyardctl: not a dotted IPv4 address: player.example\n");

    sim.setGreeting(dspsim::Greeting::Wrong);
    result = run({"127.0.0.1", "status"});
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;

    sim.setGreeting(dspsim::Greeting::Normal);
    // All these cases share one player, so the greeting and the key are put back to normal. The
    // connection then succeeds, and only the reply to 03, with its status -1, makes the command
    // fail: 4 instead of 2 or 3.
    sim.setSecurity(false, "");
    sim.setCannedReply("03", "03;-1;");
    result = run({"127.0.0.1", "status"});
    EXPECT_EQ(result.status, 4);
    EXPECT_EQ(result.out, "");

    // The port is noted before the stop and passed by hand, so that halyardctl is sent to the port
    // where the player used to listen.
    const std::uint16_t port = sim.port();
    sim.stop();
    result = run({"--port", std::to_string(port), "127.0.0.1", "status"}, false);
    EXPECT_EQ(result.status, 2);
}

TEST_F(HalyardctlPlayer, HelpListsThePlayerCommands)
{
    const Result result = run({"--help"}, false);
    EXPECT_EQ(result.status, 0);
    for (const char* synopsis :
         {"status", "getnet NAME", "setnet NAME VALUE", "getrs232 NAME", "setrs232 NAME VALUE",
          "time", "settime [SECONDS]", "reboot", "log FROM TO FILE"}) {
        // The spaces in front and the newline behind keep a short synopsis from matching inside a
        // longer one: "time" is not found in "settime [SECONDS]".
        EXPECT_NE(result.out.find(std::string("  ") + synopsis + "\n"), std::string::npos)
            << synopsis;
    }
}

} // namespace
