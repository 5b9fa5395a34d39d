#pragma once

#include "tessel/core/uniquefd.h"

#include <netinet/in.h>
#include <sys/types.h>

#include <chrono>
#include <cstddef>
#include <cstdint>

namespace tessel::server {

// A stream socket whose every failing operation raises
// CMyBlockSocketException. Connected sockets are non-blocking underneath and
// wait with poll(), so each send and receive keeps its own timeout.
class CMyBlockSocket
{
public:
    using Timeout = std::chrono::milliseconds;

    CMyBlockSocket() = default;
    explicit CMyBlockSocket(int fd) : m_fd(fd) {}
    CMyBlockSocket(CMyBlockSocket&&) noexcept = default;
    CMyBlockSocket& operator=(CMyBlockSocket&&) noexcept = default;
    virtual ~CMyBlockSocket() = default;

    void Create();
    // Binds to every local IPv4 address; the address may be reused at once,
    // so a server can be restarted on its port.
    void Bind(std::uint16_t port);
    void Listen(int backlog);
    // Waits for a connection. False when the listening socket was shut down
    // or closed, which is how a server is told to stop accepting.
    bool Accept(CMyBlockSocket& connection, sockaddr_in& peer);
    void Close();
    // Ends the listening or the connection without giving up the descriptor,
    // which wakes every thread that waits on it.
    void Shutdown() noexcept;

    // Sends what the socket takes within the timeout; gives the count sent.
    // more: further data follows at once (the kernel may hold this back).
    std::size_t Send(const char* data, std::size_t size, Timeout timeout, bool more = false);
    // Receives what is there within the timeout; 0 when the peer closed.
    std::size_t Receive(char* data, std::size_t size, Timeout timeout);
    // Sends the whole buffer, each piece with its own timeout.
    void Write(const char* data, std::size_t size, Timeout timeout, bool more = false);
    // Sends count bytes of a file from offset without copying them through
    // user space, each piece with its own timeout. False when the file cannot
    // be sent this way (nothing sent then).
    bool WriteFile(int fileFd, off_t offset, std::size_t count, Timeout timeout);

    int fd() const { return m_fd.get(); }
    bool valid() const { return m_fd.valid(); }

private:
    void WaitFor(short events, Timeout timeout, const char* timeoutText, const char* errorText);

    UniqueFd m_fd;
};

} // namespace tessel::server
