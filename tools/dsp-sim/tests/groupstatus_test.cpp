// dsp-sim's player options and halyardctl group-status, run as programs
// against each other on loopback.

#include "corvane/groups/cdspgroup.h"
#include "halyard/shell/clientinformation.h"
#include "testsupport/loopback.h"
#include "testsupport/simprocess.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <netinet/in.h>
#include <spawn.h>
#include <string>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// Runs halyardctl against several players of one dsp-sim process and compares its exit status and
// output. The first test starts the players before anything else, because their ports go into the
// client settings that it writes to a temporary home folder for halyardctl to read. The second
// test runs dsp-sim alone and looks only at its exit status.
extern char** environ;

namespace {

// A dsp-sim process and the ports it printed.
struct CtlRun
{
    // The exit code, or -1 when the shell could not be started or did not exit normally.
    int status;
    std::string out;
    std::string err;
};

CtlRun halyardctl(const std::string& args)
{
    // popen captures standard output only, so the error text takes the way through a file. The
    // process id in its name keeps test processes that run side by side apart.
    const std::string errFile =
        std::filesystem::temp_directory_path() / ("groupstatus-err-" + std::to_string(::getpid()));
    // The shell splits this line and nothing in it is quoted, so args and the paths must hold no
    // spaces or shell characters beyond those meant as separators.
    const std::string command = std::string(HALYARDCTL_PATH) + " " + args + " 2>" + errFile;
    CtlRun run{-1, {}, {}};
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[4096];
        std::size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) {
            run.out.append(buffer, n);
        }
        const int status = ::pclose(pipe);
        run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    // Read after pclose has waited for the command, so the error text is complete.
    std::ifstream err(errFile);
    run.err.assign(std::istreambuf_iterator<char>(err), {});
    std::filesystem::remove(errFile);
    return run;
}

TEST(GroupStatus, PrintsTheLinesOfPlayersOfOneSimulatorProcess)
{
    vexotest::SimProcess sims(DSPSIM_PATH,
                              {"--players", "3", "--address", "127.0.0.1", "--status", "playing",
                               "--version", "V1.09", "--disk", "2048", "4096"},
                              3);
    ASSERT_EQ(sims.ports().size(), 3u);
    EXPECT_EQ(sims.ports()[1], sims.ports()[0] + 1);
    EXPECT_EQ(sims.ports()[2], sims.ports()[0] + 2);

    const std::filesystem::path home =
        std::filesystem::temp_directory_path() / ("groupstatus-home-" + std::to_string(::getpid()));
    std::filesystem::create_directories(home / "programs" / "Hall");
    std::filesystem::create_directories(home / "programs" / "Empty");
    const std::string root = home.string() + "/";
    {
        CDspGroup groups;
        groups.SetFileName(root + "Group.dsp");
        groups.LoadFromFile();
        ASSERT_TRUE(groups.AddDspGroup("Hall"));
        ASSERT_TRUE(groups.AddDspGroup("Empty"));
        const char* names[] = {"Lobby1", "Gone", "Lobby2", "Lobby3"};
        // "Gone" gets a port where nobody listens. It stands second, so the test also shows that a
        // dead player neither stops nor reorders the lines of the players after it.
        const int ports[] = {sims.ports()[0], vexotest::ClosedLoopbackPort(), sims.ports()[1],
                             sims.ports()[2]};
        for (int i = 0; i < 4; ++i) {
            ASSERT_TRUE(groups.AddDspClientToGroup("Hall", names[i], "127.0.0.1"));
            halyard::ClientInformation info;
            info.socketPort = std::to_string(ports[i]);
            ASSERT_TRUE(halyard::SaveClientInformation(root, "Hall", names[i], info));
        }
    }
    // The 2048 and 4096 kilobytes given to dsp-sim are shown as 2M and 4M, and the status
    // "playing" comes out as "Playing".
    const std::string full =
        "  Status:[Playing]  Used Disk Space:[2M]/Total Disk Space:[4M]  FW Version:[V1.09]\n";
    const CtlRun byName = halyardctl("--home " + home.string() + " group-status Hall");
    EXPECT_EQ(byName.status, 0) << byName.err;
    EXPECT_EQ(byName.out, "Name/IP:[Lobby1]" + full +
                              "Name/IP:[Gone]  Status:[Disconnected]  FW Version:[Null]\n" +
                              "Name/IP:[Lobby2]" + full + "Name/IP:[Lobby3]" + full);
    const CtlRun byIp = halyardctl("--home " + home.string() + " group-status Hall --ip");
    EXPECT_EQ(byIp.status, 0);
    // Searching backwards from position 0 can only match at the start, so this compares the first
    // line and ignores the rest.
    EXPECT_EQ(byIp.out.rfind("Name/IP:[127.0.0.1]" + full, 0), 0u) << byIp.out;

    const CtlRun missing = halyardctl("--home " + home.string() + " group-status Nope");
    // An unknown group and a group without clients both give 4; only the message tells them apart.
    EXPECT_EQ(missing.status, 4);
    EXPECT_NE(missing.err.find("Please select a group"), std::string::npos);
    const CtlRun empty = halyardctl("--home " + home.string() + " group-status Empty");
    EXPECT_EQ(empty.status, 4);
    EXPECT_NE(empty.err.find("No Client in this Group"), std::string::npos);
    std::filesystem::remove_all(home);
}

TEST(GroupStatus, DspSimRefusesAnAddressOffLoopback)
{
    const std::string command = std::string(DSPSIM_PATH) + " --address 192.168.1.1 2>/dev/null";
    const int status = std::system(command.c_str());
    // 64 is the command-line error of dsp-sim, so the address was refused while reading the
    // options, before any player listened.
    EXPECT_EQ(WEXITSTATUS(status), 64);
}

} // namespace
