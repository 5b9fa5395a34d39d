/*
 * Checks the play-log parser, the merge by file and the two text reports on logs written in the
 * tests, with no player involved, plus the date helpers of LogReportRun. ParsePlayLogText fills
 * one client's record with seconds per file and day; MergeByFile then regroups the records by
 * file, and WriteLogReports prints both views. The merge therefore has to come after the last
 * parse and before the reports. Small helpers flatten a record into one string, so that the parser
 * cases fit into tables.
 */
#include "corvane/maintenance/logreportrun.h"
#include "corvane/maintenance/playlogreport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

namespace {

using namespace corvane;

// Seconds are stored as text, so they are joined here without conversion.
std::string days(const LogEntry& entry)
{
    std::string out;
    for (const auto& [day, seconds] : entry.days) {
        out += day + "=" + seconds + ";";
    }
    return out;
}

// The entries of a parsed log as "name{day=seconds;...}".
std::string parsed(const std::string& log, std::size_t* skipped = nullptr)
{
    LogRecord record;
    // Also holds for the cases that expect an empty string: nothing was counted, but the parse
    // itself succeeded.
    EXPECT_EQ(PlayLogReport::ParsePlayLogText(log, record), PlayLogReport::ParseResult::Ok);
    if (skipped != nullptr) {
        *skipped = record.skippedPlays;
    }
    // A file without days would show as a name with empty braces, so an expected empty string
    // means that no entry was made at all.
    std::string out;
    for (const LogEntry& entry : record.entries) {
        out += entry.name + "{" + days(entry) + "}";
    }
    return out;
}

// A start line sets the running total to zero, time lines add to it, and a file line, a date line
// or the end of the log stores it under the file and day in force. In the case without a second
// start, 60 seconds go to A on January 5 at the line for B, to B on January 5 at the new date, and
// to B on January 6 at the end.
TEST(ParsePlayLog, CountsSecondsPerFileAndDay)
{
    const struct
    {
        const char* what;
        const char* log;
        const char* expected;
    } cases[] = {
        {"the 900-second example",
         "File,A\nDate,2007-01-05\nstart,x\n10:00:00,10:05:00\n10:10:00,10:20:00\n",
         "A{2007-01-05=900;}"},
        {"CR LF lines", "File,A\r\nDate,2007-01-05\r\nstart,x\r\n10:00:00,10:00:30\r\n",
         "A{2007-01-05=30;}"},
        {"empty time fields, lines without a comma and a bare start are ignored",
         "File,A\nDate,2007-01-05\nstart,0\n,10:05:00\n10:00:00,\nnothing here\nstart\n"
         "10:00:00,10:00:10\n",
         "A{2007-01-05=10;}"},
        {"a later file or date without start commits the same total again",
         "File,A\nDate,2007-01-05\nstart,0\n10:00:00,10:01:00\nFile,B\nDate,2007-01-06\n",
         "A{2007-01-05=60;}B{2007-01-05=60;2007-01-06=60;}"},
        {"a later commit for the same day replaces the value",
         "File,A\nDate,2007-01-05\nstart,0\n10:00:00,10:01:00\nFile,A\nstart,0\n"
         "11:00:00,11:00:05\n",
         "A{2007-01-05=5;}"},
        {"the value is after the last comma",
         "File,x,A\nDate,2007-01-05\nstart,0\n10:00:00,junk,10:00:10\n", "A{2007-01-05=10;}"},
        {"tags are case-sensitive", "file,A\nFile,B\nDate,2007-01-05\nSTART,0\n10:00:00,10:00:01\n",
         "B{2007-01-05=1;}"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(parsed(c.log), c.expected) << c.what;
    }
}

TEST(ParsePlayLog, SkipsAndCountsPlaysThatCannotBeTrue)
{
    // Counts 10 good seconds first, so the cases built on it also show that a skipped play leaves
    // the total alone.
    const std::string head = "File,A\nDate,2007-01-05\nstart,0\n10:00:00,10:00:10\n";
    const struct
    {
        const char* what;
        std::string log;
        const char* expected;
        // Counts play lines, not seconds: two plays ahead of the first date line give 2.
        std::size_t skipped;
    } cases[] = {
        {"an end before its begin", head + "10:00:10,10:00:00\n", "A{2007-01-05=10;}", 1},
        {"a zero-length play counts nothing and is no fault", head + "10:00:00,10:00:00\n",
         "A{2007-01-05=10;}", 0},
        {"plays before any date line have no day",
         "File,A\nstart,0\n10:00:00,10:01:00\n11:00:00,11:01:00\n", "", 2},
        {"a day past the month's end", "File,A\nDate,2026-02-30\nstart,0\n10:00:00,10:00:10\n", "",
         1},
        {"no such month or day", "File,A\nDate,9999-99-00\nstart,0\n10:00:00,10:00:10\n", "", 1},
        {"no February 29 in a century year but every fourth",
         "File,A\nDate,2100-02-29\nstart,0\n10:00:00,10:00:10\nDate,2000-02-29\nstart,0\n"
         "10:00:00,10:00:01\n",
         "A{2000-02-29=1;}", 1},
        {"plays after a bad date line wait for a good one",
         head + "Date,2007-13-01\n10:00:00,10:00:30\nDate,2007-01-06\nstart,0\n"
                "10:00:00,10:00:20\n",
         "A{2007-01-05=10;2007-01-06=20;}", 1},
        {"no such time of day", head + "25:00:00,25:00:10\n10:00:00,10:61:00\n-1:00:00,10:00:00\n",
         "A{2007-01-05=10;}", 3},
    };
    for (const auto& c : cases) {
        // Starts at a value no case expects, so a count that was not filled in cannot pass.
        std::size_t skipped = 99;
        EXPECT_EQ(parsed(c.log, &skipped), c.expected) << c.what;
        EXPECT_EQ(skipped, c.skipped) << c.what;
    }
}

// Expects elapsed time and not the difference of the clock readings, which would be 10800 on all
// three days. It relies on the system's zone data for Europe/Berlin.
TEST(ParsePlayLog, DaysWithAClockChangeCountRealSeconds)
{
    const char* const before = std::getenv("TZ");
    // Copied before setenv, which may invalidate the text getenv returned. Afterwards the old
    // pointer serves just to tell whether TZ was set.
    const std::string saved = before != nullptr ? before : "";
    ::setenv("TZ", "Europe/Berlin", 1);
    ::tzset();
    // 01:00 to 04:00 is two hours on the spring day, four on the autumn one.
    EXPECT_EQ(parsed("File,A\nDate,2007-03-25\nstart,0\n01:00:00,04:00:00\n"
                     "Date,2007-03-26\nstart,0\n01:00:00,04:00:00\n"
                     "Date,2007-10-28\nstart,0\n01:00:00,04:00:00\n"),
              "A{2007-03-25=7200;2007-03-26=10800;2007-10-28=14400;}");
    // An unset TZ is removed again and not set to an empty string, which would mean something else
    // to the tests that follow.
    if (before != nullptr) {
        ::setenv("TZ", saved.c_str(), 1);
    } else {
        ::unsetenv("TZ");
    }
    ::tzset();
}

// One line is 86399 seconds, and 200000 of them make 17279800000, about four times what 32
// unsigned bits hold. Two clients double it to 34559600000 in the file report, so the sum across
// clients must be as wide as the parser's.
TEST(ParsePlayLog, TotalsPastThirtyTwoBitsStayWhole)
{
    std::string log = "File,A\nDate,2007-01-05\nstart,0\n";
    for (int i = 0; i < 200000; ++i) {
        log += "00:00:00,23:59:59\n";
    }
    PlayLogReport report;
    // The reference from AddClient is used up within this call, so it need not outlive the next
    // AddClient.
    ASSERT_EQ(PlayLogReport::ParsePlayLogText(log, report.AddClient("lobby")),
              PlayLogReport::ParseResult::Ok);
    EXPECT_EQ(report.Clients()[0].entries.at(0).days.at("2007-01-05"), "17279800000");
    ASSERT_EQ(PlayLogReport::ParsePlayLogText(log, report.AddClient("hall")),
              PlayLogReport::ParseResult::Ok);
    report.MergeByFile();
    std::string clientReport;
    std::string fileReport;
    report.WriteLogReports(clientReport, fileReport, nullptr);
    EXPECT_NE(clientReport.find("Total\t17279800000 sec.\r\n"), std::string::npos);
    EXPECT_NE(fileReport.find("Total 34559600000 sec.\r\n"), std::string::npos);
}

// The record keeps a name's bytes as logged; escaping happens when the reports are written.
// Otherwise a control byte could break a report line or steer a terminal that displays it.
TEST(WriteLogReports, ControlBytesOfNamesAreEscaped)
{
    PlayLogReport report;
    static const char kLog[] = "File,a\x1b[2Jb\0c\rd\te\x7f\nDate,2007-01-05\nstart,0\n"
                               "10:00:00,10:00:01\n";
    // Built from the array's size minus its closing zero, because the log has a zero byte in the
    // middle.
    const std::string log(kLog, sizeof kLog - 1);
    // The literal is split because b is a hex digit and would be taken into the escape before it.
    ASSERT_EQ(PlayLogReport::ParsePlayLogText(log, report.AddClient("lob\x07"
                                                                    "by")),
              PlayLogReport::ParseResult::Ok);
    ASSERT_EQ(report.Clients()[0].entries.size(), 1u);
    // Thirteen bytes, the zero among them. The carriage return inside the name stays; the one
    // dropped in the CR LF case above stands directly before the line feed.
    EXPECT_EQ(report.Clients()[0].entries[0].name, std::string("a\x1b[2Jb\0c\rd\te\x7f", 13));
    report.MergeByFile();
    std::string clientReport;
    std::string fileReport;
    report.WriteLogReports(clientReport, fileReport, nullptr);
    EXPECT_EQ(clientReport.find('\0'), std::string::npos);
    EXPECT_NE(clientReport.find("Client:lob\\x07by\r\n"
                                "File Name:a\\x1b[2Jb\\x00c\\x0dd\\x09e\\x7f\r\n"),
              std::string::npos);
    EXPECT_NE(fileReport.find("File Name:a\\x1b[2Jb\\x00c\\x0dd\\x09e\\x7f\r\n"
                              "Client:lob\\x07by\r\n"),
              std::string::npos);

    // A mapped source path is escaped the same way.
    const StoredNameMap names = {{report.Clients()[0].entries[0].name, "/media/x\ny.mpg"}};
    // The map is looked up by the raw logged name, zero byte included, not by its escaped form.
    report.WriteLogReports(clientReport, fileReport, &names);
    EXPECT_NE(clientReport.find("File Name:/media/x\\x0ay.mpg\r\n"), std::string::npos);
}

// A missing file has its own result, so it can be told apart from a log without plays.
TEST(ParsePlayLog, MissingFileIsReported)
{
    LogRecord record;
    EXPECT_EQ(PlayLogReport::ParsePlayLog("/nonexistent/vexo/log.csv", record),
              PlayLogReport::ParseResult::NotFound);
    EXPECT_TRUE(record.entries.empty());
}

// Fixes the layout of both reports, CR LF included. lobby's second file has no date line and takes
// over January 5 from the first.
TEST(WriteLogReports, TwoClientsSharingAFileByteForByte)
{
    PlayLogReport report;
    ASSERT_EQ(PlayLogReport::ParsePlayLogText("File,010000000000001.mpg\nDate,2007-01-05\nstart,0\n"
                                              "10:00:00,10:15:00\nFile,B.jpg\nstart,0\n"
                                              "10:00:00,10:00:10\n",
                                              report.AddClient("lobby")),
              PlayLogReport::ParseResult::Ok);
    ASSERT_EQ(PlayLogReport::ParsePlayLogText("File,010000000000001.mpg\nDate,2007-01-06\nstart,0\n"
                                              "09:00:00,09:01:40\n",
                                              report.AddClient("hall")),
              PlayLogReport::ParseResult::Ok);
    report.MergeByFile();
    ASSERT_EQ(report.Files().size(), 2u);
    EXPECT_EQ(report.Files()[0].key, "010000000000001.mpg"); // keyed by the logged name
    // One entry for lobby and one for hall: the same logged name is merged across clients.
    EXPECT_EQ(report.Files()[0].entries.size(), 2u);

    const StoredNameMap names = {{"010000000000001.mpg", "/media/intro.mpg"}};
    std::string clientReport;
    std::string fileReport;
    report.WriteLogReports(clientReport, fileReport, &names);
    const std::string stars = "****************************************\r\n";
    const std::string equals = "========================================\r\n";
    // Grouped by client: the client's name stands once, and each of its files closes with a total
    // and a line of equals signs. B.jpg is not in the map and is printed as logged.
    EXPECT_EQ(clientReport, "Client Base Information\r\n" + stars +
                                "Client:lobby\r\n"
                                "File Name:/media/intro.mpg\r\n"
                                "2007-01-05\t900 sec.\r\n"
                                "Total\t900 sec.\r\n" +
                                equals +
                                "File Name:B.jpg\r\n"
                                "2007-01-05\t10 sec.\r\n"
                                "Total\t10 sec.\r\n" +
                                equals +
                                "Client:hall\r\n"
                                "File Name:/media/intro.mpg\r\n"
                                "2007-01-06\t100 sec.\r\n"
                                "Total\t100 sec.\r\n" +
                                equals);
    // Grouped by file: each client's part ends with its own total, then the file's sum follows,
    // 900 + 100 = 1000. The sum is set off by a space where the client totals have a tab.
    EXPECT_EQ(fileReport, "File Base Information\r\n" + stars +
                              "File Name:/media/intro.mpg\r\n"
                              "Client:lobby\r\n"
                              "2007-01-05\t900 sec.\r\n"
                              "Total\t900 sec.\r\n" +
                              equals +
                              "Client:hall\r\n"
                              "2007-01-06\t100 sec.\r\n"
                              "Total\t100 sec.\r\n" +
                              equals + "Total 1000 sec.\r\n" + stars +
                              "File Name:B.jpg\r\n"
                              "Client:lobby\r\n"
                              "2007-01-05\t10 sec.\r\n"
                              "Total\t10 sec.\r\n" +
                              equals + "Total 10 sec.\r\n" + stars);
}

// Goes past a hundred on each level: clients, files per client, files overall and clients per
// file.
TEST(WriteLogReports, TablesGrowBeyondAHundred)
{
    PlayLogReport report;
    // The date stands before the first file line and still holds for the 150 files after it.
    std::string log = "Date,2007-01-05\n";
    for (int i = 0; i < 150; ++i) {
        log += "File,f" + std::to_string(i) + "\nstart,0\n10:00:00,10:00:01\n";
    }
    for (int c = 0; c < 120; ++c) {
        ASSERT_EQ(PlayLogReport::ParsePlayLogText(log, report.AddClient("c" + std::to_string(c))),
                  PlayLogReport::ParseResult::Ok);
    }
    report.MergeByFile();
    EXPECT_EQ(report.Clients().size(), 120u);
    EXPECT_EQ(report.Clients()[0].entries.size(), 150u);
    EXPECT_EQ(report.Files().size(), 150u);
    // The last file is checked because a table cut short would lose its end first.
    EXPECT_EQ(report.Files()[149].entries.size(), 120u);
}

TEST(LogDates, RequestDatesAndMonthLengths)
{
    // All three arguments are list positions from 0: year 1 is 2007, so position 0 is 2006, month
    // 0 is January and day 4 is the 5th.
    EXPECT_EQ(LogReportRun::RequestDate(1, 0, 4), "070105"); // 2007, Jan, 5
    EXPECT_EQ(LogReportRun::RequestDate(1, 1, 9), "070210");
    EXPECT_EQ(LogReportRun::RequestDate(23, 11, 30), "291231"); // the last year, 2029
    EXPECT_EQ(LogReportRun::RequestDate(1, 1, -1), "070200");   // no day picked
    // Unlike RequestDate, this takes the real year and a month counted from 1.
    EXPECT_EQ(LogReportRun::DaysInMonth(2008, 2), 29);
    EXPECT_EQ(LogReportRun::DaysInMonth(2007, 2), 28);
    // The parser follows the full calendar instead and skips plays dated 2100-02-29, so the two
    // rules must not be merged.
    EXPECT_EQ(LogReportRun::DaysInMonth(2100, 2), 29); // the players' rule: no century rule
    EXPECT_EQ(LogReportRun::DaysInMonth(2007, 4), 30);
    EXPECT_EQ(LogReportRun::DaysInMonth(2007, 12), 31);
}

} // namespace
