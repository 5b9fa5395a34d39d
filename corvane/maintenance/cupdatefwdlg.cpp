/*
 * Lets the user choose a firmware file and send it to one player or to a whole group, showing
 * status and progress on the way. UseFirmwareFile copies the file into the group's program folder
 * and works out the location given to the players; OnStart checks that a file was chosen and
 * schedules runSequence, which hands the options to a FirmwareUpdateRun. The m_running flag ties
 * these together: while it is set, browsing, a second start and closing the window are refused.
 * Initialize must run before the window is shown, since the constructor leaves the fields empty.
 */
#include "corvane/maintenance/cupdatefwdlg.h"

#include "corvane/controls/numberedcontrol.h"
#include "corvane/controls/prompts.h"
#include "corvane/maintenance/firmwareupdaterun.h"
#include "tessel/config/consoleconfig.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

namespace corvane {

CUpdateFWDlg::CUpdateFWDlg(Group group, QWidget* parent)
    : QDialog(parent), m_group(std::move(group))
{
    setObjectName(QStringLiteral("updateFwDlg"));
    setWindowTitle(tr("Update Client Firmware"));

    m_single = Numbered(new QRadioButton(tr("Single Client")), 9094, "singleClient");
    m_address = Numbered(new QLineEdit, 1000, "address");
    m_port = Numbered(new QLineEdit, 1002, "socketPort");
    m_wholeGroup = Numbered(new QRadioButton(tr("Current Group")), 9095, "currentGroup");
    m_format = Numbered(new QCheckBox(tr("Format Storage Device")), 9093, "format");
    m_update = Numbered(new QCheckBox(tr("Update Firmware")), 9096, "updateFirmware");
    m_keep = Numbered(new QCheckBox(tr("Keep Panel.ini File")), 9071, "keepPanel");
    m_path = Numbered(new QLineEdit, 1001, "firmwarePath");
    // The path is filled only by UseFirmwareFile, which sets m_location along with it. Typing here
    // would let the shown path and the location sent to the player differ.
    m_path->setReadOnly(true);
    // Their rows' captions stand beside a row of widgets, not the field alone.
    m_port->setAccessibleName(tr("Socket Port"));
    m_path->setAccessibleName(tr("New Firmware Path"));
    auto* browse = NumberedButton(9055, "browse", tr("Browse"));
    m_start = NumberedButton(9056, "start", tr("Start"));
    m_status = Numbered(new QLabel(tr("Status")), 9092, "status");
    m_progress = Numbered(new QProgressBar, 9066, "progress");
    m_progress->setRange(0, 100);
    auto* fdisk = NumberedButton(9097, "fdisk", tr("FDISK"));
    fdisk->hide();
    auto* exitButton = NumberedButton(1, "exit", tr("Exit"));

    auto* single = new QFormLayout;
    single->addRow(m_single);
    single->addRow(tr("IP"), m_address);
    auto* portRow = new QHBoxLayout;
    portRow->addWidget(m_port);
    portRow->addWidget(new QLabel(tr("(2000~65535)")));
    single->addRow(tr("Socket Port"), portRow);
    single->addRow(m_wholeGroup);
    auto* pathRow = new QHBoxLayout;
    pathRow->addWidget(m_path, 1);
    pathRow->addWidget(browse);
    single->addRow(tr("New Firmware Path"), pathRow);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(fdisk);
    buttons->addStretch(1);
    buttons->addWidget(m_start);
    buttons->addWidget(exitButton);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(single);
    layout->addWidget(m_format);
    layout->addWidget(m_update);
    layout->addWidget(m_keep);
    layout->addWidget(m_status);
    layout->addWidget(m_progress);
    layout->addLayout(buttons);

    connect(browse, &QPushButton::clicked, this, &CUpdateFWDlg::OnBrowse);
    connect(m_start, &QPushButton::clicked, this, &CUpdateFWDlg::OnStart);
    connect(fdisk, &QPushButton::clicked, this, &CUpdateFWDlg::OnFdisk);
    connect(exitButton, &QPushButton::clicked, this, &QDialog::accept);
}

// Sets the starting choices: the group's first address, or none for an empty group, with single
// client mode and formatting on.
void CUpdateFWDlg::Initialize()
{
    m_address->setText(m_group.addresses.empty() ? QString()
                                                 : QString::fromStdString(m_group.addresses[0]));
    // The two radio buttons share a parent and so exclude each other; checking this one is enough
    // to make single client the mode.
    m_single->setChecked(true);
    m_format->setChecked(true);
    m_update->setChecked(true);
    m_update->setEnabled(false);
    m_keep->setChecked(true);
    // Checked and then locked, so the user cannot change it and runSequence passes keepPanel as
    // true.
    m_keep->setEnabled(false);
    Prompts::Tell(tr("Please make sure your clinet version is latter than 1.05,\nor the function "
                     "may not be supported!!"),
                  tr("WARNING"));
    m_port->setText(QStringLiteral("5001"));
}

bool CUpdateFWDlg::UseFirmwareFile(const QString& source)
{
    const std::string copy = FirmwareUpdateRun::CopyIntoProgramFolder(
        source.toStdString(), m_group.root, m_group.groupName);
    // An empty string signals a failed copy. Returning before either member changes leaves an
    // earlier choice intact and still usable by Start.
    if (copy.empty()) {
        Prompts::Tell(tr("The firmware file could not be copied into the program folder of %1")
                          .arg(QString::fromStdString(m_group.groupName)),
                      tr("Update Firmware"));
        return false;
    }
    m_path->setText(QString::fromStdString(copy));
    m_location = FirmwareUpdateRun::FirmwareLocation(m_group.serverAddress, m_group.webPort,
                                                     m_group.groupName,
                                                     QFileInfo(source).fileName().toStdString());
    return true;
}

void CUpdateFWDlg::OnBrowse()
{
    // The flag is already set in the short gap between OnStart and runSequence, so the file cannot
    // be exchanged after Start was pressed and before m_location is read.
    if (m_running) {
        return;
    }
    const QString file = QFileDialog::getOpenFileName(this, QString(), QString(),
                                                      tr("tar & fw file (*.tar *.fw *.FW)"));
    if (!file.isEmpty()) {
        UseFirmwareFile(file);
    }
}

void CUpdateFWDlg::setStatus(const QString& text)
{
    m_status->setText(text);
}

// Accept, reject and the title bar's close button all end up here, so this one check covers Exit,
// Escape and closing the window.
void CUpdateFWDlg::done(int result)
{
    // The window stays while a player is being waited on.
    if (!m_running) {
        QDialog::done(result);
    }
}

void CUpdateFWDlg::OnStart()
{
    if (m_running) {
        return;
    }
    // An empty path means no file has been copied yet, so there is no location to send either.
    if (m_path->text().isEmpty()) {
        Prompts::Tell(tr("Please select the firmware file!!"), tr("Update Firmware"));
        return;
    }
    setStatus(QString());
    m_progress->setValue(0);
    // Set before the timer is started, not in runSequence, so that a click arriving in between is
    // already turned away.
    m_running = true;
    m_start->setEnabled(false);
    // Returning to the event loop first lets the cleared status, the zeroed bar and the disabled
    // button be painted before the run begins.
    QTimer::singleShot(10, this, &CUpdateFWDlg::runSequence);
}

// Carries out the update with the choices as they stand now and returns when the run has ended.
// The callbacks capture this, and since run is local they do not outlive the call.
void CUpdateFWDlg::runSequence()
{
    FirmwareUpdateRun run;
    run.onStatus = [this](const std::string& text) { setStatus(QString::fromStdString(text)); };
    run.onProgress = [this](int value) { m_progress->setValue(value); };
    FirmwareUpdateRun::Options options;
    options.format = m_format->isChecked();
    options.keepPanel = m_keep->isChecked();
    options.location = m_location;
    // Read at each start, so a key changed in the console's configuration counts from the next run
    // without reopening the window.
    options.securityKey = tessel::CConsoleConfig::ReadSecurityKey();
    if (m_single->isChecked()) {
        // Address and port are used in this mode only. When the run returns false, the port field
        // goes back to the 5001 that Initialize sets.
        if (!run.RunSingle(m_address->text().toStdString(), m_port->text().toStdString(),
                           options)) {
            m_port->setText(QStringLiteral("5001"));
        }
    } else {
        // Works from the group's lists as given to the constructor; edits to the address field
        // have no effect here.
        run.RunGroup(m_group.addresses, m_group.names, m_group.informationFile, options);
    }
    // Each way out of this method must pass here: with the flag left set, done() would ignore
    // every request to close the window.
    m_running = false;
    m_start->setEnabled(true);
}

// Runs for the single address only and is refused in group mode. It works directly within the
// click, without the timer OnStart uses, and sets m_running so that Start, Browse and closing are
// turned away meanwhile.
void CUpdateFWDlg::OnFdisk()
{
    if (m_running) {
        return;
    }
    if (m_wholeGroup->isChecked()) {
        Prompts::Tell(tr("This function only support single client!!"));
        return;
    }
    m_running = true;
    FirmwareUpdateRun run;
    run.onStatus = [this](const std::string& text) { setStatus(QString::fromStdString(text)); };
    run.RunFdisk(m_address->text().toStdString(), m_port->text().toStdString(),
                 tessel::CConsoleConfig::ReadSecurityKey());
    m_running = false;
}

} // namespace corvane

// Shows the firmware window and blocks until it is closed. The return value is 1 whatever happened
// inside, so it says nothing about whether an update succeeded.
int ExUpdateFW(const std::vector<std::string>& addresses, const std::vector<std::string>& names,
               const std::string& root, const std::string& groupName, int webPort,
               const std::string& informationFile, const std::string& serverAddress)
{
    // The braces fill the group by position, and several neighbours are strings, so two swapped
    // arguments would still compile.
    corvane::CUpdateFWDlg dialog(
        {addresses, names, root, groupName, webPort, informationFile, serverAddress});
    dialog.Initialize();
    dialog.exec();
    return 1;
}
