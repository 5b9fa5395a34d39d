// Players that split their replies, answer late or answer something else,
// hosts that never accept, and requests too long to send.

#include "tessel/core/seams.h"
#include "tessel/protocol/commands.h"
#include "tessel/protocol/link.h"
#include "tessel/protocol/private/exchange.h"
#include "tessel/protocol/tests/scriptedplayer.h"
#include "tessel/protocol/tests/simfixture.h"

#include <fcntl.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <string>
#include <vector>

using namespace tessel;
using namespace std::chrono_literals;
using Player = ScriptedPlayer;

namespace {

// Pinned at compile time because no test here waits out the default: the one that needs a connect
// to time out shortens it to one second first.
static_assert(kConnectDeadline == 5s);

class HostilePlayer : public ::testing::Test
{
protected:
    // One second is long enough for the 150 ms pauses in the scripts, and keeps the calls that get
    // no answer short.
    void SetUp() override { DspSetWaitTime(1); }
    void TearDown() override
    {
        // A test's player is a local, so its thread has ended and its socket is closed before this
        // runs. Disconnect therefore has to cope with a peer that is already gone.
        if (IsConnected(handle)) {
            Disconnect(handle);
        }
        DspSetWaitTime(2);
        SetConnectDeadline(0ms);
        SetEventPump({});
    }
    DSP* connect(const Player& player)
    {
        // Kept in the fixture so that TearDown can close the connection even when an ASSERT leaves
        // the test early.
        handle = Connect("127.0.0.1", player.port(), "");
        return handle;
    }

    // The greeting and an unsecured SECURITYENABLE answer, in one piece each.
    static std::vector<Player::Step> plainStart()
    {
        // Fields carry a two-digit hex length in front: 04 for SIM1, 0E for the 14 letters of
        // SECURITYENABLE, 01 for n. The n means that the console goes on without sending a key.
        return {Player::send("01;0;04SIM1;"), Player::await("39;01;0ESECURITYENABLE;"),
                Player::send("39;0;01n;")};
    }

    DSP* handle = nullptr;
};

TEST_F(HostilePlayer, RepliesSplitAcrossSegmentsAreGathered)
{
    // The cuts fall at different places: between header and field, inside a text, after the first
    // digit of the code, and between two fields. The last is the hardest, since "07;0;0412AB;"
    // already ends in a separator and looks complete although the second field is still to come.
    // The pauses keep the pieces from arriving in one read.
    Player player({
        Player::send("01;0;"),
        Player::pause(150),
        Player::send("04SIM1;"),
        Player::await("39;01;0ESECURITYENABLE;"),
        Player::send("39;0;"),
        Player::pause(150),
        Player::send("01n;"),
        Player::await("03;00;"),
        Player::send("03;0;Pla"),
        Player::pause(150),
        Player::send("ying;"),
        Player::await("43;00;"),
        Player::send("4"),
        Player::pause(150),
        Player::send("3;0;1.0;"),
        Player::await("07;02;"),
        Player::send("07;0;0412AB;"),
        Player::pause(150),
        Player::send("04F00D;"),
    });
    ASSERT_TRUE(IsConnected(connect(player)));
    char out[128] = {};
    // The result is the length of the text, 7 for Playing and 3 for 1.0.
    EXPECT_EQ(GetStatus(handle, out, sizeof out), 7);
    EXPECT_STREQ(out, "Playing");
    EXPECT_EQ(Get_Version(handle, out, sizeof out), 3);
    EXPECT_STREQ(out, "1.0");
    unsigned size = 0;
    unsigned sum = 0;
    EXPECT_EQ(GetLog(handle, "261201", "261217", &size, &sum), 0);
    // The 04 in front of each log field is its length, not part of the number: 0412AB gives
    // 0x12AB, or 4779.
    EXPECT_EQ(size, 0x12ABu);
    EXPECT_EQ(sum, 0xF00Du);
    EXPECT_TRUE(player.finished());
}

TEST_F(HostilePlayer, LateReplyIsNeverTheNextOnesAnswer)
{
    std::vector<Player::Step> script = plainStart();
    // Await drops what it has matched, so the two equal awaits in a row need two separate status
    // requests. That holds back both answers until the first call has given up and the second has
    // asked.
    for (const Player::Step& step : {
             // The status answer comes after the version request went out.
             Player::await("03;00;"),
             Player::await("43;00;"),
             Player::send("03;0;Playing;"),
             Player::send("43;0;1.0;"),
             // Twice the same request: the first answer is the late one.
             Player::await("03;00;"),
             Player::await("03;00;"),
             Player::send("03;0;Late;"),
             Player::pause(50),
             Player::send("03;0;Idle;"),
         }) {
        script.push_back(step);
    }
    Player player(script);
    ASSERT_TRUE(IsConnected(connect(player)));
    char out[128] = {};
    // The player is still waiting for the version request, so this call runs out its second. Its
    // answer then arrives ahead of the version's and must be passed over.
    EXPECT_EQ(GetStatus(handle, out, sizeof out), -3);
    EXPECT_EQ(Get_Version(handle, out, sizeof out), 3);
    EXPECT_STREQ(out, "1.0");
    EXPECT_EQ(GetStatus(handle, out, sizeof out), -3);
    std::memset(out, 0, sizeof out);
    // Both pending answers have code 03, so matching by code alone would hand back Late. Late and
    // Idle are also equally long, which leaves the text comparison to tell them apart.
    EXPECT_EQ(GetStatus(handle, out, sizeof out), 4);
    EXPECT_STREQ(out, "Idle");
    EXPECT_TRUE(player.finished());
}

TEST_F(HostilePlayer, ReplyWithAnotherCodeIsNoReply)
{
    std::vector<Player::Step> script = plainStart();
    // The status request, code 03, is answered with a version reply, code 43. The version call
    // afterwards shows that the connection outlives the mismatch.
    script.push_back(Player::await("03;00;"));
    script.push_back(Player::send("43;0;1.0;"));
    script.push_back(Player::await("43;00;"));
    script.push_back(Player::send("43;0;1.0;"));
    Player player(script);
    ASSERT_TRUE(IsConnected(connect(player)));
    char out[128] = {};
    EXPECT_EQ(GetStatus(handle, out, sizeof out), -3);
    EXPECT_STREQ(out, "") << "nothing of the other reply is handed back";
    EXPECT_EQ(Get_Version(handle, out, sizeof out), 3);
}

TEST_F(HostilePlayer, ConnectGivesUpOnAHostThatNeverAccepts)
{
    // A listener without backlog that never accepts: once its queue holds
    // one connection the kernel drops every further handshake, as a host
    // behind a lossy link would.
    const int listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // The port stays zero, so bind picks a free one and getsockname reads it back for the connects
    // below.
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    ASSERT_EQ(::listen(listener, 0), 0);
    ::getsockname(listener, reinterpret_cast<sockaddr*>(&addr), &len);
    std::vector<int> fillers;
    bool full = false;
    // Each nonblocking connect becomes writable once its handshake completes. The first that is
    // still not writable after 300 ms shows that the queue is full. The sockets stay open until
    // the end, so that they keep their places in it.
    for (int i = 0; i < 16 && !full; ++i) {
        const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        ::connect(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr);
        fillers.push_back(fd);
        pollfd pfd{fd, POLLOUT, 0};
        full = ::poll(&pfd, 1, 300) == 0;
    }
    // With room left in the queue the handshake would succeed and the deadline would not be
    // tested. The sockets are closed by hand because GTEST_SKIP returns from the test.
    if (!full) {
        for (const int fd : fillers) {
            ::close(fd);
        }
        ::close(listener);
        GTEST_SKIP() << "this kernel accepts every handshake of a full queue";
    }

    SetConnectDeadline(1s);
    int pumps = 0;
    SetEventPump([&pumps] { ++pumps; });
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(Connect("127.0.0.1", ntohs(addr.sin_port), ""), nullptr);
    const auto took = std::chrono::steady_clock::now() - start;
    // The pump refers to the local counter, so it has to go before the test returns; TearDown
    // would be too late.
    SetEventPump({});
    EXPECT_GE(took, 900ms);
    // Four seconds also lies below the default of five, so passing shows that the one-second
    // setting was used.
    EXPECT_LT(took, 4s) << "the deadline, not the kernel's two minutes";
    EXPECT_GE(pumps, 10) << "the console's events ran meanwhile";
    for (const int fd : fillers) {
        ::close(fd);
    }
    ::close(listener);
}

using TooLong = SimFixture;

TEST_F(TooLong, FieldThatDoesNotFitFailsTheCommand)
{
    ASSERT_TRUE(IsConnected(connect()));
    // Counted after connecting, because the connection sends a request of its own.
    const std::size_t before = sim.requests().size();
    // Longer than the 4096 bytes a request may take. The calls below put it in different places:
    // as value, key, list name and date.
    const std::string huge(5000, 'v');
    char out[64] = {};
    EXPECT_EQ(SetConfig(handle, "KEY", huge.c_str()), -3);
    EXPECT_EQ(SetRS232Config(handle, huge.c_str(), "1"), -3);
    EXPECT_EQ(GetNetConfigEx(handle, huge.c_str(), out, sizeof out), -3);
    EXPECT_EQ(UpdateMediaDB_RunTime(handle, "l", huge.c_str()), -3);
    EXPECT_EQ(PlayEmergentMessageList(handle, huge.c_str(), 1), -3);
    unsigned size = 0;
    unsigned sum = 0;
    EXPECT_EQ(GetLog(handle, huge.c_str(), "261217", &size, &sum), -3);
    // Nothing went out, and the connection still serves.
    EXPECT_EQ(GetVolume(handle), 5);
    const auto requests = requestsSince(before);
    // One request in total, the volume query with code 04, proves that the six failed calls sent
    // nothing, not even a shortened request.
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].code, "04");
    // The longest field that fits still goes out whole.
    EXPECT_EQ(SetConfig(handle, "K", std::string(4096 - 30, 'w').c_str()), 0);
}

TEST_F(TooLong, KeyThatDoesNotFitIsRefused)
{
    sim.setSecurity(true, "k");
    const std::string huge(5000, 'k');
    DSP* dsp = Connect("127.0.0.1", sim.port(), huge.c_str());
    // The caller gets the same result as for a wrong key, not the null of a failed connection.
    EXPECT_EQ(dsp, KeyRefusedHandle());
}

} // namespace
