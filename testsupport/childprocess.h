#pragma once

#include <chrono>
#include <csignal>
#include <string>
#include <vector>

#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace vexotest {

struct ChildOutcome
{
    // The exit code; -1 when the program could not start, died of a signal
    // or ran past its time (it is killed then).
    int status = -1;
    std::string out;
    std::string err;
    bool timedOut = false;
};

// Runs program with the arguments as given (no shell in between), its output
// and error output captured, and waits at most timeout for it to end.
inline ChildOutcome RunChild(const std::string& program, std::vector<std::string> args,
                             std::chrono::milliseconds timeout = std::chrono::seconds(60))
{
    ChildOutcome outcome;
    args.insert(args.begin(), program);
    std::vector<char*> argv;
    for (auto& arg : args) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);

    int outFds[2];
    int errFds[2];
    if (::pipe(outFds) != 0) {
        return outcome;
    }
    if (::pipe(errFds) != 0) {
        ::close(outFds[0]);
        ::close(outFds[1]);
        return outcome;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, outFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, errFds[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, outFds[0]);
    posix_spawn_file_actions_addclose(&actions, errFds[0]);
    pid_t pid = 0;
    const int spawned = ::posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(outFds[1]);
    ::close(errFds[1]);
    if (spawned != 0) {
        ::close(outFds[0]);
        ::close(errFds[0]);
        return outcome;
    }

    // Both pipes drained together, so a child that fills one does not stall.
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    pollfd fds[2] = {{outFds[0], POLLIN, 0}, {errFds[0], POLLIN, 0}};
    std::string* sinks[2] = {&outcome.out, &outcome.err};
    int open = 2;
    while (open > 0) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            outcome.timedOut = true;
            ::kill(pid, SIGKILL);
            break;
        }
        const int ready = ::poll(fds, 2, static_cast<int>(left.count()));
        if (ready < 0) {
            continue; // interrupted: try again until the deadline
        }
        for (int i = 0; i < 2; ++i) {
            if (fds[i].fd < 0 || fds[i].revents == 0) {
                continue;
            }
            char buffer[4096];
            const ssize_t got = ::read(fds[i].fd, buffer, sizeof buffer);
            if (got > 0) {
                sinks[i]->append(buffer, static_cast<std::size_t>(got));
            } else {
                ::close(fds[i].fd);
                fds[i].fd = -1;
                --open;
            }
        }
    }
    for (auto& fd : fds) {
        if (fd.fd >= 0) {
            ::close(fd.fd);
        }
    }
    int status = 0;
    if (::waitpid(pid, &status, 0) == pid && WIFEXITED(status) && !outcome.timedOut) {
        outcome.status = WEXITSTATUS(status);
    }
    return outcome;
}

} // namespace vexotest
