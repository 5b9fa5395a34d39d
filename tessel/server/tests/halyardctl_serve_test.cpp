#include "httpclient.h"

#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace fs = std::filesystem;
using namespace servertest;
using namespace std::chrono_literals;

namespace {

// halyardctl serve as a child process, its standard output in a pipe.
class ServeProcess
{
public:
    ServeProcess(const std::string& root, std::uint16_t port)
    {
        int out[2];
        EXPECT_EQ(pipe(out), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        const std::string portText = std::to_string(port);
        const char* argv[] = {HALYARDCTL_PATH, "serve",          root.c_str(),
                              "--port",        portText.c_str(), nullptr};
        EXPECT_EQ(posix_spawn(&m_pid, HALYARDCTL_PATH, &actions, nullptr,
                              const_cast<char* const*>(argv), environ),
                  0);
        posix_spawn_file_actions_destroy(&actions);
        close(out[1]);
        m_out = out[0];
    }
    ~ServeProcess()
    {
        if (m_pid > 0) {
            kill(m_pid, SIGKILL);
            waitpid(m_pid, nullptr, 0);
        }
        close(m_out);
    }
    // Reads the output until it holds text; false after 10 s.
    bool WaitFor(const std::string& text)
    {
        const auto until = std::chrono::steady_clock::now() + 10s;
        while (m_output.find(text) == std::string::npos) {
            if (std::chrono::steady_clock::now() > until) {
                return false;
            }
            pollfd entry{m_out, POLLIN, 0};
            if (poll(&entry, 1, 100) > 0) {
                char buffer[4096];
                const ssize_t n = read(m_out, buffer, sizeof buffer);
                if (n <= 0) {
                    return false;
                }
                m_output.append(buffer, static_cast<std::size_t>(n));
            }
        }
        return true;
    }
    // Sends the signal; the exit status, -1 when it did not exit normally.
    int Stop(int signalNumber)
    {
        kill(m_pid, signalNumber);
        int status = 0;
        waitpid(m_pid, &status, 0);
        m_pid = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    pid_t m_pid = -1;
    int m_out = -1;
    std::string m_output;
};

TEST(HalyardctlServe, ServesPrintsItsLogAndStopsOnSignal)
{
    char pattern[] = "/tmp/serve-test-XXXXXX";
    const std::string root = mkdtemp(pattern);
    WriteFile(root + "/logo.ini", "[logo]\r\n");
    for (const int signalNumber : {SIGINT, SIGTERM}) {
        const std::uint16_t port = FreePort();
        ServeProcess serve(root, port);
        ASSERT_TRUE(serve.WaitFor("HTTP server started!\n"));
        const std::string answer = Exchange(port, "GET /logo.ini HTTP/1.0\r\n\r\n");
        EXPECT_TRUE(answer.ends_with("\r\n\r\n[logo]\r\n")) << answer;
        EXPECT_TRUE(serve.WaitFor("Server connection # 1 \n"));
        EXPECT_TRUE(serve.WaitFor("     Request:GET /logo.ini HTTP/1.0\r\n\n"));
        EXPECT_EQ(serve.Stop(signalNumber), 0) << signalNumber;
        EXPECT_EQ(ConnectLoopback(port), -1);
    }
    fs::remove_all(root);
}

TEST(HalyardctlServe, RefusesAMissingFolder)
{
    EXPECT_EQ(RunShell(std::string(HALYARDCTL_PATH) + " serve /nonexistent-folder 2>/dev/null"),
              64);
}

} // namespace
