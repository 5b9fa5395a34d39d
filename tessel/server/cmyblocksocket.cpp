/*
 * Wraps one IPv4 stream descriptor. A listener goes through Create, Bind, Listen and then Accept,
 * which puts each new descriptor into a second object for the transfers. These try the system call
 * first, turn to WaitFor only when the kernel says it would block, then try again. A failed
 * transfer raises CMyBlockSocketException, with number 0 for a timeout, while Accept and WriteFile
 * each keep a false result for one outcome the caller is expected to handle.
 */
#include "tessel/server/cmyblocksocket.h"

#include "tessel/server/cmyblocksocketexception.h"

#include <arpa/inet.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <signal.h>
#include <sys/sendfile.h>
#include <sys/socket.h>

#include <cerrno>
#include <ctime>

namespace tessel::server {
namespace {

// A send to a peer that has gone raises SIGPIPE on this thread (sendfile has
// no flag against it; server threads keep it blocked). Take it back so that
// it is never delivered later.
void DiscardPendingSigpipe()
{
    sigset_t pipe;
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    sigset_t pending;
    // The zero timeout makes sigtimedwait return at once, even if the signal is no longer pending
    // by then.
    if (sigpending(&pending) == 0 && sigismember(&pending, SIGPIPE) == 1) {
        const timespec zero{};
        sigtimedwait(&pipe, nullptr, &zero);
    }
}

} // namespace

void CMyBlockSocket::Create()
{
    // Left blocking, unlike accepted sockets, so that accept4 sleeps until a client comes.
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        throw CMyBlockSocketException("Create Socket", errno);
    }
    m_fd.reset(fd);
}

void CMyBlockSocket::Bind(std::uint16_t port)
{
    const int on = 1;
    ::setsockopt(m_fd.get(), SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_ANY);
    address.sin_port = htons(port);
    if (::bind(m_fd.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        throw CMyBlockSocketException("Bind Address", errno);
    }
}

void CMyBlockSocket::Listen(int backlog)
{
    if (::listen(m_fd.get(), backlog) != 0) {
        throw CMyBlockSocketException("Listen", errno);
    }
}

bool CMyBlockSocket::Accept(CMyBlockSocket& connection, sockaddr_in& peer)
{
    for (;;) {
        // Set again on each round, because accept4 overwrites it with the length of the address it
        // stored.
        socklen_t length = sizeof peer;
        const int fd = ::accept4(m_fd.get(), reinterpret_cast<sockaddr*>(&peer), &length,
                                 SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd >= 0) {
            connection.m_fd.reset(fd);
            return true;
        }
        switch (errno) {
        // An interrupted call, or a client that left before it was accepted, says nothing against
        // the listener, so the loop goes on.
        case EINTR:
        case ECONNABORTED:
            continue;
        case EINVAL: // shut down
        case EBADF:
            return false;
        default:
            throw CMyBlockSocketException("Accept", errno);
        }
    }
}

void CMyBlockSocket::Close()
{
    // Given up before closing, so that m_fd cannot close the same number again. After EINTR Linux
    // has already freed the descriptor, and a retry could close one that another thread has just
    // opened.
    const int fd = m_fd.release();
    if (fd >= 0 && ::close(fd) != 0 && errno != EINTR) {
        throw CMyBlockSocketException("Close Socket", errno);
    }
}

void CMyBlockSocket::Shutdown() noexcept
{
    if (m_fd.valid()) {
        ::shutdown(m_fd.get(), SHUT_RDWR);
    }
}

void CMyBlockSocket::WaitFor(short events, Timeout timeout, const char* timeoutText,
                             const char* errorText)
{
    pollfd entry{m_fd.get(), events, 0};
    for (;;) {
        const int ready = ::poll(&entry, 1, static_cast<int>(timeout.count()));
        if (ready > 0) {
            return; // readable, writable or failed: the call that follows tells
        }
        if (ready == 0) {
            // Number 0 marks a timeout, so the message reads "Send timeout Error" without an error
            // number.
            throw CMyBlockSocketException(timeoutText, 0);
        }
        if (errno != EINTR) {
            throw CMyBlockSocketException(errorText, errno);
        }
    }
}

std::size_t CMyBlockSocket::Send(const char* data, std::size_t size, Timeout timeout, bool more)
{
    // MSG_NOSIGNAL turns a vanished peer into EPIPE instead of a signal. MSG_DONTWAIT makes a full
    // buffer return at once, which leaves the waiting, and so the timeout, to WaitFor.
    const int flags = MSG_NOSIGNAL | MSG_DONTWAIT | (more ? MSG_MORE : 0);
    for (;;) {
        const ssize_t sent = ::send(m_fd.get(), data, size, flags);
        if (sent >= 0) {
            return static_cast<std::size_t>(sent);
        }
        if (errno == EAGAIN || errno == EWOULDBLOCK) {
            WaitFor(POLLOUT, timeout, "Send timeout", "Send");
        } else if (errno != EINTR) {
            throw CMyBlockSocketException("Send", errno);
        }
    }
}

std::size_t CMyBlockSocket::Receive(char* data, std::size_t size, Timeout timeout)
{
    for (;;) {
        const ssize_t received = ::recv(m_fd.get(), data, size, MSG_DONTWAIT);
        if (received >= 0) {
            return static_cast<std::size_t>(received);
        }
        if (errno == EAGAIN || errno == EWOULDBLOCK) {
            WaitFor(POLLIN, timeout, "Receive timeout", "Receive");
        } else if (errno != EINTR) {
            throw CMyBlockSocketException("Receive", errno);
        }
    }
}

void CMyBlockSocket::Write(const char* data, std::size_t size, Timeout timeout, bool more)
{
    // Send may take only a part: if 3000 of 5000 bytes go out, the next round starts at byte 3000
    // with 2000 left. Size 0 sends nothing.
    while (size > 0) {
        const std::size_t sent = Send(data, size, timeout, more);
        data += sent;
        size -= sent;
    }
}

bool CMyBlockSocket::WriteFile(int fileFd, off_t offset, std::size_t count, Timeout timeout)
{
    // Large pieces: each call moves what the socket buffer takes.
    constexpr std::size_t kPiece = std::size_t{1} << 20;
    // Stays true through waits and interruptions, until some bytes have gone out.
    bool first = true;
    while (count > 0) {
        const std::size_t piece = count < kPiece ? count : kPiece;
        // sendfile moves offset forward by what it sent, so only count is adjusted below.
        const ssize_t sent = ::sendfile(m_fd.get(), fileFd, &offset, piece);
        if (sent > 0) {
            count -= static_cast<std::size_t>(sent);
            first = false;
            continue;
        }
        if (sent == 0) {
            // The file became shorter than it was: the answer cannot be whole.
            throw CMyBlockSocketException("Send", EIO);
        }
        // Copied at once, since the signal calls further down may change errno.
        const int error = errno;
        if (error == EAGAIN) {
            WaitFor(POLLOUT, timeout, "Send timeout", "Send");
        } else if (error == EINTR) {
            continue;
        } else if (first && (error == EINVAL || error == ENOSYS)) {
            // The caller can still send the same range another way. After the first bytes the same
            // errors raise, as a restart would repeat data.
            return false;
        } else {
            if (error == EPIPE) {
                DiscardPendingSigpipe();
            }
            throw CMyBlockSocketException("Send", error);
        }
    }
    return true;
}

} // namespace tessel::server
