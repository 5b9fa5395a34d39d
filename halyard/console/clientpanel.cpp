/*
 * Runs the operator's side of the groups and their clients: it fills the controls, checks the
 * commands and hands the work to actions_ or CClientStatus. Choosing a group stores it in
 * currentGroup_ and emits groupChosen; the window then calls ActivateGroup, which lists the
 * clients. A list row stands for the client at the same position in the store, and this must hold
 * whenever the panel isn't busy. Commands that talk to players run between setBusy(true) and
 * setBusy(false), and filling_ marks changes to the group box made by the code itself.
 */
#include "halyard/console/clientpanel.h"

#include "corvane/controls/ckmcombobox.h"
#include "corvane/controls/cskinbutton.h"
#include "corvane/controls/numberedcontrol.h"
#include "corvane/controls/prompts.h"
#include "corvane/groups/cdspgroup.h"
#include "corvane/maintenance/cgetclientlogdlg.h"
#include "corvane/maintenance/exnetconfig.h"
#include "halyard/console/clientstatus.h"
#include "halyard/console/consolecontrols.h"
#include "halyard/console/controlids.h"
#include "halyard/console/fleetview.h"
#include "halyard/console/statusmarks.h"
#include "halyard/shell/caddclient.h"
#include "halyard/shell/cclientinfodlg.h"
#include "tessel/config/consoleconfig.h"
#include "tessel/ping/ping.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace halyard {

namespace {

const char* const kVexo = "Vexo";

QLabel* caption(const QString& text)
{
    auto* label = new QLabel(text);
    label->setProperty("role", "caption");
    return label;
}

std::string text(const QString& value)
{
    return value.toStdString();
}

} // namespace

CClientPanel::CClientPanel(CDspGroup& groups, tessel::CConsoleConfig& config, QWidget* parent)
    : QGroupBox(tr("Clients"), parent), groups_(groups), config_(config),
      actions_(groups, config.EffectiveRoot())
{
    setObjectName(QStringLiteral("clientPanel"));
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(6);

    auto* groupRow = new QHBoxLayout;
    groupBox_ = corvane::MakeNumbered<corvane::CKMComboBox>(ctrl::GroupBox, "groupBox");
    groupBox_->setPlaceholderText(tr("Select a group"));
    groupBox_->setToolTip(tr("The groups of players"));
    groupBox_->setAccessibleName(tr("Groups"));
    groupRow->addWidget(groupBox_, 1);
    auto* editGroup = SmallButton(ctrl::EditGroup, "editGroup", tr("Edit"));
    auto* deleteGroup = SmallButton(ctrl::DeleteGroup, "deleteGroup", tr("Delete"));
    auto* status = SmallButton(ctrl::ClientStatus, "clientStatus", tr("Status"));
    auto* logs = SmallButton(ctrl::GroupLogReports, "groupLogReports", tr("Logs"));
    for (corvane::CSkinButton* button : {editGroup, deleteGroup, status, logs}) {
        groupRow->addWidget(button);
    }
    layout->addLayout(groupRow);

    clients_ = corvane::MakeNumbered<QListWidget>(ctrl::ClientList, "clientList");
    clients_->setAccessibleName(tr("Clients of the group"));
    clients_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Long status lines wrap rather than hide their end behind a scroll bar.
    clients_->setWordWrap(true);
    clients_->setTextElideMode(Qt::ElideNone);
    layout->addWidget(clients_, 1);
    // Each status line gets the coloured mark of its state, whoever wrote it.
    connect(clients_->model(), &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex&, int first, int last) {
                StatusMarks::MarkRows(*clients_, first, last);
            });
    connect(clients_->model(), &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& from, const QModelIndex& to, const QList<int>& roles) {
                // Qt sends an empty roles list when anything may have changed, so it counts as a
                // text change. Changes to other roles alone are skipped, which also keeps a mark
                // stored under such a role from starting this handler again.
                if (roles.isEmpty() || roles.contains(Qt::DisplayRole)) {
                    StatusMarks::MarkRows(*clients_, from.row(), to.row());
                }
            });

    auto* clientRow = new QHBoxLayout;
    addClient_ = PlainButton(ctrl::AddClient, "addClient", tr("Add Client"));
    addClient_->setToolTip(tr("Add a player to the group"));
    delClient_ = PlainButton(ctrl::DelClient, "delClient", tr("Del"));
    delClient_->setToolTip(tr("Remove the selected player from the group"));
    view_ = PlainButton(ctrl::ViewClient, "viewClient", tr("View"));
    view_->setToolTip(tr("Show the players' addresses or names"));
    for (QPushButton* button : {addClient_, delClient_, view_}) {
        button->setEnabled(false);
        clientRow->addWidget(button);
    }
    clientRow->addStretch(1);
    watch_ = new QPushButton(tr("Watch"), this);
    watch_->setObjectName(QStringLiteral("watchToggle"));
    watch_->setCheckable(true);
    watch_->setToolTip(tr("Watch every player of every group and show the fleet view"));
    connect(watch_, &QPushButton::toggled, this, &CClientPanel::ToggleWatch);
    clientRow->addWidget(watch_);
    layout->addLayout(clientRow);

    // The client details panel, placed by the window below the library.
    details_ = new QWidget(this);
    details_->setObjectName(QStringLiteral("clientDetailsPanel"));
    // Stays hidden until the window shows it in answer to clientSelected.
    details_->hide();
    auto* grid = new QGridLayout(details_);
    grid->setContentsMargins(2, 2, 2, 2);
    grid->addWidget(caption(tr("ClientIp:")), 0, 0);
    grid->addWidget(caption(tr("ClientName:")), 1, 0);
    clientIp_ = corvane::MakeNamed<QLabel>("clientIpValue");
    clientName_ = corvane::MakeNamed<QLabel>("clientNameValue");
    grid->addWidget(clientIp_, 0, 1);
    grid->addWidget(clientName_, 1, 1);
    grid->setColumnStretch(1, 1);
    auto* buttons = new QHBoxLayout;
    auto* clientConfig = PlainButton(ctrl::ClientConfig, "clientConfig", tr("ClientConfig"));
    clientConfig->setToolTip(tr("The player's network configuration"));
    auto* information =
        PlainButton(ctrl::ClientInformation, "clientInformation", tr("Information"));
    information->setToolTip(tr("Show the player's information"));
    auto* clientLog = PlainButton(ctrl::ClientLog, "clientLog", tr("ClientLog"));
    clientLog->setToolTip(tr("Get the player's play-log report"));
    buttons->addWidget(clientConfig);
    buttons->addWidget(information);
    buttons->addWidget(clientLog);
    grid->addLayout(buttons, 0, 2, 2, 1);

    // setBusy switches these together. Edit and Watch are left out, so they keep their state while
    // a player operation runs.
    playerCommands_ = {groupBox_,  deleteGroup, status,       logs,        addClient_,
                       delClient_, view_,       clientConfig, information, clientLog};

    connect(groupBox_, &QComboBox::currentIndexChanged, this, &CClientPanel::onGroupIndexChanged);
    connect(clients_, &QListWidget::currentRowChanged, this, &CClientPanel::onClientRowChanged);
    connect(status, &QPushButton::clicked, this, &CClientPanel::RequestStatus);
    connect(deleteGroup, &QPushButton::clicked, this, &CClientPanel::DeleteGroup);
    connect(addClient_, &QPushButton::clicked, this, &CClientPanel::AddClient);
    connect(delClient_, &QPushButton::clicked, this, &CClientPanel::DeleteClient);
    connect(view_, &QPushButton::clicked, this, &CClientPanel::ToggleView);
    connect(clientConfig, &QPushButton::clicked, this, &CClientPanel::ClientConfig);
    connect(information, &QPushButton::clicked, this, &CClientPanel::ShowInformation);
    connect(clientLog, &QPushButton::clicked, this, &CClientPanel::ClientLog);
    connect(logs, &QPushButton::clicked, this, &CClientPanel::GroupLogReports);
}

std::string CClientPanel::root() const
{
    return config_.EffectiveRoot();
}

void CClientPanel::ListGroups()
{
    // Read again before work on files, since the configuration may give another root than the one
    // actions_ was built with.
    actions_.SetRoot(root());
    // Filling the box and resetting its index can emit currentIndexChanged, which
    // onGroupIndexChanged would otherwise take for a choice by the operator.
    filling_ = true;
    groups_.ListGroup(groupBox_);
    groupBox_->setCurrentIndex(-1);
    filling_ = false;
    // No group selected: no clients to show or add to.
    currentGroup_.clear();
    clients_->clear();
    addClient_->setEnabled(false);
    updateClientButtons();
}

void CClientPanel::onGroupIndexChanged(int index)
{
    if (filling_ || index < 0) {
        return;
    }
    // A new group starts with names, so displayMode_ has to match the 0 passed to ListClients.
    displayMode_ = 0;
    groups_.ListClients(text(groupBox_->itemText(index)), clients_, 0);
    // Set before the signal, because a slot may read CurrentGroup() while it runs.
    currentGroup_ = groupBox_->itemText(index);
    emit groupChosen(currentGroup_);
}

void CClientPanel::SelectShownGroup()
{
    const int index = groupBox_->currentIndex();
    if (index >= 0) {
        // Called directly, since the box emits no signal when its index doesn't change.
        onGroupIndexChanged(index);
    }
}

void CClientPanel::ActivateGroup(const QString& group)
{
    actions_.SetRoot(root());
    std::vector<std::string> all;
    for (int i = 0; i < groupBox_->count(); ++i) {
        all.push_back(text(groupBox_->itemText(i)));
    }
    actions_.EnsureDefaultPorts(all);
    // Directly connected slots run inside this emit, so the program request is dealt with before
    // the client list is refreshed.
    emit programRequested(group);
    listClients();
    // Clients are added to the selected group; without one there is none to add to.
    addClient_->setEnabled(groupBox_->currentIndex() >= 0);
}

void CClientPanel::listClients()
{
    groups_.ListClients(text(groupBox_->currentText()), clients_, displayMode_);
    updateClientButtons();
}

void CClientPanel::updateClientButtons()
{
    // This depends on there being rows, not on a selected row; DeleteClient checks the selection
    // itself.
    const bool any = clients_->count() > 0;
    delClient_->setEnabled(any);
    view_->setEnabled(any);
}

void CClientPanel::onClientRowChanged(int row)
{
    // Clearing the list reports row -1. While busy, row 0 is the "Connecting" line, so a row
    // number doesn't match a client's position.
    if (row < 0 || busy_) {
        return;
    }
    std::string name;
    std::string ip;
    // The result isn't needed: when there is no such client both strings stay empty and the labels
    // go blank.
    actions_.ClientAt(text(currentGroup_), row, name, ip);
    clientIp_->setText(QString::fromStdString(ip));
    clientName_->setText(QString::fromStdString(name));
    emit clientSelected();
    delClient_->setEnabled(true);
    view_->setEnabled(true);
}

bool CClientPanel::findGroup() const
{
    if (groups_.FindDspGroup(text(currentGroup_)) < 0) {
        corvane::Prompts::Tell(tr("Please select a group"), QString::fromLatin1(kVexo));
        return false;
    }
    return true;
}

bool CClientPanel::selectedClient(std::string& name, std::string& ip) const
{
    const int row = clients_->currentRow();
    // The row serves as the position in the store. This works for status lines too, as
    // RequestStatus ends with one line per client in the same order.
    if (row < 0 || !actions_.ClientAt(text(currentGroup_), row, name, ip)) {
        corvane::Prompts::Tell(tr("You have to select a client!!"), tr("Get Client Log"));
        return false;
    }
    return true;
}

void CClientPanel::setBusy(bool busy)
{
    busy_ = busy;
    // Everything is switched on first and then narrowed below, so an empty list doesn't end up
    // with Del and View enabled.
    for (QWidget* widget : playerCommands_) {
        widget->setEnabled(!busy);
    }
    if (!busy) {
        // Back to what the list allows.
        addClient_->setEnabled(groupBox_->currentIndex() >= 0);
        updateClientButtons();
    }
    // Sent last, so a slot finds busy_ and the buttons already in their new state.
    emit busyChanged(busy);
}

void CClientPanel::RequestStatus()
{
    if (busy_ || !findGroup()) {
        return;
    }
    actions_.SetRoot(root());
    const std::vector<StatusClient> clients =
        actions_.StatusClients(text(currentGroup_), displayMode_);
    if (clients.empty()) {
        corvane::Prompts::Tell(tr("No Client in this Group"), QString::fromLatin1(kVexo));
        return;
    }
    clients_->clear();
    clients_->addItem(QString::fromLatin1(CClientStatus::kConnecting));
    // RunParallel pumps events while the probes run, so clicks can reach the panel before this
    // method returns. busy_ makes the commands turn them away.
    setBusy(true);
    // While the players answer, the lines that came so far follow the
    // "Connecting" line in client order.
    std::vector<QString> arrived(clients.size());
    const CClientStatus status(actions_.InformationFileOf(text(currentGroup_)),
                               config_.SecurityKey());
    const std::vector<std::string> lines = status.RunParallel(
        clients, CClientStatus::kDefaultWorkers, [&](std::size_t index, const std::string& line) {
            arrived[index] = QString::fromStdString(line);
            // Row 0 is the "Connecting" line, so counting starts at 1 and adds one for each
            // earlier client whose line is already there. If client 2 answers first, it goes to
            // row 1; client 0 then takes row 1 and pushes it to row 2; client 1 counts client 0
            // and lands at row 2, between them.
            int row = 1;
            for (std::size_t i = 0; i <= index; ++i) {
                // arrived[index] was filled just above, so it must not count itself. A null string
                // marks a client still waiting.
                row += arrived[i].isNull() || i == index ? 0 : 1;
            }
            clients_->insertItem(row, arrived[index]);
        });
    // Rebuilt from the full result without the "Connecting" line, so row and client position agree
    // again. It is done while still busy, so row changes on the way don't touch the details.
    clients_->clear();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        clients_->insertItem(static_cast<int>(i), QString::fromStdString(lines[i]));
    }
    setBusy(false);
}

void CClientPanel::AddClient()
{
    if (busy_) {
        return;
    }
    CAddClient dialog(window());
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    actions_.SetRoot(root());
    if (actions_.AddClient(text(groupBox_->currentText()), dialog.Name(), dialog.Ip(),
                           dialog.Information())) {
        listClients();
        delClient_->setEnabled(true);
        view_->setEnabled(true);
    }
}

void CClientPanel::DeleteClient()
{
    // The row is taken before the question and used after it as the client's position in the
    // store.
    const int row = clients_->currentRow();
    if (busy_ || row < 0) {
        return;
    }
    if (!corvane::Prompts::AskOkCancel(tr("Delete this client!?"), QString::fromLatin1(kVexo))) {
        return;
    }
    actions_.DeleteClientAt(text(currentGroup_), row);
    listClients();
}

void CClientPanel::ToggleView()
{
    if (busy_) {
        return;
    }
    // Flips between 0 for names and 1 for addresses.
    displayMode_ = 1 - displayMode_;
    listClients();
}

void CClientPanel::ClientConfig()
{
    std::string name;
    std::string ip;
    if (busy_ || !findGroup() || !selectedClient(name, ip)) {
        return;
    }
    if (!tessel::Ping(3, ip)) {
        corvane::Prompts::Tell(tr("Can not connect to") + QString::fromStdString(ip));
        return;
    }
    // The port comes from the client's entry in the group's information file, not from the group
    // store.
    const int port = ReadSocketPort(actions_.InformationFileOf(text(currentGroup_)), name);
    setBusy(true);
    ExNetConfig(ip.c_str(), port, name.c_str());
    setBusy(false);
}

void CClientPanel::ShowInformation()
{
    std::string name;
    std::string ip;
    if (busy_ || !findGroup() || !selectedClient(name, ip)) {
        return;
    }
    // Takes the root directly, so actions_ needs no SetRoot here. The dialog is modal and no
    // player operation, so busy_ stays as it is.
    CClientInfoDlg dialog(root(), text(currentGroup_), name, window());
    dialog.exec();
}

void CClientPanel::ClientLog()
{
    std::string name;
    std::string ip;
    if (busy_ || !findGroup() || !selectedClient(name, ip)) {
        return;
    }
    const std::string group = text(currentGroup_);
    actions_.SetRoot(root());
    if (actions_.StatusClients(group, displayMode_).empty()) {
        corvane::Prompts::Tell(tr("No Client in this Group"), QString::fromLatin1(kVexo));
        return;
    }
    corvane::StoredNameMap names;
    // The callback is optional; calling an empty std::function would throw. Without it the map
    // stays empty and the report still runs.
    if (storedNames) {
        storedNames(names);
    }
    const std::string information = actions_.InformationFileOf(group);
    const int port = ReadSocketPort(information, name);
    setBusy(true);
    // One client goes in as lists of one, since the call is shared with GroupLogReports, which
    // passes the whole group.
    ExGetGroupClientLog({ip}, {name}, group, port, &names, 0, information);
    setBusy(false);
}

void CClientPanel::GroupLogReports()
{
    if (busy_ || !findGroup()) {
        return;
    }
    const std::string group = text(currentGroup_);
    actions_.SetRoot(root());
    const std::vector<StatusClient> clients = actions_.StatusClients(group, displayMode_);
    if (clients.empty()) {
        corvane::Prompts::Tell(tr("No Client in this Group"), QString::fromLatin1(kVexo));
        return;
    }
    // Filled in one loop so that an address and its name share the same index.
    std::vector<std::string> addresses;
    std::vector<std::string> names;
    for (const StatusClient& client : clients) {
        addresses.push_back(client.ip);
        names.push_back(client.name);
    }
    corvane::StoredNameMap stored;
    if (storedNames) {
        storedNames(stored);
    }
    setBusy(true);
    ExGetGroupClientLog(addresses, names, group, 0, &stored, 1, actions_.InformationFileOf(group));
    setBusy(false);
}

void CClientPanel::DeleteGroup()
{
    if (busy_) {
        return;
    }
    const QString group = groupBox_->currentText();
    if (group.isEmpty()) {
        corvane::Prompts::Tell(tr("please select a program"));
        return;
    }
    if (!corvane::Prompts::AskOkCancel(tr("Delete this group !?"), tr("Delete Group"))) {
        return;
    }
    RemoveGroup(group);
}

void CClientPanel::RemoveGroup(const QString& group)
{
    actions_.SetRoot(root());
    actions_.DeleteGroup(text(group));
    // Removing the current entry can make the box select a neighbour, which must not count as a
    // choice.
    filling_ = true;
    // Case counts: deleting "Main" leaves "main" in the box.
    groupBox_->removeItem(groupBox_->findText(group, Qt::MatchExactly | Qt::MatchCaseSensitive));
    groupBox_->setCurrentIndex(-1);
    filling_ = false;
    // Cleared only after the last use of group, since a caller may have passed the reference from
    // CurrentGroup().
    currentGroup_.clear();
    clients_->clear();
    addClient_->setEnabled(false);
    delClient_->setEnabled(false);
    view_->setEnabled(false);
    emit groupDeleted();
}

void CClientPanel::ToggleWatch(bool on)
{
    if (fleetView_ == nullptr) {
        // Made at the first toggle and then kept, so FleetView() gives null before that.
        fleetView_ = new CFleetView(config_.ConsoleFolderPath() + "config.ini", this);
    }
    if (!on) {
        fleetView_->StopWatch();
        return;
    }
    // Root and key are read at each start, so a changed configuration counts from the next time
    // Watch is switched on.
    fleetView_->StartWatch(config_.EffectiveRoot(), config_.SecurityKey());
    fleetView_->show();
    fleetView_->raise();
}

} // namespace halyard
