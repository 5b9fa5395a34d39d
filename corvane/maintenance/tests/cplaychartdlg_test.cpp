// The log dialog's chart after a real run against simulated players: the
// dialog's series equal the text reports, and the chart draws those series.

#include "corvane/maintenance/cgetclientlogdlg.h"
#include "corvane/maintenance/cplaychartdlg.h"
#include "corvane/maintenance/playloghtmlreport.h"

#include "seriescheck.h"
#include "tessel/config/atomicfile.h"
#include "tessel/config/consolefolder.h"
#include "tessel/config/profilefile.h"
#include "tessel/ping/ping.h"
#include "tessel/protocol/link.h"
#include "testsupport/dialogoperator.h"
#include "testsupport/scriptedprompts.h"
#include "textreportfacts.h"
#include "tools/dsp-sim/dspsimulator.h"

#include <QAbstractBarSeries>
#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QHorizontalStackedBarSeries>
#include <QImage>
#include <QPushButton>
#include <QSet>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

namespace {

using namespace corvane;
namespace fs = std::filesystem;

// Drops the result of ReadWholeFile, so a file that could not be read has to be noticed by the
// caller's comparison.
std::string read(const std::string& path)
{
    std::string text;
    tessel::ReadWholeFile(path, text);
    return text;
}

// Gives null when the chart is empty or its series is not a bar series. The count check does not
// stop the test, which is why expectChartsShow asserts on the pointer before using it.
QAbstractBarSeries* bars(QChart* chart)
{
    EXPECT_EQ(chart->series().size(), 1);
    return chart->series().isEmpty() ? nullptr
                                     : qobject_cast<QAbstractBarSeries*>(chart->series().front());
}

// Returns the labels of the first category axis found, skipping value axes. If there is none, it
// records a failure and returns an empty list, so the caller's comparison fails too.
QStringList categories(QChart* chart)
{
    for (QAbstractAxis* axis : chart->axes()) {
        if (auto* category = qobject_cast<QBarCategoryAxis*>(axis)) {
            return category->categories();
        }
    }
    ADD_FAILURE() << "no category axis";
    return {};
}

// What the chart dialog draws against the series it was given.
void expectChartsShow(const CPlayChartDlg& dialog, const PlayChartSeries& series)
{
    QAbstractBarSeries* perFile = bars(dialog.FileChart());
    // The file chart has to be the horizontal stacked kind: one row per file, with the clients'
    // times joined end to end.
    ASSERT_NE(qobject_cast<QHorizontalStackedBarSeries*>(perFile), nullptr);
    QAbstractBarSeries* perDay = bars(dialog.DayChart());
    ASSERT_NE(perDay, nullptr);
    // Both charts hold one bar set per client, in the order of series.Clients(). The loop below
    // indexes barSets() by client, so these counts must be asserted first.
    ASSERT_EQ(perFile->count(), static_cast<int>(series.Clients().size()));
    ASSERT_EQ(perDay->count(), static_cast<int>(series.Clients().size()));

    // One category a file (names that are shown alike are told apart).
    EXPECT_EQ(categories(dialog.FileChart()).size(), static_cast<int>(series.Files().size()));
    QStringList days;
    for (const std::string& day : series.Days()) {
        days << QString::fromStdString(day);
    }
    EXPECT_EQ(categories(dialog.DayChart()), days);

    for (std::size_t c = 0; c < series.Clients().size(); ++c) {
        const int set = static_cast<int>(c);
        EXPECT_EQ(perFile->barSets()[set]->label(), CPlayChartDlg::Shown(series.Clients()[c]));
        // The same client carries the same label in both charts, so their legends can be read
        // together.
        EXPECT_EQ(perDay->barSets()[set]->label(), perFile->barSets()[set]->label());
        ASSERT_EQ(perFile->barSets()[set]->count(), static_cast<int>(series.Files().size()));
        // The first file on top: the last category.
        const std::size_t last = series.Files().size() - 1;
        // The file chart runs backwards. With three files last is 2, so file 0 is compared with
        // category 2 and file 2 with category 0. With no files last wraps around, but the loop
        // body is then not entered.
        for (std::size_t f = 0; f < series.Files().size(); ++f) {
            EXPECT_EQ(perFile->barSets()[set]->at(static_cast<int>(last - f)),
                      static_cast<qreal>(series.Files()[f].perClient[c]));
        }
        ASSERT_EQ(perDay->barSets()[set]->count(), static_cast<int>(series.Days().size()));
        // Days are not reversed: day d is category d.
        for (std::size_t d = 0; d < series.Days().size(); ++d) {
            EXPECT_EQ(perDay->barSets()[set]->at(static_cast<int>(d)),
                      static_cast<qreal>(series.PerDay(c, d)));
        }
    }
}

// Gives each test a temporary console folder and a group named shops without players. Tests that
// need players call addPlayer before they construct the dialog from clients, and runLog after
// Initialize.
class ChartDialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "vexo-chartdlg-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        home = pattern + "/";
        tessel::ConsoleFolder::SetHome(home);
        tessel::DspSetWaitTime(1);
        // Makes the players count as reachable without sending a real ping.
        tessel::SetPingProbe([](int, const std::string&) { return true; });
        clients.groupName = "shops";
        clients.groupMode = true;
        clients.informationFile = home + "information.ini";
        // A pointer to the fixture's own map, which lives longer than the dialogs made in the test
        // bodies.
        clients.storedNames = &names;
    }
    void TearDown() override
    {
        tessel::SetPingProbe({});
        tessel::DspSetWaitTime(2);
        tessel::ConsoleFolder::SetHome({});
        std::error_code ignored;
        fs::remove_all(home, ignored);
    }

    // Starts one more simulated player with the given log. All players share the loopback address
    // and differ by port, so the port goes into the information file, in the section named after
    // the client. A failed assertion here leaves this function but not the calling test.
    void addPlayer(const std::string& name, const std::string& log)
    {
        players.push_back(std::make_unique<dspsim::DspSimulator>());
        ASSERT_TRUE(players.back()->start());
        players.back()->setPlayLog(log);
        clients.addresses.push_back("127.0.0.1");
        clients.names.push_back(name);
        tessel::ProfileFile::Write(clients.informationFile, name, "SOCKET_PORT",
                                   std::to_string(players.back()->port()));
    }

    // A group run of the dialog over the days 2026-12-01..2026-12-03.
    void runLog(CGetClientLogDlg& dialog)
    {
        // Combo indexes stand for dates: 2026 - 2006 = 20 for the year, 11 for December, and 0 and
        // 2 for the 1st and the 3rd.
        for (const char* row : {"start", "end"}) {
            const std::string prefix = row;
            dialog.findChild<QComboBox*>(QString::fromStdString(prefix + "Year"))
                ->setCurrentIndex(2026 - 2006);
            dialog.findChild<QComboBox*>(QString::fromStdString(prefix + "Month"))
                ->setCurrentIndex(11);
        }
        dialog.findChild<QComboBox*>(QStringLiteral("startDay"))->setCurrentIndex(0);
        dialog.findChild<QComboBox*>(QStringLiteral("endDay"))->setCurrentIndex(2);
        dialog.SetFolder(QString::fromStdString(home));
        // The run happens inside the click, so its results can be read as soon as runLog returns.
        dialog.findChild<QPushButton*>(QStringLiteral("getLog"))->click();
    }

    std::string home;
    // Maps the name in the log to the name the reports show.
    StoredNameMap names = {{"01261201000000.mpg", "/media/spring sale.mpg"}};
    CGetClientLogDlg::Clients clients;
    // Held by pointer, so a running simulator stays where it is when the vector grows.
    std::vector<std::unique_ptr<dspsim::DspSimulator>> players;
    vexotest::ScriptedPrompts prompts;
};

TEST_F(ChartDialogTest, ChartAfterARunShowsTheNumbersOfTheTextReports)
{
    // The mpg plays 30 minutes on the 1st and 10 on the 3rd, 1800 + 600 = 2400 seconds for lobby.
    // The second file has markup characters in its name and plays 45 seconds; it has no Date line
    // of its own.
    addPlayer("lobby", "File,01261201000000.mpg\nDate,2026-12-01\nstart,x\n10:00:00,10:30:00\n"
                       "Date,2026-12-03\nstart,x\n09:00:00,09:10:00\nFile,logo <&>.jpg\nstart,x\n"
                       "12:00:00,12:00:45\n");
    // One hour of the same file on a day when lobby played nothing. The two clients therefore
    // share a file but no day.
    addPlayer("hall", "File,01261201000000.mpg\nDate,2026-12-02\nstart,x\n18:00:00,19:00:00\n");
    CGetClientLogDlg dialog(clients);
    ASSERT_TRUE(dialog.Initialize());
    auto* chart = dialog.findChild<QPushButton*>(QStringLiteral("chart"));
    ASSERT_NE(chart, nullptr);
    // Before a run there is no series, and the button follows that.
    EXPECT_FALSE(chart->isEnabled());
    EXPECT_FALSE(dialog.ChartSeries().has_value());

    runLog(dialog);
    EXPECT_EQ(prompts.Prompts().back().text, "Completed");
    ASSERT_TRUE(dialog.ChartSeries().has_value());
    EXPECT_TRUE(chart->isEnabled());
    // A reference, not a copy, so it is used up to the chart check and no longer after the second
    // run, which leaves ChartSeries() empty.
    const PlayChartSeries& series = *dialog.ChartSeries();
    // The text reports written by the same run are parsed back, so the series is checked against
    // what a user can read on disk. The file names start with the group name.
    const vexotest::TextReportFacts text = vexotest::TextReportFacts::Parse(
        read(home + "shops_ClientBaseInfo.txt"), read(home + "shops_FileBaseInfo.txt"));
    vexotest::ExpectSeriesEqual(series, text);
    EXPECT_EQ(series.Files().at(0).shown, "/media/spring sale.mpg");
    // The 2nd comes from hall alone, so the days are the union over the clients, in date order.
    EXPECT_EQ(series.Days(), (std::vector<std::string>{"2026-12-01", "2026-12-02", "2026-12-03"}));

    // The chart button opens the charts of exactly that series.
    vexotest::DialogOperator operate;
    bool shown = false;
    // Registered before the click because the dialog is opened and closed while click() runs. The
    // cast relies on the object name, which identifies the chart dialog.
    operate.On("playChartDlg", [&](QDialog& opened) {
        shown = true;
        auto& charts = static_cast<CPlayChartDlg&>(opened);
        EXPECT_EQ(charts.windowTitle(), "Play chart: Group shops, 2026-12-01 to 2026-12-03");
        expectChartsShow(charts, series);
        QStringList files;
        for (const auto& file : series.Files()) {
            // Prepending builds the list in reverse, matching the first file being the last
            // category.
            files.prepend(QString::fromStdString(file.shown));
        }
        EXPECT_EQ(categories(charts.FileChart()), files);
        vexotest::DialogOperator::Click(opened, "close");
    });
    chart->click();
    EXPECT_TRUE(shown);
    EXPECT_TRUE(operate.Done());

    // A run in which no log arrives leaves no chart to offer.
    for (auto& player : players) {
        // Stopped players make the second run fetch nothing. The earlier series must go as well,
        // or the button would open charts of an older run.
        player->stop();
    }
    runLog(dialog);
    EXPECT_FALSE(dialog.ChartSeries().has_value());
    EXPECT_FALSE(chart->isEnabled());
}

TEST_F(ChartDialogTest, ChartDialogDrawsAndSavesTheHtmlReport)
{
    // Fills the report straight from log text, so this test needs no player and no dialog run.
    PlayLogReport report;
    LogRecord& lobby = report.AddClient("lobby");
    // The second name ends in a control byte and is a file of its own. It has no Date line, so its
    // 10 seconds count only because the date above still applies.
    ASSERT_EQ(
        PlayLogReport::ParsePlayLogText("File,a.mpg\nDate,2026-12-01\nstart,x\n10:00:00,10:30:00\n"
                                        "File,a.mpg\x01\nstart,x\n11:00:00,11:00:10\n",
                                        lobby),
        PlayLogReport::ParseResult::Ok);
    // AddClient appends to the vector that holds lobby's record, which may move it. The reference
    // lobby must not be used after this call.
    LogRecord& hall = report.AddClient("hall");
    ASSERT_EQ(PlayLogReport::ParsePlayLogText(
                  "File,b.mpg\nDate,2026-12-02\nstart,x\n10:00:00,10:00:50\n", hall),
              PlayLogReport::ParseResult::Ok);
    LogReportRun::Settings settings;
    settings.groupMode = true;
    settings.groupName = "shops";
    // Year, month and day in two digits each, so 261201 is 2026-12-01.
    settings.start = "261201";
    settings.end = "261202";
    // Two logged names shown as one: the chart's categories stay apart.
    const StoredNameMap same = {{"b.mpg", "a.mpg"}};
    settings.storedNames = &same;
    const PlayChartSeries series = PlayChartSeries::Build(report, settings);

    CPlayChartDlg dialog(series);
    expectChartsShow(dialog, series);
    // Categories run from the last file to the first: b.mpg, shown as a.mpg, then the name with
    // its control byte written out, then the real a.mpg. The repeated label gets the suffix "(2)",
    // since equal categories would fall together on the axis.
    EXPECT_EQ(categories(dialog.FileChart()),
              (QStringList{"a.mpg", QStringLiteral("a.mpg\\x01"), "a.mpg (2)"}));
    // Set 1 is hall, category 0 is b.mpg, and 10:00:00 to 10:00:50 is 50 seconds.
    EXPECT_EQ(bars(dialog.FileChart())->barSets()[1]->at(0), 50.0); // hall's b.mpg

    dialog.resize(800, 500);
    // grab() renders the widget into a pixmap, so the dialog need not be shown on a screen.
    const QImage picture =
        dialog.findChild<QChartView*>(QStringLiteral("fileChart"))->grab().toImage();
    QSet<QRgb> colours;
    // Every fourth pixel in both directions is enough to meet the coloured bars and saves most of
    // the work.
    for (int y = 0; y < picture.height(); y += 4) {
        for (int x = 0; x < picture.width(); x += 4) {
            colours.insert(picture.pixel(x, y));
        }
    }
    // A blank view would have very few colours; bars, axes and text together bring more than four.
    EXPECT_GT(colours.size(), 4) << "the chart drew nothing";

    ASSERT_TRUE(dialog.SaveHtml(QString::fromStdString(home + "report.html")));
    // The saved file has to match the generated report byte for byte.
    EXPECT_EQ(read(home + "report.html"), PlayLogHtmlReport::Html(series));
    // The folder missing does not exist and is not created: SaveHtml returns false and tells the
    // user the full path.
    EXPECT_FALSE(dialog.SaveHtml(QString::fromStdString(home + "missing/report.html")));
    EXPECT_EQ(prompts.Prompts().back().text,
              "The HTML report could not be written to " + home + "missing/report.html");
}

} // namespace
