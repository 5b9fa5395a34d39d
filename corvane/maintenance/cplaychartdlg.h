#pragma once

#include "corvane/corvane_export.h"
#include "corvane/maintenance/playchartseries.h"

#include <QDialog>

class QChart;

namespace corvane {

// The charts of a play-log run: play time per file (a bar a file, a part a
// client; the file chart's categories run from the last file, so the first
// stands on top) and per day and client. Draws the series as given; the
// numbers are those of the text reports. "Save as HTML..." writes the HTML report of the
// same series.
class CORVANE_API CPlayChartDlg : public QDialog
{
    Q_OBJECT
public:
    explicit CPlayChartDlg(PlayChartSeries series, QWidget* parent = nullptr);

    QChart* FileChart() const { return m_fileChart; }
    QChart* DayChart() const { return m_dayChart; }

    // Writes the HTML report to path; false (after saying so) when it could
    // not be written.
    bool SaveHtml(const QString& path);

    // A chart's text for a name of a player or a file: control bytes as
    // their visible pictures.
    static QString Shown(const std::string& text);

public slots:
    void OnSaveHtml();

private:
    PlayChartSeries m_series;
    QChart* m_fileChart = nullptr;
    QChart* m_dayChart = nullptr;
};

} // namespace corvane
