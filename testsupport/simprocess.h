#pragma once

#include <csignal>
#include <cstddef>
#include <string>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace vexotest {

// A dsp-sim process started with the given arguments, and the ports it
// printed (one line each, as many as asked for); stopped with the object.
class SimProcess
{
public:
    SimProcess(const std::string& program, std::vector<std::string> args, std::size_t ports = 1)
    {
        int out[2];
        if (::pipe(out) != 0) {
            return;
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        args.insert(args.begin(), program);
        std::vector<char*> argv;
        for (std::string& arg : args) {
            argv.push_back(arg.data());
        }
        argv.push_back(nullptr);
        if (::posix_spawn(&m_pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) {
            m_pid = 0;
        }
        posix_spawn_file_actions_destroy(&actions);
        ::close(out[1]);
        std::string line;
        char c;
        while (m_ports.size() < ports && ::read(out[0], &c, 1) == 1) {
            if (c != '\n') {
                line += c;
                continue;
            }
            try {
                m_ports.push_back(std::stoi(line));
            } catch (...) {
                break; // not a port: the caller sees too few
            }
            line.clear();
        }
        ::close(out[0]);
    }
    ~SimProcess()
    {
        if (m_pid > 0) {
            ::kill(m_pid, SIGTERM);
            ::waitpid(m_pid, nullptr, 0);
        }
    }
    SimProcess(const SimProcess&) = delete;
    SimProcess& operator=(const SimProcess&) = delete;

    const std::vector<int>& ports() const { return m_ports; }
    // The first port, 0 when none was printed.
    int port() const { return m_ports.empty() ? 0 : m_ports.front(); }

private:
    pid_t m_pid = 0;
    std::vector<int> m_ports;
};

} // namespace vexotest
