/*
 * Exercises IcmpProbe and Ping against the real loopback interface, so what can be checked depends
 * on which ICMP sockets the process may open. The direct loopback probes are preceded by a trial
 * opening and skip when it is refused. The process-wide EchoCounters double as a send meter: one
 * take before a run and one after show how many pairs the run used, which holds only while nothing
 * else in the process takes from them.
 */
#include "tessel/ping/echocounters.h"
#include "tessel/ping/echorequest.h"
#include "tessel/ping/icmpprobe.h"
#include "tessel/ping/ping.h"

#include <gtest/gtest.h>

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <future>

using tessel::EchoCounters;
using tessel::EchoRequest;
using tessel::IcmpProbe;

namespace {

// Blanks make it no host name at all: the resolver refuses it without asking
// any name server, so the test sends nothing beyond this machine.
const char* const kUnresolvable = "no such player.invalid";

bool canOpen(int type)
{
    const int fd = ::socket(AF_INET, type, IPPROTO_ICMP);
    if (fd < 0) {
        return false;
    }
    ::close(fd);
    return true;
}

TEST(IcmpProbe, LoopbackAnswersOnEachSocketKind)
{
    struct Case
    {
        IcmpProbe::SocketKind kind;
        int socketType;
    };
    const Case cases[] = {
        {IcmpProbe::SocketKind::Raw, SOCK_RAW},
        {IcmpProbe::SocketKind::Datagram, SOCK_DGRAM},
    };
    int tried = 0;
    for (const auto& c : cases) {
        if (!canOpen(c.socketType)) {
            continue; // no privilege, or ping sockets disabled for our group
        }
        // One usable kind is enough for a real result; the test skips only when both were refused.
        ++tried;
        EXPECT_EQ(IcmpProbe::run(3, "127.0.0.1", c.kind), IcmpProbe::Outcome::Answered)
            << "socket type " << c.socketType;
        EXPECT_EQ(IcmpProbe::run(1, "localhost", c.kind), IcmpProbe::Outcome::Answered);
    }
    if (tried == 0) {
        GTEST_SKIP() << "no ICMP socket can be opened here";
    }
}

TEST(IcmpProbe, FailuresWithoutSending)
{
    const auto before = EchoCounters::process().take();
    EXPECT_EQ(IcmpProbe::run(3, kUnresolvable), IcmpProbe::Outcome::Unresolved);
    EXPECT_EQ(IcmpProbe::run(1, ""), IcmpProbe::Outcome::Unresolved);
    EXPECT_EQ(IcmpProbe::run(0, "127.0.0.1"), IcmpProbe::Outcome::NothingSent);
    const auto after = EchoCounters::process().take();
    // The second take uses a pair itself: with before at 7, after is 8 only if none of the three
    // runs took one.
    EXPECT_EQ(after.sequence, before.sequence + 1) << "no request may have been built";
}

TEST(IcmpProbe, CountOfThreeSendsOneRequest)
{
    if (!canOpen(SOCK_RAW) && !canOpen(SOCK_DGRAM)) {
        GTEST_SKIP() << "no ICMP socket can be opened here";
    }
    const auto before = EchoCounters::process().take();
    EXPECT_EQ(IcmpProbe::run(3, "127.0.0.1"), IcmpProbe::Outcome::Answered);
    const auto after = EchoCounters::process().take();
    // With before at 7, the single request takes 8 and this take gets 9; three requests would have
    // led to 11.
    EXPECT_EQ(after.sequence, before.sequence + 2);
}

// Watches loopback with a raw socket of its own and checks the request as it
// travels: 45 bytes, type 8, the counters, a checksum that adds up, the data.
TEST(IcmpProbe, RequestOnTheWire)
{
    // Opened before the probe starts, since a socket sees only packets that arrive after it
    // exists.
    const int watcher = ::socket(AF_INET, SOCK_RAW, IPPROTO_ICMP);
    if (watcher < 0) {
        GTEST_SKIP() << "raw sockets need privilege";
    }
    // Taking a pair here fixes what to look for: the probe's request must carry the next
    // identifier and sequence.
    const auto next = EchoCounters::process().take();
    auto answered = std::async(std::launch::async, [] {
        return IcmpProbe::run(3, "127.0.0.1", IcmpProbe::SocketKind::Raw);
    });

    bool seen = false;
    std::array<unsigned char, 1500> packet{};
    for (int attempt = 0; attempt < 50 && !seen; ++attempt) {
        pollfd entry{watcher, POLLIN, 0};
        if (::poll(&entry, 1, 2000) <= 0) {
            break;
        }
        const ssize_t got = ::recv(watcher, packet.data(), packet.size(), 0);
        if (got < 20) {
            continue;
        }
        // The low four bits give the IP header length in 32-bit words: 0x45 means 5 * 4 = 20
        // bytes, so a 65-byte packet leaves 45 for ICMP.
        const std::size_t ip = static_cast<std::size_t>(packet[0] & 0x0F) * 4;
        const unsigned char* icmp = packet.data() + ip;
        const std::size_t size = static_cast<std::size_t>(got) - ip;
        if (size < 8 || icmp[0] != EchoRequest::kTypeEchoRequest) {
            continue;
        }
        const int id = icmp[4] | (icmp[5] << 8);
        const int seq = icmp[6] | (icmp[7] << 8);
        if (id != next.identifier + 1 || seq != next.sequence + 1) {
            continue; // someone else's ping
        }
        seen = true;
        EXPECT_EQ(size, EchoRequest::kSize);
        EXPECT_EQ(icmp[1], 0);
        EXPECT_EQ(icmp[8], 0);
        EXPECT_EQ(EchoRequest::foldedSum(icmp, size), 0xFFFF);
        // The data follows 8 header bytes, the pad byte and 4 time bytes. The bound on size
        // matters because a failed EXPECT_EQ above does not stop the test.
        for (std::size_t i = 0; i < 32 && 13 + i < size; ++i) {
            EXPECT_EQ(icmp[13 + i], 0x20 + i);
        }
    }
    ::close(watcher);
    EXPECT_TRUE(seen);
    EXPECT_EQ(answered.get(), IcmpProbe::Outcome::Answered);
}

TEST(Ping, ResultsAndProbeSeam)
{
    EXPECT_FALSE(tessel::Ping(3, kUnresolvable));
    EXPECT_FALSE(tessel::Ping(0, "127.0.0.1"));
    // Needs no skip: without any ICMP socket the real probe answers true as well.
    EXPECT_TRUE(tessel::Ping(3, "127.0.0.1"));

    std::string asked;
    tessel::SetPingProbe([&asked](int, const std::string& host) {
        asked = host;
        return false;
    });
    EXPECT_FALSE(tessel::Ping(3, "127.0.0.1"));
    EXPECT_EQ(asked, "127.0.0.1");
    // The installed probe refers to the local variable asked, so it must be replaced before this
    // test returns.
    tessel::SetPingProbe({});
    EXPECT_TRUE(tessel::Ping(3, "127.0.0.1"));
}

} // namespace
