// A round of the fleet watch over a big fleet: 1 000 players in ten groups,
// 900 of them dsp-sim players on 127.0.0.1 (four processes of 250; the last
// 100 of them are left unused) and 100 closed ports, which are down.
//
//   bench_watch [ROUNDS]   (default 3)
//
// Goals: a round's wall time under 5 s, and the CPU it costs the watch
// (user + system of this process) under 1 s.

#include "corvane/groups/cdspgroup.h"
#include "halyard/console/fleetwatch.h"
#include "halyard/shell/clientinformation.h"
#include "tessel/core/seams.h"
#include "testsupport/loopback.h"
#include "testsupport/simprocess.h"

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <unistd.h>

namespace {

// Covers all threads of this process, but not the simulators: they are processes of their own, and
// RUSAGE_SELF leaves children out.
double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

} // namespace

int main(int argc, char** argv)
{
    // Zero, a negative number or text that is no number gives one round, so the worst values below
    // always come from a real measurement.
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    constexpr int kProcesses = 4;
    constexpr int kPerProcess = 250;
    // These counts depend on the every-tenth rule in the loop below: of 900 + 100 players, 100 are
    // down and 900 need a live port. Changing one of them alone breaks that match, and the ports
    // needed must stay within kProcesses x kPerProcess.
    constexpr int kLive = 900;
    constexpr int kDown = 100;
    constexpr int kGroups = 10;

    // The players share 127.0.0.1: say yes to the store's question, quietly.
    tessel::SetMessageSink([](tessel::PromptKind, const std::string&, const std::string&) {
        return tessel::PromptAnswer::Yes;
    });

    // Owns the simulator processes until main returns; they have to answer in every round.
    std::vector<std::unique_ptr<vexotest::SimProcess>> sims;
    std::vector<int> ports;
    for (int i = 0; i < kProcesses; ++i) {
        sims.push_back(std::make_unique<vexotest::SimProcess>(
            DSPSIM_PATH,
            std::vector<std::string>{"--players", std::to_string(kPerProcess), "--status",
                                     "playing", "--version", "V1.09", "--disk", "2048", "4096"},
            kPerProcess));
        if (sims.back()->ports().size() != static_cast<std::size_t>(kPerProcess)) {
            std::cerr << "bench_watch: dsp-sim did not start\n";
            return 1;
        }
        ports.insert(ports.end(), sims.back()->ports().begin(), sims.back()->ports().end());
    }

    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("bench-watch-" + std::to_string(::getpid()));
    const std::string root = folder.string() + "/";
    std::filesystem::create_directories(folder);
    {
        CDspGroup groups;
        groups.SetFileName(root + "Group.dsp");
        groups.LoadFromFile();
        for (int g = 0; g < kGroups; ++g) {
            const std::string group = "G" + std::to_string(g);
            groups.AddDspGroup(group);
            std::filesystem::create_directories(root + "programs/" + group);
        }
        for (int i = 0; i < kLive + kDown; ++i) {
            const std::string group = "G" + std::to_string(i % kGroups);
            const std::string name = "P" + std::to_string(i);
            // Every tenth is down, spread among the others.
            const bool down = i % 10 == 9;
            // Subtracting i / 10 skips the players that are down, so the live ones use ports
            // without gaps: player 8 takes index 8, player 10 takes index 9, and player 998 takes
            // index 899, the last one used.
            const int port =
                down ? vexotest::ClosedLoopbackPort() : ports[static_cast<std::size_t>(i - i / 10)];
            // The group store gets the name and address, the client information the port. Both
            // must use the same group and player name, as the shared address does not identify a
            // player.
            groups.AddDspClientToGroup(group, name, "127.0.0.1");
            halyard::ClientInformation info;
            info.socketPort = std::to_string(port);
            halyard::SaveClientInformation(root, group, name, info);
        }
    }

    // Built only after the groups and ports are written under this root, and kept for all rounds,
    // so later rounds run on the same watch object.
    halyard::CFleetWatch watch(root, "");
    double worstWall = 0;
    double worstCpu = 0;
    for (int r = 0; r < rounds; ++r) {
        const double cpuBefore = cpuSeconds();
        const halyard::WatchRound round = watch.RunRound();
        const double cpu = cpuSeconds() - cpuBefore;
        int up = 0;
        int down = 0;
        // A player whose state is not known counts as neither up nor down, so the two numbers can
        // add up to less than the number of players.
        for (const auto& player : round.players) {
            up += player.known && player.up ? 1 : 0;
            down += player.known && !player.up ? 1 : 0;
        }
        std::printf("round %d: %zu players, %d up, %d down, wall %.2f s, cpu %.2f s\n", r + 1,
                    round.players.size(), up, down, round.seconds, cpu);
        // The goals are upper limits, so the slowest round is kept, not an average. Wall time and
        // CPU are tracked apart and may come from different rounds.
        worstWall = std::max(worstWall, round.seconds);
        worstCpu = std::max(worstCpu, cpu);
    }
    std::printf("worst round: wall %.2f s (goal < 5 s), cpu %.2f s (goal < 1 s)\n", worstWall,
                worstCpu);
    tessel::SetMessageSink({});
    std::filesystem::remove_all(folder);
    return 0;
}
