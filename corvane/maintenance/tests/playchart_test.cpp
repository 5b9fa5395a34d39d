// The chart series and the HTML report of a real log run against simulated
// players, checked against the numbers of the run's text reports.

#include "corvane/maintenance/logreportrun.h"
#include "corvane/maintenance/playchartseries.h"
#include "corvane/maintenance/playloghtmlreport.h"

#include "htmlreportfacts.h"
#include "seriescheck.h"
#include "tessel/config/atomicfile.h"
#include "tessel/config/profilefile.h"
#include "tessel/ping/ping.h"
#include "tessel/protocol/link.h"
#include "testsupport/scriptedprompts.h"
#include "textreportfacts.h"
#include "tools/dsp-sim/dspsimulator.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace corvane;
namespace fs = std::filesystem;

// The result of the read is not checked here, so callers notice a failure through the text they
// compare.
std::string read(const std::string& path)
{
    std::string text;
    tessel::ReadWholeFile(path, text);
    return text;
}

// Gives each test a scratch folder and simulated players, so that chart series and HTML page are
// built from a run that also wrote its text reports. Those reports are the reference the other two
// are compared with.
class PlayChartRun : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "vexo-chart-XXXXXX").string();
        // A fatal failure in SetUp keeps the test body from running, so no run starts without its
        // folder.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        base = pattern + "/";
        tessel::DspSetWaitTime(1);
        // Each ping is answered, so whether a player counts as reached is decided by the
        // connection alone.
        tessel::SetPingProbe([](int, const std::string&) { return true; });
        settings.informationFile = base + "information.ini";
        settings.folder = base;
        settings.start = "070105";
        settings.end = "070110";
        settings.groupName = "shops";
        settings.groupMode = true;
        // Settings keeps a pointer to the member map, which lives as long as the fixture. A test
        // without mapping sets it to nullptr.
        settings.storedNames = &names;
    }
    void TearDown() override
    {
        tessel::SetPingProbe({});
        tessel::DspSetWaitTime(2);
        std::error_code ignored;
        fs::remove_all(base, ignored);
    }

    dspsim::DspSimulator& addPlayer(const std::string& name, const std::string& log)
    {
        // The pointer keeps the simulator in place while the vector grows, so references handed
        // out earlier stay good.
        players.push_back(std::make_unique<dspsim::DspSimulator>());
        dspsim::DspSimulator& sim = *players.back();
        EXPECT_TRUE(sim.start());
        sim.setPlayLog(log);
        settings.addresses.push_back("127.0.0.1");
        settings.names.push_back(name);
        // The run finds the simulator's port under the section named after the player; the address
        // is the same for each of them.
        tessel::ProfileFile::Write(settings.informationFile, name, "SOCKET_PORT",
                                   std::to_string(sim.port()));
        return sim;
    }

    std::string base;
    // The ampersand makes the mapped path need escaping in the HTML page while the text report
    // prints it as it is.
    StoredNameMap names = {{"A", "/srv/clips/a & b.mpg"}};
    LogReportRun::Settings settings;
    std::vector<std::unique_ptr<dspsim::DspSimulator>> players;
    vexotest::ScriptedPrompts prompts;
};

// A gets 300 + 600 = 900 seconds on January 5 and 60 on January 6. The third file has no date line
// of its own, so its 30 seconds fall on January 6 as well. Its name carries markup characters,
// both kinds of quote and a control byte, to test the escaping in both kinds of report.
const char* const kLobbyLog = "File,A\r\nDate,2007-01-05\r\nstart,x\r\n10:00:00,10:05:00\r\n"
                              "10:10:00,10:20:00\r\nDate,2007-01-06\r\nstart,x\r\n"
                              "08:00:00,08:01:00\r\nFile,<i>&\"x'\x01.mpg\r\nstart,x\r\n"
                              "09:00:00,09:00:30\r\n";
// B is played a negative span (a clock set back), and on a day after the
// period asked.
const char* const kHallLog = "File,A\nDate,2007-01-07\nstart,x\n10:00:00,10:00:20\n"
                             "File,B\nDate,2007-01-09\nstart,x\n10:00:10,10:00:00\n"
                             "Date,2007-01-12\nstart,x\n23:00:00,23:59:59\n";

TEST_F(PlayChartRun, SeriesAndHtmlEqualTheTextReports)
{
    addPlayer("lobby", kLobbyLog);
    addPlayer("hall", kHallLog);
    // This log fails its checksum, so arrived stays at 2 and file C must not turn up in the
    // reports.
    addPlayer("broken", "File,C\n").setWrongChecksum(true);
    LogReportRun run;
    const LogReportRun::Outcome outcome = run.Run(settings);
    // Fatal, because the comparisons below need the reports of a completed run.
    ASSERT_EQ(outcome.end, LogReportRun::End::Completed);
    ASSERT_EQ(outcome.arrived, 2);

    const vexotest::TextReportFacts text =
        vexotest::TextReportFacts::Parse(read(LogReportRun::ClientReportPath(settings)),
                                         read(LogReportRun::FileReportPath(settings)));
    // The reports hold what the logs say (a check of the check).
    EXPECT_EQ(text.clients, (std::vector<std::string>{"lobby", "hall"}));
    // Files stand in the order in which the logs first name them. The text report writes the
    // control byte as a backslash, x and two hex digits.
    EXPECT_EQ(text.files,
              (std::vector<std::string>{"/srv/clips/a & b.mpg", "<i>&\"x'\\x01.mpg", "B"}));
    // 900 and 60 seconds come from lobby, 20 from hall.
    EXPECT_EQ(text.fileTotal.at("/srv/clips/a & b.mpg"), 900 + 60 + 20);
    // B's file line commits A's 20 seconds once more, under B: no start
    // line came between. The play that ends before its begin is skipped.
    EXPECT_EQ(text.fileTotal.at("B"), 20 + 3599);

    // Built from the report the run still holds in memory, not from its files; the settings supply
    // the subject and the period.
    const PlayChartSeries series = PlayChartSeries::Build(run.Report(), settings);
    vexotest::ExpectSeriesEqual(series, text);
    EXPECT_EQ(series.Subject(), "Group shops");
    EXPECT_EQ(series.Title(), "Group shops, 2007-01-05 to 2007-01-10");
    // name keeps the logged name even though the map has a path for it; the path is what the
    // reports print.
    EXPECT_EQ(series.Files()[0].name, "A");
    // The period's days, the idle ones too, and the later logged day.
    EXPECT_EQ(series.Days(),
              (std::vector<std::string>{"2007-01-05", "2007-01-06", "2007-01-07", "2007-01-08",
                                        "2007-01-09", "2007-01-10", "2007-01-12"}));

    const std::string html = PlayLogHtmlReport::Html(series);
    // Parses the page back into numbers and names, so an error in drawing or escaping shows as a
    // difference from the text reports.
    vexotest::HtmlReportFacts::Parse(html).ExpectEqual(text);
    ASSERT_TRUE(PlayLogHtmlReport::Write(base + "report.html", series));
    EXPECT_EQ(read(base + "report.html"), html);
}

TEST_F(PlayChartRun, SingleClientAndARunWithoutLogs)
{
    addPlayer("lobby", kLobbyLog);
    settings.groupMode = false;
    // Without a map the shown name falls back to the logged one, as checked below.
    settings.storedNames = nullptr;
    LogReportRun run;
    ASSERT_EQ(run.Run(settings).end, LogReportRun::End::Completed);
    const std::string clientReport = read(LogReportRun::ClientReportPath(settings));
    const std::string fileReport = read(LogReportRun::FileReportPath(settings));
    const vexotest::TextReportFacts text =
        vexotest::TextReportFacts::Parse(clientReport, fileReport);
    const PlayChartSeries series = PlayChartSeries::Build(run.Report(), settings);
    vexotest::ExpectSeriesEqual(series, text);
    EXPECT_EQ(series.Subject(), "Client lobby");
    EXPECT_EQ(series.Files()[0].shown, "A");
    vexotest::HtmlReportFacts::Parse(PlayLogHtmlReport::Html(series)).ExpectEqual(text);

    // Nobody answers: the page still stands, with the period's empty days.
    players.front()->stop();
    // The settings are unchanged, so this run writes to the same report paths. The texts of the
    // first run were read before this point for that reason.
    LogReportRun none;
    ASSERT_EQ(none.Run(settings).end, LogReportRun::End::Completed);
    const PlayChartSeries empty = PlayChartSeries::Build(none.Report(), settings);
    EXPECT_TRUE(empty.Clients().empty());
    EXPECT_TRUE(empty.Files().empty());
    // Both ends count: January 5 to 10 is 6 days.
    EXPECT_EQ(empty.Days().size(), 6u);
    const std::string html = PlayLogHtmlReport::Html(empty);
    EXPECT_NE(html.find("No client log arrived."), std::string::npos);
    vexotest::HtmlReportFacts::Parse(html).ExpectEqual(
        vexotest::TextReportFacts::Parse(read(LogReportRun::ClientReportPath(settings)),
                                         read(LogReportRun::FileReportPath(settings))));
}

// The period includes both ends and may hold at most 366 days: 2007-01-01 to 2008-01-01 is just
// that long, and one day more gives an empty list. Dates that are malformed, out of order or not
// in the calendar give an empty list too.
TEST(PlayChartSeries, PeriodDays)
{
    const struct
    {
        const char* start;
        const char* end;
        std::size_t count;
        const char* first;
        const char* last;
    } cases[] = {
        {"070105", "070110", 6, "2007-01-05", "2007-01-10"},
        {"071231", "080102", 3, "2007-12-31", "2008-01-02"},
        {"080228", "080301", 3, "2008-02-28", "2008-03-01"}, // a leap year
        {"070228", "070301", 2, "2007-02-28", "2007-03-01"},
        {"070101", "080101", 366, "2007-01-01", "2008-01-01"},
        {"070101", "080102", 0, "", ""}, // longer than a year: logged days only
        {"070110", "070105", 0, "", ""}, // start after end, sent all the same
        {"070200", "070205", 0, "", ""}, // no day picked after a month change
        {"070230", "070305", 0, "", ""},
        {"7010", "070105", 0, "", ""},
    };
    for (const auto& c : cases) {
        const std::vector<std::string> days = PlayChartSeries::PeriodDays(c.start, c.end);
        // Fatal, so that front and back below are not called on a list that came out empty by
        // mistake.
        ASSERT_EQ(days.size(), c.count) << c.start << ".." << c.end;
        if (c.count > 0) {
            EXPECT_EQ(days.front(), c.first);
            EXPECT_EQ(days.back(), c.last);
        }
    }
}

// Each end of the period is converted on its own: 070200 names day 0 and stays as sent, while
// 070205 becomes 2007-02-05.
TEST(PlayChartSeries, TitleKeepsRequestDatesThatAreNoDays)
{
    PlayLogReport report;
    LogReportRun::Settings settings;
    settings.names = {"lobby"};
    settings.start = "070200";
    settings.end = "070205";
    EXPECT_EQ(PlayChartSeries::Build(report, settings).Title(),
              "Client lobby, 070200 to 2007-02-05");
}

// Valid UTF-8 passes through. A byte that is not part of a valid sequence is read as Windows-1252:
// 0x80 becomes U+20AC, and 0x81, which has no character there, becomes U+FFFD. Control bytes turn
// into their visible pictures at U+2400 plus the byte, so 0x09 gives U+2409; 0x7F gives U+2421.
TEST(PlayLogHtmlReport, EscapesNamesOfPlayersAndFiles)
{
    const struct
    {
        const char* text;
        const char* html;
    } cases[] = {
        {"<a href=\"x\">", "&lt;a href=&quot;x&quot;&gt;"},
        {"a&b's", "a&amp;b&#39;s"},
        {"\x01\t\x1F\x7F", "&#x2401;&#x2409;&#x241F;&#x2421;"},
        {"caf\xC3\xA9 \xF0\x9F\x98\x80", "caf\xC3\xA9 \xF0\x9F\x98\x80"}, // UTF-8 stays
        {"caf\xE9", "caf&#xE9;"},                                         // Latin-1 / 1252
        {"\x80\x81\x9F", "&#x20AC;&#xFFFD;&#x178;"},
        {"\xC0\xAF", "&#xC0;&#xAF;"},                           // an overlong slash
        {"\xED\xA0\x80", "&#xED;&#xA0;&#x20AC;"},               // a surrogate
        {"\xE2\x82", "&#xE2;&#x201A;"},                         // cut short
        {"\xF4\x90\x80\x80", "&#xF4;&#xFFFD;&#x20AC;&#x20AC;"}, // beyond U+10FFFF
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PlayLogHtmlReport::Escape(c.text), c.html) << c.text;
    }
    // The length is passed because a plain C string would end at the zero byte, which is also why
    // this case is not in the table.
    EXPECT_EQ(PlayLogHtmlReport::Escape(std::string("a\0b", 3)), "a&#x2400;b");
}

TEST(PlayLogHtmlReport, SelfContainedAndNoMarkupFromTheLogs)
{
    PlayLogReport report;
    LogRecord& client = report.AddClient("<script>alert(1)</script>");
    ASSERT_EQ(PlayLogReport::ParsePlayLogText("File,<img src=x onerror=alert(1)>\n"
                                              "Date,2007-01-05\nstart,x\n10:00:00,10:00:05\n",
                                              client),
              PlayLogReport::ParseResult::Ok);
    // Must follow the parsing, since it gathers the clients' entries by file name.
    report.MergeByFile();
    LogReportRun::Settings settings;
    settings.groupMode = true;
    // The quote and angle bracket would close an attribute and its tag if the name were written
    // unescaped.
    settings.groupName = "g\"><b>";
    settings.start = "070105";
    settings.end = "070105";
    const std::string html = PlayLogHtmlReport::Html(PlayChartSeries::Build(report, settings));

    // Searches the raw page, where escaped names no longer match these tags. The attribute name
    // onerror is not listed, because it rightly remains as plain text inside the escaped file
    // name.
    for (const char* outside : {"<script", "<img", "<b>", "<link", "<iframe", "<object",
                                "http:", "https:", "url(", "@import", "@font-face", "href="}) {
        EXPECT_EQ(html.find(outside), std::string::npos) << outside;
    }
    EXPECT_NE(html.find("&lt;script&gt;alert(1)&lt;/script&gt;"), std::string::npos);
    EXPECT_NE(html.find("Content-Security-Policy\" content=\"default-src 'none'"),
              std::string::npos);
    const vexotest::HtmlReportFacts facts = vexotest::HtmlReportFacts::Parse(html);
    // Parsed back, the names equal the logged ones, so escaping lost nothing.
    EXPECT_EQ(facts.clients, std::vector<std::string>{"<script>alert(1)</script>"});
    EXPECT_EQ(facts.files, std::vector<std::string>{"<img src=x onerror=alert(1)>"});
    EXPECT_EQ(facts.fileCells.at({"0", "0"}), 5);
}

} // namespace
