/*
 * Builds the dialog for adding a client and holds back its acceptance until port, address and name
 * pass Check. The caller runs the dialog and, once it is accepted, reads the entries through Name,
 * Ip and Information, which take them straight from the widgets. The port field starts locked at
 * the default and opens only for the forwarding choice. The network configuration button works on
 * the same fields without closing the dialog.
 */
#include "halyard/shell/caddclient.h"

#include "corvane/controls/numberedcontrol.h"
#include "corvane/controls/prompts.h"
#include "corvane/groups/cdspgroup.h"
#include "corvane/maintenance/exnetconfig.h"
#include "halyard/shell/stringtable.h"
#include "tessel/ping/ping.h"

#include <QApplication>
#include <QButtonGroup>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace halyard {

namespace {

std::string text(const QLineEdit* edit)
{
    return edit->text().toStdString();
}

} // namespace

// Works on plain strings and reports only the first problem, in the order port, address, name.
// With a bad port and an empty name the user hears about the port first and about the name on the
// next OK.
CAddClient::Problem CAddClient::Check(const std::string& port, const std::string& ip,
                                      const std::string& name)
{
    if (!PortInRange(port)) {
        return Problem::PortOutOfRange;
    }
    if (!StrIsIp(ip)) {
        return Problem::BadIp;
    }
    if (name.empty()) {
        return Problem::EmptyName;
    }
    return Problem::None;
}

// Widgets are created without a parent and get one when their layout is installed, so Qt deletes
// them with the dialog. The numbers passed to MakeNumbered identify the controls and should stay
// stable.
CAddClient::CAddClient(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("addClientDlg"));
    setWindowTitle(tr("Add a new client"));
    setWindowIcon(QApplication::windowIcon());

    name_ = corvane::MakeNumbered<QLineEdit>(1116, "name");
    ip_ = corvane::MakeNumbered<QLineEdit>(1119, "connectionIp");
    port_ = corvane::MakeNumbered<QLineEdit>(1133, "socketPort",
                                             QString::fromLatin1(kDefaultSocketPortText));
    defaultPort_ = corvane::MakeNumbered<QRadioButton>(1152, "defaultPort", tr("Default  (5001)"));
    forwardingPort_ = corvane::MakeNumbered<QRadioButton>(1153, "forwardingPort",
                                                          tr("Forwarding Port (Advanced)"));
    // A button group is exclusive by default, so choosing one port mode clears the other.
    auto* radios = new QButtonGroup(this);
    radios->addButton(defaultPort_);
    radios->addButton(forwardingPort_);
    auto* netConfig =
        corvane::MakeNumbered<QPushButton>(1117, "networkConfig", tr("NetWork Config"));
    // Push buttons in a dialog are auto-default unless told otherwise, and one with the focus
    // would then take the Enter key. Turning this off here and on Cancel leaves Enter to OK.
    netConfig->setAutoDefault(false);

    auto* clientBox = new QGroupBox(tr("Client Configuration"));
    auto* clientForm = new QFormLayout(clientBox);
    clientForm->addRow(tr("Name:"), name_);
    clientForm->addRow(tr("Connection IP:"), ip_);
    auto* portRow = new QHBoxLayout;
    portRow->addWidget(defaultPort_);
    portRow->addWidget(forwardingPort_);
    clientForm->addRow(portRow);
    auto* portEdit = new QHBoxLayout;
    portEdit->addWidget(port_);
    portEdit->addWidget(new QLabel(tr("(2000~65535)")));
    portEdit->addWidget(netConfig);
    // The caption stands beside a row of widgets: tied to the field itself.
    clientForm->addRow(corvane::LabelFor(tr("Socket Port:"), port_), portEdit);

    alias_ = corvane::MakeNumbered<QLineEdit>(1028, "alias");
    location_ = corvane::MakeNumbered<QLineEdit>(1129, "location");
    description_ = corvane::MakeNumbered<QLineEdit>(1001, "description");
    administrator_ = corvane::MakeNumbered<QLineEdit>(1131, "administrator");
    telephone_ = corvane::MakeNumbered<QLineEdit>(1132, "telephone");
    auto* infoBox = new QGroupBox(tr("Information (Optional)"));
    auto* infoForm = new QFormLayout(infoBox);
    infoForm->addRow(tr("Alias:"), alias_);
    infoForm->addRow(tr("Location:"), location_);
    infoForm->addRow(tr("Description:"), description_);
    infoForm->addRow(tr("Administrator:"), administrator_);
    infoForm->addRow(tr("TEL:"), telephone_);

    auto* ok = corvane::MakeNumbered<QPushButton>(1, "ok", tr("OK"));
    ok->setDefault(true);
    auto* cancel = corvane::MakeNumbered<QPushButton>(2, "cancel", tr("Cancel"));
    cancel->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(clientBox);
    layout->addWidget(infoBox);
    layout->addLayout(buttons);

    // setChecked() does not emit clicked(), so the handler below does not run for the initial
    // state and the field has to be disabled by hand.
    defaultPort_->setChecked(true);
    port_->setEnabled(false);
    ip_->setFocus();

    // Going back to the default discards a typed port. Forwarding keeps the current text and only
    // unlocks the field. A disabled field still returns its text, so the port is read the same way
    // in both modes.
    connect(defaultPort_, &QRadioButton::clicked, this, [this] {
        port_->setText(QString::fromLatin1(kDefaultSocketPortText));
        port_->setEnabled(false);
    });
    connect(forwardingPort_, &QRadioButton::clicked, this, [this] { port_->setEnabled(true); });
    connect(netConfig, &QPushButton::clicked, this, &CAddClient::onNetworkConfig);
    connect(ok, &QPushButton::clicked, this, &CAddClient::accept);
    connect(cancel, &QPushButton::clicked, this, &CAddClient::reject);
}

std::string CAddClient::Name() const
{
    return text(name_);
}

std::string CAddClient::Ip() const
{
    return text(ip_);
}

// The order must match the members of ClientInformation, with the port text last. The other five
// fields are optional and pass through unchecked.
ClientInformation CAddClient::Information() const
{
    return {text(alias_),         text(location_),  text(description_),
            text(administrator_), text(telephone_), text(port_)};
}

// Overrides the dialog's accept, so a failed check simply returns and leaves the dialog open. Only
// a bad port resets its field to the default; a rejected address stays for correction.
void CAddClient::accept()
{
    switch (Check(text(port_), Ip(), Name())) {
    case Problem::PortOutOfRange:
        corvane::Prompts::Tell(tr("The Socket Port input value is out of range!"));
        port_->setText(QString::fromLatin1(kDefaultSocketPortText));
        return;
    case Problem::BadIp:
        corvane::Prompts::Tell(StringTable::Text(15));
        return;
    case Problem::EmptyName:
        corvane::Prompts::Tell(StringTable::Text(16));
        return;
    case Problem::None:
        break;
    }
    QDialog::accept();
}

void CAddClient::onNetworkConfig()
{
    // Kept in a local so that the address pinged is also the one configured.
    const std::string ip = Ip();
    // An address that does not answer ends here, before ExNetConfig is called.
    if (!tessel::Ping(3, ip)) {
        corvane::Prompts::Tell(tr("Can not connect to") + QString::fromStdString(ip));
        return;
    }
    const auto port = static_cast<int>(PortTextValue(text(port_)));
    // A result of 0 is treated as failure and reported; any other value passes without a message.
    // The temporary from Name() lives until the call returns, so its pointer is valid only that
    // long.
    if (ExNetConfig(ip.c_str(), port, Name().c_str()) == 0) {
        corvane::Prompts::Tell(StringTable::Text(14));
    }
}

} // namespace halyard
