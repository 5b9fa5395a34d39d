// Players that report nonsense counts or never move on: the status analysis,
// the percentages and the stall rule of both progress state machines.

#include "corvane/publish/groupphasemodel.h"
#include "corvane/publish/groupprogress.h"
#include "corvane/publish/singleprogress.h"
#include "corvane/publish/stallwatch.h"
#include "corvane/publish/tests/fakeplayer.h"
#include "corvane/publish/transtatus.h"
#include "tessel/lists/tests/tempfolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <limits>

using namespace corvane;
using namespace std::chrono_literals;

namespace {

// Scripts fake players with odd, huge or frozen status texts and checks what comes out at each
// level: the parsed counts, the percent, then the single and the group state machine. A progress
// object asks the player for its state in PollTick and reads the time from a FakeClock, which the
// tests push forward by hand between polls, so limits of seconds or minutes cost no real waiting.
// The stall tests pass a StallRule whose flag decides whether a stalled transfer ends by itself or
// runs on until Terminate. The last test turns ready-made client views into display texts without
// any polling.
constexpr std::int64_t kMax64 = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin64 = std::numeric_limits<std::int64_t>::min();

// Reads each text through both entry points: AnalyzeTranStatus keeps 64 bits, ExAnalyzeInfo
// delivers plain ints. A value too large for its type stops at the nearest limit instead of
// wrapping.
TEST(AnalyzeTranStatus, CountsAreReadAsSixtyFourBitAndSaturate)
{
    struct Case
    {
        const char* text;
        int state;
        std::int64_t done, total, extra;
        int intDone, intTotal;
    };
    // 5000000000 fits 64 bits but lies above INT_MAX (2147483647), so the int version must give
    // INT_MAX; cut to 32 bits it would come out as 705032704. The twenty-digit values leave even
    // the 64-bit range and stop at kMax64 or kMin64.
    const Case cases[] = {
        {"3 536870912/-1 0", 3, 536870912, -1, 0, 536870912, -1},
        {"3 2147483647/3 0", 3, 2147483647, 3, 0, 2147483647, 3},
        {"3 5000000000/6000000000 7000000000", 3, 5000000000, 6000000000, 7000000000, INT_MAX,
         INT_MAX},
        {"0 -5000000000/-5000000000 0", 0, -5000000000, -5000000000, 0, INT_MIN, INT_MIN},
        {"3 99999999999999999999/1 0", 3, kMax64, 1, 0, INT_MAX, 1},
        {"3 -99999999999999999999/1 0", 3, kMin64, 1, 0, INT_MIN, 1},
        {"3 -9223372036854775808/9223372036854775807 1", 3, kMin64, kMax64, 1, INT_MIN, INT_MAX},
        {"0 00/00 0", 0, 0, 0, 0, 0, 0}, // texts equal and not "0", counts still 0
    };
    for (const Case& c : cases) {
        const TranStatus status = AnalyzeTranStatus(c.text);
        EXPECT_EQ(status.state, c.state) << c.text;
        EXPECT_EQ(status.done, c.done) << c.text;
        EXPECT_EQ(status.total, c.total) << c.text;
        EXPECT_EQ(status.extra, c.extra) << c.text;
        // No row expects -9, so an output that the call leaves unwritten fails the comparison.
        int state = -9, done = -9, total = -9;
        // The null pointer stands for an output the caller does not want, which the call has to
        // accept.
        ExAnalyzeInfo(c.text, &state, &done, &total, nullptr);
        EXPECT_EQ(state, c.state) << c.text;
        EXPECT_EQ(done, c.intDone) << c.text;
        EXPECT_EQ(total, c.intTotal) << c.text;
    }
}

// A total of zero or less gives no percent at all, which callers must tell apart from 0. Other
// results round down and are held within 0 to 100: 1/3 gives 33, -7/10 gives 0, and 2147483647/3
// gives 100.
TEST(TransferPercent, UnknownTotalsAndClampedResults)
{
    struct Case
    {
        std::int64_t done, total;
        std::optional<int> percent;
    };
    // The kMax64 rows rule out a plain done * 100, which would overflow. One short of the total
    // must still read 99, and half of kMax64, rounded down by the integer division, reads 49.
    const Case cases[] = {
        {5, 10, 50},
        {1, 3, 33},
        {0, 0, std::nullopt},
        {536870912, -1, std::nullopt},
        {5, kMin64, std::nullopt},
        {2147483647, 3, 100},
        {-7, 10, 0},
        {kMax64 - 1, kMax64, 99},
        {kMax64, kMax64, 100},
        {kMax64 / 2, kMax64, 49},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TransferPercent(c.done, c.total), c.percent) << c.done << "/" << c.total;
    }
}

struct FakeClock
{
    std::chrono::milliseconds now{1000};
    // The returned function holds a pointer to this clock and reads now at each call, so later
    // changes to now are seen. The clock must stay in place and outlive the progress that uses it.
    std::function<std::chrono::milliseconds()> fn()
    {
        return [this] { return now; };
    }
};

// Each of these once crashed the progress with a division fault or showed a
// negative percent.
TEST(SingleProgress, SurvivesAnyCountsAndShowsZeroToHundred)
{
    struct Case
    {
        const char* status;
        int percent;
    };
    // TransferPercent would clamp 2147483647/3 to 100, yet the progress shows 0 here, since 100
    // during work would look finished. In "0 -1/-1 0" the state is 0 and both counts agree, but
    // the negative total must keep it from passing as done.
    const Case cases[] = {
        {"3 536870912/-1 0", 0},                     // total not known yet: waits
        {"3 2147483647/3 0", 0},                     // past its total while working: never 100
        {"3 -2147483648/-1 0", 0}, {"0 -1/-1 0", 0}, // "finished" with a negative total: waits
        {"3 -5/10 0", 0},          {"3 9223372036854775806/9223372036854775807 0", 99},
    };
    for (const Case& c : cases) {
        FakePlayer player;
        player["127.0.0.5"].status = {c.status};
        FakeClock clock;
        SingleProgress progress(player, player.Connect("127.0.0.5", 5001, ""), "a", clock.fn());
        // The polls fall at 0, 1.5 and 3 s on the fake clock, so a wrong step taken on a later
        // poll is caught as well as one on the first.
        for (int tick = 0; tick < 3; ++tick) {
            progress.PollTick();
            clock.now += 1500ms;
        }
        EXPECT_FALSE(progress.Finished()) << c.status;
        EXPECT_EQ(progress.Phase(), 0) << c.status;
        EXPECT_EQ(progress.Percent(), c.percent) << c.status;
        // Phase 0 together with an empty "schedule " log shows that the transfer has not gone on
        // to the schedule step.
        EXPECT_TRUE(player.Logged("schedule ").empty()) << c.status;
    }
}

// Stalled() and the outcome are separate: the flag and its reason appear in both modes, while the
// result turns to Stalled only if the rule says so.
TEST(SingleProgress, AStalledPlayerEndsTheTransferOnlyWhereTheRuleSaysSo)
{
    struct Case
    {
        std::deque<std::string> status;
        std::deque<int> schedule;
        bool ends;
        SingleProgress::Outcome outcome;
    };
    // The first and fourth rows use the same player and differ only in the flag, as do the third
    // and fifth. In the schedule rows the media is complete at 4/4, but the answer -3 keeps the
    // transfer from moving on.
    const Case cases[] = {
        {{"3 1/4 0"}, {0}, true, SingleProgress::Outcome::Stalled},  // stuck fetching
        {{"1 x"}, {0}, true, SingleProgress::Outcome::Stalled},      // stuck in a failure state
        {{"0 4/4 0"}, {-3}, true, SingleProgress::Outcome::Stalled}, // refuses the schedule
        {{"3 1/4 0"}, {0}, false, SingleProgress::Outcome::Running}, // the window goes on
        {{"0 4/4 0"}, {-3}, false, SingleProgress::Outcome::Running},
    };
    for (const Case& c : cases) {
        FakePlayer player;
        player["127.0.0.5"].status = c.status;
        player["127.0.0.5"].schedule = c.schedule;
        FakeClock clock;
        SingleProgress progress(player, player.Connect("127.0.0.5", 5001, ""), "a", clock.fn(),
                                StallRule{3s, c.ends});
        progress.PollTick(); // t = 0: the count starts
        clock.now += 1500ms;
        progress.PollTick();
        // 1.5 s have passed, which is below the 3 s limit.
        EXPECT_FALSE(progress.Stalled());
        clock.now += 1500ms; // 3 s without a move
        // Exactly 3 s have now passed since the first poll. The stall must show at this poll, so
        // reaching the limit is enough and it need not be exceeded.
        progress.PollTick();
        EXPECT_EQ(progress.Result(), c.outcome) << c.status.front();
        EXPECT_TRUE(progress.Stalled());
        EXPECT_EQ(progress.StallReason(), "no progress for 3 s");
        // A transfer ended by the rule must release its connection, and the player must not be
        // told to reboot after an incomplete transfer.
        if (c.ends) {
            EXPECT_EQ(SingleProgress::Message(progress.Result()), "Transfer stalled!");
            EXPECT_EQ(player.OpenConnections(), 0u);
            EXPECT_TRUE(player.Logged("reboot ").empty());
        } else {
            // The operator ends it as before.
            progress.Terminate();
            progress.PollTick();
            EXPECT_EQ(progress.Result(), SingleProgress::Outcome::Terminated);
        }
    }
}

// Done and total stay at 1/4 over four statuses. Judged by these two alone, the third poll at 3 s
// would exceed the 2 s limit, so a change in the last number has to restart the count too.
TEST(SingleProgress, AMovingPlayerAndTheSchedulePauseNeverStall)
{
    FakePlayer player;
    // Same counts, but the fetched bytes go on: still moving.
    player["127.0.0.5"].status = {"3 1/4 100", "3 1/4 200", "3 1/4 300", "3 1/4 400",
                                  "0 4/4 500", "3 0/1 0",   "0 1/1 9"};
    FakeClock clock;
    SingleProgress progress(player, player.Connect("127.0.0.5", 5001, ""), "a", clock.fn(),
                            StallRule{2s, true});
    // The bound of 20 polls keeps a machine that never finishes from hanging the test; the check
    // after the loop then reports it.
    for (int tick = 0; tick < 20 && !progress.Finished(); ++tick) {
        progress.PollTick();
        EXPECT_FALSE(progress.Stalled());
        clock.now += 1500ms; // the 5 s pause after the schedule is longer than the limit
    }
    EXPECT_EQ(progress.Result(), SingleProgress::Outcome::Completed);
}

// Gives each test a program folder, scripted players and a clock for a run of one group with three
// clients. The run is a local of the test body, so it is destroyed before the fixture members its
// callbacks point to.
class GroupStall : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The sections a, b and c match the client names handed over in make(), which gives each
        // client a port of its own.
        folder.write("programs/G/information.ini",
                     "[a]\r\nSOCKET_PORT=5001\r\n[b]\r\nSOCKET_PORT=5002\r\n"
                     "[c]\r\nSOCKET_PORT=5003\r\n");
    }
    // The stall rule is the one setting that varies between the tests. Messages meant for the
    // operator are kept in told as "caption|text", so both parts can be compared at once.
    std::unique_ptr<GroupProgress> make(StallRule stall)
    {
        GroupProgress::Settings settings;
        settings.programsAddress = "h:1/programs";
        settings.programsFolder = folder.path().string() + "/programs/";
        settings.stall = stall;
        return std::make_unique<GroupProgress>(
            player,
            std::vector<GroupMembers>{
                {"G", {"127.0.0.1", "127.0.0.2", "127.0.0.3"}, {"a", "b", "c"}}},
            settings,
            [this](const std::string& caption, const std::string& text) {
                told.push_back(caption + "|" + text);
            },
            clock.fn());
    }
    // Polls first and advances 2 s afterwards, so the first poll sees the time unchanged. With a 3
    // s limit, a client frozen from the start is at 2 s on the second poll and at 4 s on the
    // third, where it counts as stalled. A finished run is not polled again.
    void ticks(GroupProgress& run, int count)
    {
        for (int i = 0; i < count && !run.Finished(); ++i) {
            run.PollTick();
            clock.now += 2s;
        }
    }

    TempFolder folder;
    FakePlayer player;
    FakeClock clock;
    std::vector<std::string> told;
};

// One healthy client and two frozen ones: the frozen ones must fail without holding up or spoiling
// the healthy one, and the run must end by itself.
TEST_F(GroupStall, AStalledClientFailsWithItsOwnReasonAndTheRunEnds)
{
    player["127.0.0.1"].status = {"3 1/4 0", "0 4/4 0", "3 1/2 0", "0 2/2 0"};
    player["127.0.0.2"].status = {"3 2/5 0"};          // never moves
    // An unknown total alone only makes the client wait, so it is the stall rule that gets the run
    // past this one.
    player["127.0.0.3"].status = {"3 536870912/-1 0"}; // total never known
    auto run = make(StallRule{3s, true});
    ticks(*run, 20);
    ASSERT_TRUE(run->Finished());
    EXPECT_FALSE(run->AllCompleted());
    // Both stalled clients share one message, with their addresses joined by a comma, rather than
    // raising one each.
    EXPECT_EQ(told, std::vector<std::string>{"Information|127.0.0.2,127.0.0.3 made no progress.\n"
                                             "The Transfer Completed!\n"});
    const auto clients = run->Clients(0);
    EXPECT_EQ(clients[0].phase, GroupProgress::ClientPhase::Completed);
    EXPECT_EQ(clients[1].failure, TransferFailure::Stalled);
    // The view does not carry the limit, so the caller passes the same 3 s that the run was given.
    EXPECT_EQ(GroupPhaseModel::PhaseText(clients[1], 3s), "failed: no progress for 3 s");
    EXPECT_EQ(player.OpenConnections(), 0u);
    // Just the client that completed is rebooted.
    EXPECT_EQ(player.Logged("reboot "), std::vector<std::string>{"reboot 127.0.0.1"});
}

TEST_F(GroupStall, WhereTheRuleOnlyShowsItTheRunWaitsForTheOperator)
{
    player["127.0.0.1"].status = {"3 1/4 0", "0 4/4 0", "3 1/2 0", "0 2/2 0"};
    player["127.0.0.2"].status = {"3 2/5 0"};
    player["127.0.0.3"].status = {"3 2/5 0"};
    auto run = make(StallRule{3s, false});
    // Twenty polls cover 40 s, far beyond the limit, so a run that ended on a stall would have
    // done so by now.
    ticks(*run, 20);
    EXPECT_FALSE(run->Finished());
    const auto clients = run->Clients(0);
    EXPECT_TRUE(clients[1].stalled);
    // The client stays in its phase with the stalled flag beside it, yet the text already reads as
    // a failure.
    EXPECT_EQ(clients[1].phase, GroupProgress::ClientPhase::Media);
    EXPECT_EQ(GroupPhaseModel::PhaseText(clients[1], 3s), "failed: no progress for 3 s");
    // The completed client has closed its connection; the two stalled ones keep theirs until the
    // operator terminates the run.
    EXPECT_EQ(player.OpenConnections(), 2u);
    run->Terminate();
    ticks(*run, 1);
    EXPECT_TRUE(run->Terminated());
    // A terminated run reports nothing: neither the stalled clients nor a completion.
    EXPECT_TRUE(told.empty());
    EXPECT_EQ(player.OpenConnections(), 0u);
}

// Mixes counts past their total, negative counts and an unknown total. Adding the raw counts of
// the first two players would already overflow 64 bits, so the group bars cannot rest on such a
// sum.
TEST_F(GroupStall, BarsStayWithinZeroAndHundredWhateverTheCounts)
{
    player["127.0.0.1"].status = {"3 9223372036854775807/9223372036854775806 0",
                                  "0 9223372036854775807/9223372036854775807 0",
                                  "3 9223372036854775807/3 0"};
    player["127.0.0.2"].status = {"3 2147483647/3 0", "0 9223372036854775807/9223372036854775807 0",
                                  "3 -9223372036854775807/9223372036854775807 0"};
    player["127.0.0.3"].status = {"3 -5/2 0", "3 536870912/-1 0"};
    auto run = make(StallRule{});
    // Moves one poll at a time so that both bars are checked after each step, not just at the end.
    for (int i = 0; i < 8; ++i) {
        ticks(*run, 1);
        for (const int percent : {run->MediaPercent(), run->SchedulePercent()}) {
            EXPECT_GE(percent, 0) << i;
            EXPECT_LE(percent, 100) << i;
        }
    }
}

TEST(GroupPhaseModel, PhaseTexts)
{
    using Phase = GroupProgress::ClientPhase;
    struct Case
    {
        Phase phase;
        std::int64_t done, total;
        bool stalled;
        TransferFailure failure;
        std::string text;
    };
    // A filler for rows that have not failed: the text must ignore the failure field outside the
    // Failed phase, or "connecting" would come out as "failed: connection failed".
    const auto none = TransferFailure::ConnectionFailed;
    // Counts appear once there is a total, so Media with 0/0 reads just "media". The stalled flag
    // outranks the phase: Schedule 1/2 turns into the same text as a client that failed with
    // Stalled.
    const Case cases[] = {
        {Phase::Waiting, 0, 0, false, none, "connecting"},
        {Phase::Media, 0, 0, false, none, "media"},
        {Phase::Media, 2, 5000000000, false, none, "media 2/5000000000"},
        {Phase::Schedule, 1, 2, false, none, "schedule 1/2"},
        {Phase::Schedule, 1, 2, true, none, "failed: no progress for 300 s"},
        {Phase::Completed, 2, 2, false, none, "completed"},
        {Phase::Failed, 0, 0, false, TransferFailure::ConnectionFailed,
         "failed: connection failed"},
        {Phase::Failed, 0, 0, false, TransferFailure::MediaUpdateFailed,
         "failed: media update refused"},
        {Phase::Failed, 0, 0, false, TransferFailure::ScheduleUpdateFailed,
         "failed: schedule update refused"},
        {Phase::Failed, 0, 0, false, TransferFailure::StatusFailed, "failed: no update state"},
        {Phase::Failed, 0, 0, false, TransferFailure::DiskFull, "failed: disk space not enough"},
        {Phase::Failed, 0, 0, false, TransferFailure::KeyMismatch, "failed: security key mismatch"},
        {Phase::Failed, 0, 0, false, TransferFailure::Stalled, "failed: no progress for 300 s"},
    };
    for (const Case& c : cases) {
        GroupProgress::ClientView view;
        view.phase = c.phase;
        view.done = c.done;
        view.total = c.total;
        view.stalled = c.stalled;
        view.failure = c.failure;
        // The 300 s in the expected texts comes from kDefaultLimit, so changing that constant
        // changes two rows.
        EXPECT_EQ(GroupPhaseModel::PhaseText(view, StallRule::kDefaultLimit), c.text);
    }
}

} // namespace
