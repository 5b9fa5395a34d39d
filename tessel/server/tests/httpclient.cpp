/*
 * A small HTTP client on plain sockets, with file and shell helpers, for tests that talk to a
 * server on 127.0.0.1. Exchange is the usual way through: ConnectLoopback opens the connection,
 * SendAll sends the request and ReadToEnd gathers the answer until the server closes or the time
 * is up. FreePort picks the port beforehand but does not hold it, so the server has to bind it
 * soon afterwards.
 */
#include "httpclient.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>

namespace servertest {

namespace {

bool bindsOnLoopback(std::uint16_t port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    // Binding without listening is enough to learn whether the port is free, and closing the
    // socket releases it at once. If no socket could be made, bind fails on -1 and the port counts
    // as taken.
    const bool bound = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return bound;
}

// The lowest port the kernel hands out for outgoing connections and port 0.
int ephemeralLow()
{
    std::ifstream range("/proc/sys/net/ipv4/ip_local_port_range");
    int low = 0;
    // 32768, the usual lower bound on Linux, stands in when the range cannot be read.
    return range >> low ? low : 32768;
}

} // namespace

std::uint16_t FreePort()
{
    // Below the kernel's own range, so that no outgoing connection of a test
    // running beside this one takes the port between this check and its use.
    const int high = std::min(ephemeralLow(), 65536) - 1;
    const int low = 20000;
    // Random picks are used only when the range is wide enough. With a lower bound of 32768 they
    // come from 20000 to 32767; with one of 20500 this branch is skipped.
    if (high > low + 1000) {
        // Seeded once per process, so that test programs running side by side are unlikely to try
        // the same ports in the same order.
        static std::mt19937 random(std::random_device{}());
        std::uniform_int_distribution<int> pick(low, high);
        for (int attempt = 0; attempt < 64; ++attempt) {
            const auto port = static_cast<std::uint16_t>(pick(random));
            if (bindsOnLoopback(port)) {
                return port;
            }
        }
    }
    // Last resort: bind to port 0, let the kernel choose, and read the number back with
    // getsockname.
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(fd);
    return ntohs(address.sin_port);
}

int ConnectLoopback(std::uint16_t port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

bool SendAll(int fd, const std::string& text)
{
    std::size_t done = 0;
    while (done < text.size()) {
        // send may take only part of the text, so the loop goes on from what was accepted.
        // MSG_NOSIGNAL makes a closed connection an error result instead of a signal that would
        // end the test program.
        const ssize_t sent = ::send(fd, text.data() + done, text.size() - done, MSG_NOSIGNAL);
        if (sent <= 0) {
            return false;
        }
        done += static_cast<std::size_t>(sent);
    }
    return true;
}

std::string ReadToEnd(int fd, std::chrono::milliseconds wait)
{
    std::string received;
    // One deadline for the whole answer: a server that sends a little at a time does not extend
    // it.
    const auto until = std::chrono::steady_clock::now() + wait;
    char buffer[65536];
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            until - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            return received;
        }
        pollfd entry{fd, POLLIN, 0};
        // On a timeout or an error the bytes received so far are still returned, so a caller
        // cannot tell a cut answer from a complete one by the result alone.
        if (::poll(&entry, 1, static_cast<int>(left.count())) <= 0) {
            return received;
        }
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0) {
            return received;
        }
        received.append(buffer, static_cast<std::size_t>(n));
    }
}

std::string Exchange(std::uint16_t port, const std::string& request, std::chrono::milliseconds wait)
{
    const int fd = ConnectLoopback(port);
    if (fd < 0) {
        return "(refused)";
    }
    // The result is not checked, because a server may answer and close before it has taken the
    // whole request; what it sent is read in either case.
    SendAll(fd, request);
    std::string answer = ReadToEnd(fd, wait);
    ::close(fd);
    return answer;
}

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteFile(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    // The stream is flushed and closed when out is destroyed, so the bytes are in the file once
    // the function returns.
    out << bytes;
}

int RunShell(const std::string& commandLine)
{
    const int status = std::system(commandLine.c_str());
    // std::system gives a wait status, not an exit code; -1 stands for a shell that did not exit
    // normally.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace servertest
