// Draws the chart dialog of a sample play-log run into pictures for the
// README, and writes the HTML report of the same run beside them:
// playchart_screenshot DIR (DIR/playchart-files.png, DIR/playchart-days.png,
// DIR/playlog-report.html). Runs offscreen; the logs go through the parser.

#include "corvane/maintenance/cplaychartdlg.h"
#include "corvane/maintenance/playloghtmlreport.h"

#include <QApplication>
#include <QChartView>
#include <QDir>
#include <QPixmap>
#include <QTabWidget>

#include <cstdio>
#include <string>

namespace {

// A week of plays: each file played `plays` times a day for `seconds`,
// starting at `hour`, on the days whose bit is set in `days`.
struct Plays
{
    const char* file;
    int plays;
    int seconds;
    int hour;
    unsigned days;
};

std::string log(std::initializer_list<Plays> files)
{
    std::string out;
    for (const Plays& p : files) {
        // A start right after the file line, or the file line would count
        // the previous file's last total again under this file.
        out += std::string("File,") + p.file + "\r\nstart,0\r\n";
        for (int day = 1; day <= 7; ++day) {
            if ((p.days & (1u << (day - 1))) == 0) {
                continue;
            }
            char line[64];
            std::snprintf(line, sizeof line, "Date,2026-12-%02d\r\nstart,0\r\n", day);
            out += line;
            for (int n = 0; n < p.plays; ++n) {
                const int begin = p.hour * 3600 + n * (p.seconds + 30);
                const int end = begin + p.seconds;
                std::snprintf(line, sizeof line, "%02d:%02d:%02d,%02d:%02d:%02d\r\n", begin / 3600,
                              begin / 60 % 60, begin % 60, end / 3600, end / 60 % 60, end % 60);
                out += line;
            }
        }
    }
    return out;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: playchart_screenshot DIR\n");
        return 64;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    const QDir out(QString::fromLocal8Bit(argv[1]));

    using corvane::PlayLogReport;
    PlayLogReport report;
    const struct
    {
        const char* client;
        std::string log;
    } clients[] = {
        {"lobby", log({{"01261130101500.mpg", 40, 30, 9, 0x7F},
                       {"02261130102000.jpg", 60, 10, 12, 0x1F},
                       {"03261201083000.txt", 20, 15, 17, 0x7F}})},
        {"hall",
         log({{"01261130101500.mpg", 25, 30, 10, 0x3E}, {"01261202090000.mpg", 12, 95, 14, 0x7C}})},
        {"cafe",
         log({{"02261130102000.jpg", 90, 10, 8, 0x7F}, {"03261201083000.txt", 30, 15, 15, 0x60}})},
    };
    for (const auto& c : clients) {
        PlayLogReport::ParsePlayLogText(c.log, report.AddClient(c.client));
    }
    report.MergeByFile();
    const corvane::StoredNameMap names = {{"01261130101500.mpg", "/media/winter sale.mpg"},
                                          {"02261130102000.jpg", "/media/opening hours.jpg"},
                                          {"03261201083000.txt", "Today's soup"},
                                          {"01261202090000.mpg", "/media/new menu.mpg"}};
    corvane::LogReportRun::Settings settings;
    settings.groupMode = true;
    settings.groupName = "shops";
    settings.start = "261201";
    settings.end = "261207";
    settings.storedNames = &names;
    const corvane::PlayChartSeries series = corvane::PlayChartSeries::Build(report, settings);

    corvane::CPlayChartDlg dialog(series);
    dialog.resize(900, 560);
    dialog.show();
    auto* tabs = dialog.findChild<QTabWidget*>(QStringLiteral("charts"));
    bool ok = true;
    for (const auto& [tab, file] :
         {std::pair{0, "playchart-files.png"}, {1, "playchart-days.png"}}) {
        tabs->setCurrentIndex(tab);
        QApplication::processEvents();
        ok = dialog.grab().save(out.filePath(QString::fromLatin1(file))) && ok;
    }
    ok = corvane::PlayLogHtmlReport::Write(
             out.filePath(QStringLiteral("playlog-report.html")).toStdString(), series) &&
         ok;
    return ok ? 0 : 1;
}
