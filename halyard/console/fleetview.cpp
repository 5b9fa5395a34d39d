/*
 * Shows the fleet watch in a window and leaves the rounds to the runner. StartWatch remembers the
 * workspace, key and history file and starts the runner; each finished round arrives in onRound,
 * which refreshes the table, the status line, the notices and, after changes, the history text. A
 * new interval is saved and restarts a running watch with the remembered values. The table reads
 * through a sorting proxy, so its row numbers are not those of the model.
 */
#include "halyard/console/fleetview.h"

#include "halyard/console/fleetmodel.h"
#include "halyard/console/watchhistory.h"
#include "halyard/console/watchrunner.h"
#include "halyard/console/watchsettings.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSortFilterProxyModel>
#include <QSpinBox>
#include <QStyle>
#include <QSystemTrayIcon>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace halyard {

namespace {

// One day, 86400 seconds, is the longest interval the spin box accepts.
constexpr int kMaxIntervalSeconds = 24 * 60 * 60;
// More changes in one round than this give one summary message.
constexpr std::size_t kSingleNotices = 3;

} // namespace

CFleetView::CFleetView(std::string configFile, QWidget* parent)
    : QWidget(parent, Qt::Window), configFile_(std::move(configFile))
{
    setObjectName(QStringLiteral("fleetView"));
    setWindowTitle(tr("Fleet watch"));
    resize(820, 420);
    runner_ = new CWatchRunner(this);
    model_ = new CFleetModel(this);

    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    auto* intervalLabel = new QLabel(tr("Interval:"), this);
    top->addWidget(intervalLabel);
    interval_ = new QSpinBox(this);
    interval_->setObjectName(QStringLiteral("watchInterval"));
    intervalLabel->setBuddy(interval_);
    // The range has to precede the value: a spin box clamps to its range, 0 to 99 by default, so a
    // stored 300 would otherwise come out as 99.
    interval_->setRange(CWatchSettings::kMinIntervalSeconds, kMaxIntervalSeconds);
    interval_->setSuffix(tr(" s"));
    interval_->setValue(CWatchSettings::LoadInterval(configFile_));
    top->addWidget(interval_);
    status_ = new QLabel(tr("Not watching"), this);
    status_->setObjectName(QStringLiteral("watchStatus"));
    top->addWidget(status_, 1);
    layout->addLayout(top);

    tabs_ = new QTabWidget(this);
    tabs_->setAccessibleName(tr("Fleet"));
    tabs_->tabBar()->setAccessibleName(tr("Fleet"));
    table_ = new QTableView(this);
    table_->setObjectName(QStringLiteral("fleetTable"));
    table_->setAccessibleName(tr("Players of the fleet"));
    sorted_ = new QSortFilterProxyModel(this);
    sorted_->setSourceModel(model_);
    // The proxy compares the model's SortRole values instead of the shown text, so times and disk
    // use sort by amount.
    sorted_->setSortRole(CFleetModel::SortRole);
    table_->setModel(sorted_);
    table_->setSortingEnabled(true);
    // Ascending order on the state column puts players that are down at the top.
    table_->sortByColumn(CFleetModel::StateColumn, Qt::AscendingOrder);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->verticalHeader()->hide();
    tabs_->addTab(table_, tr("Players"));
    history_ = new QPlainTextEdit(this);
    history_->setObjectName(QStringLiteral("watchHistory"));
    history_->setAccessibleName(tr("History"));
    history_->setReadOnly(true);
    history_->setLineWrapMode(QPlainTextEdit::NoWrap);
    tabs_->addTab(history_, tr("History"));
    layout->addWidget(tabs_, 1);

    connect(runner_, &CWatchRunner::roundFinished, this, &CFleetView::onRound);
    connect(runner_, &CWatchRunner::historyFailed, this,
            [this](const QString& error) { status_->setToolTip(error); });
    // Connected only after the stored interval was set above, so opening the window does not save
    // that value again.
    connect(interval_, &QSpinBox::valueChanged, this, &CFleetView::onIntervalChanged);
    connect(tabs_, &QTabWidget::currentChanged, this, [this] { showHistory(); });
    // Callers may put their own function here, or an empty one to have no notices; notifyChanges
    // tests for that.
    notify = [this](const QString& title, const QString& text) { desktopNotify(title, text); };
}

// The widgets, models, runner and tray icon hang below this window in Qt's object tree, which
// deletes them; the raw pointers own nothing.
CFleetView::~CFleetView() = default;

int CFleetView::IntervalSeconds() const
{
    return interval_->value();
}

// The root and key are kept because onIntervalChanged needs them for a restart, and the history
// path because showHistory reads from it.
void CFleetView::StartWatch(const std::string& root, const std::string& securityKey,
                            std::chrono::milliseconds interval)
{
    root_ = root;
    securityKey_ = securityKey;
    historyFile_ = CWatchHistory::InWorkspace(root);
    runner_->Start(root, securityKey, historyFile_, interval);
    status_->setText(tr("Watching: first round..."));
    showHistory();
}

void CFleetView::StartWatch(const std::string& root, const std::string& securityKey)
{
    // Seconds convert to milliseconds without a cast: 60 becomes 60000.
    StartWatch(root, securityKey, std::chrono::seconds(IntervalSeconds()));
}

void CFleetView::StopWatch()
{
    // The table, the history text and the remembered paths stay, so the last round can still be
    // read after stopping.
    runner_->Stop();
    status_->setText(tr("Not watching"));
}

bool CFleetView::Watching() const
{
    return runner_->Running();
}

QString CFleetView::HistoryText() const
{
    return history_->toPlainText();
}

void CFleetView::onRound(const WatchRound& round)
{
    // The model comes first and roundShown last, so whoever listens to the signal finds the table,
    // status line and history already updated.
    model_->SetRound(round);
    int down = 0;
    for (const WatchedPlayer& player : round.players) {
        // Players that have never answered and are not yet counted as lost have known false and do
        // not add to the figure.
        down += player.known && !player.up ? 1 : 0;
    }
    status_->setText(tr("Round %1 at %2 (%3 s): %4 players, %5 down")
                         .arg(round.number)
                         .arg(CFleetModel::TimeText(round.finished))
                         .arg(round.seconds, 0, 'f', 1)
                         .arg(round.players.size())
                         .arg(down));
    notifyChanges(round.changes);
    if (!round.changes.empty()) {
        // The history file is read in full each time, so a round without changes skips it.
        showHistory();
    }
    emit roundShown(round.number);
}

void CFleetView::notifyChanges(const std::vector<WatchChange>& changes)
{
    if (!notify || changes.empty()) {
        return;
    }
    // A switch or a power cut takes many screens at once: one message then.
    if (changes.size() > kSingleNotices) {
        // Three changes still give three messages. With five, four of them down, one message says
        // "4 players down, 1 back".
        std::size_t down = 0;
        for (const WatchChange& change : changes) {
            down += change.down ? 1 : 0;
        }
        notify(tr("Fleet watch"),
               tr("%1 players down, %2 back").arg(down).arg(changes.size() - down));
        return;
    }
    for (const WatchChange& change : changes) {
        // The three names go in through a single arg call, which replaces in one pass; with
        // chained calls a name containing "%2" would be filled in by the next one.
        const QString who =
            QStringLiteral("%1 / %2 (%3)")
                .arg(QString::fromStdString(change.group), QString::fromStdString(change.client),
                     QString::fromStdString(change.address));
        notify(change.down ? tr("Player down") : tr("Player back"),
               change.down
                   ? tr("%1 does not answer").arg(who)
                   : tr("%1 answers again: %2").arg(who, QString::fromStdString(change.newState)));
    }
}

void CFleetView::onIntervalChanged(int seconds)
{
    // Saved whether or not a watch runs, so the next start uses it too.
    CWatchSettings::SaveInterval(configFile_, seconds);
    if (Watching()) {
        // The two-argument form reads the new interval from the spin box. It assigns root_ and
        // securityKey_ to themselves by reference, which std::string allows.
        StartWatch(root_, securityKey_);
    }
}

void CFleetView::showHistory()
{
    // The path is empty until the first StartWatch, and changing tabs before then also leads here.
    if (historyFile_.empty()) {
        return;
    }
    history_->setPlainText(QString::fromStdString(CWatchHistory(historyFile_).ReadAll()));
    // Setting the text puts the cursor at the start; moving it scrolls the end of the file into
    // view.
    history_->moveCursor(QTextCursor::End);
}

void CFleetView::desktopNotify(const QString& title, const QString& text)
{
    // The tray's message reaches the freedesktop notification service.
    if (!QSystemTrayIcon::isSystemTrayAvailable()) {
        return;
    }
    // The icon is made at the first notice and reused, so a watch without changes puts nothing in
    // the tray.
    if (tray_ == nullptr) {
        QIcon icon = QApplication::windowIcon();
        if (icon.isNull()) {
            icon = style()->standardIcon(QStyle::SP_ComputerIcon);
        }
        tray_ = new QSystemTrayIcon(icon, this);
        tray_->setToolTip(tr("Fleet watch"));
    }
    // Qt shows messages only for a visible tray icon, so show comes before showMessage.
    tray_->show();
    tray_->showMessage(title, text, QSystemTrayIcon::Warning);
}

} // namespace halyard
