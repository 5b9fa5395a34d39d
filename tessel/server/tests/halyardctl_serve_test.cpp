/*
 * Runs the halyardctl program as a separate process and checks it from outside, through its port,
 * its printed log and its exit status. ServeProcess starts the server with its output in a pipe; a
 * test waits for the start line before it connects, then sends requests with the servertest
 * helpers or curl. Output read by WaitFor and Drain gathers in one string, which later checks
 * search from its start. Each server test works in its own temporary folder and on a port from
 * FreePort.
 */
#include "httpclient.h"

#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;
using namespace servertest;
using namespace std::chrono_literals;

namespace {

// halyardctl serve as a child process, its standard output in a pipe.
class ServeProcess
{
public:
    // descriptorLimit: when not 0, the soft and hard RLIMIT_NOFILE of the
    // server, as with ulimit -n.
    ServeProcess(const std::string& root, std::uint16_t port, int descriptorLimit = 0)
    {
        int out[2];
        EXPECT_EQ(pipe(out), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // In the child the pipe's writing end becomes standard output, and the reading end is
        // closed so that only the test holds it.
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        const std::string portText = std::to_string(port);
        const char* argv[] = {HALYARDCTL_PATH, "serve",          root.c_str(),
                              "--port",        portText.c_str(), nullptr};
        // The shell lowers its own limit and then exec puts the server in its place under the same
        // process number, so signals sent to m_pid reach the server itself. Path, root and port
        // arrive as $0, $1 and $2, which spares quoting them inside the command text.
        const std::string limited = "ulimit -n " + std::to_string(descriptorLimit) +
                                    " && exec \"$0\" serve \"$1\" --port \"$2\"";
        const char* shellArgv[] = {"/bin/sh",       "-c",         limited.c_str(),
                                   HALYARDCTL_PATH, root.c_str(), portText.c_str(),
                                   nullptr};
        const char* const* chosen = descriptorLimit > 0 ? shellArgv : argv;
        EXPECT_EQ(posix_spawn(&m_pid, chosen[0], &actions, nullptr,
                              const_cast<char* const*>(chosen), environ),
                  0);
        posix_spawn_file_actions_destroy(&actions);
        // The parent must give up its copy of the writing end; otherwise read would never report
        // the end of the output after the server exits, and WaitFor would use up its 10 s.
        close(out[1]);
        m_out = out[0];
    }
    ~ServeProcess()
    {
        // Covers tests that end without calling Stop. The check on m_pid is vital: after Stop it
        // is -1, and kill with -1 signals every process the user may signal.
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
        // The search covers all output so far, so a text that arrived during an earlier wait is
        // found at once.
        while (m_output.find(text) == std::string::npos) {
            if (std::chrono::steady_clock::now() > until) {
                return false;
            }
            pollfd entry{m_out, POLLIN, 0};
            // Waits at most 100 ms at a time, so that the deadline above is checked even while the
            // server prints nothing.
            if (poll(&entry, 1, 100) > 0) {
                char buffer[4096];
                const ssize_t n = read(m_out, buffer, sizeof buffer);
                // 0 means that the server closed its output, so the text can no longer come.
                if (n <= 0) {
                    return false;
                }
                m_output.append(buffer, static_cast<std::size_t>(n));
            }
        }
        return true;
    }
    // Takes what the server has printed so far without waiting (a full pipe
    // would hold its log and with it the server).
    void Drain()
    {
        pollfd entry{m_out, POLLIN, 0};
        while (poll(&entry, 1, 0) > 0) {
            char buffer[65536];
            const ssize_t n = read(m_out, buffer, sizeof buffer);
            // At the end of the output poll keeps reporting the pipe as ready, so without this
            // return the loop would not end.
            if (n <= 0) {
                return;
            }
            m_output.append(buffer, static_cast<std::size_t>(n));
        }
    }
    const std::string& Output() const { return m_output; }

    // Sends the signal; the exit status, -1 when it did not exit normally.
    int Stop(int signalNumber)
    {
        kill(m_pid, signalNumber);
        int status = 0;
        waitpid(m_pid, &status, 0);
        // The process has been collected and its number may be used again, so the destructor must
        // not signal it.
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
    // mkdtemp replaces the X characters in pattern itself, which is why pattern is a writable
    // array.
    const std::string root = mkdtemp(pattern);
    WriteFile(root + "/logo.ini", "[logo]\r\n");
    for (const int signalNumber : {SIGINT, SIGTERM}) {
        const std::uint16_t port = FreePort();
        ServeProcess serve(root, port);
        // A connection made before this line is printed could be refused, as the port may not be
        // listening yet.
        ASSERT_TRUE(serve.WaitFor("HTTP server started!\n"));
        const std::string answer = Exchange(port, "GET /logo.ini HTTP/1.0\r\n\r\n");
        EXPECT_TRUE(answer.ends_with("\r\n\r\n[logo]\r\n")) << answer;
        EXPECT_TRUE(serve.WaitFor("Server connection # 1 \n"));
        // The logged request keeps its own "\r\n" and the printed line adds "\n", hence the
        // doubled line end.
        EXPECT_TRUE(serve.WaitFor("     Request:GET /logo.ini HTTP/1.0\r\n\n"));
        EXPECT_EQ(serve.Stop(signalNumber), 0) << signalNumber;
        // With the process gone, nothing may accept on the port any more.
        EXPECT_EQ(ConnectLoopback(port), -1);
    }
    fs::remove_all(root);
}

// At the usual limit of 1 024 descriptors, 1 100 clients that send a header
// byte now and then: the request deadline ends them and the cap keeps
// descriptors free, so a normal request is answered once theirs has passed.
TEST(HalyardctlServe, AnswersThroughSlowClientsAtTheUsualDescriptorLimit)
{
    rlimit own{};
    getrlimit(RLIMIT_NOFILE, &own);
    // 1 400 leaves 300 descriptors beside the 1 100 clients. An ordinary process cannot raise its
    // hard limit, so the test is skipped when that is too low.
    if (own.rlim_max < 1400) {
        GTEST_SKIP() << "the clients need more descriptors than this process may have";
    }
    if (own.rlim_cur < 1400) {
        // Raises the soft limit of the test process only; the server gets its own limit of 1 024
        // through ServeProcess.
        own.rlim_cur = 1400;
        setrlimit(RLIMIT_NOFILE, &own);
    }
    char pattern[] = "/tmp/serve-test-XXXXXX";
    const std::string root = mkdtemp(pattern);
    WriteFile(root + "/logo.ini", "[logo]\r\n");
    const std::uint16_t port = FreePort();
    ServeProcess serve(root, port, 1024);
    ASSERT_TRUE(serve.WaitFor("HTTP server started!\n"));
    std::vector<int> slow;
    for (int i = 0; i < 1100; ++i) {
        const int fd = ConnectLoopback(port);
        if (fd >= 0) {
            // The request line is sent without the empty line that would end the header, so the
            // server has to go on waiting for this client.
            SendAll(fd, "GET /logo.ini HTTP/1.0\r\n");
            slow.push_back(fd);
        }
    }
    const auto until = std::chrono::steady_clock::now() + 15s;
    bool answered = false;
    while (!answered && std::chrono::steady_clock::now() < until) {
        for (const int fd : slow) {
            // The server may have closed some of these connections already: MSG_NOSIGNAL turns the
            // resulting SIGPIPE into an error, which is ignored. MSG_DONTWAIT keeps one full
            // socket from holding up the round.
            send(fd, "X", 1, MSG_NOSIGNAL | MSG_DONTWAIT);
        }
        serve.Drain();
        // Each attempt gets only 500 ms, so one that is turned away or left waiting is soon
        // followed by another within the 15 s.
        answered = Exchange(port, "GET /logo.ini HTTP/1.0\r\n\r\n", 500ms).ends_with("[logo]\r\n");
        if (!answered) {
            std::this_thread::sleep_for(200ms);
        }
    }
    EXPECT_TRUE(answered);
    for (const int fd : slow) {
        close(fd);
    }
    serve.Drain();
    std::size_t bursts = 0;
    for (std::size_t at = serve.Output().find("too many connections"); at != std::string::npos;
         at = serve.Output().find("too many connections", at + 1)) {
        ++bursts;
    }
    EXPECT_EQ(bursts, 1u) << "one log line for the burst, not one per connection";
    fs::remove_all(root);
}

// The groups' client records stay with the console, as its own files do;
// the program files beside them are served.
TEST(HalyardctlServe, RefusesTheClientRecords)
{
    char pattern[] = "/tmp/serve-test-XXXXXX";
    const std::string root = mkdtemp(pattern);
    fs::create_directories(root + "/programs/Lobby");
    WriteFile(root + "/programs/Lobby/slist", "slist line\r\n");
    WriteFile(root + "/programs/Lobby/information.ini", "[c1]\r\nTEL=555\r\n");
    // On a file system that tells letter case apart this is a second file, so the 404 for the
    // upper-case name comes from the refusal and not from a missing file.
    WriteFile(root + "/programs/Lobby/INFORMATION.INI", "[c1]\r\nTEL=555\r\n");
    const std::uint16_t port = FreePort();
    ServeProcess serve(root, port);
    ASSERT_TRUE(serve.WaitFor("HTTP server started!\n"));
    // curl prints only the status code, and --path-as-is keeps it from tidying the path before
    // sending. The quote opened before the address is closed after the target in the loop below.
    const std::string base = "curl -s -o /dev/null -w '%{http_code}' --path-as-is "
                             "'http://127.0.0.1:" +
                             std::to_string(port);
    // slist comes first as the counter-check: its 200 shows that the folder is served, so the 404
    // answers beside it concern the names.
    const struct
    {
        const char* target;
        const char* status;
    } rows[] = {
        {"/programs/Lobby/slist", "200"},
        {"/programs/Lobby/information.ini", "404"},
        {"/programs/Lobby/INFORMATION.INI", "404"},
        {"//programs//Lobby//information.ini", "404"},
        {"/programs/Lobby/information%2eini", "404"},
    };
    for (const auto& row : rows) {
        // grep -x needs the whole line to equal the status, and a pipeline's exit status is that
        // of its last command, so 0 means that the codes match.
        EXPECT_EQ(RunShell(base + row.target + "' | grep -qx " + row.status), 0) << row.target;
    }
    serve.Drain();
    fs::remove_all(root);
}

TEST(HalyardctlServe, RefusesAMissingFolder)
{
    // No ServeProcess is needed, since the command has to end by itself; RunShell waits for it and
    // gives its exit status.
    EXPECT_EQ(RunShell(std::string(HALYARDCTL_PATH) + " serve /nonexistent-folder 2>/dev/null"),
              64);
}

} // namespace
