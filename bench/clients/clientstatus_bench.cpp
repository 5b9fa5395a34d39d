// A status request of big groups: every player probed at once (the panel's
// way) against one after the other (the old way), with the same lines.
//
//   bench_clientstatus [--quick]
//
// Group A: 200 players, 160 answering dsp-sim players on 127.0.0.1, 20 hosts
// that do not answer the echo request (the ping seam waits its second for
// them) and 20 closed ports. Goal: complete in at most 2 s.
// Group B: 20 players that accept the connection and never greet. Goal: no
// more than one such player alone (its three greeting waits).
// --quick leaves out the sequential run of group B (3 x 2 s x 20 players).

#include "halyard/console/clientstatus.h"
#include "halyard/shell/clientinformation.h"
#include "tessel/ping/ping.h"
#include "testsupport/loopback.h"
#include "testsupport/simprocess.h"

#include <arpa/inet.h>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <netinet/in.h>
#include <spawn.h>
#include <string>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

// A dsp-sim process with --players count, and the ports it printed.
vexotest::SimProcess Players(int count, std::vector<std::string> extra)
{
    extra.insert(extra.begin(), {"--players", std::to_string(count)});
    return vexotest::SimProcess(DSPSIM_PATH, std::move(extra), static_cast<std::size_t>(count));
}

using Clock = std::chrono::steady_clock;

struct Group
{
    std::string root;
    std::string name;
    std::vector<halyard::StatusClient> clients;

    Group(std::string workspace, std::string group)
        : root(std::move(workspace)), name(std::move(group))
    {
        std::filesystem::create_directories(root + "programs/" + name);
    }
    std::string file() const { return halyard::InformationFile(root, name); }
    void add(const std::string& ip, int port)
    {
        const std::string client = "P" + std::to_string(clients.size());
        halyard::ClientInformation info;
        info.socketPort = std::to_string(port);
        halyard::SaveClientInformation(root, name, client, info);
        clients.push_back({ip, client, client});
    }
};

double seconds(Clock::duration d)
{
    return std::chrono::duration<double>(d).count();
}

template <class F> double timed(F&& run)
{
    const auto start = Clock::now();
    run();
    return seconds(Clock::now() - start);
}

void report(const char* what, double parallel, double sequential, const char* goal)
{
    std::printf("%-44s parallel %7.2f s   sequential %8.2f s   (%s)\n", what, parallel, sequential,
                goal);
}

} // namespace

int main(int argc, char** argv)
{
    const bool quick = argc > 1 && std::string(argv[1]) == "--quick";
    const std::filesystem::path root = std::filesystem::temp_directory_path() /
                                       ("bench-clientstatus-" + std::to_string(::getpid()));
    const std::string rootText = root.string() + "/";

    // Hosts in 127.0.2.0/24 do not answer the echo request: a second each.
    tessel::SetPingProbe([](int, const std::string& host) {
        if (host.rfind("127.0.2.", 0) == 0) {
            std::this_thread::sleep_for(std::chrono::seconds(1));
            return false;
        }
        return true;
    });

    const vexotest::SimProcess answering =
        Players(160, {"--version", "V1.09", "--disk", "2048", "4096"});
    const vexotest::SimProcess mute = Players(20, {"--no-greeting"});
    if (answering.ports().size() != 160 || mute.ports().size() != 20) {
        std::cerr << "bench_clientstatus: dsp-sim did not start\n";
        return 1;
    }

    Group big(rootText, "Big");
    int nextAnswering = 0;
    for (int i = 0; i < 200; ++i) {
        // The silent ones sit among the others, not at one end.
        if (i % 10 == 3) {
            big.add("127.0.2." + std::to_string(i / 10 + 1), 5001);
        } else if (i % 10 == 7) {
            big.add("127.0.0.1", vexotest::ClosedLoopbackPort());
        } else {
            big.add("127.0.0.1", answering.ports()[static_cast<std::size_t>(nextAnswering++)]);
        }
    }
    const halyard::CClientStatus status(big.file(), "");

    std::vector<std::string> parallelLines;
    std::vector<std::string> sequentialLines;
    const double bigParallel = timed([&] { parallelLines = status.RunParallel(big.clients); });
    const double bigSequential = timed([&] { sequentialLines = status.Run(big.clients); });
    report("200 players, 20 without echo, 20 closed ports", bigParallel, bigSequential,
           "goal: parallel <= 2 s");
    if (parallelLines != sequentialLines) {
        std::cerr << "bench_clientstatus: the lines differ\n";
        return 1;
    }

    Group silentGreeting(rootText, "Mute");
    for (const int port : mute.ports()) {
        silentGreeting.add("127.0.0.1", port);
    }
    const halyard::CClientStatus muteStatus(silentGreeting.file(), "");
    const std::vector<halyard::StatusClient> one(silentGreeting.clients.begin(),
                                                 silentGreeting.clients.begin() + 1);
    const double alone = timed([&] { muteStatus.RunParallel(one); });
    const double muteParallel = timed([&] { muteStatus.RunParallel(silentGreeting.clients); });
    const double muteSequential =
        quick ? 0.0 : timed([&] { muteStatus.Run(silentGreeting.clients); });
    report("one player that never greets", alone, alone, "the yardstick");
    report("20 players that never greet", muteParallel, muteSequential,
           quick ? "goal: parallel <= one alone; sequential skipped"
                 : "goal: parallel <= one alone");

    tessel::SetPingProbe({});
    std::filesystem::remove_all(root);
    return 0;
}
