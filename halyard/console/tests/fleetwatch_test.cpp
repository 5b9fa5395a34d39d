// The fleet watch against simulated players on loopback: when a player
// counts as down, its history, its metrics and its JSON, and the rhythm of
// the rounds.

#include "corvane/groups/cdspgroup.h"
#include "halyard/console/fleetwatch.h"
#include "halyard/console/watchhistory.h"
#include "halyard/console/watchjson.h"
#include "halyard/console/watchloop.h"
#include "halyard/console/watchmetrics.h"
#include "halyard/console/watchsettings.h"
#include "halyard/shell/clientinformation.h"
#include "tessel/config/atomicfile.h"
#include "tessel/config/profilefile.h"
#include "tessel/core/seams.h"
#include "tessel/protocol/link.h"
#include "tessel/server/webserver.h"
#include "testsupport/childprocess.h"
#include "testsupport/loopback.h"
#include "testsupport/scriptedprompts.h"
#include "tools/dsp-sim/dspsimulator.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <sstream>
#include <thread>

namespace {

using halyard::CFleetWatch;
using halyard::CWatchHistory;
using halyard::PlayerReport;
using halyard::WatchedPlayer;

// Raw texts as a player reports them. The first two characters of version and disk fields are cut
// before use, so "XXV1.09" becomes "V1.09" and "042048" becomes 2048 KB. The status "playing"
// comes out as the state "Playing".
const PlayerReport kPlaying{"playing", "XXV1.09", "042048", "044096"};
// The report that counts as no answer. Its "  Null" texts must not replace what the player last
// said about itself.
const PlayerReport kNoAnswer{"Disconnected", "  Null", "  Null", "  Null"};
// A reply without values. It still counts as an answer, so it resets the run of misses, but its
// empty fields do replace the stored ones.
const PlayerReport kKeyError{"Key Error", "", "", ""};
const PlayerReport kStopped{"Stopped", "XXV1.09", "042048", "044096"};

// Feeds one player a fixed sequence of reports, so each row depends on the state the rows before
// it left behind. Rows cannot be reordered or inserted without recomputing the later rows and the
// two times checked after the loop.
TEST(FleetWatchRule, DownOnlyAfterTwoRoundsWithoutAnAnswer)
{
    // Each step: the report of a round, then the state, up, and the change
    // it should give ("" none).
    const struct
    {
        const PlayerReport* report;
        const char* state;
        bool up;
        // False while the player has neither answered nor missed two rounds. It tells "not decided
        // yet" apart from "down", since up is false in both cases.
        bool known;
        const char* change; // "old>new"
    } steps[] = {
        {&kNoAnswer, "Unknown", false, false, ""},
        {&kNoAnswer, "Disconnected", false, true, "Unknown>Disconnected"},
        {&kNoAnswer, "Disconnected", false, true, ""},
        {&kPlaying, "Playing", true, true, "Disconnected>Playing"},
        {&kNoAnswer, "Playing", true, true, ""}, // one lost answer: no alarm
        {&kPlaying, "Playing", true, true, ""},
        {&kStopped, "Stopped", true, true, ""},    // a change of state is no outage
        {&kKeyError, "Key Error", true, true, ""}, // a refused key is an answer
        {&kNoAnswer, "Key Error", true, true, ""},
        {&kNoAnswer, "Disconnected", false, true, "Key Error>Disconnected"},
    };
    WatchedPlayer player;
    std::time_t now = 1000;
    for (const auto& step : steps) {
        // Names the round of a failing row: the row's index is (now - 1000) / 60, so a trace of
        // 1240 is the fifth row.
        SCOPED_TRACE(now);
        const auto change = CFleetWatch::Advance(player, *step.report, now);
        EXPECT_EQ(player.state, step.state);
        EXPECT_EQ(player.up, step.up);
        EXPECT_EQ(player.known, step.known);
        // An absent change becomes the empty string, so a row with "" also proves that no change
        // was given.
        EXPECT_EQ(change ? change->oldState + ">" + change->newState : "", step.change);
        now += 60;
    }
    // Down since its first unanswered round, not the round that told.
    EXPECT_EQ(player.since, 1000 + 8 * 60);
    // The last answer is the key error of the eighth row, at 1420. The two misses after it, at
    // 1480 and 1540, leave this time alone.
    EXPECT_EQ(player.lastSeen, 1000 + 7 * 60);
}

// The fields follow the latest answer, even an empty one, while since moves only when the state
// does. The second report at 110 therefore keeps 50, and the key error at 170 sets 170.
TEST(FleetWatchRule, KeepsTheCutValuesOfTheLastAnswer)
{
    WatchedPlayer player;
    CFleetWatch::Advance(player, kPlaying, 50);
    EXPECT_EQ(player.firmware, "V1.09");
    EXPECT_EQ(player.diskUsedKb, 2048);
    EXPECT_EQ(player.diskTotalKb, 4096);
    EXPECT_EQ(player.since, 50);
    CFleetWatch::Advance(player, kPlaying, 110);
    EXPECT_EQ(player.since, 50); // still in the same state
    CFleetWatch::Advance(player, kKeyError, 170);
    EXPECT_EQ(player.firmware, "");
    // -1 stands for a size that is not known. An empty text must not become 0, which would read as
    // an empty disk.
    EXPECT_EQ(player.diskUsedKb, -1);
    EXPECT_EQ(player.since, 170);
}

// A workspace in a temporary folder with a group store, simulated players on loopback and a clock
// the tests move by hand. The watch under test is given just the folder and the key, so whatever
// it knows of the players has to be stored under root first.
class FleetWatch : public ::testing::Test
{
protected:
    void SetUp() override
    {
        root = dir.path().toStdString() + "/";
        groups.SetFileName(root + "Group.dsp");
        groups.LoadFromFile();
        // Shortens the protocol's wait, because the tests with silent players sit through it. The
        // setting is global, so TearDown puts 2 back for the tests that follow.
        tessel::DspSetWaitTime(1);
        // The clock function keeps a pointer to this fixture. TearDown has to take it out again
        // before the fixture is destroyed, or a later reading of the time would use a dead object.
        tessel::SetClock([this] { return clock.load(); });
    }
    void TearDown() override
    {
        tessel::SetClock({});
        tessel::DspSetWaitTime(2);
    }

    // Starts a simulator and stores it as a client. The reference stays valid when further players
    // are added: the vector holds pointers, so its growth moves those and not the simulators.
    dspsim::DspSimulator& player(const std::string& group, const std::string& name)
    {
        sims.push_back(std::make_unique<dspsim::DspSimulator>());
        auto& sim = *sims.back();
        sim.setStatusText("playing");
        sim.setVersionText("XXV1.09");
        sim.setDiskTexts("042048", "044096");
        sim.setSecurity(true, kKey);
        // EXPECT and not ASSERT, since a fatal assertion needs a function that returns void. The
        // start comes before port() is read for the client's stored information.
        EXPECT_TRUE(sim.start());
        client(group, name, sim.port());
        return sim;
    }
    // Stores a client without starting anything, so a test can also name a port where nobody
    // listens. The group and its program folder are made the first time the group is used.
    void client(const std::string& group, const std::string& name, int port)
    {
        if (groups.FindDspGroup(group) < 0) {
            ASSERT_TRUE(groups.AddDspGroup(group));
            QDir(dir.path()).mkpath(QString::fromStdString("programs/" + group));
        }
        ASSERT_TRUE(groups.AddDspClientToGroup(group, name, "127.0.0.1"));
        halyard::ClientInformation info;
        info.socketPort = std::to_string(port);
        ASSERT_TRUE(halyard::SaveClientInformation(root, group, name, info));
    }
    // The result refers into round, so it must not be used after that round is assigned anew or
    // destroyed. A missing name fails the test but still returns an empty player, which lets the
    // remaining checks run.
    static const WatchedPlayer& find(const halyard::WatchRound& round, const std::string& name)
    {
        for (const auto& p : round.players) {
            if (p.client == name) {
                return p;
            }
        }
        static const WatchedPlayer none;
        ADD_FAILURE() << "no player " << name;
        return none;
    }

    static constexpr const char* kKey = "Wq7s3cr";
    vexotest::ScriptedPrompts prompts; // two clients of a group share 127.0.0.1
    QTemporaryDir dir;
    std::string root;
    CDspGroup groups;
    // Declared after the folder and the group store, so the simulators are destroyed before either
    // of them.
    std::vector<std::unique_ptr<dspsim::DspSimulator>> sims;
    // Atomic because the time may be read on other threads while a test moves it. The start value
    // is 2027-01-15T08:00:00Z, which the expected history lines build on.
    std::atomic<std::time_t> clock{1'800'000'000};
};

TEST_F(FleetWatch, AStoppedPlayerIsDownAfterTheSecondRoundAndBackWhenRestarted)
{
    player("Hall", "Lobby1");
    auto& lobby2 = player("Hall", "Lobby2");
    player("Foyer", "Door");
    // Kept from before the stop: the restarted simulator must listen on the same port, because the
    // stored client information still names it.
    const std::uint16_t port = lobby2.port();
    CFleetWatch watch(root, kKey);
    const std::string historyPath = root + "history.log";
    CWatchHistory history(historyPath);
    // One minute passes before each round, so the rounds run at 08:01, 08:02, 08:03 and so on.
    // Appending the changes is the caller's part; RunRound itself only hands them back.
    const auto round = [&] {
        clock += 60;
        auto result = watch.RunRound();
        for (const auto& change : result.changes) {
            EXPECT_TRUE(history.Append(change)) << history.Error();
        }
        return result;
    };

    const auto first = round();
    ASSERT_EQ(first.players.size(), 3u);
    for (const auto& p : first.players) {
        EXPECT_EQ(p.state, "Playing") << p.client;
        EXPECT_TRUE(p.up);
        EXPECT_EQ(p.firmware, "V1.09");
        EXPECT_EQ(p.diskTotalKb, 4096);
    }
    EXPECT_EQ(first.number, 1u);

    lobby2.stop();
    const auto second = round();
    EXPECT_TRUE(second.changes.empty());
    EXPECT_TRUE(find(second, "Lobby2").up);
    EXPECT_EQ(find(second, "Lobby2").misses, 1);
    // The time of the first missed round, 08:02. The next round reports the outage, but since must
    // point back to this one.
    const std::time_t darkAt = clock;

    const auto third = round();
    ASSERT_EQ(third.changes.size(), 1u);
    EXPECT_TRUE(third.changes[0].down);
    const WatchedPlayer& down = find(third, "Lobby2");
    EXPECT_FALSE(down.up);
    EXPECT_EQ(down.state, "Disconnected");
    EXPECT_EQ(down.since, darkAt);
    EXPECT_EQ(down.lastSeen, darkAt - 60);
    EXPECT_EQ(down.firmware, "V1.09"); // what it last said stays
    EXPECT_TRUE(find(third, "Door").up);

    // A single answer brings a player back at once; the second round is needed only on the way
    // down.
    ASSERT_TRUE(lobby2.start(port));
    const auto fourth = round();
    ASSERT_EQ(fourth.changes.size(), 1u);
    EXPECT_FALSE(fourth.changes[0].down);
    EXPECT_TRUE(find(fourth, "Lobby2").up);
    EXPECT_EQ(find(fourth, "Lobby2").since, clock.load());
    // A fifth round without any change. It shows that a steady state adds nothing to the history,
    // which must hold exactly two lines.
    round();

    std::string lines;
    ASSERT_TRUE(tessel::ReadWholeFile(historyPath, lines));
    // A line carries the time of the round that reported the change: 08:03 for the outage,
    // although since says 08:02.
    EXPECT_EQ(lines, "2027-01-15T08:03:00Z\tHall\tLobby2\t127.0.0.1\tPlaying\tDisconnected\n"
                     "2027-01-15T08:04:00Z\tHall\tLobby2\t127.0.0.1\tDisconnected\tPlaying\n");

    // No secret in what the watch writes or serves.
    halyard::CWatchMetrics metrics;
    metrics.Update(watch.LastRound());
    const std::string text = metrics.Text();
    const QByteArray json = halyard::CWatchJson::Line(watch.LastRound());
    EXPECT_EQ(text.find(kKey), std::string::npos);
    EXPECT_EQ(lines.find(kKey), std::string::npos);
    EXPECT_EQ(json.indexOf(kKey), -1);
}

// Silent players cost the full wait, so the round has to probe them side by side. The limit is
// taken from a probe measured on the same machine and not from a fixed number of seconds.
TEST_F(FleetWatch, APlayerThatNeverGreetsCostsTheRoundOneProbe)
{
    player("Hall", "Lobby1");
    for (const char* name : {"Mute1", "Mute2", "Mute3", "Mute4"}) {
        player("Hall", name).setGreeting(dspsim::Greeting::None);
    }
    const halyard::CClientStatus one(halyard::InformationFile(root, "Hall"), kKey);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(one.Probe("127.0.0.1", "Mute1").status, "Disconnected");
    const double probe =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    CFleetWatch watch(root, kKey);
    const auto round = watch.RunRound();
    EXPECT_TRUE(find(round, "Lobby1").up);
    EXPECT_EQ(find(round, "Mute3").misses, 1);
    // Four of them one after the other would take four probes.
    EXPECT_LT(round.seconds, 2 * probe) << "one probe " << probe << " s";
}

TEST_F(FleetWatch, PlayersLeavingTheStoreAreForgottenAndNewOnesStartUnknown)
{
    player("Hall", "Lobby1");
    // Nothing listens on this port, so the client is in the store but cannot answer.
    client("Hall", "Gone", vexotest::ClosedLoopbackPort());
    CFleetWatch watch(root, kKey);
    auto round = watch.RunRound();
    EXPECT_EQ(find(round, "Gone").state, "Unknown");
    EXPECT_FALSE(find(round, "Gone").known);
    // The clock does not move in this test. The second miss still settles the state, because
    // misses are counted in rounds and not in elapsed time.
    round = watch.RunRound();
    EXPECT_EQ(find(round, "Gone").state, "Disconnected");
    ASSERT_EQ(round.changes.size(), 1u);
    EXPECT_EQ(round.changes[0].oldState, "Unknown");

    // The deletion goes through the group store while the watch already exists. The next round
    // must pick it up and drop the player together with its remembered state.
    groups.DelClient("Hall", "Gone", 0);
    round = watch.RunRound();
    ASSERT_EQ(round.players.size(), 1u);
    EXPECT_EQ(round.players[0].client, "Lobby1");
}

// Four players for the metrics and JSON tests: one up, one down, one in a state the watch has no
// name of its own for, and one not decided yet. They go through Advance, so their fields agree
// with each other as in a real round.
halyard::WatchRound sampleRound()
{
    halyard::WatchRound round;
    round.number = 7;
    round.finished = 1'800'000'100;
    round.seconds = 0.25;
    WatchedPlayer up;
    up.group = "Hall";
    up.client = "Lobby1";
    up.address = "127.0.0.1";
    CFleetWatch::Advance(up, kPlaying, 1'800'000'000);
    // Copied after its first answer, so the player that goes down already has a firmware, disk
    // sizes and a last answer to keep.
    WatchedPlayer down = up;
    // The quote in the name makes both output formats prove their escaping.
    down.client = "Lobby\"2";
    CFleetWatch::Advance(down, kNoAnswer, 1'800'000'060);
    // The second miss in a row, so a change is certain to be there when it is dereferenced below.
    // The outage dates from the first miss, 1'800'000'060.
    auto change = CFleetWatch::Advance(down, kNoAnswer, 1'800'000'100);
    WatchedPlayer odd;
    odd.group = "Foyer";
    odd.client = "Door";
    odd.address = "127.0.0.2";
    CFleetWatch::Advance(odd, {"Rebooting", "XXV2", "", ""}, 1'800'000'000);
    WatchedPlayer fresh;
    fresh.group = "Foyer";
    fresh.client = "New";
    fresh.address = "127.0.0.3";
    // One miss alone leaves the state "Unknown", which gives the outputs a player without an up
    // value.
    CFleetWatch::Advance(fresh, kNoAnswer, 1'800'000'100);
    round.players = {up, down, odd, fresh};
    round.changes = {*change};
    return round;
}

TEST(WatchMetrics, OneSeriesPerPlayerAndStateWithItsLabels)
{
    halyard::CWatchMetrics metrics;
    metrics.Update(sampleRound());
    const std::string text = metrics.Text();
    // Searches for the line with its line breaks, so a longer line does not pass: "} 1" is not
    // found in "} 10". The line also cannot be the very first of the text.
    const auto has = [&](const std::string& line) {
        EXPECT_NE(text.find("\n" + line + "\n"), std::string::npos) << line << "\n" << text;
    };
    const std::string lobby1 = R"(group="Hall",client="Lobby1",address="127.0.0.1")";
    const std::string lobby2 = R"(group="Hall",client="Lobby\"2",address="127.0.0.1")";
    has("vexodesk_player_up{" + lobby1 + "} 1");
    has("vexodesk_player_up{" + lobby2 + "} 0");
    has("vexodesk_player_state{" + lobby1 + R"(,state="Playing"} 1)");
    has("vexodesk_player_state{" + lobby1 + R"(,state="Disconnected"} 0)");
    has("vexodesk_player_state{" + lobby2 + R"(,state="Disconnected"} 1)");
    // A state only a player knows gets its series, for every player.
    has("vexodesk_player_state{" + lobby1 + R"(,state="Rebooting"} 0)");
    has(R"(vexodesk_player_state{group="Foyer",client="Door",address="127.0.0.2",state="Rebooting"} 1)");
    // The stored sizes are in KB and the series in bytes: 2048 x 1024 = 2097152.
    has("vexodesk_player_disk_used_bytes{" + lobby1 + "} 2097152");
    has("vexodesk_player_disk_total_bytes{" + lobby1 + "} 4194304");
    has("vexodesk_player_info{" + lobby1 + R"(,firmware="V1.09"} 1)");
    has("vexodesk_player_last_seen_timestamp_seconds{" + lobby1 + "} 1800000000");
    has("vexodesk_watch_round_duration_seconds 0.25");
    has("vexodesk_watch_rounds_total 7");
    has("vexodesk_watch_last_round_timestamp_seconds 1800000100");
    // Before its first answer a player has no up series, no disk and no version.
    EXPECT_EQ(text.find(R"(vexodesk_player_up{group="Foyer",client="New")"), std::string::npos);
    EXPECT_EQ(text.find(R"(disk_used_bytes{group="Foyer",client="Door")"), std::string::npos);
    has(R"(vexodesk_player_state{group="Foyer",client="New",address="127.0.0.3",state="Unknown"} 1)");
}

TEST(WatchJson, OneObjectPerRoundInItsDocumentedShape)
{
    const QByteArray line = halyard::CWatchJson::Line(sampleRound());
    ASSERT_TRUE(line.endsWith('\n'));
    // The single line break is the one at the end, so a reader can take a stream of rounds apart
    // line by line.
    EXPECT_EQ(line.count('\n'), 1);
    QJsonParseError error{};
    const QJsonObject round = QJsonDocument::fromJson(line, &error).object();
    ASSERT_EQ(error.error, QJsonParseError::NoError);
    EXPECT_EQ(round["round"].toInt(), 7);
    EXPECT_EQ(round["finished"].toInteger(), 1'800'000'100);
    EXPECT_DOUBLE_EQ(round["duration_seconds"].toDouble(), 0.25);
    const QJsonArray players = round["players"].toArray();
    ASSERT_EQ(players.size(), 4);
    const QJsonObject up = players[0].toObject();
    EXPECT_EQ(up["group"].toString(), "Hall");
    EXPECT_EQ(up["client"].toString(), "Lobby1");
    EXPECT_EQ(up["address"].toString(), "127.0.0.1");
    EXPECT_EQ(up["state"].toString(), "Playing");
    EXPECT_EQ(up["up"].toBool(), true);
    EXPECT_EQ(up["disk_used_bytes"].toInteger(), 2097152);
    EXPECT_EQ(up["disk_total_bytes"].toInteger(), 4194304);
    EXPECT_EQ(up["firmware"].toString(), "V1.09");
    EXPECT_EQ(up["last_seen"].toInteger(), 1'800'000'000);
    EXPECT_EQ(up["since"].toInteger(), 1'800'000'000);
    const QJsonObject down = players[1].toObject();
    EXPECT_EQ(down["client"].toString(), "Lobby\"2");
    // The default of true makes a missing or non-boolean value fail; with the usual default of
    // false it would pass unnoticed.
    EXPECT_EQ(down["up"].toBool(true), false);
    EXPECT_EQ(down["since"].toInteger(), 1'800'000'060);
    const QJsonObject fresh = players[3].toObject();
    // Unknown values are written as null and not left out: Qt gives an undefined value for a
    // missing key, and isNull() is false for that.
    EXPECT_TRUE(fresh["up"].isNull());
    EXPECT_TRUE(fresh["disk_used_bytes"].isNull());
    EXPECT_TRUE(fresh["last_seen"].isNull());
    EXPECT_EQ(fresh["state"].toString(), "Unknown");
    const QJsonArray changes = round["changes"].toArray();
    ASSERT_EQ(changes.size(), 1);
    EXPECT_EQ(changes[0]["old_state"].toString(), "Playing");
    EXPECT_EQ(changes[0]["new_state"].toString(), "Disconnected");
    EXPECT_EQ(changes[0]["down"].toBool(), true);
}

TEST(WatchHistory, WholeLinesRotatedAtTheLimitAndNoControlCharacters)
{
    QTemporaryDir dir;
    const std::string path = dir.path().toStdString() + "/h.log";
    // The old state holds the characters that separate fields and end lines. Each becomes one
    // space, so "\r\n" gives two, and a player's text cannot split a record or add one.
    halyard::WatchChange change{
        1'800'000'000,  "Hall", "Lobby1", "127.0.0.1", "Play\ting\r\nFake\tline",
        "Disconnected", true};
    const std::string line = CWatchHistory::Line(change);
    EXPECT_EQ(line,
              "2027-01-15T08:00:00Z\tHall\tLobby1\t127.0.0.1\tPlay ing  Fake line\tDisconnected\n");
    // Room for exactly three lines. The fourth Append moves the full file to ".1" and starts a new
    // one, so after five the old file holds three lines and the current one two.
    CWatchHistory history(path, line.size() * 3);
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(history.Append(change)) << history.Error();
    }
    std::string current;
    std::string old;
    ASSERT_TRUE(tessel::ReadWholeFile(path, current));
    ASSERT_TRUE(tessel::ReadWholeFile(path + ".1", old));
    EXPECT_EQ(old, line + line + line);
    EXPECT_EQ(current, line + line);
    // The rotated file comes first, which keeps the entries in order of time.
    EXPECT_EQ(history.ReadAll(), old + current);

    // The workspace's history is no file the players' server hands out.
    const std::string root = dir.path().toStdString() + "/";
    ASSERT_TRUE(CWatchHistory(CWatchHistory::InWorkspace(root)).Append(change));
    // The counterpart to the history file. Its 200 shows that the server runs and serves this
    // folder; without it, a server that did not answer at all would pass the second check.
    ASSERT_TRUE(tessel::WriteFileAtomic(root + "served.txt", "x"));
    const std::uint16_t port = vexotest::ClosedLoopbackPort();
    ASSERT_EQ(tessel::DspStartWebServer(root, {}, port), 1);
    const auto status = [&](const std::string& path) {
        // The body is thrown away and -w prints the status code, so the child's output is just the
        // number. The time limit keeps a hanging server from blocking the test.
        return vexotest::RunChild("/usr/bin/curl",
                                  {"-s", "-o", "/dev/null", "-w", "%{http_code}", "--max-time", "5",
                                   "http://127.0.0.1:" + std::to_string(port) + path})
            .out;
    };
    EXPECT_EQ(status("/served.txt"), "200");
    EXPECT_NE(status("/.fleetwatch.log"), "200");
    tessel::DspStopWebServer({});

    // The folder does not exist and Append does not create it. The failure has to come back as
    // false with the path in the error text.
    CWatchHistory nowhere(dir.path().toStdString() + "/missing/h.log");
    EXPECT_FALSE(nowhere.Append(change));
    EXPECT_NE(nowhere.Error().find("missing/h.log"), std::string::npos);
}

TEST(WatchLoop, RoundsNeverOverlapAndALongRoundDelaysTheNext)
{
    halyard::CWatchLoop loop;
    std::atomic<int> running{0};
    int most = 0;
    std::vector<std::chrono::steady_clock::time_point> starts;
    loop.Run(
        [&] {
            // The counter goes up on entry and down at the end of a round, so a second round
            // running at the same time would raise most to 2.
            most = std::max(most, ++running);
            starts.push_back(std::chrono::steady_clock::now());
            // The second round is longer than the interval.
            std::this_thread::sleep_for(std::chrono::milliseconds(starts.size() == 2 ? 120 : 5));
            --running;
        },
        std::chrono::milliseconds(40), 4);
    ASSERT_EQ(starts.size(), 4u);
    EXPECT_EQ(most, 1);
    // Both checks are lower bounds, so a busy machine that starts rounds late does not fail them.
    EXPECT_GE(starts[1] - starts[0], std::chrono::milliseconds(40));
    EXPECT_GE(starts[2] - starts[1], std::chrono::milliseconds(120));
}

// Stop comes from another thread and may arrive while the round still runs or once the wait has
// begun. It must end the loop in both cases; if it were lost, Run would sit out the hour.
TEST(WatchLoop, StopEndsTheWaitAndNoFurtherRoundStarts)
{
    halyard::CWatchLoop loop;
    int rounds = 0;
    std::thread stopper;
    loop.Run(
        [&] {
            if (++rounds == 1) {
                stopper = std::thread([&] { loop.Stop(); });
            }
        },
        std::chrono::hours(1));
    // Run has returned, so the first round has started the thread. It must be joined before it
    // goes out of scope, since destroying a joinable thread ends the program.
    stopper.join();
    EXPECT_EQ(rounds, 1);
    EXPECT_TRUE(loop.Stopped());
}

TEST(WatchSettings, IntervalDefaultsToSixtyAndRefusesLessThanFive)
{
    QTemporaryDir dir;
    const std::string file = dir.path().toStdString() + "/config.ini";
    // The file does not exist yet, and that too gives the default.
    EXPECT_EQ(halyard::CWatchSettings::LoadInterval(file), 60);
    ASSERT_TRUE(halyard::CWatchSettings::SaveInterval(file, 15));
    EXPECT_EQ(halyard::CWatchSettings::LoadInterval(file), 15);
    std::string text;
    ASSERT_TRUE(tessel::ReadWholeFile(file, text));
    EXPECT_EQ(text, "[Watch]\r\nINTERVAL=15\r\n");
    for (const char* bad : {"4", "abc", "10s", ""}) {
        // Written past SaveInterval, so the loader is tested on its own. The value replaces the 15
        // from above: 60 means the bad text was refused, including "10s", which is not cut down to
        // 10.
        ASSERT_TRUE(tessel::ProfileFile::Write(file, "Watch", "INTERVAL", bad));
        EXPECT_EQ(halyard::CWatchSettings::LoadInterval(file), 60) << bad;
    }
}

} // namespace
