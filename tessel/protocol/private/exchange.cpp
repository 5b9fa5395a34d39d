#include "tessel/protocol/private/exchange.h"

#include "tessel/core/seams.h"
#include "tessel/protocol/private/framing.h"
#include "tessel/protocol/private/replyassembler.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace tessel {
namespace {

// What OnReceive left in the receive area goes to the reply assembler.
void gatherReceived(DSP& dsp)
{
    if (dsp.replyArrived != 0) {
        if (dsp.receivedCount > 0) {
            dsp.Replies().Feed(dsp.receiveArea, static_cast<std::size_t>(dsp.receivedCount));
        }
        dsp.replyArrived = 0;
    }
}

constexpr int kSliceMs = 10;
// Late data is taken off the socket before a request, but never forever.
constexpr int kMaxDrainReads = 64;

// One pair per thread, so that links on worker threads never share them.
thread_local char g_send[kBufferSize + 1];
thread_local char g_reply[kBufferSize + 1];
int g_shortWait = 2;
std::chrono::milliseconds g_connectDeadline = kConnectDeadline;

using SteadyClock = std::chrono::steady_clock;

// Milliseconds left until deadline, rounded up so that the last slice
// sleeps past the deadline instead of spinning through its final fraction
// of a millisecond; at most one slice.
int sliceUntil(SteadyClock::time_point deadline)
{
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - SteadyClock::now());
    if (left.count() <= 0) {
        return 0;
    }
    return left.count() < kSliceMs ? static_cast<int>(left.count()) : kSliceMs;
}

} // namespace

char* SendBuffer()
{
    return g_send;
}

char* ReplyBuffer()
{
    return g_reply;
}

void ClearBuffers()
{
    std::memset(g_send, 0, sizeof g_send);
    std::memset(g_reply, 0, sizeof g_reply);
}

int ShortWait()
{
    return g_shortWait;
}

bool SetShortWait(int seconds)
{
    if (seconds < 1 || seconds > 100) {
        return false;
    }
    g_shortWait = seconds;
    return true;
}

void SetConnectDeadline(std::chrono::milliseconds deadline)
{
    g_connectDeadline = deadline.count() > 0 ? deadline : kConnectDeadline;
}

bool OpenConnection(DSP& dsp)
{
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(static_cast<std::uint16_t>(dsp.port));
    if (::inet_pton(AF_INET, dsp.address.c_str(), &addr.sin_addr) != 1) {
        return false;
    }
    // Without blocking: a host that drops packets or whose queue is full
    // would otherwise hold the console for the kernel's two minutes.
    dsp.socketFd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (dsp.socketFd < 0) {
        return false;
    }
    int rc;
    do {
        rc = ::connect(dsp.socketFd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr);
    } while (rc != 0 && errno == EINTR);
    if (rc != 0 && errno != EINPROGRESS) {
        dsp.Close();
        return false;
    }
    if (rc != 0) {
        const auto deadline = SteadyClock::now() + g_connectDeadline;
        bool connected = false;
        for (;;) {
            pollfd pfd{dsp.socketFd, POLLOUT, 0};
            const int ready = ::poll(&pfd, 1, sliceUntil(deadline));
            if (ready > 0) {
                int error = 0;
                socklen_t length = sizeof error;
                connected =
                    ::getsockopt(dsp.socketFd, SOL_SOCKET, SO_ERROR, &error, &length) == 0 &&
                    error == 0;
                break;
            }
            if (ready < 0 && errno != EINTR) {
                break;
            }
            if (SteadyClock::now() >= deadline) {
                break;
            }
            PumpEvents();
        }
        if (!connected) {
            dsp.Close();
            return false;
        }
    }
    // Sends block again until the request is handed over; receives never do.
    const int flags = ::fcntl(dsp.socketFd, F_GETFL);
    if (flags < 0 || ::fcntl(dsp.socketFd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        dsp.Close();
        return false;
    }
    // Requests are small and each waits for its answer.
    const int one = 1;
    ::setsockopt(dsp.socketFd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    return true;
}

void DispatchPendingEvents(DSP& dsp, int sliceMs)
{
    if (dsp.socketFd >= 0 && !dsp.peerClosed) {
        pollfd pfd{dsp.socketFd, POLLIN, 0};
        const int ready = ::poll(&pfd, 1, sliceMs);
        if (ready > 0) {
            dsp.OnReceive((pfd.revents & POLLERR) != 0 ? EIO : 0);
        }
    } else if (sliceMs > 0) {
        ::poll(nullptr, 0, sliceMs);
    }
    PumpEvents();
}

bool SendRequest(DSP& dsp, const char* bytes, std::size_t length)
{
    if (dsp.socketFd < 0) {
        return false;
    }
    for (int i = 0; i < kMaxDrainReads && !dsp.peerClosed && dsp.bulkMode == 0; ++i) {
        pollfd pfd{dsp.socketFd, POLLIN, 0};
        if (::poll(&pfd, 1, 0) <= 0) {
            break;
        }
        dsp.OnReceive(0);
        gatherReceived(dsp);
        dsp.Replies().BeforeRequest(SteadyClock::now());
    }
    gatherReceived(dsp);
    dsp.Replies().BeforeRequest(SteadyClock::now());
    dsp.replyArrived = 0;
    if (dsp.peerClosed) {
        return false;
    }
    std::size_t sent = 0;
    while (sent < length) {
        const ssize_t n = ::send(dsp.socketFd, bytes + sent, length - sent, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            dsp.peerClosed = true;
            return false;
        }
        sent += static_cast<std::size_t>(n);
    }
    return true;
}

bool WaitReply(DSP& dsp, const ReplyShape& shape, char* destination, int size, int seconds)
{
    auto deadline = SteadyClock::now() + std::chrono::seconds(seconds);
    ReplyAssembler& replies = dsp.Replies();
    int length = 0;
    bool begun = false;
    for (;;) {
        gatherReceived(dsp);
        const auto now = SteadyClock::now();
        switch (replies.Take(shape, now, destination, size, length)) {
        case ReplyAssembler::Outcome::Reply:
            return true;
        case ReplyAssembler::Outcome::Foreign:
            return false;
        case ReplyAssembler::Outcome::Incomplete:
            break;
        }
        // The long waits are for the player's work; once its answer has
        // begun, the rest follows within the short wait or not at all.
        if (!begun && replies.Begun(shape)) {
            begun = true;
            deadline = std::min(deadline, now + std::chrono::seconds(g_shortWait));
        }
        if (now >= deadline || dsp.peerClosed) {
            if (replies.TakePartial(shape, destination, size, length)) {
                return true;
            }
            if (!dsp.peerClosed) {
                // Should the answer still come, it must not pass for the
                // answer to the next request.
                replies.Owe(shape, now + std::chrono::seconds(seconds));
            }
            return false;
        }
        DispatchPendingEvents(dsp, sliceUntil(deadline));
    }
}

bool WaitBulk(DSP& dsp, std::chrono::steady_clock::time_point deadline)
{
    while (dsp.bulkComplete == 0) {
        if (SteadyClock::now() >= deadline || dsp.peerClosed) {
            return false;
        }
        DispatchPendingEvents(dsp, sliceUntil(deadline));
    }
    return true;
}

} // namespace tessel
