/*
 * Shows the dialog that fetches play-log reports for one player or a group, sets how many days of
 * log a single player keeps, and opens the charts of the last completed run. The exported
 * functions at the end fill a Clients record, build the dialog and call Initialize, and run it
 * only if that gives true. OnGetLog turns the widgets into settings, follows the run through
 * status and progress callbacks and leaves its series in m_series for OnChart. While a player is
 * waited on, m_running is set through setRunning, which disables the action buttons and makes done
 * refuse to close.
 */
#include "corvane/maintenance/cgetclientlogdlg.h"

#include "corvane/controls/numberedcontrol.h"
#include "corvane/controls/prompts.h"
#include "corvane/groups/cdspgroup.h"
#include "corvane/maintenance/cplaychartdlg.h"
#include "corvane/strings/stringtable.h"
#include "tessel/config/consoleconfig.h"
#include "tessel/core/seams.h"
#include "tessel/ping/ping.h"
#include "tessel/protocol/commands.h"
#include "tessel/protocol/link.h"

#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <cstdlib>
#include <ctime>

namespace corvane {

namespace {

// The macro only marks the text for the translation tools; OnSet looks it up with tr when it is
// needed, when a translator can already be installed.
const char* const kReportCaption =
    QT_TRANSLATE_NOOP("corvane::CGetClientLogDlg", "Get Client Log Report");

QString qs(const std::string& text)
{
    return QString::fromStdString(text);
}

} // namespace

// Builds and connects the widgets only. The combo boxes stay empty until Initialize fills them, so
// that call has to come before the dialog is shown.
CGetClientLogDlg::CGetClientLogDlg(Clients clients, QWidget* parent)
    : QDialog(parent), m_clients(std::move(clients))
{
    setObjectName(QStringLiteral("getClientLogDlg"));
    setWindowTitle(tr("Get Client Log"));

    auto* dates = new QGridLayout;
    dates->addWidget(new QLabel(tr("Year")), 0, 1);
    dates->addWidget(new QLabel(tr("Month")), 0, 2);
    dates->addWidget(new QLabel(tr("Day")), 0, 3);
    // One table describes both date rows: the member to fill, its label, and the number and object
    // name of each box. It holds pointers to m_start and m_end so that the loop fills the members
    // themselves.
    const struct
    {
        DateRow* row;
        QString label;
        int ids[3];
        const char* names[3];
    } rows[] = {
        {&m_start, tr("Start Date"), {9012, 9084, 9085}, {"startYear", "startMonth", "startDay"}},
        {&m_end, tr("End Date"), {9013, 9086, 9087}, {"endYear", "endMonth", "endDay"}}};
    int line = 1;
    for (const auto& row : rows) {
        row.row->year = Numbered(new QComboBox, row.ids[0], row.names[0]);
        row.row->month = Numbered(new QComboBox, row.ids[1], row.names[1]);
        row.row->day = Numbered(new QComboBox, row.ids[2], row.names[2]);
        row.row->year->setAccessibleName(row.label + QLatin1Char(' ') + tr("Year"));
        row.row->month->setAccessibleName(row.label + QLatin1Char(' ') + tr("Month"));
        row.row->day->setAccessibleName(row.label + QLatin1Char(' ') + tr("Day"));
        dates->addWidget(new QLabel(row.label), line, 0);
        dates->addWidget(row.row->year, line, 1);
        dates->addWidget(row.row->month, line, 2);
        dates->addWidget(row.row->day, line, 3);
        ++line;
        // The lambda keeps a pointer to the member row, not to the table entry, which is gone once
        // the constructor returns.
        const DateRow* target = row.row;
        // The activated signal comes only from a choice by the user, not from setCurrentIndex, so
        // selectToday can set the month without the refill dropping its day.
        connect(row.row->month, &QComboBox::activated, this,
                [this, target] { refillDays(*target); });
    }

    m_folder = Numbered(new QLineEdit, 1001, "folder");
    m_browse = NumberedButton(9056, "browse", tr("Browse"));
    m_folder->setAccessibleName(tr("File Save Destination"));
    auto* folderRow = new QHBoxLayout;
    folderRow->addWidget(new QLabel(tr("File Save Destination")));
    folderRow->addWidget(m_folder, 1);
    folderRow->addWidget(m_browse);

    auto* reserveBox = new QGroupBox(tr("Log Reserve Duration"));
    m_reserve = Numbered(new QComboBox, 9089, "reserveDay");
    m_set = NumberedButton(9057, "set", tr("Set"));
    m_reserve->setAccessibleName(tr("Reserve Day"));
    auto* reserveRow = new QHBoxLayout(reserveBox);
    reserveRow->addWidget(new QLabel(tr("Reserve Day ")));
    reserveRow->addWidget(m_reserve);
    reserveRow->addWidget(m_set);
    reserveRow->addStretch(1);

    m_status = Numbered(new QLabel(tr("Status")), 9092, "status");
    m_progress = Numbered(new QProgressBar, 9066, "progress");
    m_progress->setRange(0, 100);
    m_progress->setValue(0);

    m_getLog = NumberedButton(9055, "getLog", tr("Get Log"));
    auto* exitButton = NumberedButton(1, "exit", tr("Exit"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_getLog);
    // The charts of the last completed run.
    m_chart = MakeNamed<QPushButton>("chart", tr("Chart..."));
    // Push buttons in a dialog are auto-default unless told otherwise, and Enter could then press
    // this one.
    m_chart->setAutoDefault(false);
    m_chart->setEnabled(false);
    buttons->addWidget(m_chart);
    buttons->addWidget(exitButton);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(dates);
    layout->addLayout(folderRow);
    layout->addWidget(reserveBox);
    layout->addWidget(m_status);
    layout->addWidget(m_progress);
    layout->addLayout(buttons);

    connect(m_getLog, &QPushButton::clicked, this, &CGetClientLogDlg::OnGetLog);
    connect(m_set, &QPushButton::clicked, this, &CGetClientLogDlg::OnSet);
    connect(m_browse, &QPushButton::clicked, this, &CGetClientLogDlg::OnBrowse);
    connect(m_chart, &QPushButton::clicked, this, &CGetClientLogDlg::OnChart);
    // Exit goes through accept and so through done, which refuses while a run is going on.
    connect(exitButton, &QPushButton::clicked, this, &QDialog::accept);
}

// Call it once, as entries are appended to the year, month and reserve boxes without clearing
// them. Only a failed connection in single mode gives false; a refused key gives a message and
// true, so the dialog still opens, with no reserve day selected.
bool CGetClientLogDlg::Initialize()
{
    const std::string first = m_clients.addresses.empty() ? std::string() : m_clients.addresses[0];
    if (m_clients.groupMode) {
        setWindowTitle(tr("Get Group playing log report"));
    } else {
        setWindowTitle(StringTable::Fill(tr("Get Client %s playing log report"), {qs(first)}));
    }
    static const char* const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    for (const DateRow* row : {&m_start, &m_end}) {
        for (int i = 0; i < LogReportRun::kYearCount; ++i) {
            row->year->addItem(QString::number(LogReportRun::kFirstYear + i));
        }
        for (const char* month : months) {
            row->month->addItem(QString::fromLatin1(month));
        }
        // Comes after the years and months are in place, because an index can only be selected
        // once its entry exists.
        selectToday(*row);
    }
    m_folder->clear();

    if (m_clients.groupMode) {
        m_reserve->setEnabled(false);
        m_set->setEnabled(false);
        return true;
    }
    // Position p stands for p + 1 days, a mapping that OnSet reverses when it writes the value.
    for (int day = 1; day <= 30; ++day) {
        m_reserve->addItem(QString::number(day));
    }
    // Adding to an empty combo box selects its first entry; clearing that keeps a day from being
    // shown that was not read from the player.
    m_reserve->setCurrentIndex(-1);
    const std::string key = tessel::CConsoleConfig::ReadSecurityKey();
    tessel::DSP* handle = tessel::Connect(
        first.c_str(), static_cast<std::uint16_t>(m_clients.port & 0xFFFF), key.c_str());
    // This handle is a marker for a refused key and not a connection, so it is tested before any
    // use and is not disconnected.
    if (handle == tessel::KeyRefusedHandle()) {
        Prompts::Tell(tr("Security Key Mismatch"));
        return true;
    }
    if (handle == nullptr) {
        const std::string shown = m_clients.names.empty() ? first : m_clients.names[0];
        Prompts::Tell(StringTable::Text(9029, {qs(shown)}));
        return false;
    }
    // The result of the read is not looked at: the buffer starts zeroed, so a call that writes
    // nothing leaves an empty text, which atoi turns into 0.
    char value[128] = {};
    tessel::GetNetConfigEx(handle, "LOGDURATION", value, sizeof value);
    // A value of 7 selects position 6, which reads 7. Zero, a negative number or text without a
    // leading number selects position 0.
    const int days = std::atoi(value);
    // Beyond the list: nothing is selected, and Set then writes 0.
    m_reserve->setCurrentIndex(days > 0 ? days - 1 : 0);
    tessel::Disconnect(handle);
    return true;
}

void CGetClientLogDlg::selectToday(const DateRow& row)
{
    const std::time_t now = tessel::Now();
    std::tm today{};
    localtime_r(&now, &today);
    const int year = today.tm_year + 1900;
    // Turns the year into a position in the box; a year outside the listed range leaves the year
    // unselected, while month and day are still set.
    const int position = year - LogReportRun::kFirstYear;
    row.year->setCurrentIndex(position >= 0 && position < LogReportRun::kYearCount ? position : -1);
    row.month->setCurrentIndex(today.tm_mon);
    // The day list has to be rebuilt before a day is selected, as its length depends on the month.
    // For 15 March tm_mon is 2, so month position 2 is selected, DaysInMonth gets 3, and the day
    // position is 14.
    fillDays(row, LogReportRun::DaysInMonth(year, today.tm_mon + 1));
    row.day->setCurrentIndex(today.tm_mday - 1);
}

// Position p stands for day p + 1. Refilling leaves the first day selected, so both callers set
// the day index afterwards.
void CGetClientLogDlg::fillDays(const DateRow& row, int days)
{
    row.day->clear();
    for (int day = 1; day <= days; ++day) {
        row.day->addItem(QString::number(day));
    }
}

// Drops the chosen day whenever the user picks a month, so that a 31 cannot survive a change to
// April; the user has to choose the day again.
void CGetClientLogDlg::refillDays(const DateRow& row)
{
    fillDays(row, LogReportRun::DaysInMonth(LogReportRun::kFirstYear + row.year->currentIndex(),
                                            row.month->currentIndex() + 1));
    row.day->setCurrentIndex(-1);
}

// Hands over positions, not dates: -1 stands for a box without a selection, and turning the three
// into text is left to RequestDate.
std::string CGetClientLogDlg::requestDate(const DateRow& row) const
{
    return LogReportRun::RequestDate(row.year->currentIndex(), row.month->currentIndex(),
                                     row.day->currentIndex());
}

void CGetClientLogDlg::SetFolder(const QString& folder)
{
    m_folder->setText(folder);
}

void CGetClientLogDlg::setStatus(const QString& text)
{
    m_status->setText(text);
}

// The chart button depends on m_series, so the series must be settled before the call with false.
// Set stays off in group mode, as Initialize left it.
void CGetClientLogDlg::setRunning(bool running)
{
    m_running = running;
    m_getLog->setEnabled(!running);
    m_chart->setEnabled(!running && m_series.has_value());
    m_browse->setEnabled(!running);
    m_set->setEnabled(!running && !m_clients.groupMode);
}

// Both accept and reject end here, so this one check covers the Exit button, Escape and the close
// box.
void CGetClientLogDlg::done(int result)
{
    // The window stays while a player is being waited on.
    if (m_running) {
        return;
    }
    QDialog::done(result);
}

void CGetClientLogDlg::OnBrowse()
{
    QString folder = QFileDialog::getExistingDirectory(this, tr("folder"), QDir::homePath());
    // An empty text means the user cancelled; the folder already in the field is kept.
    if (folder.isEmpty()) {
        return;
    }
    // Ends the folder with exactly one added slash where needed: /home/logs becomes /home/logs/,
    // while the root / stays as it is.
    if (!folder.endsWith(QLatin1Char('/'))) {
        folder += QLatin1Char('/');
    }
    m_folder->setText(folder);
}

// Pings, connects, writes LOGDURATION and disconnects. Once the running state is set, each way out
// goes through finish, since a plain return would leave the dialog locked.
void CGetClientLogDlg::OnSet()
{
    // The slot is public and can be called without the button, so the button's disabled state
    // alone is not enough.
    if (m_running || m_clients.groupMode || m_clients.addresses.empty()) {
        return;
    }
    const std::string key = tessel::CConsoleConfig::ReadSecurityKey();
    const std::string& address = m_clients.addresses[0];
    const QString caption = tr(kReportCaption);
    setRunning(true);
    // The running state is cleared before the message, so the dialog is usable again and can be
    // closed when the message appears.
    const auto finish = [this](const QString& text, const QString& caption) {
        setRunning(false);
        Prompts::Tell(text, caption);
    };
    // A player that does not answer the ping is reported without trying a connection.
    if (!tessel::Ping(3, address)) {
        finish(tr("Can not connect!!"), caption);
        return;
    }
    tessel::DSP* handle = tessel::Connect(
        address.c_str(), static_cast<std::uint16_t>(m_clients.port & 0xFFFF), key.c_str());
    if (handle == tessel::KeyRefusedHandle()) {
        finish(tr("Security Key Mismatch!"), tr("Warning"));
        return;
    }
    if (handle == nullptr) {
        finish(tr("Can not connect!!"), caption);
        return;
    }
    const std::string days = std::to_string(m_reserve->currentIndex() + 1);
    const int result = tessel::SetNetConfig(handle, "LOGDURATION", days.c_str());
    // The connection is closed before finish shows its message, so it is not held open while the
    // user reads it.
    tessel::Disconnect(handle);
    finish(result == 0 ? tr("Setting Successfully!!") : tr("Setting Fail!!"), caption);
}

// Runs the whole report inside this call. Only a completed run gets a summary message, and it gets
// a chart series only if at least one log arrived.
void CGetClientLogDlg::OnGetLog()
{
    if (m_running) {
        return;
    }
    LogReportRun::Settings settings;
    settings.addresses = m_clients.addresses;
    settings.names = m_clients.names;
    settings.groupName = m_clients.groupName;
    settings.groupMode = m_clients.groupMode;
    settings.informationFile = m_clients.informationFile;
    settings.port = m_clients.port;
    settings.folder = m_folder->text().toStdString();
    settings.start = requestDate(m_start);
    settings.end = requestDate(m_end);
    settings.securityKey = tessel::CConsoleConfig::ReadSecurityKey();
    settings.storedNames = m_clients.storedNames;

    // The run is local and its callbacks capture this, so they cannot be called after the dialog
    // is gone.
    LogReportRun run;
    run.onStatus = [this](const std::string& text) { setStatus(qs(text)); };
    run.onProgress = [this](int value) { m_progress->setValue(value); };
    // The old series is dropped before the run starts, so a run that fails or brings no log leaves
    // no charts of an earlier one behind.
    m_series.reset();
    setRunning(true);
    const LogReportRun::Outcome outcome = run.Run(settings);
    if (outcome.end == LogReportRun::End::Completed && outcome.arrived > 0) {
        // Must come before setRunning(false), which enables the chart button according to
        // m_series.
        m_series = PlayChartSeries::Build(run.Report(), settings);
    }
    setRunning(false);
    if (outcome.end == LogReportRun::End::Completed) {
        Prompts::Tell(qs(LogReportRun::SummaryText(outcome)),
                      qs(LogReportRun::SummaryCaption(outcome)));
    }
}

void CGetClientLogDlg::OnChart()
{
    if (m_running || !m_series) {
        return;
    }
    CPlayChartDlg chart(*m_series, this);
    chart.exec();
}

} // namespace corvane

int ExGetGroupClientLog(const std::vector<std::string>& addresses,
                        const std::vector<std::string>& names, const std::string& groupName,
                        int port, const corvane::StoredNameMap* storedNames, int groupFlag,
                        const std::string& informationFile)
{
    if (addresses.empty() || names.empty()) {
        return 0;
    }
    corvane::CGetClientLogDlg::Clients clients;
    clients.addresses = addresses;
    clients.names = names;
    clients.groupName = groupName;
    clients.port = port;
    clients.informationFile = informationFile;
    // Only the value 1 means group mode; any other flag opens the single mode, which works on the
    // first address for the reserve days.
    clients.groupMode = groupFlag == 1;
    // The map is passed on by pointer, so it must live until this function returns; the dialog
    // does not outlast the call.
    clients.storedNames = storedNames;
    corvane::CGetClientLogDlg dialog(std::move(clients));
    if (dialog.Initialize()) {
        dialog.exec();
    }
    // Also reached when Initialize gave false, so 1 says that the lists were accepted, not that
    // the dialog was shown or a report made.
    return 1;
}

int ExGetClientLog(const char* address, int port, const char* name,
                   const corvane::StoredNameMap* storedNames)
{
    // Null is ruled out first, because the address is turned into a std::string below and that
    // must not be done with a null pointer.
    if (address == nullptr || !StrIsIp(address)) {
        return 0;
    }
    // Lists of one, and the given port in place of an information file.
    corvane::CGetClientLogDlg::Clients clients;
    clients.addresses = {address};
    // Only a null name is replaced by the address; an empty name is kept as it is.
    clients.names = {name != nullptr ? name : address};
    clients.port = port;
    clients.storedNames = storedNames;
    corvane::CGetClientLogDlg dialog(std::move(clients));
    if (dialog.Initialize()) {
        dialog.exec();
    }
    return 1;
}
