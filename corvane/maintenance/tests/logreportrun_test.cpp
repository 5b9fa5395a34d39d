/*
 * Drives LogReportRun from end to end against simulated players on loopback and checks what it
 * leaves behind: CSV files, two text reports, status lines, progress values and the summary. The
 * fixture fills one Settings object with a scratch folder, a period and a group name; addPlayer
 * starts a simulator and registers its address, name and port, and Run works through those lists.
 * The ping probe and the wait time are set through free functions and outlive a test, so SetUp
 * replaces them and TearDown puts them back.
 */
#include "corvane/maintenance/logreportrun.h"

#include "tessel/config/atomicfile.h"
#include "tessel/config/profilefile.h"
#include "tessel/ping/ping.h"
#include "tessel/protocol/link.h"
#include "testsupport/scriptedprompts.h"
#include "tools/dsp-sim/dspsimulator.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace corvane;

namespace fs = std::filesystem;

class Folder
{
public:
    Folder()
    {
        std::string pattern = (fs::temp_directory_path() / "vexo-log-XXXXXX").string();
        // mkdtemp overwrites the X's in the buffer with the name it made, so pattern holds the
        // real path afterwards. The slash is added because file names are built by plain
        // appending.
        if (mkdtemp(pattern.data()) != nullptr) {
            path_ = pattern + "/";
        }
    }
    ~Folder()
    {
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

std::string read(const std::string& path)
{
    std::string text;
    tessel::ReadWholeFile(path, text);
    return text;
}

const std::string kStars = "****************************************\r\n";

// Players on 127.0.0.1, each with its own log; names listed in silent get no
// ping answer.
class LogRunTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        tessel::DspSetWaitTime(1);
        // The probe looks into silent when it is called, so a test can add hosts after SetUp. It
        // captures this, which is why TearDown must take it out before the fixture is destroyed.
        tessel::SetPingProbe(
            [this](int, const std::string& host) { return silent.count(host) == 0; });
        settings.informationFile = folder.path() + "information.ini";
        settings.folder = folder.path() + "out/";
        // Run does not create its output folder: a missing one ends it with ReportFileError, as
        // the last test shows.
        fs::create_directories(settings.folder);
        // Year, month and day with two digits each, here 2007-01-05 to 2007-01-10.
        settings.start = "070105";
        settings.end = "070110";
        settings.groupName = "shops";
        settings.groupMode = true;
        run.onStatus = [this](const std::string& text) { statuses.push_back(text); };
        run.onProgress = [this](int value) { progress.push_back(value); };
    }
    void TearDown() override
    {
        tessel::SetPingProbe({});
        tessel::DspSetWaitTime(2);
    }

    // A player named name at its own loopback address (127.0.0.N).
    dspsim::DspSimulator& addPlayer(const std::string& name, const std::string& log)
    {
        // Held by pointer, so the returned reference stays valid when later players make the
        // vector grow.
        players.push_back(std::make_unique<dspsim::DspSimulator>());
        dspsim::DspSimulator& sim = *players.back();
        // EXPECT and not ASSERT, because a fatal assertion needs a function that returns void.
        EXPECT_TRUE(sim.start());
        sim.setPlayLog(log);
        // addresses and names run in step, one index per player. Players added here share one
        // address, so the port stored under the player's name tells them apart.
        settings.addresses.push_back("127.0.0.1");
        settings.names.push_back(name);
        tessel::ProfileFile::Write(settings.informationFile, name, "SOCKET_PORT",
                                   std::to_string(sim.port()));
        return sim;
    }

    // Declared first and so destroyed last, after the simulators and the run are gone.
    Folder folder;
    LogReportRun::Settings settings;
    LogReportRun run;
    std::vector<std::unique_ptr<dspsim::DspSimulator>> players;
    std::set<std::string> silent;
    std::vector<std::string> statuses;
    std::vector<int> progress;
    vexotest::ScriptedPrompts prompts;
};

// Four players with three kinds of ending: two logs arrive, one transfer fails its checksum, one
// player holds another security key.
TEST_F(LogRunTest, GroupRunWritesCsvFilesReportsAndSummary)
{
    addPlayer("lobby", "File,A\nDate,2007-01-05\nstart,x\n10:00:00,10:05:00\n10:10:00,10:20:00\n");
    addPlayer("hall", "File,A\nDate,2007-01-06\nstart,x\n10:00:00,10:00:20\n");
    addPlayer("broken", "File,A\n").setWrongChecksum(true);
    addPlayer("locked", "").setSecurity(true, "other");
    settings.securityKey = "mine";
    const StoredNameMap names = {{"A", "/srv/clips/a.mpg"}};
    settings.storedNames = &names;

    const LogReportRun::Outcome outcome = run.Run(settings);

    EXPECT_EQ(outcome.end, LogReportRun::End::Completed);
    EXPECT_EQ(outcome.arrived, 2);
    EXPECT_EQ(outcome.mismatch, std::vector<std::string>{"locked"});
    EXPECT_TRUE(outcome.unreachable.empty());
    EXPECT_EQ(outcome.statuses,
              (std::vector<std::string>{"127.0.0.1", "127.0.0.1", "127.0.0.1 Get File Error",
                                        "127.0.0.1 Security Key Mismatch "}));
    // Four players give steps of 100 / 4 = 25, with a 0 before the first.
    EXPECT_EQ(progress, (std::vector<int>{0, 25, 50, 75, 100}));
    EXPECT_EQ(statuses.back(), "Completed!!");
    EXPECT_TRUE(prompts.Saw("Get Log Report Fail--IP:127.0.0.1"));

    EXPECT_TRUE(fs::exists(settings.folder + "070105_070110_lobby.csv"));
    EXPECT_EQ(read(settings.folder + "070105_070110_hall.csv"),
              "File,A\nDate,2007-01-06\nstart,x\n10:00:00,10:00:20\n");
    // 900 is lobby's 5 + 10 minutes; hall's 20 seconds bring the file's total to 920.
    const std::string fileReport = read(settings.folder + "shops_FileBaseInfo.txt");
    EXPECT_NE(fileReport.find("File Name:/srv/clips/a.mpg\r\nClient:lobby\r\n2007-01-05\t900 sec."),
              std::string::npos);
    EXPECT_NE(fileReport.find("Total 920 sec.\r\n"), std::string::npos);
    const std::string clientReport = read(settings.folder + "shops_ClientBaseInfo.txt");
    EXPECT_EQ(clientReport.find("broken"), std::string::npos);

    // The broken player is not named in the summary; its failure shows in the status line and the
    // prompt.
    EXPECT_EQ(LogReportRun::SummaryText(outcome),
              "Client connect error:\nSecurity Mismatch:locked\n");
    EXPECT_EQ(LogReportRun::SummaryCaption(outcome), "Vexodesk");
}

TEST_F(LogRunTest, AllClientsFailingLeaveOnlyTheHeadings)
{
    addPlayer("gone", "");
    silent.insert("127.0.0.2");
    // Moves the first player to the silent address, so it fails at the ping, before a connection
    // is tried.
    settings.addresses[0] = "127.0.0.2";
    // A closed port on loopback: the connection is refused.
    settings.addresses.push_back("127.0.0.1");
    settings.names.push_back("closed");
    {
        // The simulator is started just to obtain a free port; leaving the block shuts it down
        // before the run connects.
        dspsim::DspSimulator probe;
        ASSERT_TRUE(probe.start());
        tessel::ProfileFile::Write(settings.informationFile, "closed", "SOCKET_PORT",
                                   std::to_string(probe.port()));
    }

    const LogReportRun::Outcome outcome = run.Run(settings);

    EXPECT_EQ(outcome.end, LogReportRun::End::Completed);
    EXPECT_EQ(outcome.arrived, 0);
    EXPECT_EQ(outcome.statuses,
              (std::vector<std::string>{"127.0.0.2 not exist", "127.0.0.1 Connect Error"}));
    EXPECT_EQ(read(settings.folder + "shops_ClientBaseInfo.txt"),
              "Client Base Information\r\n" + kStars);
    EXPECT_EQ(read(settings.folder + "shops_FileBaseInfo.txt"),
              "File Base Information\r\n" + kStars);
    EXPECT_EQ(LogReportRun::SummaryText(outcome),
              "Client connect error:\ngone\nclosed\nSecurity Mismatch:");
}

TEST_F(LogRunTest, SingleModeNamesAndCompletedMessage)
{
    addPlayer("lobby", "File,A\nDate,2007-01-05\nstart,x\n10:00:00,10:00:01\n");
    // Outside group mode the report names are built from the client and the period instead of the
    // group.
    settings.groupMode = false;
    const LogReportRun::Outcome outcome = run.Run(settings);
    EXPECT_EQ(outcome.end, LogReportRun::End::Completed);
    EXPECT_TRUE(fs::exists(settings.folder + "lobby_070105_070110_ClientBaseInfo.txt"));
    EXPECT_TRUE(fs::exists(settings.folder + "lobby_070105_070110_FileBaseInfo.txt"));
    EXPECT_EQ(LogReportRun::SummaryText(outcome), "Completed");
    EXPECT_EQ(LogReportRun::SummaryCaption(outcome), "Get Group Log Report");
}

TEST_F(LogRunTest, SkippedPlayLinesAreCountedInTheSummary)
{
    // Two of the three skipped plays are here: 10:00:09 to 10:00:01 runs backwards, and February
    // 30 is no day. The third is hall's, which has no date line.
    addPlayer("lobby", "File,A\nDate,2007-01-05\nstart,x\n10:00:00,10:00:05\n"
                       "10:00:09,10:00:01\nDate,2007-02-30\n10:00:00,10:00:05\n");
    addPlayer("hall", "File,B\nstart,x\n10:00:00,10:00:05\n");
    addPlayer("locked", "").setSecurity(true, "other");
    settings.securityKey = "mine";

    const LogReportRun::Outcome outcome = run.Run(settings);

    EXPECT_EQ(outcome.end, LogReportRun::End::Completed);
    EXPECT_EQ(outcome.skippedPlays, 3u);
    EXPECT_NE(read(settings.folder + "shops_ClientBaseInfo.txt")
                  .find("Client:lobby\r\nFile Name:A\r\n2007-01-05\t5 sec.\r\nTotal\t5 sec.\r\n"),
              std::string::npos);
    const std::string skipped =
        "Play lines skipped (an end before its begin, or no such day or time): 3";
    EXPECT_EQ(LogReportRun::SummaryText(outcome),
              "Client connect error:\nSecurity Mismatch:locked\n" + skipped);

    // The other shapes of the summary keep their lines and gain the count last.
    LogReportRun::Outcome shape;
    // Built by hand, since the summary functions need nothing but an Outcome. Skipped plays alone
    // leave the caption of a completed run.
    shape.skippedPlays = 3;
    EXPECT_EQ(LogReportRun::SummaryText(shape), "Completed\n" + skipped);
    EXPECT_EQ(LogReportRun::SummaryCaption(shape), "Get Group Log Report");
    shape.unreachable = {"gone"};
    // With no mismatch the heading has no line break of its own, so one is put in before the
    // count.
    EXPECT_EQ(LogReportRun::SummaryText(shape),
              "Client connect error:\ngone\nSecurity Mismatch:\n" + skipped);
}

TEST_F(LogRunTest, RefusalsBeforeAnyPlayerIsAsked)
{
    dspsim::DspSimulator& sim = addPlayer("lobby", "");
    settings.folder.clear();
    EXPECT_EQ(run.Run(settings).end, LogReportRun::End::NoFolder);
    EXPECT_TRUE(prompts.Saw("Please keyin the destination file or folder!"));

    settings.folder = folder.path() + "missing/sub/";
    EXPECT_EQ(run.Run(settings).end, LogReportRun::End::ReportFileError);
    EXPECT_TRUE(prompts.Saw("Log Report File Report Error!!"));
    // Covers both runs above: the folder and the report files are checked before a player is
    // contacted.
    EXPECT_EQ(sim.connectionsAccepted(), 0);
}

} // namespace
