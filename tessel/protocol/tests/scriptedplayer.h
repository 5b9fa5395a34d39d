#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

// A player that follows a script on one connection, byte for byte, for the
// misbehaviours the simulator has no option for: a reply in pieces, a reply
// sent long after its request. Listens on 127.0.0.1, port picked by the
// kernel.
class ScriptedPlayer
{
public:
    struct Step
    {
        enum Kind
        {
            Send,  // these bytes, as one segment
            Pause, // milliseconds
            Await, // read until these bytes have arrived
        } kind;
        std::string bytes;
        int ms = 0;
    };
    static Step send(std::string bytes) { return {Step::Send, std::move(bytes), 0}; }
    static Step pause(int ms) { return {Step::Pause, {}, ms}; }
    static Step await(std::string bytes) { return {Step::Await, std::move(bytes), 0}; }

    explicit ScriptedPlayer(std::vector<Step> script)
    {
        m_listen = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof addr;
        ::bind(m_listen, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        ::listen(m_listen, 1);
        ::getsockname(m_listen, reinterpret_cast<sockaddr*>(&addr), &len);
        m_port = ntohs(addr.sin_port);
        m_thread = std::thread([this, script = std::move(script)] { run(script); });
    }
    ~ScriptedPlayer()
    {
        m_stop = true;
        m_thread.join();
        ::close(m_listen);
    }
    ScriptedPlayer(const ScriptedPlayer&) = delete;
    ScriptedPlayer& operator=(const ScriptedPlayer&) = delete;

    std::uint16_t port() const { return m_port; }
    // Every step was carried out (the last one may still be under way when
    // the console has its answer, so this waits up to two seconds).
    bool finished() const
    {
        for (int i = 0; i < 200 && !m_finished; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return m_finished;
    }

private:
    bool readable(int fd)
    {
        while (!m_stop) {
            pollfd pfd{fd, POLLIN, 0};
            if (::poll(&pfd, 1, 20) > 0) {
                return true;
            }
        }
        return false;
    }

    void run(const std::vector<Step>& script)
    {
        if (!readable(m_listen)) {
            return;
        }
        const int fd = ::accept4(m_listen, nullptr, nullptr, SOCK_CLOEXEC);
        const int one = 1;
        ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
        std::string received;
        bool ok = fd >= 0;
        for (const Step& step : script) {
            if (!ok) {
                break;
            }
            switch (step.kind) {
            case Step::Send:
                ok = ::send(fd, step.bytes.data(), step.bytes.size(), MSG_NOSIGNAL) ==
                     static_cast<ssize_t>(step.bytes.size());
                break;
            case Step::Pause:
                std::this_thread::sleep_for(std::chrono::milliseconds(step.ms));
                break;
            case Step::Await:
                while (ok && received.find(step.bytes) == std::string::npos) {
                    char chunk[4096];
                    ok = readable(fd);
                    const ssize_t n = ok ? ::recv(fd, chunk, sizeof chunk, 0) : 0;
                    ok = n > 0;
                    received.append(chunk, n > 0 ? static_cast<std::size_t>(n) : 0);
                }
                if (ok) {
                    received.erase(0, received.find(step.bytes) + step.bytes.size());
                }
                break;
            }
        }
        m_finished = ok;
        // Stays open until the test is done with it.
        while (ok && readable(fd)) {
            char chunk[256];
            if (::recv(fd, chunk, sizeof chunk, 0) <= 0) {
                break;
            }
        }
        if (fd >= 0) {
            ::close(fd);
        }
    }

    int m_listen = -1;
    std::uint16_t m_port = 0;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_finished{false};
    std::thread m_thread;
};
