// The transfer's pieces against scripted players: status parsing, the mode
// words, the single-client checks and both progress state machines.

#include "corvane/publish/groupprogress.h"
#include "corvane/publish/instantmessagerun.h"
#include "corvane/publish/mediaupdate.h"
#include "corvane/publish/singleprogress.h"
#include "corvane/publish/singletransfer.h"
#include "corvane/publish/tests/fakeplayer.h"
#include "corvane/publish/transferfailures.h"
#include "corvane/publish/transtatus.h"
#include "tessel/lists/tests/tempfolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <set>

using namespace corvane;
using namespace std::chrono_literals;

namespace {

// Checks the transfer logic without windows, from reading one status reply up to complete runs
// over several groups. A FakePlayer is given replies per address, the code under test consumes
// them, and the test compares results, notices and the player's log of commands. The progress
// classes move when SecondTick and PollTick are called, and most tests give them a FakeClock, so
// pauses and time budgets pass without real waiting. The GroupRun fixture holds the ports, player,
// clock and collected notices that its runs share. The number of ticks matters, because one
// PollTick may connect, send and poll.
TEST(ExAnalyzeInfo, ReadsStateDoneTotalAndExtra)
{
    struct Case
    {
        const char* text;
        int state, done, total, extra;
    };
    // A reply reads "S done/total extra". The state comes out as 0 when done equals a total above
    // zero, and S = 0 is not believed otherwise: "0 3/4 7" gives 3. The 12/120 case makes sure
    // that a total merely beginning with the digits of done does not count as finished.
    const Case cases[] = {
        {"3 5/10 1234", 3, 5, 10, 1234},
        {"3 10/10 99", 0, 10, 10, 99}, // done equals total: finished whatever S says
        {"0 0/0 0", 3, 0, 0, 0},       // nothing known yet
        {"0 3/4 7", 3, 3, 4, 7},
        {"3 12/120 5", 3, 12, 120, 5},
        {"garbage", 3, 0, 0, 0},
        {"", 3, 0, 0, 0},
    };
    for (const Case& c : cases) {
        // No case expects -9, so an output that the function leaves unwritten makes the comparison
        // fail.
        int state = -9, done = -9, total = -9, extra = -9;
        ExAnalyzeInfo(c.text, &state, &done, &total, &extra);
        EXPECT_EQ(state, c.state) << c.text;
        EXPECT_EQ(done, c.done) << c.text;
        EXPECT_EQ(total, c.total) << c.text;
        EXPECT_EQ(extra, c.extra) << c.text;
    }
    ExAnalyzeInfo("3 5/10 1", nullptr, nullptr, nullptr, nullptr); // every out may be absent
    ExAnalyzeInfo(nullptr, nullptr, nullptr, nullptr, nullptr);
}

TEST(ExGetTranStatus, OnlyStatesZeroToThreeAnswer)
{
    FakePlayer player;
    // One reply is used up per call, so the order must match the expected list below.
    player["127.0.0.1"].status = {"3 2/4 9", "1 x", "2 x", "FAIL", "4 1/1 0"};
    tessel::DSP* handle = player.Connect("127.0.0.1", 5001, "");
    struct Expect
    {
        bool ok;
        int state, total;
    };
    // States 1 and 2 answer without figures, so total keeps its -1. FAIL gives state -3. State 4
    // is handed back too, but the call returns false and does not fill in the total even though
    // the reply has one.
    const Expect expected[] = {
        {true, 3, 4}, {true, 1, -1}, {true, 2, -1}, {false, -3, -1}, {false, 4, -1}};
    for (const Expect& e : expected) {
        // total starts at -1 to tell "not written" from a real 0. The null arguments show that
        // done and extra may be left out.
        int state = 0, total = -1;
        EXPECT_EQ(ExGetTranStatus(player, handle, &state, nullptr, &total, nullptr), e.ok);
        EXPECT_EQ(state, e.state);
        EXPECT_EQ(total, e.total);
    }
}

TEST(MediaUpdate, ModeWordSequencesForEachReply)
{
    struct Case
    {
        bool force;
        std::deque<int> replies;
        std::vector<std::string> words;
        MediaUpdateResult result;
    };
    // Without force the words go KEEP, PLAY, NOPLAY, moving on after any refusal. If all three are
    // refused, NOPLAY is sent up to twice more to find the reason: -1 ends this at once as
    // ConnectingFail, while a closing -2 means DiskFull and -3 ConnectingFail. With force the
    // first round is a single NOKEEP, followed by the same kind of second round, so three refusals
    // of -2 give three NOKEEP and DiskFull.
    const Case cases[] = {
        {false, {0}, {"KEEP"}, MediaUpdateResult::Accepted},
        {false, {-3, 0}, {"KEEP", "PLAY"}, MediaUpdateResult::Accepted},
        {false, {-1, -1, 0}, {"KEEP", "PLAY", "NOPLAY"}, MediaUpdateResult::Accepted},
        {false,
         {-3, -3, -3, -1},
         {"KEEP", "PLAY", "NOPLAY", "NOPLAY"},
         MediaUpdateResult::ConnectingFail},
        {false,
         {-2, -2, -2, -2, -2},
         {"KEEP", "PLAY", "NOPLAY", "NOPLAY", "NOPLAY"},
         MediaUpdateResult::DiskFull},
        {false,
         {-3, -3, -3, -3, -3},
         {"KEEP", "PLAY", "NOPLAY", "NOPLAY", "NOPLAY"},
         MediaUpdateResult::ConnectingFail},
        {true, {0}, {"NOKEEP"}, MediaUpdateResult::Accepted},
        {true, {-3, -1}, {"NOKEEP", "NOKEEP"}, MediaUpdateResult::ConnectingFail},
        {true, {-2, -2, -2}, {"NOKEEP", "NOKEEP", "NOKEEP"}, MediaUpdateResult::DiskFull},
        {true, {-3, -3, -1}, {"NOKEEP", "NOKEEP", "NOKEEP"}, MediaUpdateResult::ConnectingFail},
        // Taken at the second asking: a success, not a failure report.
        {true, {-3, 0}, {"NOKEEP", "NOKEEP"}, MediaUpdateResult::Accepted},
    };
    for (const Case& c : cases) {
        // A fresh player per case keeps the log free of words sent by the case before.
        FakePlayer player;
        player["127.0.0.1"].media = c.replies;
        tessel::DSP* handle = player.Connect("127.0.0.1", 5001, "");
        EXPECT_EQ(SendSingleMediaUpdate(player, handle, "h:1/programs/P", c.force), c.result);
        std::vector<std::string> words;
        for (const std::string& entry : player.Logged("media ")) {
            words.push_back(entry.substr(entry.rfind(' ') + 1));
        }
        EXPECT_EQ(words, c.words);
    }

    // The group sends no second round to learn why.
    FakePlayer player;
    player["127.0.0.1"].media = {-1};
    tessel::DSP* handle = player.Connect("127.0.0.1", 5001, "");
    EXPECT_FALSE(SendGroupMediaUpdate(player, handle, "a", false));
    // The log keeps growing over both calls: KEEP, PLAY and NOPLAY make 3, and the forced call
    // adds one NOKEEP to make 4.
    EXPECT_EQ(player.Logged("media ").size(), 3u);
    EXPECT_FALSE(SendGroupMediaUpdate(player, handle, "a", true));
    EXPECT_EQ(player.Logged("media ").size(), 4u);
}

TEST(SingleTransfer, ChecksAddressPortAndKey)
{
    struct Case
    {
        const char* address;
        const char* port;
        std::deque<int> connect;
        bool answersPing;
        std::string text;
        bool resetPort;
        bool progress;
    };
    const std::string noConnect = "Can not connect to client 127.0.0.5 !";
    // Ports from 2000 to 65535 pass, with both ends and their outer neighbours tried. In the
    // connect scripts 1 is a connection, 0 a failure worth another try and -1 a wrong key. So {0,
    // 0, 1} succeeds at the third try, while {0, -1} reports the key instead of a failed
    // connection. Just the port errors ask the caller to reset the port box.
    const Case cases[] = {
        {"127.0.0.5 ", "5001", {1}, true, "", false, true}, // trailing blank trimmed
        {"192.168.0.300", "5001", {1}, true, "IP format is wrong!", false, false},
        {"127.0.0.5",
         "1999",
         {1},
         true,
         "The Socket Port input value is out of range!",
         true,
         false},
        {"127.0.0.5",
         "65536",
         {1},
         true,
         "The Socket Port input value is out of range!",
         true,
         false},
        {"127.0.0.5", "2000", {1}, true, "", false, true},
        {"127.0.0.5", "65535", {1}, true, "", false, true},
        {"127.0.0.5", "5001", {1}, false, noConnect, false, false},
        {"127.0.0.5", "5001", {0, 0, 0}, true, noConnect, false, false},
        {"127.0.0.5", "5001", {0, 0, 1}, true, "", false, true},
        {"127.0.0.5", "5001", {0, -1}, true, "Security Key Mismatch!!", false, false},
    };
    for (const Case& c : cases) {
        FakePlayer player;
        player["127.0.0.5"].connect = c.connect;
        player["127.0.0.5"].answersPing = c.answersPing;
        SingleTransfer transfer(player, "k");
        const auto outcome = transfer.Start(c.address, c.port, "h:1/programs/P", false, false);
        EXPECT_EQ(outcome.text, c.text) << c.address << " " << c.port;
        EXPECT_EQ(outcome.resetPort, c.resetPort) << c.address << " " << c.port;
        // A handle comes back exactly when the transfer is to go on to its progress; the text is
        // then empty.
        EXPECT_EQ(outcome.handle != nullptr, c.progress) << c.address << " " << c.port;
        // The returned connection belongs to the caller, so the test closes it. In the refused
        // cases Start must have left nothing open itself.
        if (outcome.handle != nullptr) {
            player.Disconnect(outcome.handle);
        }
        EXPECT_EQ(player.OpenConnections(), 0u);
    }
}

TEST(SingleTransfer, ReportsRefusedMediaAndClosesTheDialog)
{
    FakePlayer player;
    // -2 answers the whole sequence of mode words, so the refusal is put down to a full disk.
    player["127.0.0.5"].media = {-2};
    SingleTransfer transfer(player, "");
    const auto outcome = transfer.Start("127.0.0.5", "5001", "a", false, false);
    EXPECT_EQ(outcome.text, "Notice: Disk space not enough!");
    EXPECT_TRUE(outcome.closeDialog);
    EXPECT_EQ(player.OpenConnections(), 0u);
}

TEST(SingleTransfer, InstantMessageToOneClient)
{
    // The single client is asked once: even after -3 the log holds one instant entry, where the
    // group version below tries five times.
    for (const int reply : {0, -3}) {
        FakePlayer player;
        player["127.0.0.5"].instant = {reply};
        SingleTransfer transfer(player, "");
        const auto outcome = transfer.Start("127.0.0.5", "5001", "h:1/programs/P", false, true);
        EXPECT_EQ(outcome.text, reply == 0 ? "Transfer OK !!" : "Transfer Error !!");
        EXPECT_EQ(outcome.caption, "Instant Message Transfer");
        EXPECT_TRUE(player.Logged("media ").empty());
        EXPECT_EQ(player.Logged("instant "),
                  std::vector<std::string>{"instant 127.0.0.5 h:1/programs/P"});
        EXPECT_EQ(player.OpenConnections(), 0u);
    }
}

// Time that moves when a test says so. fn() captures this, so the clock must outlive whatever was
// given the function; the tests declare it before the progress object.
struct FakeClock
{
    std::chrono::milliseconds now{1000};
    std::function<std::chrono::milliseconds()> fn()
    {
        return [this] { return now; };
    }
};

TEST(SingleProgress, NeverShowsHundredWhileTransferringAndCompletes)
{
    FakePlayer player;
    // The first three replies belong to the media phase and the last three to the schedule phase.
    // "3 10/10 2" is the one that switches over.
    player["127.0.0.5"].status = {"0 0/0 0",    "3 5/10 1", "3 10/10 2",
                                  "3 010/10 2", "3 1/3 0",  "3 3/3 0"};
    FakeClock clock;
    tessel::DSP* handle = player.Connect("127.0.0.5", 5001, "");
    SingleProgress progress(player, handle, "h:1/programs/P", clock.fn());

    // The title shows the ticks counted before this one, so the first call says 0 Sec. It counts
    // calls, not clock time: further down the clock has moved 5 s, yet the third call says 2 Sec.
    // The count also runs on across the change of phase.
    progress.SecondTick();
    EXPECT_EQ(progress.Title(), "Vexo--Update Media -- 0 Sec");
    progress.SecondTick();
    EXPECT_EQ(progress.Title(), "Vexo--Update Media -- 1 Sec");

    progress.PollTick(); // total 0: waits
    EXPECT_EQ(progress.Percent(), 0);
    progress.PollTick();
    EXPECT_EQ(progress.PercentText(), "50%");
    progress.PollTick(); // finished media: 100, schedule sent
    EXPECT_EQ(progress.Percent(), 100);
    EXPECT_EQ(progress.Phase(), 1);
    EXPECT_EQ(player.Logged("schedule ").size(), 1u);

    // After the schedule is sent the player is left alone for 5 s. At 4900 ms a tick must not
    // query the status; the further 100 ms reach the limit and polling resumes.
    const int queries = player.statusQueries;
    clock.now += 4900ms; // the pause after the schedule
    progress.PollTick();
    EXPECT_EQ(player.statusQueries, queries);
    clock.now += 100ms;
    progress.SecondTick();
    EXPECT_EQ(progress.Title(), "Vexo--Update Schedule -- 2 Sec");
    progress.PollTick(); // "3 010/10": still working, so not 100
    EXPECT_EQ(progress.Percent(), 0);
    // 1 of 3 is 33.3 percent, cut to 33.
    progress.PollTick();
    EXPECT_EQ(progress.Percent(), 33);
    EXPECT_FALSE(progress.Finished());
    progress.PollTick();
    EXPECT_EQ(progress.Result(), SingleProgress::Outcome::Completed);
    EXPECT_EQ(SingleProgress::Message(progress.Result()), "The Transfer Complete!");
    // Completion sets the clock and reboots the player, once each, before the connection is
    // closed.
    EXPECT_EQ(player.Logged("clock ").size(), 1u);
    EXPECT_EQ(player.Logged("reboot ").size(), 1u);
    EXPECT_EQ(player.OpenConnections(), 0u);
}

TEST(SingleProgress, EndsOnFailuresDiskAndOperator)
{
    {
        FakePlayer player;
        player["127.0.0.5"].status = {"FAIL"};
        SingleProgress progress(player, player.Connect("127.0.0.5", 5001, ""), "a");
        // A single tick asks again after a failed status and gives up at 20 queries. The result is
        // the same Terminated that an operator's stop produces.
        progress.PollTick();
        EXPECT_EQ(player.statusQueries, 20);
        EXPECT_EQ(progress.Result(), SingleProgress::Outcome::Terminated);
        EXPECT_EQ(SingleProgress::Message(progress.Result()), "Terminate");
        EXPECT_EQ(player.OpenConnections(), 0u);
    }
    {
        FakePlayer player;
        player["127.0.0.5"].status = {"FAIL", "FAIL", "3 1/2 0"};
        SingleProgress progress(player, player.Connect("127.0.0.5", 5001, ""), "a");
        // Two failures followed by a good reply are absorbed within one tick; 1 of 2 then shows as
        // 50.
        progress.PollTick();
        EXPECT_FALSE(progress.Finished());
        EXPECT_EQ(progress.Percent(), 50);
    }
    {
        FakePlayer player;
        player["127.0.0.5"].schedule = {-2};
        SingleProgress progress(player, player.Connect("127.0.0.5", 5001, ""), "a");
        // A full disk cannot be cured by asking again, so the first refusal with -2 ends the run,
        // unlike the -3 in the next block.
        progress.PollTick();
        EXPECT_EQ(progress.Result(), SingleProgress::Outcome::DiskFull);
        EXPECT_EQ(SingleProgress::Caption(progress.Result()), "Warning");
    }
    {
        FakePlayer player;
        player["127.0.0.5"].schedule = {-3};
        SingleProgress progress(player, player.Connect("127.0.0.5", 5001, ""), "a");
        progress.PollTick(); // refused: tries again next tick
        progress.PollTick();
        EXPECT_FALSE(progress.Finished());
        EXPECT_EQ(player.Logged("schedule ").size(), 2u);
        // The request to stop is followed by one more tick before the result is read, since the
        // tick is where the run closes its connection.
        progress.Terminate();
        progress.PollTick();
        EXPECT_EQ(progress.Result(), SingleProgress::Outcome::Terminated);
        EXPECT_EQ(player.OpenConnections(), 0u);
    }
}

// ---- group ----

class GroupRun : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Ports of the clients of group G1 and G2.
        folder.write("programs/G1/information.ini", "[a]\r\nSOCKET_PORT=5001\r\n[b]\r\nSOCKET_PORT="
                                                    "5002\r\n[c]\r\nSOCKET_PORT=5003\r\n");
        folder.write("programs/G2/information.ini", "[d]\r\nSOCKET_PORT=6001\r\n");
    }

    // Builds a run on the fixture's player and clock. Notices arrive in told as "caption|text".
    // The run refers to these members, so it must be gone before the fixture is; holding it in a
    // local of the test ensures that.
    std::unique_ptr<GroupProgress> make(std::vector<GroupMembers> groups, bool force = false)
    {
        GroupProgress::Settings settings;
        settings.programsAddress = "127.0.0.1:8000/programs";
        settings.programsFolder = folder.path().string() + "/programs/";
        settings.key = "k";
        settings.forceClear = force;
        return std::make_unique<GroupProgress>(
            player, std::move(groups), settings,
            [this](const std::string& caption, const std::string& text) {
                told.push_back(caption + "|" + text);
            },
            clock.fn());
    }
    // Ticks both timers until the run ends. Each turn moves the clock by 2 s, so the default limit
    // covers 100 s of fake time. Reaching the limit is not reported here, so the caller has to
    // check Finished or AllCompleted afterwards.
    void runToEnd(GroupProgress& run, int maxTicks = 50)
    {
        for (int i = 0; i < maxTicks && !run.Finished(); ++i) {
            run.SecondTick();
            run.PollTick();
            clock.now += 2s;
        }
    }

    TempFolder folder;
    FakePlayer player;
    FakeClock clock;
    std::vector<std::string> told;
};

// Addresses and names run in parallel: the entry at one index of both lists describes one client.
const GroupMembers kG1{"G1", {"127.0.0.1", "127.0.0.2", "127.0.0.3"}, {"a", "b", "c"}};
const GroupMembers kG2{"G2", {"127.0.0.4"}, {"d"}};

TEST_F(GroupRun, EveryClientCompletesWithBarsAndSummary)
{
    for (const char* address : {"127.0.0.1", "127.0.0.2", "127.0.0.3", "127.0.0.4"}) {
        // Two replies for the media phase, then two for the schedule phase.
        player[address].status = {"3 1/4 0", "0 4/4 0", "3 1/2 0", "0 2/2 0"};
    }
    auto run = make({kG1, kG2});
    run->SecondTick();
    EXPECT_EQ(run->Title(), "Group Export --0 Sec");
    run->PollTick(); // connects G1, sends media, first poll
    EXPECT_EQ(player.Logged("connect "),
              (std::vector<std::string>{"connect 127.0.0.1:5001 k", "connect 127.0.0.2:5002 k",
                                        "connect 127.0.0.3:5003 k"}));
    EXPECT_EQ(player.Logged("media ").size(), 3u);
    EXPECT_EQ(player.Logged("media ")[0], "media 127.0.0.1 127.0.0.1:8000/programs/G1 KEEP");
    // Three clients at 1 of 4 make 3 of 12.
    EXPECT_EQ(run->MediaPercent(), 25);
    run->PollTick(); // media done: each sum adds M of those before it
    EXPECT_EQ(player.Logged("schedule ").size(), 3u);
    EXPECT_EQ(run->MediaPercent(), 100);
    run->PollTick();
    EXPECT_EQ(run->SchedulePercent(), 50);
    run->PollTick(); // G1 complete: total bar, and G2 starts
    // One of two groups is done. The same tick already connects G2 and clears the media bar; G2's
    // own first reply would show 25, so it has not been counted yet.
    EXPECT_EQ(run->TotalPercent(), 50);
    EXPECT_EQ(run->CurrentGroup(), 1);
    EXPECT_EQ(run->MediaPercent(), 0);
    EXPECT_EQ(player.Logged("connect ").back(), "connect 127.0.0.4:6001 k");
    runToEnd(*run);
    EXPECT_TRUE(run->Finished());
    EXPECT_TRUE(run->AllCompleted());
    EXPECT_EQ(run->TotalPercent(), 100);
    // One summary covers both groups, given after the last of them.
    EXPECT_EQ(told, std::vector<std::string>{"Information|The Transfer Completed!\n"});
    EXPECT_EQ(player.Logged("reboot ").size(), 4u);
    EXPECT_EQ(player.Logged("clock ").size(), 4u);
    EXPECT_EQ(player.OpenConnections(), 0u);
}

TEST_F(GroupRun, SummaryNamesEveryFailureList)
{
    // Port 1 would be refused by the single transfer, which starts at 2000; the group run takes it
    // from the settings as it stands.
    folder.write("programs/G3/information.ini",
                 "[e]\r\nSOCKET_PORT=1\r\n[f]\r\nSOCKET_PORT=1\r\n[g]\r\nSOCKET_PORT=1\r\n"
                 "[h]\r\nSOCKET_PORT=1\r\n[i]\r\nSOCKET_PORT=1\r\n[j]\r\nSOCKET_PORT=1\r\n"
                 "[k]\r\nSOCKET_PORT=1\r\n");
    player["10.0.0.1"].answersPing = false;  // connection failed
    player["10.0.0.2"].media = {-1};         // media update failed
    player["10.0.0.3"].schedule = {-3};      // schedule update failed (5 times)
    player["10.0.0.4"].status = {"FAIL"};    // status failed
    player["10.0.0.5"].schedule = {-2};      // disk full
    player["10.0.0.6"].connect = {-1};       // key mismatch
    player["10.0.0.7"].status = {"0 1/1 0"}; // completes
    GroupMembers g3{
        "G3",
        {"10.0.0.1", "10.0.0.2", "10.0.0.3", "10.0.0.4", "10.0.0.5", "10.0.0.6", "10.0.0.7"},
        {"e", "f", "g", "h", "i", "j", "k"}};
    auto run = make({g3});
    runToEnd(*run);
    ASSERT_TRUE(run->Finished());
    // Finished means that no client is left to serve; AllCompleted also needs that none of them
    // failed.
    EXPECT_FALSE(run->AllCompleted());
    // Failed media, schedule and status are kept in separate lists although they share one
    // wording, so these three clients get a line each. The closing sentence appears despite the
    // failures.
    EXPECT_EQ(told, std::vector<std::string>{"Information|"
                                             "10.0.0.1 connection failed.\n"
                                             "10.0.0.2 updated schedule failed.\n"
                                             "10.0.0.3 updated schedule failed.\n"
                                             "10.0.0.4 updated schedule failed.\n"
                                             "10.0.0.5 disk space not enough.\n"
                                             "10.0.0.6 Security key mismatch.\n"
                                             "The Transfer Completed!\n"});
    // A refusal with -3 is repeated up to five times before the client is given up; a full disk is
    // final at the first.
    EXPECT_EQ(player.Logged("schedule 10.0.0.3").size(), 5u);
    EXPECT_EQ(player.Logged("schedule 10.0.0.5").size(), 1u);
    EXPECT_EQ(player.OpenConnections(), 0u);
}

TEST_F(GroupRun, AllUnreachableAndAMissingPort)
{
    for (const char* address : {"127.0.0.1", "127.0.0.2", "127.0.0.3"}) {
        player[address].answersPing = false;
    }
    // d has no SOCKET_PORT here: port 0 fails like a connection.
    folder.write("programs/G2/information.ini", "[d]\r\nOTHER=1\r\n");
    // The fake's pings cost no clock time, so the budget is not used up and a single tick gets
    // through both groups.
    auto run = make({kG1, kG2});
    run->PollTick();
    EXPECT_TRUE(run->Finished());
    EXPECT_TRUE(player.Logged("connect ").empty());
    // The failure list spans the groups: d from G2 follows the three clients of G1 on one line,
    // joined by commas.
    EXPECT_EQ(told, std::vector<std::string>{
                        "Information|127.0.0.1,127.0.0.2,127.0.0.3,127.0.0.4 connection failed.\n"
                        "The Transfer Completed!\n"});
    // The total bar counts groups dealt with, not groups that succeeded.
    EXPECT_EQ(run->TotalPercent(), 100);
}

TEST_F(GroupRun, AnEmptyGroupIsWarnedOnceAndTheOthersGoOn)
{
    // The empty group comes first, so the run has to step over it to reach G2. The forced run
    // shows as NOKEEP in the log.
    auto run = make({GroupMembers{"Empty", {}, {}}, kG2}, true);
    runToEnd(*run);
    // A group without clients gives a warning but does not count as a failure.
    EXPECT_TRUE(run->AllCompleted());
    EXPECT_EQ(told, (std::vector<std::string>{"Warning|Group Empty no clients.",
                                              "Information|The Transfer Completed!\n"}));
    EXPECT_EQ(player.Logged("media "),
              std::vector<std::string>{"media 127.0.0.4 127.0.0.1:8000/programs/G2 NOKEEP"});
}

TEST_F(GroupRun, ClosingDisconnectsEveryoneWithoutSummary)
{
    for (const char* address : {"127.0.0.1", "127.0.0.2", "127.0.0.3"}) {
        // The media never gets past 1 of 4, so the run is still busy when it is stopped.
        player[address].status = {"3 1/4 0"};
    }
    auto run = make({kG1});
    run->PollTick();
    EXPECT_EQ(player.OpenConnections(), 3u);
    run->Terminate();
    run->PollTick();
    EXPECT_TRUE(run->Terminated());
    EXPECT_EQ(player.OpenConnections(), 0u);
    EXPECT_TRUE(told.empty());
}

// A slow player answers in 150 ms: a tick polls only as many as its budget
// allows and the next tick goes on with the next client.
class SlowPlayer : public FakePlayer
{
public:
    explicit SlowPlayer(FakeClock& clock) : m_clock(clock) {}
    // Moves the fake clock instead of sleeping and notes the handle, so a test can see both how
    // many polls fit into a tick and in which order the clients came.
    int GetMediaDBState(tessel::DSP* handle, std::string& out) override
    {
        m_clock.now += 150ms;
        polled.push_back(handle);
        return FakePlayer::GetMediaDBState(handle, out);
    }
    std::vector<tessel::DSP*> polled;

private:
    FakeClock& m_clock;
};

TEST_F(GroupRun, PollsRoundRobinWithinTheTickBudget)
{
    SlowPlayer slow(clock);
    GroupMembers many{"G1", {}, {}};
    // Ten clients share the name "a" and so its port; they are told apart by address. Connecting
    // and sending cost no time with this player, which leaves the whole budget to the polls.
    for (int i = 1; i <= 10; ++i) {
        many.addresses.push_back("127.0.1." + std::to_string(i));
        many.names.push_back("a");
        slow[many.addresses.back()].status = {"3 1/4 0"};
    }
    GroupProgress::Settings settings;
    settings.programsAddress = "x";
    settings.programsFolder = folder.path().string() + "/programs/";
    settings.budget = 400ms;
    // No notice function is passed: the clients stay at 1 of 4, so the run does not reach its
    // summary.
    GroupProgress run(slow, std::vector<GroupMembers>{many}, settings, {}, clock.fn());
    run.PollTick();
    // After two polls 300 ms are used, still under 400, so a third one starts; at 450 ms the tick
    // stops.
    EXPECT_EQ(slow.polled.size(), 3u); // 3 x 150 ms reaches the 400 ms budget
    run.PollTick();
    run.PollTick();
    run.PollTick();
    // Four ticks of three polls: ten for the first round, then the first two clients again. The
    // size must hold before the elements are indexed.
    ASSERT_EQ(slow.polled.size(), 12u);
    std::set<tessel::DSP*> distinct(slow.polled.begin(), slow.polled.begin() + 10);
    EXPECT_EQ(distinct.size(), 10u); // every client once before any twice
    EXPECT_EQ(slow.polled[10], slow.polled[0]);
    EXPECT_EQ(run.MediaPercent(), 25); // unpolled clients keep their last figures
}

// An unreachable player's probe takes its full second: a tick probes what its
// budget allows and the group goes on connecting at the next ones.
class SilentHosts : public FakePlayer
{
public:
    explicit SilentHosts(FakeClock& clock) : m_clock(clock) {}
    // The base class decides and logs the ping; this adds its cost, 1 ms for an answer and 1000 ms
    // for silence.
    bool Ping(const std::string& address) override
    {
        const bool answers = FakePlayer::Ping(address);
        m_clock.now += answers ? 1ms : 1000ms;
        return answers;
    }

private:
    FakeClock& m_clock;
};

TEST_F(GroupRun, ConnectsWithinTheTickBudgetToo)
{
    SilentHosts silent(clock);
    GroupMembers group{"G1", {}, {}};
    for (int i = 1; i <= 4; ++i) {
        group.addresses.push_back("127.0.2." + std::to_string(i));
        group.names.push_back("a");
        // Three silent hosts come before the one that answers, so the run has to carry on over
        // several ticks to find it.
        silent[group.addresses.back()].answersPing = i == 4;
    }
    GroupProgress::Settings settings;
    settings.programsAddress = "x";
    settings.programsFolder = folder.path().string() + "/programs/";
    settings.budget = 400ms;
    GroupProgress run(
        silent, std::vector<GroupMembers>{group}, settings,
        [this](const std::string& caption, const std::string& text) {
            told.push_back(caption + "|" + text);
        },
        clock.fn());
    run.PollTick();
    // The first probe takes 1000 ms and overruns the 400 ms budget, so the tick ends after it. Two
    // more ticks add one probe each.
    EXPECT_EQ(silent.Logged("ping ").size(), 1u);
    run.PollTick();
    run.PollTick();
    EXPECT_EQ(silent.Logged("ping ").size(), 3u);
    // The hosts probed so far have failed, but the summary must wait for the fourth.
    EXPECT_TRUE(told.empty());
    // Five more ticks are enough for the last host to connect and go through media and schedule;
    // the bound keeps a run that hangs from looping forever.
    for (int i = 0; i < 5 && !run.Finished(); ++i) {
        run.PollTick();
    }
    EXPECT_TRUE(run.Finished());
    EXPECT_EQ(told, std::vector<std::string>{"Information|127.0.2.1,127.0.2.2,127.0.2.3 connection "
                                             "failed.\nThe Transfer Completed!\n"});
    EXPECT_EQ(silent.Logged("reboot "), std::vector<std::string>{"reboot 127.0.2.4"});
}

TEST(InstantMessageRun, SendsOnlyInstantMessagesAndListsFailures)
{
    TempFolder folder;
    folder.write(
        "programs/G1/information.ini",
        "[a]\r\nSOCKET_PORT=5001\r\n[b]\r\nSOCKET_PORT=5002\r\n[c]\r\nSOCKET_PORT=5003\r\n");
    FakePlayer player;
    // This client can be reached but refuses the message, while the next does not even answer the
    // ping, so the two must land in different failure lists.
    player["127.0.0.2"].instant = {-3};
    player["127.0.0.3"].answersPing = false;
    InstantMessageRun run(player, "h:1/programs", folder.path().string() + "/programs/", "");
    std::vector<std::string> told;
    run.Run({kG1, GroupMembers{"E", {}, {}}},
            [&](const std::string& c, const std::string& t) { told.push_back(c + "|" + t); });
    // Run warns about the empty group but gives no summary of its own; the caller reads Sent and
    // Failures for that.
    EXPECT_EQ(told, std::vector<std::string>{"Warning|Group E no clients."});
    EXPECT_EQ(run.Sent(), 1);
    EXPECT_EQ(player.Logged("instant 127.0.0.1"),
              std::vector<std::string>{"instant 127.0.0.1 h:1/programs/G1"});
    // A refused message is tried five times before the client is listed.
    EXPECT_EQ(player.Logged("instant 127.0.0.2").size(), 5u);
    EXPECT_TRUE(player.Logged("media ").empty());
    EXPECT_TRUE(player.Logged("schedule ").empty());
    // An undelivered instant message is filed under MediaUpdateFailed, although no media command
    // was sent.
    EXPECT_EQ(run.Failures().List(TransferFailure::MediaUpdateFailed),
              std::vector<std::string>{"127.0.0.2"});
    EXPECT_EQ(run.Failures().List(TransferFailure::ConnectionFailed),
              std::vector<std::string>{"127.0.0.3"});
    EXPECT_EQ(player.OpenConnections(), 0u);
}

} // namespace
