#include "corvane/login/changepasswddlg.h"

#include "corvane/controls/prompts.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace corvane {

namespace {

QLineEdit* passwordEdit(int id, const char* name)
{
    auto* edit = new QLineEdit;
    edit->setObjectName(QString::fromLatin1(name));
    edit->setProperty("ctrlId", id);
    edit->setEchoMode(QLineEdit::Password);
    edit->setMinimumWidth(220);
    return edit;
}

QLabel* label(int id, const QString& text)
{
    auto* widget = new QLabel(text);
    widget->setProperty("ctrlId", id);
    return widget;
}

} // namespace

CChangePasswdDlg::CChangePasswdDlg(bool firstRun, QWidget* parent)
    : QDialog(parent), firstRun_(firstRun)
{
    setObjectName(QStringLiteral("changePasswdDlg"));
    setWindowTitle(tr("Change Password"));
    setProperty("ctrlId", 9201);

    oldPassword_ = passwordEdit(9060, "oldPassword");
    newPassword_ = passwordEdit(1002, "newPassword");
    confirm_ = passwordEdit(9054, "confirmPassword");
    oldLabel_ = label(9057, tr("Old password"));

    auto* form = new QFormLayout;
    form->addRow(oldLabel_, oldPassword_);
    form->addRow(label(9058, tr("New password")), newPassword_);
    form->addRow(label(9059, tr("Confirm password")), confirm_);
    // On the first run there is no old password to give.
    oldLabel_->setEnabled(!firstRun_);
    oldPassword_->setEnabled(!firstRun_);

    auto* ok = new QPushButton(tr("OK"));
    ok->setObjectName(QStringLiteral("ok"));
    ok->setProperty("ctrlId", 9055);
    ok->setDefault(true);
    auto* cancel = new QPushButton(tr("Cancel"));
    cancel->setObjectName(QStringLiteral("cancel"));
    cancel->setProperty("ctrlId", 9056);
    cancel->setAutoDefault(false);
    auto* buttons = new QDialogButtonBox;
    buttons->addButton(ok, QDialogButtonBox::AcceptRole);
    buttons->addButton(cancel, QDialogButtonBox::RejectRole);
    connect(ok, &QPushButton::clicked, this, &CChangePasswdDlg::onOk);
    connect(cancel, &QPushButton::clicked, this, &CChangePasswdDlg::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addSpacing(6);
    layout->addWidget(buttons);
    setFixedSize(sizeHint());
}

QString CChangePasswdDlg::NewPassword() const
{
    return newPassword_->text();
}

void CChangePasswdDlg::onOk()
{
    accept();
}

} // namespace corvane

int ExChangePassword()
{
    corvane::CChangePasswdDlg dialog(false);
    return dialog.exec() == QDialog::Accepted ? 1 : 2;
}
