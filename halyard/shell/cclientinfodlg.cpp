/*
 * A dialog that shows one client's stored information and lets the operator change it in place.
 * Load reads the entry into stored_ and copies it to the widgets; onSave collects the widgets and
 * writes the entry back. editing_ is the state that ties the methods together: onEdit raises it, a
 * save that passes the port check lowers it, and Load reads it to decide which controls stay
 * usable. Load runs at the end of construction and again on each activation change, so it must be
 * correct in both viewing and editing.
 */
#include "halyard/shell/cclientinfodlg.h"

#include "corvane/controls/numberedcontrol.h"
#include "corvane/controls/prompts.h"

#include <QApplication>
#include <QButtonGroup>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <utility>

namespace halyard {

CClientInfoDlg::CClientInfoDlg(std::string root, std::string group, std::string client,
                               QWidget* parent)
    : QDialog(parent), root_(std::move(root)), group_(std::move(group)), client_(std::move(client))
{
    setObjectName(QStringLiteral("clientInfoDlg"));
    setWindowTitle(tr("Information"));
    setWindowIcon(QApplication::windowIcon());

    // The row order is a contract: edits_ is filled by position, Load lists its values in this
    // same order, and onSave reads edits_[0] as the alias through edits_[4] as the telephone.
    // Moving a row here without changing the other two would store values under the wrong field.
    const struct
    {
        int id;
        const char* name;
        QString label;
    } fields[] = {{1028, "alias", tr("Name:")},
                  {1129, "location", tr("Location:")},
                  {1001, "description", tr("Description:")},
                  {1131, "administrator", tr("Administrator:")},
                  {1132, "telephone", tr("TEL:")}};
    auto* form = new QFormLayout;
    // The loop runs to the size of edits_, so the table needs at least that many rows; with five
    // edits, the last row used is fields[4].
    for (std::size_t i = 0; i < edits_.size(); ++i) {
        edits_[i] = corvane::MakeNumbered<QLineEdit>(fields[i].id, fields[i].name);
        form->addRow(fields[i].label, edits_[i]);
    }

    port_ = corvane::MakeNumbered<QLineEdit>(1133, "socketPort");
    defaultPort_ = corvane::MakeNumbered<QRadioButton>(1154, "defaultPort", tr("Default  (5001)"));
    forwardingPort_ = corvane::MakeNumbered<QRadioButton>(1155, "forwardingPort",
                                                          tr("Forwarding Port (Advanced)"));
    auto* radios = new QButtonGroup(this);
    radios->addButton(defaultPort_);
    radios->addButton(forwardingPort_);
    auto* network = new QGroupBox(tr("Network"));
    network->setObjectName(QStringLiteral("networkBox"));
    auto* networkLayout = new QVBoxLayout(network);
    auto* radioRow = new QHBoxLayout;
    radioRow->addWidget(defaultPort_);
    radioRow->addWidget(forwardingPort_);
    networkLayout->addLayout(radioRow);
    auto* portRow = new QHBoxLayout;
    // The box's title names the whole box, not the field.
    port_->setAccessibleName(tr("Socket Port"));
    portRow->addWidget(port_);
    portRow->addWidget(new QLabel(tr("(2000~65535)")));
    networkLayout->addLayout(portRow);

    edit_ = corvane::MakeNumbered<QPushButton>(1147, "edit", tr("Edit"));
    edit_->setDefault(true);
    save_ = corvane::MakeNumbered<QPushButton>(1004, "save", tr("Save"));
    // Auto-default is off here and on Exit, so that having the focus does not make either of them
    // the button that Enter presses; Edit keeps that role.
    save_->setAutoDefault(false);
    exit_ = corvane::MakeNumbered<QPushButton>(2, "exit", tr("Exit"));
    exit_->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(edit_);
    buttons->addWidget(save_);
    buttons->addWidget(exit_);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(network);
    layout->addLayout(buttons);

    // The edits start disabled: viewing.
    for (QLineEdit* edit : edits_) {
        // Only the text fields are disabled by hand; the radio buttons and Save get their viewing
        // state from the Load call below, because editing_ is still false.
        edit->setEnabled(false);
    }
    port_->setEnabled(false);

    connect(edit_, &QPushButton::clicked, this, &CClientInfoDlg::onEdit);
    connect(save_, &QPushButton::clicked, this, &CClientInfoDlg::onSave);
    connect(exit_, &QPushButton::clicked, this, &QDialog::reject);
    // These handlers hang on clicked, which setChecked does not emit. Load can therefore check a
    // radio button without its handler replacing the port text just loaded.
    connect(defaultPort_, &QRadioButton::clicked, this, [this] {
        port_->setText(QString::fromLatin1(kDefaultSocketPortText));
        port_->setEnabled(false);
    });
    connect(forwardingPort_, &QRadioButton::clicked, this, [this] {
        // Going back to forwarding brings back the port of the last load, not what was typed
        // before Default was clicked.
        port_->setText(QString::fromStdString(stored_.socketPort));
        port_->setEnabled(true);
    });
    // Comes last because Load writes to every field, both radio buttons and Save, which must exist
    // by then.
    Load();
}

void CClientInfoDlg::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    // Qt sends this event both when the window becomes active and when it stops being so, so
    // leaving for another window and coming back loads twice.
    if (event->type() == QEvent::ActivationChange) {
        Load();
    }
}

void CClientInfoDlg::Load()
{
    stored_ = LoadClientInformation(root_, group_, client_);
    const std::string* values[] = {&stored_.alias, &stored_.location, &stored_.description,
                                   &stored_.administrator, &stored_.telephone};
    for (std::size_t i = 0; i < edits_.size(); ++i) {
        edits_[i]->setText(QString::fromStdString(*values[i]));
    }
    port_->setText(QString::fromStdString(stored_.socketPort));
    const bool isDefault = stored_.socketPort.find(kDefaultSocketPortText) != std::string::npos;
    defaultPort_->setChecked(isDefault);
    forwardingPort_->setChecked(!isDefault);
    // A reload while editing keeps the editing controls usable: with Save
    // gone the operator could only leave (every message box reloads).
    save_->setEnabled(editing_);
    defaultPort_->setEnabled(editing_);
    forwardingPort_->setEnabled(editing_);
}

void CClientInfoDlg::setEditable(bool on)
{
    for (QLineEdit* edit : edits_) {
        edit->setEnabled(on);
    }
    port_->setEnabled(on);
    defaultPort_->setEnabled(on);
    forwardingPort_->setEnabled(on);
}

void CClientInfoDlg::onEdit()
{
    // Raised first, since any Load from here on takes the state of Save and the radio buttons from
    // this flag.
    editing_ = true;
    setEditable(true);
    edit_->setEnabled(false);
    save_->setEnabled(true);
    exit_->setEnabled(true);
}

void CClientInfoDlg::onSave()
{
    const std::string port = port_->text().toStdString();
    // A refused port ends the save before anything is written. editing_ stays true, so the
    // operator can correct the value and press Save again.
    if (!PortInRange(port)) {
        corvane::Prompts::Tell(tr("The Socket Port input value is out of range!"));
        port_->setText(QString::fromLatin1(kDefaultSocketPortText));
        edit_->setEnabled(false);
        save_->setEnabled(true);
        return;
    }
    ClientInformation info;
    info.alias = edits_[0]->text().toStdString();
    info.location = edits_[1]->text().toStdString();
    info.description = edits_[2]->text().toStdString();
    info.administrator = edits_[3]->text().toStdString();
    info.telephone = edits_[4]->text().toStdString();
    info.socketPort = port;
    SaveClientInformation(root_, group_, client_, info); // a failed write shows nothing
    // Back to viewing: the same switches as onEdit, the other way round.
    setEditable(false);
    edit_->setEnabled(true);
    save_->setEnabled(false);
    editing_ = false;
}

} // namespace halyard
