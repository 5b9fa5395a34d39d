// Opening and closing connections against the simulated player, and the
// ways a player can misbehave on the link.

#include "tessel/protocol/commands.h"
#include "tessel/protocol/tests/simfixture.h"
#include "testsupport/loopback.h"

#include <arpa/inet.h>
#include <atomic>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

using namespace tessel;
using namespace std::chrono_literals;

namespace {

using Link = SimFixture;

TEST_F(Link, ConnectionRefusedOrBadAddressGivesZero)
{
    EXPECT_EQ(Connect("127.0.0.1", vexotest::ClosedLoopbackPort(), ""), nullptr);
    // The port is live here and in the next call, so the address alone makes them fail.
    EXPECT_EQ(Connect("not an address", sim.port(), ""), nullptr);
    EXPECT_EQ(Connect(nullptr, sim.port(), ""), nullptr);
}

TEST_F(Link, GreetingForms)
{
    struct Case
    {
        const char* name;
        dspsim::Greeting greeting;
        bool connects;
    };
    // The simulator's greeting is "01;0;" plus its name; only the status counts.
    const std::vector<Case> cases = {
        {"normal", dspsim::Greeting::Normal, true},
        {"failure status", dspsim::Greeting::Wrong, false},
        {"none", dspsim::Greeting::None, false},
        {"closed at once", dspsim::Greeting::Close, false},
    };
    // Connect is called directly, not through the fixture, so that each round closes its own
    // handle. Disconnect also takes the null of a failed round and returns 0.
    for (const Case& c : cases) {
        sim.setGreeting(c.greeting);
        DSP* dsp = Connect("127.0.0.1", sim.port(), "");
        EXPECT_EQ(IsConnected(dsp), c.connects) << c.name;
        // A bad or absent greeting must not look like a refused key, which callers can tell apart
        // by the handle.
        EXPECT_NE(dsp, KeyRefusedHandle()) << c.name;
        Disconnect(dsp);
    }
    EXPECT_TRUE(sim.waitForIdle(2s));
}

TEST_F(Link, SecurityKeyExchange)
{
    struct Case
    {
        const char* name;
        std::optional<std::string> enable; // nullopt: the query gets no answer
        const char* consoleKey;
        bool keySent;
        bool connects;
        bool refused;
    };
    // Only y or Y makes the console send its key. In the last three cases the key differs from the
    // simulator's and the connection still succeeds, because the key stays unsent. An empty key is
    // still sent when one is asked for, and is refused.
    const std::vector<Case> cases = {
        {"y, right key", "y", "s3cret", true, true, false},
        {"Y, right key", "Y", "s3cret", true, true, false},
        {"y, wrong key", "y", "guess", true, false, true},
        {"y, empty key", "y", "", true, false, true},
        {"n", "n", "whatever", false, true, false},
        {"empty", "", "whatever", false, true, false},
        {"no answer", std::nullopt, "whatever", false, true, false},
    };
    for (const Case& c : cases) {
        sim.setSecurity(false, "s3cret");
        // The two empties differ: nullopt removes the canned reply, so the stored value answers,
        // while an empty string makes the simulator stay silent. It is set in every round because
        // the cases share one simulator.
        sim.setCannedReply("39", c.enable ? std::nullopt : std::optional<std::string>(""));
        if (c.enable) {
            sim.setValue(dspsim::Store::Network, "SECURITYENABLE", *c.enable);
        }
        // Makes requests[0] this round's query and not one from the case before.
        sim.clearRequests();
        DSP* dsp = Connect("127.0.0.1", sim.port(), c.consoleKey);
        EXPECT_EQ(IsConnected(dsp), c.connects) << c.name;
        EXPECT_EQ(dsp == KeyRefusedHandle(), c.refused) << c.name;
        const auto requests = sim.requests();
        ASSERT_GE(requests.size(), 1u) << c.name;
        // The length is given because the request ends in a zero byte, which a plain literal would
        // lose: 23 characters and the zero make 24.
        EXPECT_EQ(requests[0].bytes, std::string("39;01;0ESECURITYENABLE;\0", 24)) << c.name;
        if (c.keySent) {
            ASSERT_GE(requests.size(), 2u) << c.name;
            const std::string key = c.consoleKey;
            char prefix[3] = {};
            // The key's length goes out as two hex digits, so s3cret is sent as "52;01;06s3cret;"
            // and a zero byte, and the empty key with 00.
            IntToHex(static_cast<int>(key.size()), prefix);
            EXPECT_EQ(requests[1].bytes, "52;01;" + std::string(prefix) + key + ";" + '\0')
                << c.name;
        } else {
            EXPECT_EQ(requests.size(), 1u) << c.name;
        }
        Disconnect(dsp);
        // A refused connection is closed by the console itself.
        EXPECT_TRUE(sim.waitForIdle(2s)) << c.name;
    }
}

TEST_F(Link, UnansweredKeyIsRefused)
{
    sim.setSecurity(true, "k");
    // Silence means different things in the two steps: without an answer to the SECURITYENABLE
    // query the connection goes ahead, but without an answer to the key it is refused.
    sim.setCannedReply("52", "");
    EXPECT_EQ(connect("k"), KeyRefusedHandle());
    handle = nullptr;
}

TEST_F(Link, DisconnectSaysGoodbyeInSevenBytes)
{
    ASSERT_TRUE(IsConnected(connect()));
    const std::size_t before = sim.requests().size();
    EXPECT_EQ(Disconnect(handle), 0);
    // Cleared so that TearDown does not use a handle that is already closed.
    handle = nullptr;
    // The simulator runs beside the test, so its requests are read once the connection has ended
    // and the goodbye has been recorded.
    ASSERT_TRUE(sim.waitForIdle(2s));
    const auto requests = requestsSince(before);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].bytes, std::string("02;00;\0", 7));
}

TEST_F(Link, NullHandleSendsNothing)
{
    // Filled beforehand so that a call that writes to its outputs without a connection shows up.
    char a[16] = "keep";
    char b[16] = "keep";
    unsigned size = 7;
    unsigned sum = 7;
    DSP* const none = nullptr;
    // A braced list is evaluated from left to right, so the number in a failure message is the
    // position in this list, with 0 for the first Disconnect. The expected 0 differs from the -3
    // of a live connection that gets no answer.
    const std::vector<int> results = {
        Disconnect(none),
        GetStatus(none, a, 16),
        Get_Version(none, a, 16),
        Get_DiskSpace(none, a, b, 16),
        GetVolume(none),
        SetVolume(none, 1),
        GetLog(none, "261201", "261217", &size, &sum),
        GetFile(none, "/nonexistent/x", 10, 0),
        Reboot(none),
        ClearMedia(none),
        PlayNewScheduleLis(none),
        StopSchedule(none),
        PlayEmergentMessageList(none, "t", 1),
        PlayEmergentMovieList(none, "t", 1),
        UpdateMediaDB(none, "t"),
        UpdateMediaDB_RunTime(none, "t", "KEEP"),
        GetMediaDBState(none, a, 16),
        UpdateSchedule(none, "t"),
        UpdateEmergentMediaDB(none, "t"),
        GetEmergentMediaDBState(none),
        UpdateInstMsg(none, "t"),
        SetIP(none, "t"),
        SetResolution(none, "t"),
        SetVideoOutput(none, "t"),
        SetLogo(none, "t"),
        SetsystemTime(none, 1),
        GetsystemTime(none),
        SetConfig(none, "k", "v"),
        GetConfigEx(none, "k", a, 16),
        SetNetConfig(none, "k", "v"),
        GetNetConfigEx(none, "k", a, 16),
        SetRS232Config(none, "k", "v"),
        GetRS232ConfigEx(none, "k", a, 16),
        ExDSPUpdateFW(none, "a", nullptr),
        ExDSPUpdateFW2(none, "a", "b", "c"),
        // The refused-key result is no handle either.
        Disconnect(KeyRefusedHandle()),
        GetStatus(KeyRefusedHandle(), a, 16),
    };
    for (std::size_t i = 0; i < results.size(); ++i) {
        EXPECT_EQ(results[i], 0) << "call " << i;
    }
    EXPECT_STREQ(a, "keep");
    EXPECT_EQ(size, 7u);
    EXPECT_EQ(sim.connectionsAccepted(), 0);
}

TEST_F(Link, SilentPlayerTimesOut)
{
    sim.setSilent(true);
    // The greeting still comes; the unanswered SECURITYENABLE query reads empty.
    ASSERT_TRUE(IsConnected(connect()));
    // The console's events run while it waits, in slices of about 10 ms: a
    // one-second wait pumps them up to about a hundred times, never in a spin.
    int pumps = 0;
    // Set after connecting, so that only the wait for the status is counted and not the one for
    // the SECURITYENABLE query.
    SetEventPump([&pumps] { ++pumps; });
    char out[128] = {};
    EXPECT_EQ(GetStatus(handle, out, sizeof out), -3);
    SetEventPump({});
    EXPECT_GE(pumps, 1);
    EXPECT_LE(pumps, 110);
}

TEST_F(Link, SlowReplyWithinTheWaitIsTaken)
{
    // The delay lies well inside the fixture's wait of one second.
    sim.setReplyDelay(300ms);
    ASSERT_TRUE(IsConnected(connect()));
    EXPECT_EQ(GetVolume(handle), 5);
}

TEST_F(Link, LateReplyIsNotTakenForTheNextOne)
{
    ASSERT_TRUE(IsConnected(connect()));
    // The simulator counts a reply just after sending it.
    ASSERT_TRUE(sim.waitForReplies(1, 2s));
    // Taken after the connection's own reply has been counted. Read earlier, it could be 0, and
    // the wait below would then end on that reply, before the late one had come.
    const int repliesBefore = sim.repliesSent();
    sim.delayNextReply(2500ms);
    char out[128] = {};
    EXPECT_EQ(GetStatus(handle, out, sizeof out), -3);
    // The status call gives up after one second and its answer follows about 1.5 seconds later.
    // Waiting for it here puts the stale reply in front of the volume's, so the next call has to
    // get past it.
    ASSERT_TRUE(sim.waitForReplies(repliesBefore + 1, 5s));
    EXPECT_EQ(GetVolume(handle), 5);
}

TEST_F(Link, OversizedReplyIsCutAndItsRestDropped)
{
    ASSERT_TRUE(IsConnected(connect()));
    sim.setCannedReply("03", "03;0;" + std::string(5000, 'A') + ";");
    char out[128] = {};
    EXPECT_EQ(GetStatus(handle, out, sizeof out), -3) << "the separator lies past 4096 bytes";
    // Exactly 4096 bytes fit; one more cuts off the closing separator.
    sim.setCannedReply("03", "03;0;" + std::string(4090, 'B') + ";");
    // The header's 5 bytes, 4090 letters and the separator make 4096. The text is then cut to the
    // caller's buffer, 127 letters and the terminator, and the result is the buffer's size, not
    // the full length.
    EXPECT_EQ(GetStatus(handle, out, sizeof out), 128);
    EXPECT_EQ(std::string(out), std::string(127, 'B'));
    sim.setCannedReply("03", "03;0;" + std::string(4091, 'B') + ";");
    EXPECT_EQ(GetStatus(handle, out, sizeof out), -3);
    // Had the cut-off rest stayed in the stream, it would be read here as the start of the volume
    // reply.
    EXPECT_EQ(GetVolume(handle), 5);
}

TEST_F(Link, ReplyWithoutSeparatorsOrWrongCode)
{
    ASSERT_TRUE(IsConnected(connect()));
    sim.setCannedReply("05", "no separators");
    EXPECT_EQ(SetVolume(handle, 3), -3);
    sim.setCannedReply("05", "06;0;");
    EXPECT_EQ(SetVolume(handle, 3), -3);
    // Removes the canned reply, so the simulator answers by itself again. The same call now
    // succeeds on the same connection, which the two malformed replies have not broken.
    sim.setCannedReply("05", std::nullopt);
    EXPECT_EQ(SetVolume(handle, 3), 0);
    EXPECT_EQ(sim.volume(), 3);
}

TEST_F(Link, PeerClosingDuringAWait)
{
    ASSERT_TRUE(IsConnected(connect()));
    sim.closeDuringNextReply("03");
    char out[128] = {};
    EXPECT_EQ(GetStatus(handle, out, sizeof out), -3);
    // The closed connection keeps failing with -3 on later calls, yet Disconnect still returns 0
    // and gives up the handle.
    EXPECT_EQ(GetVolume(handle), -3);
    EXPECT_EQ(Disconnect(handle), 0);
    handle = nullptr;
}

} // namespace

namespace {

// Links on worker threads: each thread has its own buffers, and the pump of
// the thread that set it never runs on a worker.
TEST_F(Link, WorkerThreadsKeepTheirOwnRepliesAndNeverPump)
{
    dspsim::DspSimulator other;
    // A text different from the first simulator's, so that a reply that reaches the wrong thread
    // shows in the joined strings.
    other.setStatusText("Idle");
    other.setReplyDelay(20ms);
    ASSERT_TRUE(other.start());
    // With both players answering after 20 ms, the two threads' waits overlap.
    sim.setReplyDelay(20ms);
    // Atomic because a pump that did run on the workers would count from two threads at once.
    std::atomic<int> workerPumps{0};
    const auto mainThread = std::this_thread::get_id();
    SetEventPump([&] {
        if (std::this_thread::get_id() != mainThread) {
            ++workerPumps;
        }
    });
    // Nothing is asserted on the workers. A failed round leaves its text empty and adds just a
    // comma, so the comparison after the joins catches it.
    auto ask = [](std::uint16_t port, std::string& out) {
        for (int i = 0; i < 5; ++i) {
            DSP* link = Connect("127.0.0.1", port, "");
            char text[128] = {};
            GetStatus(link, text, sizeof text);
            Disconnect(link);
            out += text;
            out += ",";
        }
    };
    std::string first;
    std::string second;
    // std::thread copies its arguments, so std::ref is needed for the worker to fill the test's
    // own string. Each worker has a separate one, and they are read after both joins.
    std::thread a(ask, sim.port(), std::ref(first));
    std::thread b(ask, other.port(), std::ref(second));
    a.join();
    b.join();
    SetEventPump({});
    EXPECT_EQ(first, "Playing,Playing,Playing,Playing,Playing,");
    EXPECT_EQ(second, "Idle,Idle,Idle,Idle,Idle,");
    EXPECT_EQ(workerPumps.load(), 0);
}

} // namespace
