// halyardctl client-log, group-logs and export-config, run as an operator
// would, against dsp-sim programs that each serve their own log.

#include "htmlreportfacts.h"
#include "tessel/config/atomicfile.h"
#include "testsupport/simprocess.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

std::string read(const std::string& path)
{
    std::string text;
    tessel::ReadWholeFile(path, text);
    return text;
}

// Creates the parent folders first, so a test can write deep paths such as home/programs/shops. A
// failed ASSERT_TRUE leaves only this function, and the test itself goes on.
void write(const std::string& path, const std::string& bytes)
{
    fs::create_directories(fs::path(path).parent_path());
    ASSERT_TRUE(tessel::WriteFileAtomic(path, bytes));
}

struct Result
{
    // Stays -1 when there is no exit code to report, which no expected status equals.
    int status = -1;
    std::string out;
};

// The command line goes through the shell, so quotes and $(...) inside args are worked out before
// the program sees them. Error output is dropped, and out holds standard output alone.
Result halyardctl(const std::string& args)
{
    Result result;
    const std::string command = std::string(HALYARDCTL_PATH) + " " + args + " 2>/dev/null";
    FILE* pipe = ::popen(command.c_str(), "r");
    char buffer[512];
    std::size_t n = 0;
    while (pipe != nullptr && (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) {
        // fread does not end the buffer with a zero byte, so exactly n bytes are appended.
        result.out.append(buffer, n);
    }
    const int status = pipe != nullptr ? ::pclose(pipe) : -1;
    // A failed popen or pclose leaves status at -1, whose low seven bits are all set; WIFEXITED is
    // then false and the result stays -1 rather than a made-up exit code.
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

// Gives each test a folder tree of its own, with home for the program's settings, logs for the
// simulators and out for results, and removes it afterwards.
class MaintenanceCli : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "vexo-ctl-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        base = pattern + "/";
        fs::create_directories(base + "home");
        fs::create_directories(base + "logs");
        fs::create_directories(base + "out");
        fs::create_directories(base + "keys");
    }
    void TearDown() override
    {
        std::error_code ignored;
        fs::remove_all(base, ignored);
    }
    // Puts --home before the command's name, so the program works on the test's own folder.
    std::string ctl(const std::string& args) const { return "--home " + base + "home " + args; }
    std::string base;
};

// Two players share an address but serve different logs, so right totals for each show that the
// port was looked up by client name. The later part replaces one client by an unreachable one and
// then tries bad arguments.
TEST_F(MaintenanceCli, GroupLogsFromPlayersWithLogsOfTheirOwn)
{
    vexotest::SimProcess lobby(DSPSIM_PATH, {"--port", "0", "--log-dir", base + "logs"});
    vexotest::SimProcess hall(DSPSIM_PATH, {"--port", "0", "--log-dir", base + "logs"});
    ASSERT_GT(lobby.port(), 0);
    ASSERT_GT(hall.port(), 0);
    // Port 0 lets the system choose, and the log's file name is the port number, so the logs can
    // be written only after both simulators are up. These two plays last 300 and 600 seconds, the
    // 900 expected for lobby.
    write(base + "logs/" + std::to_string(lobby.port()) + ".log",
          "File,A\r\nDate,2007-01-05\r\nstart,x\r\n10:00:00,10:05:00\r\n10:10:00,10:20:00\r\n");
    // The second play ends an hour before it begins. It is left out and counted as one skipped
    // line, so hall keeps only its 7 seconds and the exit status is still 0.
    write(base + "logs/" + std::to_string(hall.port()) + ".log",
          "File,B\r\nDate,2007-01-05\r\nstart,x\r\n10:00:00,10:00:07\r\n11:00:00,10:00:00\r\n");
    write(base + "home/Group.dsp", "shops lobby=127.0.0.1 hall=127.0.0.1\r\n");
    write(base + "home/programs/shops/information.ini",
          "[lobby]\r\nSOCKET_PORT=" + std::to_string(lobby.port()) +
              "\r\n[hall]\r\nSOCKET_PORT=" + std::to_string(hall.port()) + "\r\n");

    // Days are given as two digits each for year, month and day: 070105 is 2007-01-05. The same
    // day twice asks for a period of one day.
    Result result = halyardctl(ctl("group-logs shops 070105 070105 " + base + "out"));
    EXPECT_EQ(result.status, 0) << result.out;
    EXPECT_EQ(result.out,
              "lobby: 127.0.0.1\nhall: 127.0.0.1\nCompleted\n"
              "Play lines skipped (an end before its begin, or no such day or time): 1\n");
    const std::string clients = read(base + "out/shops_ClientBaseInfo.txt");
    EXPECT_NE(clients.find("Client:lobby\r\nFile Name:A\r\n2007-01-05\t900 sec.\r\n"),
              std::string::npos);
    EXPECT_NE(clients.find("Client:hall\r\nFile Name:B\r\n2007-01-05\t7 sec.\r\n"),
              std::string::npos);
    EXPECT_TRUE(fs::exists(base + "out/070105_070105_hall.csv"));

    // The output folder has a trailing slash here and none above; both forms must work.
    result = halyardctl(ctl("client-log shops hall 070105 070105 " + base + "out/"));
    EXPECT_EQ(result.status, 0) << result.out;
    EXPECT_TRUE(fs::exists(base + "out/hall_070105_070105_FileBaseInfo.txt"));

    // A client whose port nobody listens on: the run completes, exit 4.
    write(base + "home/Group.dsp", "shops lobby=127.0.0.1 gone=127.0.0.1\r\n");
    write(base + "home/programs/shops/information.ini",
          "[lobby]\r\nSOCKET_PORT=" + std::to_string(lobby.port()) +
              "\r\n[gone]\r\nSOCKET_PORT=1\r\n");
    result = halyardctl(ctl("group-logs shops 070105 070105 " + base + "out"));
    EXPECT_EQ(result.status, 4);
    // With an unreachable client the two error lists take the place of "Completed", and the
    // security list is printed even when empty. No skipped line is reported, as the bad one was in
    // the log of hall, no longer in the group.
    EXPECT_EQ(result.out, "lobby: 127.0.0.1\ngone: 127.0.0.1 Connect Error\n"
                          "Client connect error:\ngone\nSecurity Mismatch:\n");

    EXPECT_EQ(halyardctl(ctl("group-logs nothere 070105 070105 " + base + "out")).status, 4);
    // A malformed day is refused as a wrong argument with 64, while a well-formed request for an
    // unknown group gives 4.
    EXPECT_EQ(halyardctl(ctl("group-logs shops 7010 070105 " + base + "out")).status, 64);
}

// The page is compared with the text reports of the same run, number by number, so the two outputs
// cannot drift apart unnoticed.
TEST_F(MaintenanceCli, HtmlReportHoldsTheNumbersOfTheTextReports)
{
    vexotest::SimProcess lobby(DSPSIM_PATH, {"--port", "0", "--log-dir", base + "logs"});
    vexotest::SimProcess hall(DSPSIM_PATH, {"--port", "0", "--log-dir", base + "logs"});
    ASSERT_GT(lobby.port(), 0);
    ASSERT_GT(hall.port(), 0);
    // One file name holds a tag, a quote, an ampersand and an apostrophe, so the page matches only
    // if it escapes names properly.
    write(base + "logs/" + std::to_string(lobby.port()) + ".log",
          "File,A\r\nDate,2007-01-05\r\nstart,x\r\n10:00:00,10:05:00\r\n"
          "Date,2007-01-07\r\nstart,x\r\n10:00:00,10:00:40\r\n"
          "File,<b>\"&'.jpg\r\nstart,x\r\n11:00:00,11:00:09\r\n");
    write(base + "logs/" + std::to_string(hall.port()) + ".log",
          "File,A\r\nDate,2007-01-06\r\nstart,x\r\n10:00:00,10:00:07\r\n"
          "File,B\r\nstart,x\r\n10:00:00,11:00:00\r\n");
    write(base + "home/Group.dsp", "shops lobby=127.0.0.1 hall=127.0.0.1\r\n");
    write(base + "home/programs/shops/information.ini",
          "[lobby]\r\nSOCKET_PORT=" + std::to_string(lobby.port()) +
              "\r\n[hall]\r\nSOCKET_PORT=" + std::to_string(hall.port()) + "\r\n");

    Result result = halyardctl(
        ctl("group-logs shops 070105 070107 " + base + "out --html " + base + "out/shops.html"));
    EXPECT_EQ(result.status, 0) << result.out;
    EXPECT_EQ(result.out, "lobby: 127.0.0.1\nhall: 127.0.0.1\nCompleted\n");
    const std::string html = read(base + "out/shops.html");
    EXPECT_NE(html.find("<title>Play log: Group shops, 2007-01-05 to 2007-01-07</title>"),
              std::string::npos);
    const vexotest::TextReportFacts text = vexotest::TextReportFacts::Parse(
        read(base + "out/shops_ClientBaseInfo.txt"), read(base + "out/shops_FileBaseInfo.txt"));
    // Files are listed in order of first appearance, lobby's log before hall's. A was played on
    // both clients and is still listed once.
    EXPECT_EQ(text.files, (std::vector<std::string>{"A", "<b>\"&'.jpg", "B"}));
    const vexotest::HtmlReportFacts facts = vexotest::HtmlReportFacts::Parse(html);
    facts.ExpectEqual(text);
    // Index "0" is file A: 300 and 40 seconds on lobby plus 7 on hall make 347. This fixed number
    // guards against both outputs being wrong in the same way.
    EXPECT_EQ(facts.fileTotalCells.at("0"), 300 + 40 + 7);

    // The option may stand anywhere after the command's name.
    result = halyardctl(ctl("client-log shops --html " + base +
                            "out/hall.html hall 070105 070107 " + base + "out"));
    EXPECT_EQ(result.status, 0) << result.out;
    vexotest::HtmlReportFacts::Parse(read(base + "out/hall.html"))
        .ExpectEqual(vexotest::TextReportFacts::Parse(
            read(base + "out/hall_070105_070107_ClientBaseInfo.txt"),
            read(base + "out/hall_070105_070107_FileBaseInfo.txt")));

    // An option left without its value is a wrong argument, 64, unlike the unwritable page below,
    // which shows up only in the run and gives 4.
    EXPECT_EQ(halyardctl(ctl("group-logs shops 070105 070107 " + base + "out --html")).status, 64);
    // A page that cannot be written: the run's own output, then exit 4.
    result = halyardctl(ctl("group-logs shops 070105 070107 " + base + "out --html " + base +
                            "missing/shops.html"));
    EXPECT_EQ(result.status, 4);
    EXPECT_EQ(result.out, "lobby: 127.0.0.1\nhall: 127.0.0.1\nCompleted\n");
}

TEST_F(MaintenanceCli, ExportConfigWithDefaultsAndFields)
{
    write(base + "home/config.ini", "[Local]\r\nWEPKEY=0123456789\r\n");
    Result result = halyardctl(ctl("export-config " + base + "out"));
    EXPECT_EQ(result.status, 0);
    // The home folder has no setkey yet. The export still succeeds and tells the user to copy the
    // tool by hand.
    EXPECT_NE(result.out.find("copy the player's setkey tool"), std::string::npos);
    // VEXO_SOURCE_DIR must be set when the tests run, because getenv's result goes straight into a
    // std::string, which may not be built from null.
    EXPECT_EQ(read(base + "out/FlashDOM.sh"),
              read(std::string(std::getenv("VEXO_SOURCE_DIR")) +
                   "/halyard/shell/tests/data/FlashDOM_defaults.sh"));

    write(base + "home/setkey", "#!/bin/sh\n");
    // The shell takes the single quotes off, so the program receives x;reboot as one value. The
    // script must put quotes round it again, or running the script would treat reboot as a command
    // of its own. The -330 must be read as a value, not as another option.
    result = halyardctl(ctl("export-config " + base +
                            "out --timezone -330 --ESSID 'x;reboot' "
                            "--DEFKEY 3 --SECURITYENABLE y --SECURITYKEY abc"));
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(read(base + "out/setkey"), "#!/bin/sh\n");
    const std::string script = read(base + "out/FlashDOM.sh");
    for (const char* line : {"ini TIMEZONE -330\n", "ini ESSID 'x;reboot'\n", "ini DEFKEY 3\n",
                             "ini SECURITYENABLE y\n", "ini SECURITYKEY abc\n"}) {
        EXPECT_NE(script.find(line), std::string::npos) << line;
    }
    // Turning security on without a key is refused with 4, while the call above passed with
    // SECURITYKEY given. A field name that does not exist gives 64.
    EXPECT_EQ(halyardctl(ctl("export-config " + base + "out --SECURITYENABLE y")).status, 4);
    EXPECT_EQ(halyardctl(ctl("export-config " + base + "out --NOPE 1")).status, 64);

    // An empty value stays one argument; a line end would add lines of its own.
    EXPECT_EQ(halyardctl(ctl("export-config " + base + "out --ESSID ''")).status, 0);
    // Kept for the last check: the refused call that follows must leave the script written here
    // untouched.
    const std::string empty = read(base + "out/FlashDOM.sh");
    EXPECT_NE(empty.find("ini ESSID ''\n"), std::string::npos);
    // The shell's printf turns \n into a real line end, and the double quotes keep both lines in
    // one argument.
    EXPECT_EQ(halyardctl(ctl("export-config " + base +
                             "out --ESSID \"$(printf 'shop\\nIPADDR=10.0.0.1')\""))
                  .status,
              64);
    EXPECT_EQ(read(base + "out/FlashDOM.sh"), empty);
}

} // namespace
