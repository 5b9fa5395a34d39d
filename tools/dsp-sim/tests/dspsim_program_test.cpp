// The dsp-sim program: it prints its port, greets and stops on SIGTERM.

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <csignal>
#include <cstdio>
#include <netinet/in.h>
#include <spawn.h>
#include <string>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

// Starts the program as a child with a pipe for its standard output, reads the port from the first
// line, talks to it over a plain socket and ends it with SIGTERM. The steps depend on each other:
// the port is known only after that line, and waitpid returns only once the signal has stopped the
// child.
extern char** environ;

namespace {

TEST(DspSimProgram, PrintsItsPortGreetsAndStopsOnSigterm)
{
    int out[2];
    ASSERT_EQ(::pipe(out), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::string path = DSPSIM_PATH;
    std::string portArg = "--port";
    std::string zero = "0";
    std::string status = "--status";
    std::string idle = "Idle";
    char* argv[] = {path.data(), portArg.data(), zero.data(), status.data(), idle.data(), nullptr};
    pid_t pid = 0;
    ASSERT_EQ(posix_spawn(&pid, argv[0], &actions, nullptr, argv, environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);

    std::string line;
    char c;
    // If the child exits without printing a line, read gives 0 and the loop ends. That needs the
    // parent's own write end closed, as done above; otherwise read would block for ever.
    while (::read(out[0], &c, 1) == 1 && c != '\n') {
        line += c;
    }
    ::close(out[0]);
    const int port = std::stoi(line);
    ASSERT_GT(port, 0);

    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(static_cast<std::uint16_t>(port));
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    char greeting[64] = {};
    ASSERT_GT(::recv(fd, greeting, sizeof greeting - 1, 0), 0);
    EXPECT_EQ(std::string(greeting).rfind("01;0;", 0), 0u) << greeting;
    // Seven bytes are the six characters and the closing null of the literal, which is sent as
    // part of the request.
    ASSERT_EQ(::send(fd, "03;00;", 7, 0), 7);
    char reply[64] = {};
    ASSERT_GT(::recv(fd, reply, sizeof reply - 1, 0), 0);
    EXPECT_STREQ(reply, "03;0;Idle;");

    // Stops with a connection still open.
    ::kill(pid, SIGTERM);
    int wstatus = 0;
    ASSERT_EQ(::waitpid(pid, &wstatus, 0), pid);
    EXPECT_TRUE(WIFEXITED(wstatus));
    EXPECT_EQ(WEXITSTATUS(wstatus), 0);
    ::close(fd);
}

} // namespace
