/*
 * Builds the password change dialog and passes its three fields to LoginChecks when OK is pressed.
 * The result carries a message number, which is shown if there is one, and an end, which accepts
 * the dialog, rejects it or leaves it open for another try. A first-run flag, fixed at
 * construction, changes the title, adds an introduction, disables the old password and goes along
 * to the check. ExChangePassword runs the ordinary form modally and turns the outcome into a
 * number.
 */
#include "corvane/login/changepasswddlg.h"

#include "corvane/controls/numberedcontrol.h"
#include "corvane/controls/prompts.h"
#include "corvane/login/loginmessages.h"
#include "corvane/strings/stringtable.h"

#include <QApplication>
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
    auto* edit = MakeNumbered<QLineEdit>(id, name);
    edit->setEchoMode(QLineEdit::Password);
    edit->setMinimumWidth(220);
    return edit;
}

QLabel* label(int id, const char* name, const QString& text)
{
    return MakeNumbered<QLabel>(id, name, text);
}

} // namespace

CChangePasswdDlg::CChangePasswdDlg(bool firstRun, QWidget* parent)
    : QDialog(parent), firstRun_(firstRun)
{
    setObjectName(QStringLiteral("changePasswdDlg"));
    setWindowTitle(tr("Change Password"));
    setWindowIcon(QApplication::windowIcon());

    oldPassword_ = passwordEdit(9060, "oldPassword");
    newPassword_ = passwordEdit(1002, "newPassword");
    confirm_ = passwordEdit(9054, "confirmPassword");
    oldLabel_ = label(9057, "oldPasswordLabel", tr("Old password"));

    auto* form = new QFormLayout;
    form->setVerticalSpacing(8);
    // Each caption is its field's buddy: a screen reader names the field by it.
    oldLabel_->setBuddy(oldPassword_);
    form->addRow(oldLabel_, oldPassword_);
    QLabel* newLabel = label(9058, "newPasswordLabel", tr("New password"));
    newLabel->setBuddy(newPassword_);
    form->addRow(newLabel, newPassword_);
    QLabel* confirmLabel = label(9059, "confirmPasswordLabel", tr("Confirm password"));
    confirmLabel->setBuddy(confirm_);
    form->addRow(confirmLabel, confirm_);
    // On the first run there is no old password to give.
    oldLabel_->setEnabled(!firstRun_);
    // A disabled field cannot take focus, so the first run starts in the new password field
    // instead.
    oldPassword_->setEnabled(!firstRun_);

    auto* ok = new QPushButton(tr("OK"));
    ok->setObjectName(QStringLiteral("ok"));
    ok->setProperty("ctrlId", 9055);
    ok->setDefault(true);
    auto* cancel = new QPushButton(tr("Cancel"));
    cancel->setObjectName(QStringLiteral("cancel"));
    cancel->setProperty("ctrlId", 9056);
    // Otherwise Cancel would become the default button on getting focus, and Enter would stop
    // meaning OK.
    cancel->setAutoDefault(false);
    auto* buttons = new QDialogButtonBox;
    buttons->addButton(ok, QDialogButtonBox::AcceptRole);
    buttons->addButton(cancel, QDialogButtonBox::RejectRole);
    // OK leads to the check, not straight to accept(), so the dialog cannot be accepted from this
    // button before the check has passed.
    connect(ok, &QPushButton::clicked, this, &CChangePasswdDlg::onOk);
    connect(cancel, &QPushButton::clicked, this, &CChangePasswdDlg::reject);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 18, 20, 14);
    if (firstRun_) {
        // A new operator otherwise meets a password change with no word of why.
        setWindowTitle(tr("Vexodesk: first start"));
        auto* intro = new QLabel(tr("This is the first start of the console: choose the "
                                    "administrator password (at least 6 characters)."));
        intro->setObjectName(QStringLiteral("firstRunIntro"));
        intro->setWordWrap(true);
        layout->addWidget(intro);
        layout->addSpacing(6);
    }
    layout->addLayout(form);
    layout->addSpacing(10);
    layout->addWidget(buttons);
    // Must follow the last layout change: the size is frozen here, and the first-run text makes
    // the dialog taller.
    setFixedSize(sizeHint());
    (firstRun_ ? newPassword_ : oldPassword_)->setFocus();
}

QString CChangePasswdDlg::NewPassword() const
{
    // Still readable after exec() returns, as long as the dialog object lives.
    return newPassword_->text();
}

void CChangePasswdDlg::onOk()
{
    const LoginChecks::Result result = checks_.ChangePassword(
        oldPassword_->text().toStdString(), newPassword_->text().toStdString(),
        confirm_->text().toStdString(), firstRun_);
    if (result.message != kMsgNone) {
        // The string table's wording comes first; a number it does not hold falls back to the
        // login message text, translated in the table's context.
        const QString text = StringTable::Has(result.message)
                                 ? StringTable::Text(result.message)
                                 : QCoreApplication::translate(StringTable::Context,
                                                               LoginMessageText(result.message));
        // Shown before the dialog closes, so the operator reads the message with the form still
        // open.
        Prompts::Tell(text);
    }
    // With any other end neither branch runs: the dialog stays open and the fields keep what was
    // typed.
    if (result.end == LoginChecks::End::Ok) {
        accept();
    } else if (result.end == LoginChecks::End::Cancel) {
        reject();
    }
}

} // namespace corvane

// Returns 1 when the password change was accepted and 2 when the dialog was left in any other way,
// be it Cancel, Escape or the close box.
int ExChangePassword()
{
    corvane::CChangePasswdDlg dialog(false, QApplication::activeWindow());
    return dialog.exec() == QDialog::Accepted ? 1 : 2;
}
