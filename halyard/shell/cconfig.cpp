/*
 * A settings dialog over the console configuration, with side commands for the logo, the RS232
 * editor, the firmware update and the client export. The constructor builds the widgets, connects
 * them and then fills them from m_settings.Open. Root, port and server address are only text in
 * the fields until OnOk hands them to m_settings.Apply, while the security key and the logo are
 * stored at once by their own buttons. The hooks connect it to its owner: OnOk reports changes
 * through them, and OnFwUpdate asks them for the group and its clients.
 */
#include "halyard/shell/cconfig.h"

#include "corvane/controls/numberedcontrol.h"
#include "corvane/controls/prompts.h"
#include "corvane/groups/cdspgroup.h"
#include "corvane/maintenance/clientsocketport.h"
#include "corvane/maintenance/cupdatefwdlg.h"
#include "halyard/shell/cexportconfigdlg.h"
#include "halyard/shell/stringtable.h"
#include "rs232/editor/rs232editor.h"
#include "tessel/config/consoleconfig.h"

#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace halyard {

namespace {

using corvane::Prompts;

// Wrapping keeps the long hints from stretching the dialog to the width of their longest sentence.
QLabel* note(const QString& text)
{
    auto* label = new QLabel(text);
    label->setWordWrap(true);
    return label;
}

// The std::string is read as UTF-8, which is also what toStdString produces on the way back.
QString qs(const std::string& text)
{
    return QString::fromStdString(text);
}

} // namespace

// The configuration is kept by reference, so it must outlive the dialog. Any hook may be left
// empty; each one is tested before use.
CConfig::CConfig(tessel::CConsoleConfig& config, Hooks hooks, QWidget* parent)
    : QDialog(parent), m_config(config), m_hooks(std::move(hooks)), m_settings(config)
{
    setObjectName(QStringLiteral("configDlg"));
    setWindowTitle(tr("Configuration"));

    m_root = corvane::Numbered(new QLineEdit, 1093, "rootDir");
    auto* browse = corvane::NumberedButton(1094, "browseRoot", QStringLiteral(".."));
    browse->setAccessibleName(tr("Browse"));
    m_port = corvane::Numbered(new QLineEdit, 1041, "webPort");
    auto* rootBox = new QGroupBox(tr("Root/Web Port"));
    auto* rootGrid = new QGridLayout(rootBox);
    rootGrid->addWidget(corvane::LabelFor(tr("Root Directory : "), m_root), 0, 0);
    rootGrid->addWidget(m_root, 0, 1);
    rootGrid->addWidget(browse, 0, 2);
    rootGrid->addWidget(corvane::LabelFor(tr("Web Port : "), m_port), 1, 0);
    rootGrid->addWidget(m_port, 1, 1);
    rootGrid->addWidget(new QLabel(tr("(2000~65535)")), 1, 2);
    // Row 2, column 0, one row high and three columns wide: the hints run under the label, the
    // field and the last column together.
    rootGrid->addWidget(note(tr("Vexo uses this port for communication with server and clients. "
                                "This port must be free and availabe for remote clients.")),
                        2, 0, 1, 3);
    rootGrid->addWidget(note(tr("# If you are using a firewall, ensure that your firwall don't "
                                "block the required port! You might need to set a rule to allow "
                                "the port to be available.")),
                        3, 0, 1, 3);
    rootGrid->addWidget(note(tr("# If you use a router, make sure that your router forwards the "
                                "required ports to your local IP!")),
                        4, 0, 1, 3);

    m_key = corvane::Numbered(new QLineEdit, 1028, "securityKey");
    m_key->setEchoMode(QLineEdit::Password);
    auto* setKey = corvane::NumberedButton(1116, "setKey", tr("Set"));
    auto* keyBox = new QGroupBox(tr("Communication Security"));
    auto* keyRow = new QHBoxLayout(keyBox);
    keyRow->addWidget(corvane::LabelFor(tr("Security Key"), m_key));
    keyRow->addWidget(m_key, 1);
    keyRow->addWidget(setKey);

    auto* logo = corvane::NumberedButton(1009, "logo", tr("Logo"));
    auto* rs232 = corvane::NumberedButton(1008, "rs232Config", tr("RS232 Config."));
    rs232->setToolTip(tr("RS232 Config.: the RS232 index editor of the open program"));
    auto* exportButton =
        corvane::NumberedButton(1115, "clientConfigExport", tr("Client Config Export"));
    auto* fwUpdate = corvane::NumberedButton(1100, "fwUpdate", tr("FW Update"));
    auto* misc = new QGroupBox(tr("Miscellaneous"));
    auto* miscRow = new QHBoxLayout(misc);
    for (QPushButton* widget : {logo, rs232, exportButton, fwUpdate}) {
        miscRow->addWidget(widget);
    }

    // The address the players fetch from. Default: this computer's first
    // address; Advanced: one chosen or typed here, for a desktop with
    // several addresses or a server behind IP forwarding.
    m_default =
        corvane::Numbered(new QRadioButton(tr("Local Host IP  (Default)")), 1162, "serverDefault");
    m_advanced =
        corvane::Numbered(new QRadioButton(tr("IP Forwarding (Advanced)")), 1163, "serverAdvanced");
    m_address = corvane::Numbered(new QComboBox, 1148, "serverIp");
    m_address->setEditable(true);
    // Pressing Enter on a typed address must not add it to the list, which holds just the
    // addresses found on this computer.
    m_address->setInsertPolicy(QComboBox::NoInsert);
    for (const std::string& address : tessel::CConsoleConfig::LocalIpv4Addresses()) {
        m_address->addItem(qs(address));
    }
    // Parented by the layout, after the root box: Tab goes as the boxes stand.
    auto* server = new QGroupBox;
    server->setObjectName(QStringLiteral("serverAddressGroup"));
    auto* serverGrid = new QGridLayout(server);
    serverGrid->addWidget(m_default, 0, 0);
    serverGrid->addWidget(m_advanced, 0, 1);
    serverGrid->addWidget(corvane::LabelFor(tr("Http Server IP"), m_address), 1, 0);
    serverGrid->addWidget(m_address, 1, 1);
    serverGrid->setColumnStretch(1, 1);

    auto* ok = corvane::NumberedButton(1004, "ok", tr("OK"));
    ok->setDefault(true);
    auto* cancel = corvane::NumberedButton(1010, "cancel", tr("Cancel"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(rootBox);
    layout->addWidget(server);
    layout->addWidget(keyBox);
    layout->addWidget(misc);
    layout->addLayout(buttons);

    connect(browse, &QPushButton::clicked, this, &CConfig::OnBrowseRoot);
    connect(setKey, &QPushButton::clicked, this, &CConfig::OnSetKey);
    connect(logo, &QPushButton::clicked, this, &CConfig::OnLogo);
    connect(exportButton, &QPushButton::clicked, this, &CConfig::OnExport);
    connect(fwUpdate, &QPushButton::clicked, this, &CConfig::OnFwUpdate);
    connect(rs232, &QPushButton::clicked, this, &CConfig::OnRs232);
    connect(ok, &QPushButton::clicked, this, &CConfig::OnOk);
    // The server radio buttons are connected through clicked, which only a user's action or
    // click() emits. The setChecked calls below thus leave the slots alone, and an address stored
    // in Advanced mode is not replaced by the local one while opening.
    connect(m_default, &QRadioButton::clicked, this, &CConfig::OnServerDefault);
    connect(m_advanced, &QRadioButton::clicked, this, &CConfig::OnServerAdvanced);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    // Opening.
    const ConfigSettings::Values values = m_settings.Open();
    m_root->setText(qs(values.root));
    m_port->setText(qs(values.port));
    m_key->setText(qs(values.securityKey));
    m_default->setChecked(values.defaultMode);
    m_advanced->setChecked(!values.defaultMode);
    // Goes through showAddress because the stored address need not be one of this computer's own.
    showAddress(qs(values.address));
    m_address->setEnabled(!values.defaultMode);
}

// Whichever branch is taken, the address ends up as the box's current text, and that text is what
// OnOk reads. findText gives -1 when no entry matches exactly, for example for a router's outside
// address.
void CConfig::showAddress(const QString& address)
{
    // One of the offered addresses is shown as that entry of the list.
    const int offered = m_address->findText(address);
    if (offered >= 0) {
        m_address->setCurrentIndex(offered);
    } else {
        m_address->setEditText(address);
    }
}

// Replaces whatever address was typed or chosen; going back to Advanced does not bring it back.
void CConfig::OnServerDefault()
{
    // As on opening in Default mode: the local address, not editable.
    showAddress(qs(tessel::CConsoleConfig::LocalHostIp()));
    m_address->setEnabled(false);
}

// Leaves the text alone, so the address on display is the starting point for editing.
void CConfig::OnServerAdvanced()
{
    m_address->setEnabled(true);
}

void CConfig::OnBrowseRoot()
{
    QString start = qs(m_config.EffectiveRoot());
    // The root may end in a slash, which is cut for the folder browser: "/data/" becomes "/data".
    // The size test keeps a bare "/" from turning into an empty string.
    if (start.size() > 1 && start.endsWith(QLatin1Char('/'))) {
        start.chop(1);
    }
    // A cancelled browser returns an empty string, which UseBrowsedRoot handles as its own case.
    UseBrowsedRoot(QFileDialog::getExistingDirectory(this, tr("folder"), start));
}

// Changes the field only; the configuration gets the new root when OnOk applies it.
void CConfig::UseBrowsedRoot(const QString& folder)
{
    // Cancelling also drops anything typed by hand, since the field goes back to the root in
    // effect.
    if (folder.isEmpty()) {
        m_root->setText(qs(m_config.EffectiveRoot()));
        return;
    }
    // Qt returns folders without a closing slash, so "/data" becomes "/data/", while "/" stays as
    // it is.
    m_root->setText(folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/'));
}

// Acts immediately and apart from OK: Cancel does not undo a stored key, and OnOk does not read
// this field, so a key typed without pressing Set is lost.
void CConfig::OnSetKey()
{
    const QString key = m_key->text();
    // The length goes along separately because the string is UTF-8 by then and may have more bytes
    // than characters: "café" counts as 4 here but takes 5 bytes.
    switch (m_settings.SetSecurityKey(key.toStdString(), static_cast<std::size_t>(key.size()))) {
    case ConfigSettings::KeyResult::Empty:
        Prompts::Tell(tr("Warring: Do not accept empty character!"), tr("Warring"));
        break;
    case ConfigSettings::KeyResult::TooLong:
        Prompts::Tell(tr("Error: The security key limit of 8 character!"), tr("Error"));
        break;
    case ConfigSettings::KeyResult::Stored:
        Prompts::Tell(tr("The setting successfully"), tr("OK"));
        break;
    case ConfigSettings::KeyResult::NotStored:
        Prompts::Tell(tr("Error: The security key could not be stored in its protected form!"),
                      tr("Error"));
        break;
    }
}

void CConfig::OnLogo()
{
    const QString path =
        QFileDialog::getOpenFileName(this, QString(), QString(), tr("Chart Files(*.jpg)"));
    if (!path.isEmpty()) {
        UseLogo(path);
    }
}

void CConfig::UseLogo(const QString& path)
{
    // Asks the reader for the dimensions without decoding the whole picture. The size is invalid
    // when the file cannot be read as an image, and then nothing is copied.
    const QSize size = QImageReader(path).size();
    if (!size.isValid()) {
        Prompts::Tell(tr("Get Image Info error"), tr("information"));
        return;
    }
    // The logo goes under the root in effect, not under a root typed in the field and not yet
    // confirmed. Success is silent; only the failures get a message.
    switch (ConfigSettings::SaveLogo(path.toStdString(), size.width(), size.height(),
                                     m_config.EffectiveRoot())) {
    case ConfigSettings::LogoResult::TooLarge:
        Prompts::Tell(tr("The Width must be less than 720,height must less than 480"),
                      tr("Warning"));
        break;
    case ConfigSettings::LogoResult::CopyFailed:
        Prompts::Tell(tr("failed"), tr("information"));
        break;
    case ConfigSettings::LogoResult::IniNotWritten:
        Prompts::Tell(tr("Create logo.ini file error"), tr("information"));
        break;
    case ConfigSettings::LogoResult::Stored:
        break;
    }
}

void CConfig::OnExport()
{
    CExportConfigDlg dialog(this);
    // Modal, and its result is not looked at: the export dialog does its own saving, and nothing
    // comes back to this one.
    dialog.exec();
}

void CConfig::OnRs232()
{
    // The editor works on the program the marker names.
    if (!m_config.HasProgramMarker()) {
        Prompts::Tell(StringTable::Text(17));
        return;
    }
    rs232::RS232IndexEditor(this);
}

void CConfig::OnFwUpdate()
{
    // Without a name hook the group name is empty, and without a store the index is -1, so a
    // missing store ends in the same message as an unknown group.
    const std::string group = m_hooks.groupName ? m_hooks.groupName().toStdString() : std::string();
    const int index = m_hooks.groups != nullptr ? m_hooks.groups->FindDspGroup(group) : -1;
    if (index < 0) {
        Prompts::Tell(StringTable::Text(17), tr("Vexo"));
        return;
    }
    std::vector<std::string> addresses;
    std::vector<std::string> names;
    // Two reads of the same group: 1 asks for the addresses, 0 for the names. The index must come
    // from the lookup above, which has already ruled out a negative one.
    m_hooks.groups->GetClientArray(index, addresses, 1);
    m_hooks.groups->GetClientArray(index, names, 0);
    const std::string root = m_config.EffectiveRoot();
    // Root, port and server address come from the configuration, so edits in this dialog that were
    // not confirmed have no part in the update.
    ExUpdateFW(addresses, names, root, group, m_config.WebPort(),
               corvane::InformationFilePath(root, group), m_config.LoadServerIp().address);
}

// Gathers the fields, lets Apply judge them and closes the dialog according to the outcome. The
// security key is left out of the values on purpose of the Set button, which stores it separately.
void CConfig::OnOk()
{
    ConfigSettings::Values values;
    values.port = m_port->text().toStdString();
    values.root = m_root->text().toStdString();
    values.address = m_address->currentText().toStdString();
    values.defaultMode = m_default->isChecked();
    bool portChanged = false;
    bool rootChanged = false;
    const ConfigSettings::Commit commit = m_settings.Apply(values, portChanged, rootChanged);
    // Nothing to commit, so this ends like Cancel: neither hook runs and the caller sees a
    // rejected dialog.
    if (commit == ConfigSettings::Commit::Unchanged) {
        reject();
        return;
    }
    // Stands before the address check, so the main window is refreshed even when the address is
    // then refused.
    if (m_hooks.libraryChanged) {
        m_hooks.libraryChanged();
    }
    // The dialog stays open for another address, and the group selection step waits until an OK
    // goes through.
    if (commit == ConfigSettings::Commit::BadAddress) {
        Prompts::Tell(StringTable::Text(15));
        return;
    }
    if (m_hooks.selectGroup) {
        m_hooks.selectGroup();
    }
    accept();
}

} // namespace halyard
