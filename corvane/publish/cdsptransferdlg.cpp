/*
 * Lets the operator choose a target and publishes the program there: one client, the selected
 * groups or a local folder. The transfer button leads to one of three routines according to the
 * checked radio button, and each runs its own progress window or prompts before it returns. A
 * running flag is held meanwhile and blocks a second start as well as closing. The client address
 * is stored when the dialog is closed and after a single transfer that got a handle. In
 * message-only mode the local target is disabled and groups take a separate route.
 */
#include "corvane/publish/cdsptransferdlg.h"

#include "corvane/controls/numberedcontrol.h"
#include "corvane/controls/prompts.h"
#include "corvane/publish/cdspprogresssingledlg.h"
#include "corvane/publish/cdsptrangroupdlg.h"
#include "corvane/publish/groupclients.h"
#include "corvane/publish/instantmessagerun.h"
#include "corvane/publish/localcopy.h"
#include "corvane/publish/singletransfer.h"
#include "corvane/strings/stringtable.h"
#include "tessel/config/consoleconfig.h"
#include "tessel/config/modeflags.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace corvane {

namespace {

// Number of the string table text shown at the end of a local copy.
constexpr int kCopyComplete = 9028;

QString Q(const std::string& text)
{
    return QString::fromStdString(text);
}

} // namespace

// Without a given player the dialog uses its own m_realPlayer. A player passed in is not owned and
// must outlive the dialog.
CDspTransferDlg::CDspTransferDlg(TransferRequest request, QWidget* parent, TransferPlayer* player)
    : QDialog(parent), m_request(std::move(request)), m_player(player ? player : &m_realPlayer)
{
    setObjectName(QStringLiteral("transferDlg"));

    m_forceClear = Numbered(new QCheckBox(tr("Force to clear all contents before transfer")), 9071,
                            "forceClear");
    m_single = Numbered(new QRadioButton(tr("Single Client")), 9061, "singleClient");
    m_ip = Numbered(new QLineEdit, 1001, "ip");
    m_port = Numbered(new QLineEdit, 9054, "socketPort");
    m_group = Numbered(new QRadioButton(tr("Network Group")), 9063, "networkGroup");
    m_groupList = Numbered(new QListWidget, 9065, "groups");
    m_groupList->setSelectionMode(QAbstractItemView::MultiSelection);
    m_local = Numbered(new QRadioButton(tr("Local Drive")), 9064, "localDrive");
    m_pathLabel = new QLabel(tr("Path"));
    m_path = Numbered(new QLineEdit, 1002, "path");
    m_pathLabel->setBuddy(m_path);
    m_browse = Numbered(new QPushButton(tr("Browse")), 9055, "browse");
    m_transfer = Numbered(new QPushButton(tr("Transfer")), 9056, "transfer");
    m_transfer->setDefault(true);
    m_close = Numbered(new QPushButton(tr("Close")), 9057, "close");
    // Otherwise Close would become the default button while it has the focus, and Enter would
    // close the dialog instead of starting a transfer.
    m_close->setAutoDefault(false);

    auto* grid = new QGridLayout;
    grid->addWidget(m_forceClear, 0, 0, 1, 3);
    grid->addWidget(m_single, 1, 0, 1, 3);
    grid->addWidget(LabelFor(tr("IP"), m_ip), 2, 0);
    grid->addWidget(m_ip, 2, 1, 1, 2);
    grid->addWidget(LabelFor(tr("Socket Port"), m_port), 3, 0);
    grid->addWidget(m_port, 3, 1);
    grid->addWidget(new QLabel(tr("(2000~65535)")), 3, 2);
    grid->addWidget(m_group, 4, 0, 1, 3);
    grid->addWidget(LabelFor(tr("Groups"), m_groupList), 5, 0, Qt::AlignTop);
    // An item view tells a screen reader only its own name.
    m_groupList->setAccessibleName(tr("Groups"));
    grid->addWidget(m_groupList, 5, 1, 1, 2);
    grid->addWidget(m_local, 6, 0, 1, 3);
    grid->addWidget(m_pathLabel, 7, 0);
    grid->addWidget(m_path, 7, 1);
    grid->addWidget(m_browse, 7, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_transfer);
    buttons->addWidget(m_close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);

    // Opening: single client, the last client, the default port.
    m_single->setChecked(true);
    m_ip->setText(Q(m_request.lastClient));
    m_port->setText(QString::fromLatin1(SingleTransfer::kDefaultPort));
    m_base = m_request.BaseAddress();
    // Read once at opening, so a later change of the flag does not affect this dialog.
    m_messageOnly = tessel::ReadModeFlag(tessel::kMessageMode) == 1;
    setWindowTitle(Q(TransferRequest::Title(m_base, m_messageOnly)));
    if (m_messageOnly) {
        // With single client checked above and the local button disabled, the operator cannot
        // reach mode 2.
        for (QWidget* widget :
             std::initializer_list<QWidget*>{m_local, m_pathLabel, m_path, m_browse}) {
            widget->setEnabled(false);
        }
    }
    // The file name must be set before loading, and the groups loaded before their names are read.
    m_groups.SetFileName(m_request.groupFile);
    m_groups.LoadFromFile();
    std::vector<std::string> names;
    m_groups.GetGroups(names);
    for (const std::string& name : names) {
        m_groupList->addItem(Q(name));
    }

    connect(m_transfer, &QPushButton::clicked, this, &CDspTransferDlg::onTransfer);
    connect(m_close, &QPushButton::clicked, this, &CDspTransferDlg::onClose);
    connect(m_browse, &QPushButton::clicked, this, &CDspTransferDlg::onBrowse);
    connect(m_forceClear, &QCheckBox::toggled, this, [](bool checked) {
        // The notice appears only when the box is ticked, not when it is cleared.
        if (checked) {
            Prompts::Tell(tr("Notice: Clear all media file!"));
        }
    });
}

int CDspTransferDlg::Mode() const
{
    // 0 is a single client, 1 the groups and 2 the local drive. Radio buttons with the same parent
    // exclude each other, so at most one of them is checked.
    return m_group->isChecked() ? 1 : m_local->isChecked() ? 2 : 0;
}

void CDspTransferDlg::onTransfer()
{
    // The progress windows and prompts run their own event loops, and this slot is public, so a
    // second call can come in before the first has returned.
    if (m_running) {
        return;
    }
    m_running = true;
    m_transfer->setEnabled(false);
    const std::string key = tessel::CConsoleConfig::ReadSecurityKey();
    switch (Mode()) {
    case 0:
        transferSingle(key);
        break;
    case 1:
        transferGroups(key);
        break;
    default:
        transferLocal();
        break;
    }
    // Reached after the early returns of the three routines too, so the button does not stay
    // disabled when the input was refused.
    m_transfer->setEnabled(true);
    m_running = false;
}

void CDspTransferDlg::transferSingle(const std::string& key)
{
    SingleTransfer transfer(*m_player, key);
    const std::string address = m_request.ProgramAddress(m_request.programName);
    const auto outcome = transfer.Start(m_ip->text().toStdString(), m_port->text().toStdString(),
                                        address, m_forceClear->isChecked(), m_messageOnly);
    // The field goes back to the default port before the message is shown, so the operator already
    // sees the new value behind the prompt.
    if (outcome.resetPort) {
        m_port->setText(QString::fromLatin1(SingleTransfer::kDefaultPort));
    }
    if (!outcome.text.empty()) {
        Prompts::Tell(Q(outcome.text),
                      outcome.caption.empty() ? Prompts::ApplicationTitle() : Q(outcome.caption));
    }
    // The flag is cleared first because onClose and closeEvent refuse to close while it is set.
    if (outcome.closeDialog) {
        m_running = false;
        done(Rejected);
        return;
    }
    // A handle means there is a transfer to watch. Without one the routine ends after any message,
    // and the client address is not saved here.
    if (outcome.handle != nullptr) {
        CDspProgressSingleDlg progress(*m_player, outcome.handle, address, this);
        progress.exec();
        // Saved whatever the result of the progress window, so even an ended transfer leaves its
        // client as the stored one.
        saveClientIp();
    }
}

void CDspTransferDlg::transferGroups(const std::string& key)
{
    std::vector<std::string> selected;
    // Walks the list by row, so groups are sent in list order and not in the order they were
    // clicked.
    for (int i = 0; i < m_groupList->count(); ++i) {
        if (m_groupList->item(i)->isSelected()) {
            selected.push_back(m_groupList->item(i)->text().toStdString());
        }
    }
    if (selected.empty()) {
        Prompts::Tell(tr("One group selected at least"), tr("Warning"));
        return;
    }
    auto members = ReadGroupMembers(m_groups, selected);
    // Instant messages use neither the group progress window nor the force-clear choice. The
    // completion prompt comes after Run has returned.
    if (m_messageOnly) {
        InstantMessageRun run(*m_player, m_request.ProgramsAddress(), m_request.programsFolder,
                              key);
        run.Run(members, [](const std::string& caption, const std::string& text) {
            Prompts::Tell(Q(text), Q(caption));
        });
        Prompts::Tell(tr("Instant Message Transfer Completed!"), tr("Transfer Instant Message"));
        return;
    }
    GroupProgress::Settings settings;
    settings.programsAddress = m_request.ProgramsAddress();
    settings.programsFolder = m_request.programsFolder;
    settings.key = key;
    settings.forceClear = m_forceClear->isChecked();
    // The members are moved into the dialog and must not be used after this line. The dialog is a
    // local object, so exec has to return before it is destroyed.
    CDspTranGroupDlg progress(*m_player, std::move(members), settings, this);
    progress.exec();
}

void CDspTransferDlg::transferLocal()
{
    // A path of spaces only is treated as empty.
    const QString destination = m_path->text().trimmed();
    if (destination.isEmpty()) {
        Prompts::Tell(tr("Please insert the destination path!!"));
        return;
    }
    LocalCopy copy(m_request.rootFolder, m_request.programName, destination.toStdString());
    QProgressDialog dialog(tr("Copying..."), tr("Cancel"), 0, 1000, this);
    dialog.setObjectName(QStringLiteral("copyProgress"));
    // For a modal progress dialog setValue also processes events. That is how a click on Cancel
    // gets through while Run is busy on this same thread.
    dialog.setWindowModality(Qt::WindowModal);
    // A copy expected to take less than 300 ms shows no dialog.
    dialog.setMinimumDuration(300);
    const auto result = copy.Run(
        [&](std::uint64_t copied, std::uint64_t total, const std::string& file) {
            dialog.setLabelText(Q(file));
            // The range is 0 to 1000: 1536 of 4096 bytes gives 375. A total of zero counts as full
            // and avoids a division by zero.
            dialog.setValue(total == 0 ? 1000 : static_cast<int>(copied * 1000 / total));
            // False tells the copy that the operator has cancelled.
            return !dialog.wasCanceled();
        },
        [](const std::string& target) {
            return Prompts::AskYesNo(tr("The file %1 already exists.\nReplace it?").arg(Q(target)),
                                     tr("Confirm File Replace"));
        });
    // Hides the progress dialog before any prompt, also when the copy ended short of 1000.
    dialog.reset();
    // A cancelled copy is reported only as cancelled, and files that failed before that are not
    // listed.
    if (result.cancelled) {
        Prompts::Tell(tr("The copy was cancelled."));
    } else if (!result.failed.empty()) {
        QStringList failed;
        for (const std::string& file : result.failed) {
            failed << Q(file);
        }
        Prompts::Tell(
            tr("These files could not be copied:\n%1").arg(failed.join(QLatin1Char('\n'))));
    }
    Prompts::Tell(StringTable::Text(kCopyComplete));
}

void CDspTransferDlg::onBrowse()
{
    const QString folder = QFileDialog::getExistingDirectory(this, tr("Browse"), m_path->text());
    // An empty result means the folder choice was cancelled, and the old path is kept.
    if (!folder.isEmpty()) {
        // The path ends in exactly the slash it needs: "/media/usb" becomes "/media/usb/", while a
        // root that already ends in one is left as it is.
        m_path->setText(folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/'));
    }
}

void CDspTransferDlg::saveClientIp()
{
    tessel::CConsoleConfig config;
    // Trimmed, so blanks typed around the address are not stored.
    config.SaveClientIp(SingleTransfer::Trim(m_ip->text().toStdString()));
}

void CDspTransferDlg::onClose()
{
    // A transfer in progress has to return first. Until then Close, Escape and the close box do
    // nothing.
    if (m_running) {
        return;
    }
    saveClientIp();
    // Accepted here means only that the operator closed the dialog, not that anything was
    // transferred.
    done(Accepted);
}

void CDspTransferDlg::reject()
{
    // Escape and the close box: the same as Close.
    onClose();
}

void CDspTransferDlg::closeEvent(QCloseEvent* event)
{
    // The event is refused here so that the window stays open during a transfer.
    if (m_running) {
        event->ignore();
        return;
    }
    // The base class calls reject, which leads to onClose, so the close box also stores the client
    // address.
    QDialog::closeEvent(event);
}

int ExDspTransfer(const std::string& rootFolder, const std::string& programName,
                  const std::string& groupFile, int webPort, int /*unused*/,
                  const std::string& lastClient, const std::string& programsFolder,
                  const std::string& serverAddress)
{
    TransferRequest request;
    request.rootFolder = rootFolder;
    request.programName = programName;
    request.groupFile = groupFile;
    request.webPort = webPort;
    request.lastClient = lastClient;
    request.programsFolder = programsFolder;
    request.serverAddress = serverAddress;
    // No player is passed, so the dialog uses the real one. It has no parent and is destroyed when
    // exec has returned.
    CDspTransferDlg dialog(request);
    return dialog.exec();
}

} // namespace corvane
