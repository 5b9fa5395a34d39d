#pragma once

#include "corvane/corvane_export.h"
#include "corvane/maintenance/logreportrun.h"
#include "corvane/maintenance/playchartseries.h"

#include <QDialog>

#include <optional>
#include <string>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace corvane {

// "Get Client Log": play-log reports of one client (single mode, which also
// sets how many days of log the player keeps) or of a whole group.
class CORVANE_API CGetClientLogDlg : public QDialog
{
    Q_OBJECT
public:
    struct Clients
    {
        std::vector<std::string> addresses;
        std::vector<std::string> names; // parallel to addresses
        std::string groupName;
        int port = 0; // the first client's command port
        std::string informationFile;
        bool groupMode = false;
        const StoredNameMap* storedNames = nullptr; // borrowed
    };

    explicit CGetClientLogDlg(Clients clients, QWidget* parent = nullptr);

    // The opening steps; false when the dialog is to close at once (single
    // mode: the player cannot be connected).
    bool Initialize();

    // Folder text as typed or browsed.
    void SetFolder(const QString& folder);
    bool Running() const { return m_running; }
    // The chart series of the last run, while that run completed with a log.
    const std::optional<PlayChartSeries>& ChartSeries() const { return m_series; }

    void done(int result) override;

public slots:
    void OnGetLog();
    void OnSet();
    void OnBrowse();
    void OnChart();

private:
    struct DateRow
    {
        QComboBox* year = nullptr;
        QComboBox* month = nullptr;
        QComboBox* day = nullptr;
    };

    void fillDays(const DateRow& row, int days);
    void refillDays(const DateRow& row);
    void selectToday(const DateRow& row);
    std::string requestDate(const DateRow& row) const;
    void setStatus(const QString& text);
    void setRunning(bool running);

    Clients m_clients;
    DateRow m_start;
    DateRow m_end;
    QLineEdit* m_folder = nullptr;
    QComboBox* m_reserve = nullptr;
    QPushButton* m_getLog = nullptr;
    QPushButton* m_browse = nullptr;
    QPushButton* m_set = nullptr;
    QLabel* m_status = nullptr;
    QProgressBar* m_progress = nullptr;
    bool m_running = false;
    QPushButton* m_chart = nullptr;
    std::optional<PlayChartSeries> m_series;
};

} // namespace corvane

// Opens the dialog for the clients at addresses (names parallel), in group
// mode when groupFlag is 1. Gives 1, or 0 without a dialog for empty lists.
CORVANE_API int ExGetGroupClientLog(const std::vector<std::string>& addresses,
                                    const std::vector<std::string>& names,
                                    const std::string& groupName, int port,
                                    const corvane::StoredNameMap* storedNames, int groupFlag,
                                    const std::string& informationFile);

// Opens the dialog for one address (single mode, name defaults to the
// address). 0 without a message for a null or malformed address.
CORVANE_API int ExGetClientLog(const char* address, int port, const char* name,
                               const corvane::StoredNameMap* storedNames);
