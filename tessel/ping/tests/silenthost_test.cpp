/*
 * Checks what the probe reports when a host stays silent or no ICMP socket can be opened, by
 * altering kernel network settings and process identity in forked children. Each test passes a
 * function to inChild, which runs it in the child and hands its result back as the exit status;
 * the parent turns that into a pass, a skip or a failure. Namespace, settings and dropped
 * privileges end with the child, so the test process keeps its own.
 */
#include "tessel/ping/echorequest.h"
#include "tessel/ping/icmpprobe.h"
#include "tessel/ping/ping.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <grp.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <fstream>
#include <thread>

using tessel::EchoRequest;
using tessel::IcmpProbe;

namespace {

// Exit codes of the child that runs inside its own network namespace.
enum ChildResult : int
{
    ChildOk = 0,
    // The one code that leads to a skip; the other nonzero codes fail the test and tell which step
    // went wrong.
    ChildCannotSetUp = 10,
    ChildAnsweredSilent = 11,
    ChildAnsweredNoise = 12,
    ChildAnsweredDatagram = 13,
    ChildOpenedASocket = 14,
    ChildNotReachable = 15,
    ChildAnsweredWithoutHost = 16,
};

bool writeSysctl(const char* path, const char* value)
{
    std::ofstream file(path);
    file << value;
    // The text is buffered, so a value the kernel rejects may show up only when close flushes it;
    // fail is therefore asked afterwards.
    file.close();
    return !file.fail();
}

bool bringLoopbackUp()
{
    const int fd = ::socket(AF_INET, SOCK_DGRAM, 0);
    if (fd < 0) {
        return false;
    }
    ifreq request{};
    std::strncpy(request.ifr_name, "lo", IFNAMSIZ - 1);
    bool ok = ::ioctl(fd, SIOCGIFFLAGS, &request) == 0;
    // IFF_UP is added to the flags just read, so the others are kept; if the read failed, ok
    // prevents them from being written back.
    request.ifr_flags = static_cast<short>(request.ifr_flags | IFF_UP);
    ok = ok && ::ioctl(fd, SIOCSIFFLAGS, &request) == 0;
    ::close(fd);
    return ok;
}

// Keeps sending echo replies that answer somebody else's request.
void sendStrangersReplies(const std::atomic<bool>& stop)
{
    const int fd = ::socket(AF_INET, SOCK_RAW, IPPROTO_ICMP);
    if (fd < 0) {
        return;
    }
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    auto reply = EchoRequest::build(0xBEEF, 0xBEEF, 0);
    reply[0] = EchoRequest::kTypeEchoReply;
    // The changed type invalidates the checksum from build. The field must be zero while the new
    // sum is taken, and is then stored low byte first.
    reply[2] = reply[3] = 0;
    const auto sum = EchoRequest::checksum(reply.data(), reply.size());
    reply[2] = static_cast<unsigned char>(sum & 0xFF);
    reply[3] = static_cast<unsigned char>(sum >> 8);
    while (!stop) {
        ::sendto(fd, reply.data(), reply.size(), 0, reinterpret_cast<sockaddr*>(&to), sizeof to);
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    ::close(fd);
}

int runInSilentNamespace()
{
    // The order matters: unshare comes first and a failure ends the chain, so the setting is never
    // written in the namespace of the parent.
    if (::unshare(CLONE_NEWNET) != 0 || !bringLoopbackUp() ||
        !writeSysctl("/proc/sys/net/ipv4/icmp_echo_ignore_all", "1")) {
        return ChildCannotSetUp;
    }
    if (IcmpProbe::run(3, "127.0.0.1", IcmpProbe::SocketKind::Raw) !=
        IcmpProbe::Outcome::NoAnswer) {
        return ChildAnsweredSilent;
    }
    std::atomic<bool> stop{false};
    // Started after unshare, so the thread inherits the new namespace and its replies reach the
    // loopback being probed.
    std::thread noise(sendStrangersReplies, std::cref(stop));
    const auto outcome = IcmpProbe::run(3, "127.0.0.1", IcmpProbe::SocketKind::Raw);
    // Stopped and joined before any return: the thread uses the local stop, and destroying a
    // joinable std::thread terminates the process.
    stop = true;
    noise.join();
    if (outcome != IcmpProbe::Outcome::NoAnswer) {
        return ChildAnsweredNoise;
    }
    // Opens ping sockets to all groups while echo requests are still ignored. If the setting
    // cannot be written, the datagram check is left out.
    if (writeSysctl("/proc/sys/net/ipv4/ping_group_range", "0 2147483647") &&
        IcmpProbe::run(3, "127.0.0.1", IcmpProbe::SocketKind::Datagram) !=
            IcmpProbe::Outcome::NoAnswer) {
        return ChildAnsweredDatagram;
    }
    return ChildOk;
}

// No privilege for a raw socket and ping sockets closed to every group.
int runWithoutAnySocket()
{
    constexpr uid_t kNobody = 65534;
    // Privileged steps come first and the user id goes last, because without it the groups could
    // no longer be changed. The range "1 0" has its lower end above its upper, so it contains no
    // group.
    if (::unshare(CLONE_NEWNET) != 0 || !bringLoopbackUp() ||
        !writeSysctl("/proc/sys/net/ipv4/ping_group_range", "1 0") ||
        ::setgroups(0, nullptr) != 0 || ::setresgid(kNobody, kNobody, kNobody) != 0 ||
        ::setresuid(kNobody, kNobody, kNobody) != 0) {
        return ChildCannotSetUp;
    }
    if (IcmpProbe::run(3, "127.0.0.1") != IcmpProbe::Outcome::NoSocket) {
        return ChildOpenedASocket;
    }
    if (!tessel::IcmpPing(3, "127.0.0.1")) {
        return ChildNotReachable;
    }
    // A zero count and an unresolvable name are decided without a socket, so they must not turn
    // into true.
    if (tessel::IcmpPing(0, "127.0.0.1") || tessel::IcmpPing(3, "no such player.invalid")) {
        return ChildAnsweredWithoutHost;
    }
    return ChildOk;
}

// Gives the exit code of body, or -1 when the fork fails or the child dies from a signal; -1
// matches no ChildResult, so the test fails.
int inChild(int (*body)())
{
    const pid_t child = ::fork();
    if (child < 0) {
        return -1;
    }
    // _exit skips the exit handlers and stream buffers copied from the parent, which would
    // otherwise run or be written twice.
    if (child == 0) {
        ::_exit(body());
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status)) {
        return -1;
    }
    return WEXITSTATUS(status);
}

// A host that does not answer, made in a network namespace of our own where
// loopback ignores echo requests; other ICMP traffic must not count as an answer.
TEST(IcmpProbe, SilentHostInOwnNamespace)
{
    const int result = inChild(runInSilentNamespace);
    if (result == ChildCannotSetUp) {
        GTEST_SKIP() << "cannot make a network namespace here";
    }
    EXPECT_EQ(result, ChildOk);
}

// When no ICMP socket can be opened the probe cannot tell, and says reachable
// so that the connection attempt decides; what it can tell stays false.
TEST(IcmpPing, WithoutAnySocketAnswersReachable)
{
    const int result = inChild(runWithoutAnySocket);
    if (result == ChildCannotSetUp) {
        GTEST_SKIP() << "cannot make a network namespace and drop privilege here";
    }
    EXPECT_EQ(result, ChildOk);
}

} // namespace
