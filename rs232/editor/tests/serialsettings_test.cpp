// The editor's player side against the simulated player: the port range,
// Connect's failures, and Get/Set of the serial settings with their retries.

#include "rs232/editor/rs232editorsession.h"
#include "rs232/editor/tests/editorfixture.h"
#include "tessel/protocol/link.h"
#include "tools/dsp-sim/dspsimulator.h"

using namespace rs232;

namespace {

// Each test gets its own running simulator whose serial store holds BAUD_RATE 19200 and SLAVE_ID
// 3. The port is kept as text because ToggleConnection takes the port field as a string that it
// may rewrite.
class SerialSettings : public EditorFixture
{
protected:
    void SetUp() override
    {
        EditorFixture::SetUp();
        // Set through a free function and not held by the fixture, so TearDown has to set it to 2
        // again.
        tessel::DspSetWaitTime(1);
        // An ASSERT, since the port read below is only of use once the simulator has started.
        ASSERT_TRUE(sim.start());
        sim.setValue(dspsim::Store::Serial, "BAUD_RATE", "19200");
        sim.setValue(dspsim::Store::Serial, "SLAVE_ID", "3");
        port = std::to_string(sim.port());
    }
    void TearDown() override
    {
        tessel::DspSetWaitTime(2);
        EditorFixture::TearDown();
    }
    // Nothing here resets the simulator's request list, so within one test the counts add up from
    // call to call.
    std::size_t requestsOf(const std::string& code) const
    {
        std::size_t n = 0;
        for (const auto& request : sim.requests()) {
            n += request.code == code ? 1 : 0;
        }
        return n;
    }

    dspsim::DspSimulator sim;
    std::string port;
};

TEST_F(SerialSettings, OpenTakesTheProgramOfTheMarker)
{
    write(program / "RS232Script", "index=1 f=Lobby1.jpg x=0 y=0 w=1 h=1 a=255 \r\n");
    // Emptied first, so the "Lobby" expected below can only have come from Open.
    rs232::SetRS232ProgramName({});
    RS232EditorSession session(list);
    session.Open();
    EXPECT_EQ(GetRS232ProgramName(), "Lobby");
    EXPECT_EQ(GetRS232ProgramPath(), home.string() + "/programs/Lobby");
    EXPECT_EQ(GetRS232MediaPath(), home.string() + "/media_db/pic/");
    EXPECT_EQ(list.RowCount(), 1);

    // 128 characters are refused whole: the name becomes empty and the earlier "Lobby" does not
    // survive either.
    write(home / "_programfile.txt", std::string(128, 'L'));
    session.Open();
    EXPECT_EQ(GetRS232ProgramName(), "") << "a name too long is not cut short";
    // Joined to programs/, each of these would climb out of it; "Lobby/../.." for instance ends at
    // the home folder. The path must come out empty.
    for (const char* planted : {"..", "../..", "Lobby/../.."}) {
        write(home / "_programfile.txt", planted);
        session.Open();
        EXPECT_EQ(GetRS232ProgramPath(), "") << planted;
    }
    // Drops what the earlier opens may have prompted, so the exact comparison below sees only the
    // message for the missing marker.
    prompts.Clear();
    std::filesystem::remove(home / "_programfile.txt");
    session.Open();
    EXPECT_EQ(GetRS232ProgramName(), "");
    EXPECT_EQ(GetRS232ProgramPath(), "");
    EXPECT_EQ(prompts.Texts(), std::vector<std::string>{"Open the program name file error!\n"});
}

TEST_F(SerialSettings, PortRangeAndConnectFailures)
{
    RS232EditorSession session(list);
    // 1999 and 65536 are numbers outside the accepted range; the other two texts hold no number at
    // all.
    for (const char* text : {"1999", "65536", "", "port"}) {
        std::string edit = text;
        EXPECT_FALSE(session.ToggleConnection("127.0.0.1", edit)) << text;
        // The refused text is replaced by 5001 in the caller's string, which is why the loop
        // passes a copy.
        EXPECT_EQ(edit, "5001") << text;
    }
    EXPECT_EQ(prompts.Texts().size(), 4u);
    EXPECT_EQ(prompts.Texts()[0], "The Socket Port input value is out of range!");
    // The range check comes before any connection, so the simulator has seen none.
    EXPECT_EQ(sim.connectionsAccepted(), 0);
    prompts.Clear();

    sim.setSecurity(true, "not the console's key");
    EXPECT_FALSE(session.ToggleConnection("127.0.0.1", port));
    ASSERT_EQ(prompts.Prompts().size(), 1u);
    EXPECT_EQ(prompts.Prompts()[0].text, "The Security Key mismatch!");
    EXPECT_EQ(prompts.Prompts()[0].caption, "Warning");
    // Security goes off again so that the wrong greeting is the only reason left to fail.
    sim.setSecurity(false, "");
    sim.setGreeting(dspsim::Greeting::Wrong);
    EXPECT_FALSE(session.ToggleConnection("127.0.0.1", port));
    EXPECT_EQ(prompts.Texts().back(), "No COM Port Resource!");

    sim.setGreeting(dspsim::Greeting::Normal);
    EXPECT_TRUE(session.ToggleConnection("127.0.0.1", port));
    EXPECT_TRUE(session.Connected());
    // False here means "now disconnected", not an error; callers tell the two apart by the state
    // before the call.
    EXPECT_FALSE(session.ToggleConnection("127.0.0.1", port)) << "the toggle disconnects";
    EXPECT_FALSE(session.Connected());
    EXPECT_TRUE(sim.waitForIdle(std::chrono::seconds(2)));
}

TEST_F(SerialSettings, GetAndSetWithFourAttemptsEach)
{
    RS232EditorSession session(list);
    ASSERT_TRUE(session.ToggleConnection("127.0.0.1", port));

    // Three failures, then the value: shown, no message.
    sim.failNextRequests("51", 3);
    // A value that is in neither store key, so the checks prove that both fields were overwritten.
    std::string baud = "stale";
    std::string id = "stale";
    session.GetSettings(baud, id);
    EXPECT_EQ(baud, "19200");
    EXPECT_EQ(id, "3");
    // Four attempts for BAUD_RATE and one for SLAVE_ID.
    EXPECT_EQ(requestsOf("51"), 5u);
    EXPECT_TRUE(prompts.Texts().empty());

    // Four failures: the message, an empty field, and the next key still read.
    sim.failNextRequests("51", 4);
    session.GetSettings(baud, id);
    EXPECT_EQ(baud, "");
    EXPECT_EQ(id, "3");
    // The 5 from before, four failed attempts for BAUD_RATE and one good one for SLAVE_ID.
    EXPECT_EQ(requestsOf("51"), 10u);
    EXPECT_EQ(prompts.Texts(), std::vector<std::string>{"Get RS232 Config Error"});
    prompts.Clear();

    // BAUD_RATE goes first and uses up the three failures; its fourth attempt writes 38400.
    sim.failNextRequests("50", 3);
    session.SetSettings("38400", "7");
    EXPECT_EQ(sim.value(dspsim::Store::Serial, "BAUD_RATE"), "38400");
    EXPECT_EQ(sim.value(dspsim::Store::Serial, "SLAVE_ID"), "7");
    EXPECT_TRUE(prompts.Texts().empty());
    sim.failNextRequests("50", 4);
    session.SetSettings("9600", "8");
    // All four attempts failed, so the value of the previous round is still stored.
    EXPECT_EQ(sim.value(dspsim::Store::Serial, "BAUD_RATE"), "38400");
    EXPECT_EQ(sim.value(dspsim::Store::Serial, "SLAVE_ID"), "8") << "the next key is still written";
    EXPECT_EQ(prompts.Texts(), std::vector<std::string>{"Set RS232 Config Error"});
}

TEST_F(SerialSettings, RetriesStopAtTheFirstSuccess)
{
    int calls = 0;
    EXPECT_TRUE(RS232EditorSession::WithRetries([&] { return ++calls == 2; }));
    EXPECT_EQ(calls, 2);
    calls = 0;
    // This would first succeed on the 11th call, so only the limit of four ends it.
    EXPECT_FALSE(RS232EditorSession::WithRetries([&] { return ++calls > 10; }));
    EXPECT_EQ(calls, 4);
}

} // namespace
