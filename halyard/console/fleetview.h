#pragma once

#include "halyard/console/fleetwatch.h"

#include <QWidget>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

class QLabel;
class QPlainTextEdit;
class QSortFilterProxyModel;
class QSpinBox;
class QSystemTrayIcon;
class QTableView;
class QTabWidget;

namespace halyard {

class CFleetModel;
class CWatchRunner;

// The fleet view: every group and player of the watch with its coloured
// state, "down since", disk use and version, sortable, and the history of
// changes. A thin window over CWatchRunner; it stays usable while a round
// runs. A player going down or coming back is told through notify (a
// desktop notification unless replaced).
class CFleetView : public QWidget
{
    Q_OBJECT
public:
    // configFile: the console's config.ini, which keeps the interval.
    explicit CFleetView(std::string configFile, QWidget* parent = nullptr);
    ~CFleetView() override;

    // Rounds at once and then every interval, over the workspace at root.
    void StartWatch(const std::string& root, const std::string& securityKey,
                    std::chrono::milliseconds interval);
    // The same with the stored interval.
    void StartWatch(const std::string& root, const std::string& securityKey);
    void StopWatch();
    bool Watching() const;
    int IntervalSeconds() const;

    CFleetModel& Model() const { return *model_; }
    QTableView* Table() const { return table_; }
    QString HistoryText() const;

    std::function<void(const QString& title, const QString& text)> notify;

signals:
    void roundShown(quint64 number);

private:
    void onRound(const WatchRound& round);
    void notifyChanges(const std::vector<WatchChange>& changes);
    void onIntervalChanged(int seconds);
    void showHistory();
    void desktopNotify(const QString& title, const QString& text);

    std::string configFile_;
    std::string root_;
    std::string securityKey_;
    std::string historyFile_;
    CWatchRunner* runner_ = nullptr;
    CFleetModel* model_ = nullptr;
    QSortFilterProxyModel* sorted_ = nullptr;
    QTableView* table_ = nullptr;
    QSpinBox* interval_ = nullptr;
    QLabel* status_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    QPlainTextEdit* history_ = nullptr;
    QSystemTrayIcon* tray_ = nullptr;
};

} // namespace halyard
