/*
 * Sends one ICMP echo request to an IPv4 host and waits up to a second for the matching reply. run
 * resolves the host, opens a raw or a datagram socket, takes a pair of counters, sends the bytes
 * of EchoRequest::build and leaves the rest to waitForReply. Which kind of socket was opened
 * travels along as raw, because isOurReply must read the two kinds of packet differently. The
 * counters are shared by the process, so the pair sent also helps tell this reply from those to
 * other pings.
 */
#include "tessel/ping/icmpprobe.h"

#include "tessel/core/uniquefd.h"
#include "tessel/ping/echocounters.h"
#include "tessel/ping/echorequest.h"

#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
// After the socket headers: the raw-socket filter of Linux.
#include <linux/icmp.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <ctime>
#include <memory>
#include <optional>
#include <utility>

namespace tessel {
namespace {

constexpr auto kWait = std::chrono::seconds(1);
constexpr std::size_t kReceiveBuffer = 1500;
constexpr std::size_t kIcmpHeader = 8;

using Socket = UniqueFd;

std::optional<sockaddr_in> resolve(const std::string& host)
{
    if (host.empty()) {
        return std::nullopt;
    }
    addrinfo hints{};
    hints.ai_family = AF_INET;
    addrinfo* list = nullptr;
    if (::getaddrinfo(host.c_str(), nullptr, &hints, &list) != 0 || list == nullptr) {
        return std::nullopt;
    }
    const std::unique_ptr<addrinfo, decltype(&::freeaddrinfo)> found(list, &::freeaddrinfo);
    std::optional<sockaddr_in> address;
    for (const addrinfo* entry = found.get(); entry != nullptr; entry = entry->ai_next) {
        if (entry->ai_family == AF_INET && entry->ai_addrlen >= sizeof(sockaddr_in)) {
            sockaddr_in first{};
            // Copied byte by byte into a real sockaddr_in, so the result neither aliases the list
            // nor depends on it once found frees it.
            std::copy_n(reinterpret_cast<const unsigned char*>(entry->ai_addr), sizeof first,
                        reinterpret_cast<unsigned char*>(&first));
            first.sin_port = 0;
            address = first;
            break;
        }
    }
    return address;
}

// Only the low 32 bits are kept, so the value starts again from 0 after 2^32 ms, about 49.7 days
// of uptime.
std::uint32_t millisecondsSinceBoot()
{
    timespec now{};
    ::clock_gettime(CLOCK_BOOTTIME, &now);
    const auto ms = static_cast<std::uint64_t>(now.tv_sec) * 1000U +
                    static_cast<std::uint64_t>(now.tv_nsec) / 1000000U;
    return static_cast<std::uint32_t>(ms & 0xFFFFFFFFU);
}

std::uint16_t le16(const unsigned char* at)
{
    return static_cast<std::uint16_t>(at[0] | (at[1] << 8));
}

Socket openRaw()
{
    Socket socket(::socket(AF_INET, SOCK_RAW | SOCK_CLOEXEC, IPPROTO_ICMP));
    if (socket.valid()) {
        // A raw socket sees every ICMP packet of the host; let only echo
        // replies through (a set bit drops that type).
        icmp_filter filter{};
        // Type 0 gives ~(1 << 0) = 0xFFFFFFFE: only bit 0 is clear, so only echo replies pass.
        filter.data = ~(1U << EchoRequest::kTypeEchoReply);
        ::setsockopt(socket.get(), SOL_RAW, ICMP_FILTER, &filter, sizeof filter);
    }
    return socket;
}

Socket openDatagram()
{
    return Socket(::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, IPPROTO_ICMP));
}

// Whether a received packet is the reply to our request. A raw socket gets
// the IP header too; a datagram socket gets the ICMP message alone and the
// kernel has put its own identifier in, so only the sequence can be matched.
bool isOurReply(const unsigned char* packet, std::size_t size, bool raw,
                const EchoCounters::Pair& ids)
{
    const unsigned char* icmp = packet;
    if (raw) {
        if (size < 20) {
            return false;
        }
        // The low four bits of the first byte count 32-bit words: 0x45 gives 5 * 4 = 20 bytes, the
        // least a valid header has.
        const std::size_t ipHeader = static_cast<std::size_t>(packet[0] & 0x0F) * 4;
        if (ipHeader < 20 || size < ipHeader + kIcmpHeader) {
            return false;
        }
        icmp = packet + ipHeader;
        size -= ipHeader;
    }
    if (size < kIcmpHeader || icmp[0] != EchoRequest::kTypeEchoReply || icmp[1] != 0) {
        return false;
    }
    if (raw && le16(icmp + 4) != ids.identifier) {
        return false;
    }
    return le16(icmp + 6) == ids.sequence;
}

bool waitForReply(const Socket& socket, bool raw, const sockaddr_in& destination,
                  const EchoCounters::Pair& ids)
{
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + kWait;
    std::array<unsigned char, kReceiveBuffer> buffer{};
    for (;;) {
        // Rounded up, since rounding down would turn a last 0.4 ms into 0 and end the wait early.
        // The deadline is fixed, so unrelated packets and interrupted calls do not lengthen it.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) {
            return false;
        }
        pollfd entry{socket.get(), POLLIN, 0};
        const int ready = ::poll(&entry, 1, static_cast<int>(left.count()));
        if (ready < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        if (ready == 0) {
            return false;
        }
        sockaddr_in from{};
        socklen_t fromSize = sizeof from;
        // MSG_DONTWAIT keeps the call from blocking past the deadline when a packet is gone again
        // after poll; that shows as EAGAIN and the loop polls again.
        const ssize_t got = ::recvfrom(socket.get(), buffer.data(), buffer.size(), MSG_DONTWAIT,
                                       reinterpret_cast<sockaddr*>(&from), &fromSize);
        if (got < 0) {
            if (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK) {
                continue;
            }
            return false; // e.g. an ICMP error reported on a datagram socket
        }
        if (from.sin_addr.s_addr == destination.sin_addr.s_addr &&
            isOurReply(buffer.data(), static_cast<std::size_t>(got), raw, ids)) {
            return true;
        }
    }
}

} // namespace

IcmpProbe::Outcome IcmpProbe::run(int count, const std::string& host, SocketKind kind)
{
    // Only zero is special: any other count still sends a single request.
    if (count == 0) {
        return Outcome::NothingSent;
    }
    const auto destination = resolve(host);
    if (!destination) {
        return Outcome::Unresolved;
    }

    // Any falls back to a datagram socket when no raw one can be opened, Raw does not, and
    // Datagram never tries raw.
    Socket socket = kind == SocketKind::Datagram ? Socket() : openRaw();
    const bool raw = socket.valid();
    if (!raw && kind != SocketKind::Raw) {
        socket = openDatagram();
    }
    if (!socket.valid()) {
        // Kept apart from NoAnswer because IcmpPing returns true for it.
        return Outcome::NoSocket;
    }

    // Taken only once a socket is open, so a run that stops earlier uses up no pair.
    const EchoCounters::Pair ids = EchoCounters::process().take();
    const EchoRequest::Bytes request =
        EchoRequest::build(ids.identifier, ids.sequence, millisecondsSinceBoot());
    // A failed send is not told apart: the wait then ends without an answer.
    ::sendto(socket.get(), request.data(), request.size(), 0,
             reinterpret_cast<const sockaddr*>(&*destination), sizeof *destination);
    return waitForReply(socket, raw, *destination, ids) ? Outcome::Answered : Outcome::NoAnswer;
}

} // namespace tessel
