/*
 * Turns a finished play-log series into two bar charts, one by file and one by day, shown on tabs
 * with a button to save the same data as HTML. The constructor builds one bar set for each client
 * in each chart, and barChart adds the axes and legend. Values are matched to category labels by
 * position alone, so labels and values have to be added in the same order. The dialog keeps its
 * own series, and saving works from that rather than from the charts.
 */
#include "corvane/maintenance/cplaychartdlg.h"

#include "corvane/controls/numberedcontrol.h"
#include "corvane/controls/prompts.h"
#include "corvane/maintenance/playloghtmlreport.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QColor>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHorizontalStackedBarSeries>
#include <QPushButton>
#include <QSet>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QValueAxis>

namespace corvane {

namespace {

// Category texts must differ from each other, or the axis drops one.
QStringList categories(const std::vector<QString>& texts)
{
    // Labels longer than 40 characters become 39 plus an ellipsis, and only then are repeats
    // numbered, because shortening can make two different names equal. Three files named "a" give
    // "a", "a (2)" and "a (3)". The count of labels stays equal to the count of inputs; a dropped
    // label would shift the later ones against their bars.
    QStringList out;
    QSet<QString> taken;
    for (QString text : texts) {
        if (text.size() > 40) {
            text = text.left(39) + QChar(0x2026);
        }
        QString unique = text;
        // Tests each numbered form as well, so a name that is itself "a (2)" cannot collide with a
        // generated one.
        for (int n = 2; taken.contains(unique); ++n) {
            unique = text + QStringLiteral(" (%1)").arg(n);
        }
        taken.insert(unique);
        out << unique;
    }
    return out;
}

QValueAxis* secondsAxis()
{
    auto* axis = new QValueAxis;
    axis->setTitleText(CPlayChartDlg::tr("sec."));
    axis->setLabelFormat(QStringLiteral("%.0f"));
    return axis;
}

// A chart of one series: bar sets one a client, categories on the given side.
QChart* barChart(QAbstractBarSeries* bars, const QStringList& labels, Qt::Alignment categorySide,
                 const QString& title)
{
    auto* chart = new QChart;
    chart->setTitle(title);
    // The chart takes ownership of the series here, and of the axes in addAxis. An axis has to
    // belong to the chart before a series is attached to it.
    chart->addSeries(bars);
    auto* categoryAxis = new QBarCategoryAxis;
    categoryAxis->append(labels);
    QValueAxis* values = secondsAxis();
    // The seconds go on the side across from the categories' direction: categories on the left
    // mean horizontal bars with values along the bottom, otherwise values stand on the left.
    const Qt::Alignment valueSide = categorySide == Qt::AlignLeft ? Qt::AlignBottom : Qt::AlignLeft;
    chart->addAxis(categoryAxis, categorySide);
    chart->addAxis(values, valueSide);
    bars->attachAxis(categoryAxis);
    bars->attachAxis(values);
    // Rounds the range the axis holds at this moment, so it comes after the bars are attached.
    values->applyNiceNumbers();
    chart->legend()->setVisible(true);
    chart->legend()->setAlignment(Qt::AlignBottom);
    return chart;
}

// The view takes ownership of the chart, so the chart pointers the dialog keeps are valid as long
// as their views live.
QChartView* view(QChart* chart, const char* name)
{
    auto* view = MakeNamed<QChartView>(name, chart);
    view->setRenderHint(QPainter::Antialiasing);
    view->setMinimumSize(640, 400);
    return view;
}

} // namespace

// Replaces each control character one for one with its Unicode control picture, leaving the length
// unchanged: a tab, 0x09, becomes U+2409, and 0x7F becomes U+2421, which lies outside the run used
// for 0x00 to 0x1F.
QString CPlayChartDlg::Shown(const std::string& text)
{
    QString shown = QString::fromStdString(text);
    for (QChar& c : shown) {
        if (c.unicode() < 0x20) {
            c = QChar(0x2400 + c.unicode());
        } else if (c.unicode() == 0x7F) {
            c = QChar(0x2421);
        }
    }
    return shown;
}

// The series is moved into m_series before the body runs, so the body must read the member and not
// the emptied parameter.
CPlayChartDlg::CPlayChartDlg(PlayChartSeries series, QWidget* parent)
    : QDialog(parent), m_series(std::move(series))
{
    setObjectName(QStringLiteral("playChartDlg"));
    setWindowTitle(tr("Play chart: %1").arg(Shown(m_series.Title())));

    // Qt draws the first category of a horizontal chart at the bottom: the
    // files go in from the last, so the first file stands on top as in the
    // reports.
    const auto& seriesFiles = m_series.Files();
    std::vector<QString> files;
    for (auto file = seriesFiles.rbegin(); file != seriesFiles.rend(); ++file) {
        files.push_back(Shown(file->shown));
    }
    std::vector<QString> days;
    for (const std::string& day : m_series.Days()) {
        days.push_back(QString::fromStdString(day));
    }
    auto* perFile = new QHorizontalStackedBarSeries;
    auto* perDay = new QBarSeries;
    for (std::size_t c = 0; c < m_series.Clients().size(); ++c) {
        const QString client = Shown(m_series.Clients()[c]);
        // The colour comes from the client's index through the report's own function, so a client
        // looks the same on both tabs and in the saved HTML.
        const QColor colour(QString::fromLatin1(PlayLogHtmlReport::ClientColour(c)));
        auto* fileSet = new QBarSet(client);
        fileSet->setColor(colour);
        // Walks the files backwards just as the labels were gathered. For files A, B, C both lists
        // run C, B, A; reversing only one would put bars beside the wrong names.
        for (auto file = seriesFiles.rbegin(); file != seriesFiles.rend(); ++file) {
            fileSet->append(static_cast<qreal>(file->perClient[c]));
        }
        perFile->append(fileSet);
        auto* daySet = new QBarSet(client);
        daySet->setColor(colour);
        for (std::size_t d = 0; d < m_series.Days().size(); ++d) {
            daySet->append(static_cast<qreal>(m_series.PerDay(c, d)));
        }
        perDay->append(daySet);
    }
    m_fileChart = barChart(perFile, categories(files), Qt::AlignLeft, tr("Play time per file"));
    m_dayChart =
        barChart(perDay, categories(days), Qt::AlignBottom, tr("Play time per day and client"));

    auto* tabs = MakeNamed<QTabWidget>("charts");
    tabs->addTab(view(m_fileChart, "fileChart"), tr("Per file"));
    tabs->addTab(view(m_dayChart, "dayChart"), tr("Per day"));

    auto* save = MakeNamed<QPushButton>("saveHtml", tr("Save as HTML..."));
    // Keeps Enter in the dialog from opening the save dialog by way of this button.
    save->setAutoDefault(false);
    auto* close = MakeNamed<QPushButton>("close", tr("Close"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(save);
    buttons->addStretch(1);
    buttons->addWidget(close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs, 1);
    layout->addLayout(buttons);

    connect(save, &QPushButton::clicked, this, &CPlayChartDlg::OnSaveHtml);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
}

// Writes from the stored series, so the shortened and numbered labels made for the charts do not
// reach the report.
bool CPlayChartDlg::SaveHtml(const QString& path)
{
    if (PlayLogHtmlReport::Write(path.toStdString(), m_series)) {
        return true;
    }
    Prompts::Tell(tr("The HTML report could not be written to %1").arg(path));
    return false;
}

void CPlayChartDlg::OnSaveHtml()
{
    const QString path = QFileDialog::getSaveFileName(this, tr("Save as HTML"), QDir::homePath(),
                                                      tr("HTML files (*.html)"));
    // An empty path means the user cancelled. The result of SaveHtml is not needed, as it reports
    // a failure itself.
    if (!path.isEmpty()) {
        SaveHtml(path);
    }
}

} // namespace corvane
