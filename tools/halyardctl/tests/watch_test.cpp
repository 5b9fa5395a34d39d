// halyardctl watch and prometheus-rules, run as programs against dsp-sim
// players, with a real Prometheus scraping the watch.

#include "corvane/groups/cdspgroup.h"
#include "halyard/shell/clientinformation.h"
#include "tessel/config/atomicfile.h"
#include "testsupport/childprocess.h"
#include "testsupport/loopback.h"
#include "testsupport/scriptedprompts.h"
#include "testsupport/simprocess.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <sstream>
#include <thread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;

// Each test builds a small workspace in a temporary directory with client(), starts players with
// players() and then runs the real program on it, so the groups and ports reach the watch through
// files alone. The directory is a member, so it outlives the processes that a test body holds as
// locals.
class WatchCommand : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The same directory is kept in two forms: home goes to --home as it is, while root ends
        // in a slash so that file names can simply be appended.
        home = dir.path().toStdString();
        root = home + "/";
        groups.SetFileName(root + "Group.dsp");
        groups.LoadFromFile();
        // The tests cannot wait the five seconds between rounds.
        ::setenv("HALYARDCTL_WATCH_TEST_INTERVAL_MS", "300", 1);
    }
    void TearDown() override { ::unsetenv("HALYARDCTL_WATCH_TEST_INTERVAL_MS"); }

    // Writes one client into the workspace. The clients share one address and differ only in the
    // port saved with their information. A failed ASSERT leaves this helper but not the calling
    // test, which then goes on with an incomplete workspace.
    void client(const std::string& group, const std::string& name, int port)
    {
        // The group and its programs directory are made for its first client only; a second client
        // of "Hall" finds the group and skips this.
        if (groups.FindDspGroup(group) < 0) {
            ASSERT_TRUE(groups.AddDspGroup(group));
            std::filesystem::create_directories(root + "programs/" + group);
        }
        const std::string ip = "127.0.0.1";
        ASSERT_TRUE(groups.AddDspClientToGroup(group, name, ip));
        // Kept so that a test can build the exact address label or history field it expects.
        addresses[name] = ip;
        halyard::ClientInformation info;
        info.socketPort = std::to_string(port);
        ASSERT_TRUE(halyard::SaveClientInformation(root, group, name, info));
    }
    // Starts simulated players that report fixed values, which the tests compare with the watch's
    // output. The second disk figure is the total in units of 1024 bytes: 4096 comes back as
    // 4194304 bytes.
    std::unique_ptr<vexotest::SimProcess> players(int count, const std::string& address)
    {
        return std::make_unique<vexotest::SimProcess>(
            DSPSIM_PATH,
            std::vector<std::string>{"--players", std::to_string(count), "--address", address,
                                     "--status", "playing", "--version", "V1.09", "--disk", "2048",
                                     "4096"},
            static_cast<std::size_t>(count));
    }
    vexotest::ChildOutcome run(std::vector<std::string> args)
    {
        // The global option and the command name go in front, so {"--interval", "4"} runs as
        // --home DIR watch --interval 4. The call returns the finished program's status and
        // output, so args must either be refused or limit the rounds.
        args.insert(args.begin(), {"--home", home, "watch"});
        return vexotest::RunChild(HALYARDCTL, std::move(args));
    }

    QTemporaryDir dir;
    std::string home;
    std::string root;
    vexotest::ScriptedPrompts prompts; // the clients share 127.0.0.1
    CDspGroup groups;
    std::map<std::string, std::string> addresses;
};

TEST_F(WatchCommand, BadInputIsRefusedWithItsReason)
{
    // The numbers lie just outside what is accepted or cannot be parsed: 4 is one below the
    // shortest interval, 70000 is above 65535, and a host name is refused because no lookup is
    // made. An option without its value and an unknown option both end in the usage text.
    const struct
    {
        std::vector<std::string> args;
        int status;
        const char* reason;
    } cases[] = {
        {{"--interval", "4"}, 64, "at least 5"},
        {{"--interval", "ten"}, 64, "--interval"},
        {{"--rounds", "0"}, 64, "--rounds"},
        {{"--listen", "300.1.1.1:9100"}, 64, "--listen"},
        {{"--listen", "localhost:9100"}, 64, "--listen"},
        {{"--listen", "127.0.0.1:70000"}, 64, "--listen"},
        {{"--listen"}, 64, "usage"},
        {{"--verbose"}, 64, "usage"},
    };
    for (const auto& c : cases) {
        const auto outcome = run(c.args);
        EXPECT_EQ(outcome.status, c.status) << c.args[0];
        EXPECT_NE(outcome.err.find(c.reason), std::string::npos) << outcome.err;
    }

    // A port in use: its reason, and no round ran.
    const int taken = ::socket(AF_INET, SOCK_STREAM, 0);
    // The port stays 0, so the kernel picks a free one and getsockname reads it back. The socket
    // must be listening, because the program's own trial bind sets SO_REUSEADDR and still has to
    // fail.
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    ASSERT_EQ(::bind(taken, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    ASSERT_EQ(::listen(taken, 1), 0);
    ::getsockname(taken, reinterpret_cast<sockaddr*>(&addr), &len);
    const std::string port = std::to_string(ntohs(addr.sin_port));
    const auto inUse = run({"--listen", "127.0.0.1:" + port, "--rounds", "1", "--json"});
    ::close(taken);
    EXPECT_EQ(inUse.status, 4);
    EXPECT_NE(inUse.err.find("127.0.0.1:" + port + ": Address already in use"), std::string::npos)
        << inUse.err;
    // With --json each round prints a line, so empty output shows that the address was tried
    // before the first round.
    EXPECT_EQ(inUse.out, "");
}

TEST_F(WatchCommand, JsonTextfileAndHistoryOfTwoRounds)
{
    const auto sims = players(2, "127.0.0.1");
    ASSERT_EQ(sims->ports().size(), 2u);
    client("Hall", "Lobby1", sims->ports()[0]);
    // Nothing listens on this port, so the client misses both rounds, which is what it takes to be
    // called down.
    client("Hall", "Gone", vexotest::ClosedLoopbackPort());
    client("Foyer", "Door", sims->ports()[1]);
    const std::string textfile = root + "watch.prom";
    const std::string history = root + "h.log";
    // The interval of 5 passes the check of the command line, and the variable from SetUp then
    // shortens the actual wait to 300 ms.
    const auto outcome = run({"--rounds", "2", "--json", "--textfile", textfile, "--history",
                              history, "--interval", "5"});
    ASSERT_EQ(outcome.status, 0) << outcome.err;

    // Standard output holds one JSON object per line, so each line is parsed by itself.
    std::istringstream lines(outcome.out);
    std::vector<QJsonObject> rounds;
    for (std::string line; std::getline(lines, line);) {
        rounds.push_back(QJsonDocument::fromJson(QByteArray::fromStdString(line)).object());
    }
    ASSERT_EQ(rounds.size(), 2u);
    EXPECT_EQ(rounds[1]["round"].toInt(), 2);
    // Indexed by client name, so the checks do not depend on the order in which the watch lists
    // the players.
    std::map<std::string, QJsonObject> second;
    for (const QJsonValue& value : rounds[1]["players"].toArray()) {
        const QJsonObject player = value.toObject();
        second[player["client"].toString().toStdString()] = player;
    }
    ASSERT_EQ(second.size(), 3u);
    EXPECT_EQ(second["Lobby1"]["state"].toString(), "Playing");
    EXPECT_EQ(second["Lobby1"]["group"].toString(), "Hall");
    EXPECT_EQ(second["Door"]["disk_total_bytes"].toInteger(), 4096 * 1024);
    EXPECT_EQ(second["Door"]["firmware"].toString(), "V1.09");
    EXPECT_EQ(second["Gone"]["state"].toString(), "Disconnected");
    // The default of true makes a missing or null value fail here; only a real false passes.
    EXPECT_EQ(second["Gone"]["up"].toBool(true), false);
    // After one missed round the player is neither up nor down: the key has to be there with the
    // value null, since isNull() is false for a missing key.
    for (const QJsonValue& value : rounds[0]["players"].toArray()) {
        const QJsonObject player = value.toObject();
        if (player["client"].toString() == "Gone") {
            EXPECT_TRUE(player["up"].isNull());
        }
    }

    std::string metrics;
    ASSERT_TRUE(tessel::ReadWholeFile(textfile, metrics));
    // The file is rewritten after each round, so it shows the second one, where the null of round
    // one has become 0.
    EXPECT_NE(metrics.find("vexodesk_player_up{group=\"Hall\",client=\"Gone\",address=\"" +
                           addresses["Gone"] + "\"} 0\n"),
              std::string::npos)
        << metrics;
    EXPECT_NE(metrics.find("vexodesk_watch_rounds_total 2\n"), std::string::npos);

    std::string lines2;
    ASSERT_TRUE(tessel::ReadWholeFile(history, lines2));
    // The pattern starts at the first tab, so whatever stands before it is left unchecked.
    EXPECT_NE(lines2.find("\tHall\tGone\t" + addresses["Gone"] + "\tUnknown\tDisconnected\n"),
              std::string::npos)
        << lines2;
    // One line for three clients over two rounds: a live player's first answer is not recorded as
    // a change.
    EXPECT_EQ(std::count(lines2.begin(), lines2.end(), '\n'), 1);
}

TEST_F(WatchCommand, SigtermEndsTheWatchAfterWritingWhatItHas)
{
    const auto sims = players(1, "127.0.0.1");
    client("Hall", "Lobby1", sims->port());
    const std::string textfile = root + "watch.prom";
    ::setenv("HALYARDCTL_WATCH_TEST_INTERVAL_MS", "600000", 1);
    // With ten minutes between rounds the watch is waiting when the signal comes, so the time
    // measured from here shows whether the signal cuts that wait short.
    const auto start = std::chrono::steady_clock::now();
    {
        const vexotest::SimProcess watch(HALYARDCTL,
                                         {"--home", home, "watch", "--textfile", textfile}, 0);
        // Waits up to 200 times 50 ms, about ten seconds, for the first round to leave its file; a
        // signal sent earlier could find nothing written.
        for (int i = 0; i < 200 && !std::filesystem::exists(textfile); ++i) {
            std::this_thread::sleep_for(50ms);
        }
    } // SIGTERM, and waits for the end
    // Far below the 600 seconds of the interval, so a watch that slept to the end of its wait
    // would fail here.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 60s);
    std::string metrics;
    ASSERT_TRUE(tessel::ReadWholeFile(textfile, metrics));
    EXPECT_NE(metrics.find("vexodesk_watch_rounds_total 1\n"), std::string::npos) << metrics;
}

// Prometheus's answer to an instant query: value by client.
std::map<std::string, std::string> query(int port, const std::string& expression)
{
    // --get moves the encoded expression into the URL, which lets braces and quotes in a selector
    // through unharmed.
    const auto outcome = vexotest::RunChild(
        "/usr/bin/curl",
        {"-s", "--max-time", "5", "--get", "--data-urlencode", "query=" + expression,
         "http://127.0.0.1:" + std::to_string(port) + "/api/v1/query"});
    std::map<std::string, std::string> values;
    // While the server is not up yet the output is empty and parses to an empty object, so the
    // caller gets an empty map and can ask again.
    const QJsonObject answer =
        QJsonDocument::fromJson(QByteArray::fromStdString(outcome.out)).object();
    for (const QJsonValue& value : answer["data"].toObject()["result"].toArray()) {
        // An instant sample is a pair of time and value, the value as a string, hence index 1 and
        // comparisons with "1" rather than 1. Series with the same client label would overwrite
        // each other.
        const QJsonObject series = value.toObject();
        values[series["metric"].toObject()["client"].toString().toStdString()] =
            series["value"].toArray()[1].toString().toStdString();
    }
    return values;
}

TEST_F(WatchCommand, PrometheusScrapesUpForLivePlayersAndDownForAKilledOne)
{
    if (!std::filesystem::exists("/usr/bin/prometheus")) {
        GTEST_SKIP() << "prometheus is not installed (Debian package prometheus)";
    }
    const auto live = players(2, "127.0.0.1");
    // Held apart from the other two so that it can be ended in the middle of the test.
    auto doomed = players(1, "127.0.0.1");
    client("Hall", "Lobby1", live->ports()[0]);
    client("Hall", "Lobby2", live->ports()[1]);
    client("Foyer", "Door", doomed->port());

    const int metricsPort = vexotest::ClosedLoopbackPort();
    // Runs without --rounds until the end of the test. Locals go in reverse order: Prometheus
    // stops first, then the watch, then the live players.
    const vexotest::SimProcess watch(
        HALYARDCTL,
        {"--home", home, "watch", "--listen", "127.0.0.1:" + std::to_string(metricsPort)}, 0);

    const int prometheusPort = vexotest::ClosedLoopbackPort();
    const std::string config = root + "prometheus.yml";
    // Scraping each second lets a change show up well within the time that waitFor allows.
    ASSERT_TRUE(tessel::WriteFileAtomic(
        config, "global:\n  scrape_interval: 1s\n  evaluation_interval: 1s\n"
                "scrape_configs:\n  - job_name: vexodesk\n    static_configs:\n"
                "      - targets: ['127.0.0.1:" +
                    std::to_string(metricsPort) + "']\n"));
    std::filesystem::create_directories(root + "tsdb");
    const vexotest::SimProcess prometheus(
        "/usr/bin/prometheus",
        {"--config.file=" + config, "--storage.tsdb.path=" + root + "tsdb",
         "--web.listen-address=127.0.0.1:" + std::to_string(prometheusPort), "--log.level=warn"},
        0);

    // Asks up to 120 times with 250 ms between, so at least 30 seconds, until the whole map
    // matches. The last answer is returned even without a match, so that EXPECT_EQ prints what was
    // really seen.
    const auto waitFor = [&](const std::map<std::string, std::string>& wanted) {
        std::map<std::string, std::string> seen;
        for (int i = 0; i < 120; ++i) {
            seen = query(prometheusPort, "vexodesk_player_up");
            if (seen == wanted) {
                return seen;
            }
            std::this_thread::sleep_for(250ms);
        }
        return seen;
    };
    const std::map<std::string, std::string> allUp{{"Lobby1", "1"}, {"Lobby2", "1"}, {"Door", "1"}};
    EXPECT_EQ(waitFor(allUp), allUp);
    // Ends the player behind "Door". The gauge turns to 0 only after two missed rounds and the
    // next scrape, so the result is polled again.
    doomed.reset();
    const std::map<std::string, std::string> doorDown{
        {"Lobby1", "1"}, {"Lobby2", "1"}, {"Door", "0"}};
    EXPECT_EQ(waitFor(doorDown), doorDown);
    // A missing series gives an empty string here, which fails the comparison as a wrong value
    // would.
    EXPECT_EQ(query(prometheusPort, "vexodesk_player_state{state=\"Disconnected\"}")["Door"], "1");
}

// Needs no fixture, since the command prints a fixed text and reads no workspace.
TEST(PrometheusRules, PromtoolAcceptsThePrintedRules)
{
    if (!std::filesystem::exists("/usr/bin/promtool")) {
        GTEST_SKIP() << "promtool is not installed (Debian package prometheus)";
    }
    const auto rules = vexotest::RunChild(HALYARDCTL, {"prometheus-rules"});
    ASSERT_EQ(rules.status, 0);
    for (const char* metric : {"vexodesk_player_up == 0", "vexodesk_player_disk_used_bytes",
                               "vexodesk_watch_last_round_timestamp_seconds", "for: 5m"}) {
        EXPECT_NE(rules.out.find(metric), std::string::npos) << metric;
    }
    QTemporaryDir dir;
    const std::string file = dir.path().toStdString() + "/vexodesk.rules.yml";
    ASSERT_TRUE(tessel::WriteFileAtomic(file, rules.out));
    const auto check = vexotest::RunChild("/usr/bin/promtool", {"check", "rules", file});
    EXPECT_EQ(check.status, 0) << check.out << check.err;
    // The count is that of the alerts in kRules, so adding or removing one there means changing it
    // here.
    EXPECT_NE(check.out.find("SUCCESS: 4 rules found"), std::string::npos) << check.out;
}

} // namespace
