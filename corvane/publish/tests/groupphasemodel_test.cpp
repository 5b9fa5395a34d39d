// The per-player phase list of a group transfer, fed by the transfer itself
// against simulated players on loopback: one that completes, one whose state
// never moves, one that refuses the schedule, one sending a count that once
// crashed the progress, and one whose port is closed.

#include "corvane/publish/groupphasemodel.h"
#include "corvane/publish/groupprogress.h"
#include "corvane/publish/transferplayer.h"
#include "tessel/lists/tests/tempfolder.h"
#include "testsupport/loopback.h"
#include "tools/dsp-sim/dspsimulator.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

using namespace corvane;
using namespace std::chrono_literals;

namespace {

// Drives a real GroupProgress over loopback with four simulated players and a fifth that cannot be
// reached. All five share one address and are told apart by name, through the port stored for each
// name in information.ini. Time is a plain member that only run advances, so stall limits pass
// without waiting.
class PhaseModelAgainstPlayers : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Each entry pairs a command code with the fixed reply to it; the null pair keeps the
        // simulator's own behaviour. The position is also the player's number and its row in the
        // model.
        const char* canned[][2] = {
            {nullptr, nullptr},                 // completes
            {"21", "21;0;073 1/4 0;"},          // never moves
            {"22", "22;-1;"},                   // refuses the schedule
            {"21", "21;0;103 536870912/-1 0;"}, // total never known
        };
        std::string info;
        for (int i = 0; i < 4; ++i) {
            auto sim = std::make_unique<dspsim::DspSimulator>();
            if (canned[i][0] != nullptr) {
                sim->setCannedReply(canned[i][0], std::string(canned[i][1]));
            }
            ASSERT_TRUE(sim->start());
            info += "[p" + std::to_string(i) + "]\r\nSOCKET_PORT=" + std::to_string(sim->port()) +
                    "\r\n";
            sims.push_back(std::move(sim));
        }
        // The fifth player has a port on which nothing listens, so it fails at the connection.
        info += "[p4]\r\nSOCKET_PORT=" + std::to_string(vexotest::ClosedLoopbackPort()) + "\r\n";
        folder.write("programs/G/information.ini", info);
        members.group = "G";
        for (int i = 0; i < 5; ++i) {
            members.addresses.push_back("127.0.0.1");
            members.names.push_back("p" + std::to_string(i));
        }
    }

    std::unique_ptr<GroupProgress> make(StallRule stall)
    {
        GroupProgress::Settings settings;
        settings.programsAddress = "127.0.0.1:1/programs";
        settings.programsFolder = folder.path().string() + "/programs/";
        settings.stall = stall;
        // The callbacks capture the fixture, so the returned progress must not outlive it. The
        // clock reads the member on each call and therefore sees every step made in run.
        return std::make_unique<GroupProgress>(
            player, std::vector<GroupMembers>{members}, settings,
            [this](const std::string& caption, const std::string& text) {
                told.push_back(caption + "|" + text);
            },
            [this] { return now; });
    }

    // Ticks the run, feeding the model after each tick as the dialog does,
    // and keeps every text each row showed.
    void run(GroupProgress& progress, GroupPhaseModel& model, int ticks)
    {
        // Connected without a context object, so these lambdas stay attached as long as the model
        // lives; the model has to go before the fixture does.
        QObject::connect(&model, &QAbstractItemModel::dataChanged,
                         [&](const QModelIndex& from, const QModelIndex&) {
                             seen[from.row()].push_back(text(model, from.row()));
                         });
        // A reset sends no dataChanged for its rows, so the texts shown after it are collected
        // here; otherwise a row's first phase would be missing from its history.
        QObject::connect(&model, &QAbstractItemModel::modelReset, [&] {
            for (int row = 0; row < model.rowCount(); ++row) {
                seen[row].push_back(text(model, row));
            }
        });
        // The tick count bounds runs that cannot finish. Each round moves the clock by 2 s, so
        // with a 1 s limit two equal answers one round apart already count as a stall: 2000 ms is
        // at least 1000 ms.
        for (int i = 0; i < ticks && !progress.Finished(); ++i) {
            progress.PollTick();
            model.Update(progress);
            now += 2s;
        }
    }

    static std::string text(const GroupPhaseModel& model, int row)
    {
        return model.data(model.index(row, GroupPhaseModel::PhaseColumn)).toString().toStdString();
    }

    TempFolder folder;
    TesselPlayer player;
    GroupMembers members;
    std::vector<std::unique_ptr<dspsim::DspSimulator>> sims;
    std::chrono::milliseconds now{1000};
    std::vector<std::string> told;
    // Keyed by row, in the order shown; repeated texts are kept.
    std::map<int, std::vector<std::string>> seen;
};

TEST_F(PhaseModelAgainstPlayers, EachPlayerEndsWithItsOwnPhase)
{
    // With true as the second value a stall ends that player's transfer, which lets the whole run
    // finish.
    auto progress = make(StallRule{1s, true});
    GroupPhaseModel model;
    EXPECT_EQ(model.rowCount(), 0);
    run(*progress, model, 30);
    ASSERT_TRUE(progress->Finished());

    ASSERT_EQ(model.rowCount(), 5);
    ASSERT_EQ(model.columnCount(), 3);
    EXPECT_EQ(model.Group(), 0);
    EXPECT_EQ(model.headerData(2, Qt::Horizontal).toString(), "Phase");
    EXPECT_EQ(model.data(model.index(0, GroupPhaseModel::AddressColumn)).toString(), "127.0.0.1");
    EXPECT_EQ(model.data(model.index(3, GroupPhaseModel::NameColumn)).toString(), "p3");
    // In row order. Rows 1 and 3 stall for different reasons but read the same, while the refused
    // schedule in row 2 has a reason of its own.
    const std::vector<std::string> last = {
        "completed", "failed: no progress for 1 s", "failed: schedule update refused",
        "failed: no progress for 1 s", "failed: connection failed"};
    for (int row = 0; row < 5; ++row) {
        EXPECT_EQ(text(model, row), last[static_cast<std::size_t>(row)]) << row;
    }
    // The role gives the phase as a number, so code can test it without parsing the text.
    EXPECT_EQ(model.data(model.index(0, 0), GroupPhaseModel::PhaseRole).toInt(),
              static_cast<int>(GroupProgress::ClientPhase::Completed));

    // The completing player went through its media and its schedule on the way.
    const auto& history = seen[0];
    // An intermediate count has to appear, which a model that only showed the final phase would
    // fail.
    EXPECT_NE(std::find(history.begin(), history.end(), "media 1/4"), history.end())
        << ::testing::PrintToString(history);
    EXPECT_TRUE(std::any_of(history.begin(), history.end(), [](const std::string& t) {
        return t.rfind("schedule", 0) == 0;
    })) << ::testing::PrintToString(history);
    // The stuck player shows its count first and is called failed only later.
    EXPECT_EQ(seen[1].front(), "media 1/4");

    // One closing message covers the run. The address appears twice because both stalled players
    // are on loopback.
    ASSERT_EQ(told.size(), 1u);
    EXPECT_NE(told[0].find("127.0.0.1,127.0.0.1 made no progress.\n"), std::string::npos)
        << told[0];
    EXPECT_EQ(sims[0]->reboots(), 1);
    for (const auto& sim : sims) {
        EXPECT_TRUE(sim->waitForIdle(5s));
    }
}

TEST_F(PhaseModelAgainstPlayers, WhereAStallOnlyShowsTheStalledStayConnected)
{
    // With false a stall is only displayed: the player remains part of the run and keeps its
    // connection.
    auto progress = make(StallRule{1s, false});
    GroupPhaseModel model;
    // The stalled players keep the run open, so run returns here because its twelve ticks are used
    // up.
    run(*progress, model, 12);
    EXPECT_FALSE(progress->Finished());
    EXPECT_EQ(text(model, 0), "completed");
    EXPECT_EQ(text(model, 1), "failed: no progress for 1 s");
    EXPECT_EQ(text(model, 3), "failed: no progress for 1 s");
    EXPECT_EQ(sims[1]->connectionsOpen(), 1);
    // The request is followed by a tick before its effect is checked. Ending this way brings up no
    // closing message, so told stays empty.
    progress->Terminate();
    progress->PollTick();
    EXPECT_TRUE(progress->Terminated());
    EXPECT_TRUE(told.empty());
    EXPECT_TRUE(sims[1]->waitForIdle(5s));
}

} // namespace
