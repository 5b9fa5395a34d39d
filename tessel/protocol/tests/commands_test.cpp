// The command vocabulary against the simulated player: the exact request
// bytes, which replies each command accepts, and the play-log download.

#include "tessel/protocol/commands.h"
#include "tessel/protocol/tests/simfixture.h"

#include <climits>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <mutex>
#include <sys/resource.h>
#include <unistd.h>

using namespace tessel;
using namespace std::chrono_literals;

namespace {

using Commands = SimFixture;

// Appends the zero byte that ends most requests. A literal's own terminator is not copied into a
// std::string, so it has to be added by hand. The GetLog rows go without this helper because their
// requests end at the last semicolon.
std::string withZero(const std::string& text)
{
    return text + '\0';
}

// A request is the code, the number of fields in two digits, then each field as two hexadecimal
// length digits, the text and a semicolon. SetVolume with 7 is therefore "05;01;017;": one field,
// length 01, text 7. In the same way "0212;" is the two characters 12, not the number 212.
TEST_F(Commands, RequestBytes)
{
    struct Case
    {
        const char* name;
        std::function<void(DSP*)> call;
        // Compared byte for byte, the closing zero included. An empty string means that the
        // command must send nothing.
        std::string bytes;
    };
    // Shared by all the getters, and passed twice to Get_DiskSpace, because this test never looks
    // at what they hand back.
    char out[128];
    unsigned size = 0;
    unsigned sum = 0;
    // 300 is 0x12C and the prefix has room for two digits only, so the expected length is the low
    // byte, 2C, while all 300 characters still go out.
    const std::string wide(300, 'w');
    const std::vector<Case> cases = {
        {"GetStatus", [&](DSP* h) { GetStatus(h, out, 128); }, withZero("03;00;")},
        {"Get_Version", [&](DSP* h) { Get_Version(h, out, 128); }, withZero("43;00;")},
        {"Get_DiskSpace", [&](DSP* h) { Get_DiskSpace(h, out, out, 128); }, withZero("26;00;")},
        {"GetVolume", [](DSP* h) { GetVolume(h); }, withZero("04;00;")},
        {"SetVolume", [](DSP* h) { SetVolume(h, 7); }, withZero("05;01;017;")},
        {"GetLog", [&](DSP* h) { GetLog(h, "261201", "261217", &size, &sum); },
         "07;02;06261201;06261217;"},
        {"GetLog odd dates", [&](DSP* h) { GetLog(h, "2612", "26121799", &size, &sum); },
         "07;02;062612;0626121799;"},
        {"GetLog short dates", [&](DSP* h) { GetLog(h, "1", "", &size, &sum); }, "07;02;061;06;"},
        {"Reboot", [](DSP* h) { Reboot(h); }, withZero("08;00;")},
        {"PlayNewScheduleLis", [](DSP* h) { PlayNewScheduleLis(h); }, withZero("10;00;")},
        {"StopSchedule", [](DSP* h) { StopSchedule(h); }, withZero("11;00;")},
        {"PlayEmergentMessageList", [](DSP* h) { PlayEmergentMessageList(h, "msg", 12); },
         withZero("12;02;03msg;0212;")},
        {"PlayEmergentMovieList", [](DSP* h) { PlayEmergentMovieList(h, "mv", 3); },
         withZero("13;02;02mv;013;")},
        {"UpdateMediaDB", [](DSP* h) { UpdateMediaDB(h, "h:80/p/"); },
         withZero("20;01;07h:80/p/;")},
        {"UpdateMediaDB_RunTime", [](DSP* h) { UpdateMediaDB_RunTime(h, "h:80/p/", "NOKEEP"); },
         withZero("20;02;07h:80/p/;06NOKEEP;")},
        {"GetMediaDBState", [&](DSP* h) { GetMediaDBState(h, out, 128); }, withZero("21;00;")},
        {"UpdateSchedule", [](DSP* h) { UpdateSchedule(h, "s"); }, withZero("22;01;01s;")},
        {"UpdateEmergentMediaDB", [](DSP* h) { UpdateEmergentMediaDB(h, "e"); },
         withZero("23;01;01e;")},
        {"GetEmergentMediaDBState", [](DSP* h) { GetEmergentMediaDBState(h); }, withZero("24;00;")},
        {"UpdateInstMsg", [](DSP* h) { UpdateInstMsg(h, "i"); }, withZero("25;01;01i;")},
        {"SetIP", [](DSP* h) { SetIP(h, "10.0.0.2"); }, withZero("30;01;0810.0.0.2;")},
        {"SetIP 300 characters", [&](DSP* h) { SetIP(h, wide.c_str()); },
         withZero("30;01;2C" + wide + ";")},
        // A field too long for the buffer fails the command: nothing goes out.
        {"SetIP too long for the buffer", [](DSP* h) { SetIP(h, std::string(4080, 'x').c_str()); },
         ""},
        {"SetResolution", [](DSP* h) { SetResolution(h, "1280x720"); },
         withZero("31;01;081280x720;")},
        {"SetVideoOutput", [](DSP* h) { SetVideoOutput(h, "VGA"); }, withZero("32;01;03VGA;")},
        {"SetsystemTime", [](DSP* h) { SetsystemTime(h, 1700000000); },
         withZero("33;01;0A1700000000;")},
        {"SetsystemTime negative", [](DSP* h) { SetsystemTime(h, -5); }, withZero("33;01;02-5;")},
        {"GetsystemTime", [](DSP* h) { GetsystemTime(h); }, withZero("34;00;")},
        {"SetConfig", [](DSP* h) { SetConfig(h, "NAME", "hall"); },
         withZero("35;02;04NAME;04hall;")},
        {"GetConfigEx", [&](DSP* h) { GetConfigEx(h, "NAME", out, 128); },
         withZero("36;01;04NAME;")},
        {"SetLogo", [](DSP* h) { SetLogo(h, "logo.jpg"); }, withZero("37;01;08logo.jpg;")},
        {"SetNetConfig", [](DSP* h) { SetNetConfig(h, "LOGDURATION", "7"); },
         withZero("38;02;0BLOGDURATION;017;")},
        {"GetNetConfigEx", [&](DSP* h) { GetNetConfigEx(h, "DNS", out, 128); },
         withZero("39;01;03DNS;")},
        {"ExDSPUpdateFW one", [](DSP* h) { ExDSPUpdateFW(h, "fw.bin", nullptr); },
         withZero("41;01;06fw.bin;")},
        {"ExDSPUpdateFW two", [](DSP* h) { ExDSPUpdateFW(h, "fw.bin", "md5"); },
         withZero("41;02;06fw.bin;03md5;")},
        {"ExDSPUpdateFW2", [](DSP* h) { ExDSPUpdateFW2(h, "a", "bb", "ccc"); },
         withZero("41;03;01a;02bb;03ccc;")},
        {"ClearMedia", [](DSP* h) { ClearMedia(h); }, withZero("42;00;")},
        {"SetRS232Config", [](DSP* h) { SetRS232Config(h, "BAUD_RATE", "19200"); },
         withZero("50;02;09BAUD_RATE;0519200;")},
        {"GetRS232ConfigEx", [&](DSP* h) { GetRS232ConfigEx(h, "SLAVE_ID", out, 128); },
         withZero("51;01;08SLAVE_ID;")},
    };
    // An assertion and not an expectation, because every row below uses the handle that connecting
    // sets up.
    ASSERT_TRUE(IsConnected(connect()));
    for (const Case& c : cases) {
        // Counted anew for each row, so that the requests of connecting and of earlier rows are
        // left out of the comparison.
        const std::size_t before = sim.requests().size();
        c.call(handle);
        // Every command has had its answer, so its request is recorded.
        const auto requests = requestsSince(before);
        if (c.bytes.empty()) {
            EXPECT_TRUE(requests.empty()) << c.name;
            continue;
        }
        // Has to stop the test on a mismatch, since the next line indexes the first request. It
        // also fails a command that sends its request twice.
        ASSERT_EQ(requests.size(), 1u) << c.name;
        EXPECT_EQ(requests[0].bytes, c.bytes) << c.name;
    }
}

// Each row puts one fixed reply in the player's mouth and checks the command's return value. What
// a good reply returns depends on the command: a text length, the value itself, or 0. A reply that
// is not accepted gives -3, except for the content updates, which pass on some of the player's own
// codes.
TEST_F(Commands, ReplyAcceptance)
{
    struct Case
    {
        // The request code whose answer is replaced. The reply's own code is written out
        // separately, so that a row can answer request 11 with a reply to 10 and expect a refusal.
        const char* code;
        std::string reply;
        std::function<int(DSP*, char*)> call;
        int result;
        // A null pointer skips the comparison, so most failing rows say nothing about what the
        // buffer holds. The row with the reply "21;0;00;" does: it expects -3 and an empty text.
        const char* out = nullptr; // the text handed back, if any
    };
    auto getStatus = [](DSP* h, char* o) { return GetStatus(h, o, 128); };
    auto getVolume = [](DSP* h, char*) { return GetVolume(h); };
    // Joins both texts with a bar so that one comparison covers them and shows which one is empty.
    // The value returned is not the sum of the lengths: 3800MB and 1200MB, six characters each,
    // give 6.
    auto disk = [](DSP* h, char* o) {
        // Zeroed because strcat needs a terminated string even when the command fails without
        // writing anything here.
        char second[128] = {};
        const int r = Get_DiskSpace(h, o, second, 128);
        std::strcat(o, "|");
        std::strcat(o, second);
        return r;
    };
    auto getLog = [](DSP* h, char* o) {
        unsigned size = 0;
        unsigned sum = 0;
        const int r = GetLog(h, "261201", "261217", &size, &sum);
        // Printing the parsed numbers as uppercase hexadecimal shows that digits of either case
        // were understood: the field "04f00d" loses its prefix 04 and comes out as F00D.
        std::snprintf(o, 128, "%X/%X", size, sum);
        return r;
    };
    auto mediaDB = [](DSP* h, char*) { return UpdateMediaDB(h, "x"); };
    auto runTime = [](DSP* h, char*) { return UpdateMediaDB_RunTime(h, "x", "KEEP"); };
    auto state = [](DSP* h, char* o) { return GetMediaDBState(h, o, 128); };
    auto getTime = [](DSP* h, char*) { return GetsystemTime(h); };
    auto getNet = [](DSP* h, char* o) { return GetNetConfigEx(h, "K", o, 128); };
    auto getConfig = [](DSP* h, char* o) { return GetConfigEx(h, "K", o, 128); };
    auto getSerial = [](DSP* h, char* o) { return GetRS232ConfigEx(h, "K", o, 128); };
    // Adapts a command that takes only the handle to the signature of the table. The function
    // pointer is captured by value, since the parameter f is gone by the time the row is run.
    auto plain = [](int (*f)(DSP*)) { return [f](DSP* h, char*) { return f(h); }; };
    // The same for commands with one text argument. The text itself does not matter, because the
    // reply is fixed whatever the request says.
    auto text = [](int (*f)(DSP*, const char*)) {
        return [f](DSP* h, char*) { return f(h, "t"); };
    };
    auto pair = [](int (*f)(DSP*, const char*, const char*)) {
        return [f](DSP* h, char*) { return f(h, "k", "v"); };
    };

    // To read a row, take the reply apart at its semicolons. In "21;0;073 1/4 5;" field 3 has the
    // prefix 07 and the text "3 1/4 5", which is handed back whole, while the result is its first
    // digit, 3. In "34;0;03-42;" the prefix is 03 and the result is the number -42. The reply
    // "24;0" has no closing semicolon and still counts as success for GetEmergentMediaDBState.
    const std::vector<Case> cases = {
        // Status texts: field 3 whole, status not looked at.
        {"03", "03;0;Playing;", getStatus, 7, "Playing"},
        {"03", "03;1;Idle;", getStatus, 4, "Idle"},
        {"03", "03;-1;", getStatus, -3},
        {"03", "03;0;;", getStatus, -3},
        {"03", "03;0;Playing", getStatus, -3},
        {"43", "43;0;1.2.3;", [](DSP* h, char* o) { return Get_Version(h, o, 128); }, 5, "1.2.3"},
        {"26", "26;0;3800MB;1200MB;", disk, 6, "3800MB|1200MB"},
        {"26", "26;0;;200MB;", disk, 5, "|200MB"},
        {"26", "26;0;;;", disk, -3},
        // Volume: field 3 with its prefix is exactly three characters.
        {"04", "04;0;017;", getVolume, 7},
        {"04", "04;0;0112;", getVolume, -3},
        {"04", "04;-1;", getVolume, -3},
        {"05", "05;0;", [](DSP* h, char*) { return SetVolume(h, 1); }, 0},
        {"05", "05;-1;", [](DSP* h, char*) { return SetVolume(h, 1); }, -3},
        // Log: size and sum in hexadecimal, either case.
        {"07", "07;0;0412AB;04f00d;", getLog, 0, "12AB/F00D"},
        {"07", "07;-1;", getLog, -3},
        {"07", "07;0;0412AB;", getLog, -3},
        {"08", "08;0;", plain(Reboot), 0},
        {"08", "08;-1;", plain(Reboot), -3},
        {"10", "10;0;", plain(PlayNewScheduleLis), 0},
        {"11", "11;0;", plain(StopSchedule), 0},
        {"11", "10;0;", plain(StopSchedule), -3},
        {"12", "12;0;", [](DSP* h, char*) { return PlayEmergentMessageList(h, "t", 1); }, 0},
        {"13", "13;-2;", [](DSP* h, char*) { return PlayEmergentMovieList(h, "t", 1); }, -3},
        // Content updates keep the player's own failures apart.
        {"20", "20;0;", mediaDB, 0},
        {"20", "20;-2;", mediaDB, -2},
        {"20", "20;-1;", mediaDB, -3},
        {"20", "20;0;", runTime, 0},
        {"20", "20;-2;", runTime, -2},
        {"20", "20;-1;", runTime, -1},
        {"20", "20;-3;", runTime, -3},
        // Update state: "21;0" and a field 3, whose first character is the result.
        {"21", "21;0;013;", state, 3, "3"},
        {"21", "21;0;073 1/4 5;", state, 3, "3 1/4 5"},
        {"21", "21;0;070 4/4 5;", state, 0, "0 4/4 5"},
        {"21", "21;0;", state, -3},
        {"21", "21;0;00;", state, -3, ""},
        {"21", "21;-1;013;", state, -3},
        {"22", "22;0;", text(UpdateSchedule), 0},
        {"22", "22;-2;", text(UpdateSchedule), -2},
        {"23", "23;0;", text(UpdateEmergentMediaDB), 0},
        {"24", "24;0", plain(GetEmergentMediaDBState), 0},
        {"24", "24;1;", plain(GetEmergentMediaDBState), -3},
        {"25", "25;0;", text(UpdateInstMsg), 0},
        {"30", "30;0;", text(SetIP), 0},
        {"31", "31;0;", text(SetResolution), 0},
        {"32", "32;-1;", text(SetVideoOutput), -3},
        {"37", "37;0;", text(SetLogo), 0},
        {"33", "33;0;", [](DSP* h, char*) { return SetsystemTime(h, 5); }, 0},
        // Clock: decimal after the prefix, returned as the value.
        {"34", "34;0;0A1700000000;", getTime, 1700000000},
        {"34", "34;0;03-42;", getTime, -42},
        {"34", "34;0;;", getTime, -3},
        {"34", "34;-1;0A1700000000;", getTime, -3},
        // Key/value stores: value after the prefix, result 0.
        {"36", "36;0;05hello;", getConfig, 0, "hello"},
        {"36", "36;-1;", getConfig, -3},
        {"39", "39;0;0E192.168.10.20;", getNet, 0, "192.168.10.20"},
        {"39", "39;0;;", getNet, -3},
        {"51", "51;0;049600;", getSerial, 0, "9600"},
        {"51", "52;0;049600;", getSerial, -3},
        {"35", "35;0;", pair(SetConfig), 0},
        {"38", "38;0;", pair(SetNetConfig), 0},
        {"50", "50;-1;", pair(SetRS232Config), -3},
        {"41", "41;0;", [](DSP* h, char*) { return ExDSPUpdateFW(h, "a", nullptr); }, 0},
        {"41", "41;-1;", [](DSP* h, char*) { return ExDSPUpdateFW2(h, "a", "b", "c"); }, -3},
        {"42", "42;0;", plain(ClearMedia), 0},
    };
    ASSERT_TRUE(IsConnected(connect()));
    for (const Case& c : cases) {
        sim.setCannedReply(c.code, c.reply);
        // Fresh and zeroed for every row, so that no text of an earlier row can satisfy the
        // comparison, and so that the disk adapter can append to it even after a failure.
        char out[256] = {};
        EXPECT_EQ(c.call(handle, out), c.result) << c.code << " <- " << c.reply;
        if (c.out != nullptr) {
            EXPECT_STREQ(out, c.out) << c.code << " <- " << c.reply;
        }
        // Takes the fixed reply away again, so that it cannot answer a later row that uses another
        // code.
        sim.setCannedReply(c.code, std::nullopt);
    }
}

// Gives each test a folder of its own to download into. The connection is left to the tests,
// because some of them set up the simulator first.
class LogDownload : public SimFixture
{
protected:
    void SetUp() override
    {
        SimFixture::SetUp();
        // The process id and the test's name keep apart tests that run at the same time in several
        // processes, and tests that follow each other in one.
        dir = std::filesystem::temp_directory_path() /
              ("vexo-log-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir);
    }
    void TearDown() override
    {
        SimFixture::TearDown();
        // Removes whatever the test left in the folder, downloaded or not.
        std::filesystem::remove_all(dir);
    }

    // Reads without any newline translation. A file that cannot be opened reads as an empty
    // string, so comparing with a non-empty text also fails when the file is missing.
    static std::string readAll(const std::filesystem::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    std::filesystem::path dir;
};

// The checksum is the sum of the bytes taken as signed characters, cut to 16 bits. The text "ab"
// gives 97 + 98 = 195, or 0xC3, and a single 0xFF counts as -1, which is 0xFFFF.
TEST_F(LogDownload, PayloadsAndChecksums)
{
    struct Case
    {
        const char* name;
        std::string log;
        unsigned checksum;
    };
    std::string allBytes;
    // Bytes 0 to 127 add up to 8128 and bytes 128 to 255, read as -128 to -1, to -8256. The total
    // of -128 tells a signed sum from an unsigned one.
    for (int i = 0; i < 256; ++i) {
        allBytes += static_cast<char>(i);
    }
    const std::vector<Case> cases = {
        {"empty", "", 0},
        {"one byte 0xFF counts -1", "\xFF", 0xFFFF},
        {"text", "ab", 0xC3},
        {"every byte value", allBytes, 0xFF80}, // -128 in 16 bits
        {"larger than one receive", std::string(100000, 'z'), (100000u * 'z') & 0xFFFF},
    };
    ASSERT_TRUE(IsConnected(connect()));
    for (const Case& c : cases) {
        sim.setPlayLog(c.log);
        // Both start at 1 and not 0, so that the empty log passes only if GetLog really writes its
        // zeros.
        unsigned size = 1;
        unsigned checksum = 1;
        // GetLog has to come first: it tells the size and checksum that GetFile is then given to
        // check the transfer against.
        ASSERT_EQ(GetLog(handle, "261201", "261217", &size, &checksum), 0) << c.name;
        EXPECT_EQ(size, c.log.size()) << c.name;
        EXPECT_EQ(checksum, c.checksum) << c.name;
        // The same path in every round, so from the second row on each download also has to
        // replace an existing file.
        const auto path = dir / "log.csv";
        ASSERT_EQ(GetFile(handle, path.c_str(), static_cast<int>(size), static_cast<int>(checksum)),
                  0)
            << c.name;
        EXPECT_EQ(readAll(path), c.log) << c.name;
        EXPECT_EQ(sim.requests().back().bytes, "09;0;") << "no zero byte";
    }
    EXPECT_TRUE(messages.empty());
    // The connection still serves commands afterwards.
    EXPECT_EQ(GetVolume(handle), 5);
}

// GetLog succeeds here because it only passes on the announced numbers. The mismatch shows once
// GetFile has the bytes to add up, and then no file may appear under the final name.
TEST_F(LogDownload, WrongChecksumIsRefused)
{
    sim.setWrongChecksum(true);
    ASSERT_TRUE(IsConnected(connect()));
    unsigned size = 0;
    unsigned checksum = 0;
    ASSERT_EQ(GetLog(handle, "261201", "261217", &size, &checksum), 0);
    const auto path = dir / "log.csv";
    EXPECT_EQ(GetFile(handle, path.c_str(), static_cast<int>(size), static_cast<int>(checksum)),
              -3);
    EXPECT_EQ(messages, std::vector<std::string>{"Vexodesk: CheckSum Error,Please try again!!"});
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(LogDownload, TransferStoppingHalfWay)
{
    sim.setPlayLog(std::string(20000, 'q'));
    ASSERT_TRUE(IsConnected(connect()));
    unsigned size = 0;
    unsigned checksum = 0;
    ASSERT_EQ(GetLog(handle, "261201", "261217", &size, &checksum), 0);
    // Set only after GetLog and tied to code 09, the file request, so that the announcement comes
    // through whole and only the transfer is cut.
    sim.closeDuringNextReply("09");
    const auto path = dir / "log.csv";
    EXPECT_EQ(GetFile(handle, path.c_str(), static_cast<int>(size), static_cast<int>(checksum)),
              -3);
    EXPECT_EQ(messages, std::vector<std::string>{"Vexodesk: Receive Time Out"});
    EXPECT_FALSE(std::filesystem::exists(path));
    // The player is gone now: a second try fails the same way, at once.
    EXPECT_EQ(GetFile(handle, path.c_str(), static_cast<int>(size), static_cast<int>(checksum)),
              -3);
    // One message for each failed try: the second failure is reported as well, not swallowed
    // because the connection was already known to be lost.
    EXPECT_EQ(messages.size(), 2u);
}

// Three targets that cannot work: a file in a folder that does not exist, a path that is itself a
// folder, and a valid path with a negative size. Each has to end in -3.
TEST_F(LogDownload, UnwritableFileIsAFailure)
{
    ASSERT_TRUE(IsConnected(connect()));
    unsigned size = 0;
    unsigned checksum = 0;
    ASSERT_EQ(GetLog(handle, "261201", "261217", &size, &checksum), 0);
    const auto path = dir / "no such folder" / "log.csv";
    EXPECT_EQ(GetFile(handle, path.c_str(), static_cast<int>(size), static_cast<int>(checksum)),
              -3);
    EXPECT_EQ(GetFile(handle, dir.c_str(), static_cast<int>(size), static_cast<int>(checksum)), -3);
    EXPECT_EQ(GetFile(handle, (dir / "x").c_str(), -1, 0), -3) << "negative size";
}

// The log download against players that lie about it: nothing is taken on
// their word, and the previous file survives every failure.
class LogRefusal : public LogDownload
{
protected:
    void SetUp() override
    {
        LogDownload::SetUp();
        path = dir / "log.csv";
        // The stream is a temporary object, destroyed at the end of this statement, so the old
        // text is flushed and closed before any download starts.
        std::ofstream(path, std::ios::binary) << "the old log";
        // Connecting is part of the set-up here, so the tests of this fixture use the handle at
        // once and must not connect again.
        ASSERT_TRUE(IsConnected(connect()));
    }
    // The old file as it was, and no temporary file beside it.
    void expectOldFileAlone(const char* name)
    {
        EXPECT_EQ(readAll(path), "the old log") << name;
        // The directory iterator lists hidden names too, so a forgotten temporary file would raise
        // the count above 1.
        int entries = 0;
        for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir)) {
            ++entries;
        }
        EXPECT_EQ(entries, 1) << name;
    }
    // Takes the unsigned numbers as GetLog hands them out and converts them to the int parameters
    // of GetFile, so that a test can pass on the announced values or change one of them.
    int download(unsigned size, unsigned checksum)
    {
        return GetFile(handle, path.c_str(), static_cast<int>(size), static_cast<int>(checksum));
    }
    std::filesystem::path path;
};

// Checks the bound in both places: GetLog must refuse a bad announcement, and GetFile a bad size
// passed in by its caller, whatever GetLog said before.
TEST_F(LogRefusal, ClaimedSizesOutOfBoundsOrMalformed)
{
    struct Case
    {
        const char* reply;
        int result;
    };
    // After the two prefix digits the size is hexadecimal: "0810000000" is 0x10000000, or
    // 268435456 bytes. Signs, a trailing space, an empty size and a ninth digit are refused
    // outright and not read as far as they make sense. The last row does the same for the
    // checksum.
    const std::vector<Case> cases = {
        {"07;0;0810000000;0400;", 0},   // exactly 256 MiB may come
        {"07;0;0810000001;0400;", -3},  // one byte more may not
        {"07;0;08FFFFFFFF;0400;", -3},  // 4 GiB
        {"07;0;09100000000;0400;", -3}, // nine digits
        {"07;0;02-5;0400;", -3},        // negative
        {"07;0;0212 ;0400;", -3},       {"07;0;00;0400;", -3}, {"07;0;0212;02-1;", -3},
    };
    for (const Case& c : cases) {
        sim.setCannedReply("07", c.reply);
        unsigned size = 0;
        unsigned sum = 0;
        EXPECT_EQ(GetLog(handle, "261201", "261217", &size, &sum), c.result) << c.reply;
    }
    // Gives the player its own answer back before the second half of the test.
    sim.setCannedReply("07", std::nullopt);
    // Sizes that GetFile refuses before it asks the player for anything.
    const std::size_t before = sim.requests().size();
    EXPECT_EQ(GetFile(handle, path.c_str(), INT_MAX, 0), -3);
    EXPECT_EQ(GetFile(handle, path.c_str(), static_cast<int>(kMaxLogSize) + 1, 0), -3);
    EXPECT_EQ(GetFile(handle, path.c_str(), -5, 0), -3);
    // An unchanged count shows that these sizes were refused locally: no transfer was begun that
    // would have to be read or abandoned.
    EXPECT_EQ(sim.requests().size(), before);
    expectOldFileAlone("sizes");
    // Refusing a size gives only the return value; unlike a checksum error, it puts up no message.
    EXPECT_TRUE(messages.empty());
}

TEST_F(LogRefusal, ReplyThatIsNotTheFile)
{
    sim.setPlayLog("abc");
    unsigned size = 0;
    unsigned sum = 0;
    // The size and checksum of the real log, 3 bytes and 97 + 98 + 99 = 294, are kept for both
    // downloads below, so the header is the only thing wrong with the first one.
    ASSERT_EQ(GetLog(handle, "261201", "261217", &size, &sum), 0);
    // The player's refusal followed by bytes that happen to match the sum.
    sim.setCannedReply("09", "09;1;abc");
    EXPECT_EQ(download(size, sum), -3);
    expectOldFileAlone("wrong header");
    sim.setCannedReply("09", std::nullopt);
    // The connection goes on: the real file replaces the old one.
    EXPECT_EQ(download(size, sum), 0);
    EXPECT_EQ(readAll(path), "abc");
}

// The checksum case runs first because it leaves the connection usable; the cut transfer ends it.
TEST_F(LogRefusal, WrongChecksumOrCutTransferKeepsTheOldFile)
{
    sim.setPlayLog(std::string(200000, 'q'));
    unsigned size = 0;
    unsigned sum = 0;
    ASSERT_EQ(GetLog(handle, "261201", "261217", &size, &sum), 0);
    // Off by one is enough: all 200000 bytes arrive, yet the file must not be put in place. The
    // sum wraps many times here, 200000 times 113 leaving 55616 in 16 bits.
    EXPECT_EQ(download(size, sum + 1), -3);
    expectOldFileAlone("wrong checksum");
    sim.closeDuringNextReply("09");
    EXPECT_EQ(download(size, sum), -3);
    expectOldFileAlone("cut off");
}

// Restores the file-size limit and SIGXFSZ whatever the test does.
class FileSizeLimit
{
public:
    // The limit holds for the whole process, so an object of this class should live only as long
    // as the write under test.
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &m_old);
        // Going over the limit raises SIGXFSZ, which by default ends the process. Ignored, it lets
        // write fail with an error instead, and it has to be ignored before the limit is lowered.
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit lowered = m_old;
        // Only the soft limit changes. A lowered hard limit could not be raised again without
        // privileges, and the destructor would fail to restore it.
        lowered.rlim_cur = bytes;
        m_set = ::setrlimit(RLIMIT_FSIZE, &lowered) == 0;
    }
    // Undoes the steps in reverse order: the limit goes back up before the signal gets its old
    // handler, so at no moment is a low limit combined with a deadly signal.
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }
    // A copy would restore the settings a second time, perhaps while another object still relies
    // on the lowered limit.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    bool set() const { return m_set; }

private:
    rlimit m_old{};
    void (*m_oldHandler)(int) = SIG_DFL;
    bool m_set = false;
};

TEST_F(LogRefusal, FullDiskKeepsTheOldFile)
{
    // Three times the limit set below, so the write is certain to fail part of the way through.
    const std::string log(300000, 'z');
    sim.setPlayLog(log);
    unsigned size = 0;
    unsigned sum = 0;
    ASSERT_EQ(GetLog(handle, "261201", "261217", &size, &sum), 0);
    {
        // A file may grow to 100 000 bytes only, as on a disk that fills up.
        const FileSizeLimit limit(100000);
        // Without the lowered limit the download would succeed and the test would prove nothing,
        // so it stops here. The block ends before the folder is checked, which puts the limit back
        // first.
        ASSERT_TRUE(limit.set());
        EXPECT_EQ(download(size, sum), -3);
    }
    // By now up to 100000 bytes were written to the temporary file, which has to be gone again.
    expectOldFileAlone("full disk");
    EXPECT_TRUE(messages.empty());
}

// Which deadline a command waits: every answer comes 1.1 s late, past the
// short wait of one second and well within the long, restart and firmware
// waits. A command that answers ran a longer wait; -3 means the short one.
class Deadlines : public SimFixture
{
protected:
    struct Case
    {
        const char* name;
        std::function<int(DSP*)> call;
        // True expects any result from 0 up, because some commands return a value; false expects
        // exactly -3.
        bool longerThanShort;
    };

    // Runs the rows one after the other on a single connection, so each row must leave it fit for
    // the next, even after a wait that ran out.
    void run(const std::vector<Case>& cases)
    {
        ASSERT_TRUE(IsConnected(connect()));
        // The delay is set only after this answer is out, so that it cannot hold up the connecting
        // itself or be counted as the reply to the first row.
        ASSERT_TRUE(sim.waitForReplies(1, 2s)); // the SECURITYENABLE answer
        sim.setReplyDelay(1100ms);
        for (const Case& c : cases) {
            // Read before the call, since the answer may be sent while the command is still
            // waiting. The count then has to rise by one for this row.
            const int replies = sim.repliesSent();
            const int result = c.call(handle);
            if (c.longerThanShort) {
                EXPECT_GE(result, 0) << c.name;
            } else {
                EXPECT_EQ(result, -3) << c.name;
            }
            // A late answer is out before the next request, which drops it.
            ASSERT_TRUE(sim.waitForReplies(replies + 1, 5s)) << c.name;
        }
        // Lets anything sent after the table be answered at once again.
        sim.setReplyDelay(0ms);
    }
};

// The order of the rows matters: GetLog fills size and sum, which the GetFile row reads through
// its reference captures when it runs. The rows after Reboot expect answers on the same
// connection.
TEST_F(Deadlines, LongRestartAndFirmwareWaits)
{
    unsigned size = 0;
    unsigned sum = 0;
    // Outside any fixture folder, so the name carries the process id and the test removes the file
    // itself.
    const std::string path =
        (std::filesystem::temp_directory_path() / ("vexo-deadline-" + std::to_string(::getpid())))
            .string();
    run({
        {"GetLog", [&](DSP* h) { return GetLog(h, "261201", "261217", &size, &sum); }, true},
        {"GetFile",
         [&](DSP* h) {
             return GetFile(h, path.c_str(), static_cast<int>(size), static_cast<int>(sum));
         },
         true},
        {"Reboot", [](DSP* h) { return Reboot(h); }, true},
        {"UpdateMediaDB", [](DSP* h) { return UpdateMediaDB(h, "l"); }, true},
        {"UpdateMediaDB_RunTime", [](DSP* h) { return UpdateMediaDB_RunTime(h, "l", "KEEP"); },
         true},
        {"GetMediaDBState",
         [](DSP* h) {
             char out[64];
             return GetMediaDBState(h, out, sizeof out);
         },
         true},
        {"UpdateSchedule", [](DSP* h) { return UpdateSchedule(h, "l"); }, true},
        {"UpdateInstMsg", [](DSP* h) { return UpdateInstMsg(h, "l"); }, true},
        {"SetNetConfig", [](DSP* h) { return SetNetConfig(h, "LOGDURATION", "7"); }, true},
        {"ExDSPUpdateFW", [](DSP* h) { return ExDSPUpdateFW(h, "FORMAT", nullptr); }, true},
        {"ExDSPUpdateFW2", [](DSP* h) { return ExDSPUpdateFW2(h, "DOWNLOAD", "l", "KEEP"); }, true},
    });
    std::filesystem::remove(path);
    EXPECT_TRUE(messages.empty());
}

// Commands that resemble those with a longer wait but do not share it: reading a network setting
// waits briefly where writing one waits long, and the emergent update is short where the other
// content updates are long. A wait given to a whole family by mistake fails here.
TEST_F(Deadlines, ShortWaitBesideItsLongerNeighbours)
{
    run({
        {"GetNetConfigEx",
         [](DSP* h) {
             char out[64];
             return GetNetConfigEx(h, "LOGDURATION", out, sizeof out);
         },
         false},
        {"UpdateEmergentMediaDB", [](DSP* h) { return UpdateEmergentMediaDB(h, "l"); }, false},
        {"GetEmergentMediaDBState", [](DSP* h) { return GetEmergentMediaDBState(h); }, false},
        {"ClearMedia", [](DSP* h) { return ClearMedia(h); }, false},
        {"SetRS232Config", [](DSP* h) { return SetRS232Config(h, "SLAVE_ID", "2"); }, false},
    });
}

// Checks that the simulated player keeps state between commands, with no fixed replies involved.
TEST_F(Commands, StoresAndProgressOfTheSimulatedPlayer)
{
    ASSERT_TRUE(IsConnected(connect()));
    char out[128] = {};
    EXPECT_EQ(SetNetConfig(handle, "TIMEZONE", "-330"), 0);
    EXPECT_EQ(GetNetConfigEx(handle, "TIMEZONE", out, sizeof out), 0);
    EXPECT_STREQ(out, "-330");
    EXPECT_EQ(GetNetConfigEx(handle, "NO_SUCH_KEY", out, sizeof out), -3);
    EXPECT_EQ(SetRS232Config(handle, "BAUD_RATE", "19200"), 0);
    // Looks into the player's own store, so it proves that the setting arrived without relying on
    // the matching getter.
    EXPECT_EQ(sim.value(dspsim::Store::Serial, "BAUD_RATE"), "19200");
    EXPECT_EQ(SetsystemTime(handle, 1700000000), 0);
    const int clock = GetsystemTime(handle);
    // The player's clock runs on after being set, so the test accepts up to 100 seconds of
    // progress, enough for a slow machine.
    EXPECT_GE(clock, 1700000000);
    EXPECT_LE(clock, 1700000100);

    EXPECT_EQ(UpdateMediaDB_RunTime(handle, "127.0.0.1:8080/programs/hall/", "KEEP"), 0);
    std::vector<std::string> states;
    // The update should end at the fourth question. The limit of ten keeps the test from asking
    // for ever when it does not.
    for (int i = 0; i < 10; ++i) {
        ASSERT_GE(GetMediaDBState(handle, out, sizeof out), 0);
        states.push_back(out);
        // A leading 0 is the finished state. It is stored before the loop ends, so it is the last
        // of the expected texts.
        if (out[0] == '0') {
            break;
        }
    }
    EXPECT_EQ(states,
              (std::vector<std::string>{"3 1/4 1000", "3 2/4 2000", "3 3/4 3000", "0 4/4 4000"}));
    EXPECT_EQ(Reboot(handle), 0);
    EXPECT_EQ(sim.reboots(), 1);
}

// A fetcher installed in the simulator hears every content update.
class RecordingFetcher : public dspsim::ContentFetcher
{
public:
    void start(dspsim::ContentKind kind, const std::string& location,
               const std::string& mode) override
    {
        // The simulator may call this from a thread other than the test's, so the list is guarded,
        // and the test takes the same mutex before reading it.
        std::lock_guard lock(mutex);
        // Kind as a number, location and mode, with a space between them. An update without a mode
        // leaves a trailing space, which the expected strings must keep.
        starts.push_back(std::to_string(static_cast<int>(kind)) + " " + location + " " + mode);
    }
    // Fixed numbers that the test finds again in the state text, as "2 1/3 77", which shows that
    // the state comes from the fetcher.
    dspsim::FetchProgress progress() override { return {2, 1, 3, 77}; }

    std::mutex mutex;
    std::vector<std::string> starts;
};

TEST_F(Commands, ContentUpdatesReachTheFetcher)
{
    auto fetcher = std::make_unique<RecordingFetcher>();
    // Taken before the move, which empties the unique pointer. The simulator owns the fetcher from
    // then on, so this pointer is good only while the simulator keeps it.
    RecordingFetcher* seen = fetcher.get();
    sim.setContentFetcher(std::move(fetcher));
    ASSERT_TRUE(IsConnected(connect()));
    EXPECT_EQ(UpdateMediaDB_RunTime(handle, "127.0.0.1:8080/programs/a/", "NOKEEP"), 0);
    EXPECT_EQ(UpdateSchedule(handle, "127.0.0.1:8080/programs/a/"), 0);
    EXPECT_EQ(UpdateInstMsg(handle, "127.0.0.1:8080/msg/"), 0);
    EXPECT_EQ(UpdateEmergentMediaDB(handle, "127.0.0.1:8080/em/"), 0);
    char out[128] = {};
    // The result is the leading digit of the text, the first number given by the fetcher's
    // progress.
    EXPECT_EQ(GetMediaDBState(handle, out, sizeof out), 2);
    EXPECT_STREQ(out, "2 1/3 77");
    std::lock_guard lock(seen->mutex);
    // Listed in the order of the calls above, which is why the kinds run 0, 1, 3, 2: the message
    // update was sent before the emergent one. Only the first call gives a mode.
    EXPECT_EQ(seen->starts,
              (std::vector<std::string>{"0 127.0.0.1:8080/programs/a/ NOKEEP",
                                        "1 127.0.0.1:8080/programs/a/ ", "3 127.0.0.1:8080/msg/ ",
                                        "2 127.0.0.1:8080/em/ "}));
}

} // namespace
