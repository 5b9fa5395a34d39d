/*
 * Builds the login dialog and turns the results of LoginChecks into message boxes and a dialog
 * end. ExLoginDSP calls Prepare first, which deals with a console that has no password yet, and
 * then runs the dialog. Enter, Esc and a cancelled first run all end in apply, the one place that
 * shows a result and closes the dialog. The checks themselves live in LoginChecks, so no password
 * rule is decided here.
 */
#include "corvane/login/dsppasslogin.h"

#include "corvane/controls/prompts.h"
#include "corvane/login/changepasswddlg.h"
#include "corvane/login/loginmessages.h"
#include "corvane/strings/stringtable.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace corvane {

// The widgets are created without a parent; the layout installed on this adopts them, so they are
// deleted with the dialog.
CDspPassLogin::CDspPassLogin(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dspPassLogin"));
    setWindowTitle(tr("Password"));
    setWindowIcon(QApplication::windowIcon());

    auto* heading = new QLabel(QStringLiteral("Vexodesk"));
    heading->setObjectName(QStringLiteral("loginHeading"));
    QFont headingFont = heading->font();
    headingFont.setPointSizeF(headingFont.pointSizeF() * 1.6);
    headingFont.setBold(true);
    heading->setFont(headingFont);

    auto* prompt = new QLabel(tr("Please input administrator password"));
    prompt->setObjectName(QStringLiteral("passwordLabel"));
    prompt->setProperty("ctrlId", 9054);
    password_ = new QLineEdit;
    password_->setObjectName(QStringLiteral("password"));
    password_->setProperty("ctrlId", 1001);
    password_->setEchoMode(QLineEdit::Password);
    password_->setMinimumWidth(280);
    prompt->setBuddy(password_);

    auto* languagePrompt = new QLabel(tr("Please select language"));
    languagePrompt->setObjectName(QStringLiteral("languageLabel"));
    languagePrompt->setProperty("ctrlId", 9083);
    language_ = new QComboBox;
    language_->setObjectName(QStringLiteral("language"));
    language_->setProperty("ctrlId", 9012);
    languagePrompt->setBuddy(language_);
    // The stored language is not preselected.
    for (const char* language : LoginChecks::kLanguages) {
        // Not passed through tr(): onEnter saves the text of the chosen entry as it stands in the
        // box.
        language_->addItem(QString::fromLatin1(language));
    }
    language_->setCurrentIndex(0);

    auto* enter = new QPushButton(tr("Enter"));
    enter->setObjectName(QStringLiteral("enter"));
    enter->setProperty("ctrlId", 9053);
    enter->setDefault(true);
    connect(enter, &QPushButton::clicked, this, &CDspPassLogin::onEnter);
    auto* buttons = new QDialogButtonBox;
    // The box's accepted() signal is not connected, so a click only runs onEnter and the dialog
    // can stay open after an empty password.
    buttons->addButton(enter, QDialogButtonBox::AcceptRole);

    auto* brand = new QHBoxLayout;
    const QIcon icon = QApplication::windowIcon();
    if (!icon.isNull()) {
        auto* picture = new QLabel;
        picture->setPixmap(icon.pixmap(40, 40));
        brand->addWidget(picture);
    }
    brand->addWidget(heading, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 20, 24, 16);
    layout->addLayout(brand);
    layout->addSpacing(10);
    layout->addWidget(prompt);
    layout->addWidget(password_);
    layout->addSpacing(8);
    layout->addWidget(languagePrompt);
    layout->addWidget(language_);
    layout->addSpacing(12);
    layout->addWidget(buttons);
    // Must follow the last addWidget, because the size hint is taken once and then fixed.
    setFixedSize(sizeHint());
    password_->setFocus();
}

// After a successful first run the login still has to be confirmed: the new password is only
// filled in, and Enter checks it against the file like any other.
bool CDspPassLogin::Prepare()
{
    if (!checks_.NeedsFirstRun()) {
        return true;
    }
    // Runs before the login shows, so it is placed on the screen, not on this.
    CChangePasswdDlg first(true, isVisible() ? this : nullptr);
    // The login is not running yet, so the rejection done by apply stops nothing by itself; the
    // false return makes ExLoginDSP give up.
    if (first.exec() != QDialog::Accepted) {
        apply(LoginChecks::FirstRunCancelled());
        return false;
    }
    password_->setText(first.NewPassword());
    return true;
}

void CDspPassLogin::apply(const LoginChecks::Result& result)
{
    // Ids in the string table, such as 9022, use its translated text; an id outside it, such as
    // -1, has its English text looked up for translation.
    if (result.message != kMsgNone) {
        QString text = StringTable::Has(result.message)
                           ? StringTable::Text(result.message)
                           : QCoreApplication::translate(StringTable::Context,
                                                         LoginMessageText(result.message));
        if (result.message == kMsgLastLogin) {
            text += QLatin1Char('\n') + QString::fromStdString(result.lastLogin);
        }
        Prompts::Tell(text, QString::fromLatin1(kLoginCaption));
    }
    // End::Stay matches neither branch and leaves the dialog open.
    if (result.end == LoginChecks::End::Ok) {
        accept();
    } else if (result.end == LoginChecks::End::Cancel) {
        // The base class is named on purpose: a plain reject() would run the override below, which
        // calls apply again without end.
        QDialog::reject();
    }
}

void CDspPassLogin::onEnter()
{
    const LoginChecks::Result result = checks_.Enter(password_->text().toStdString());
    apply(result);
    if (result.end == LoginChecks::End::Ok) {
        // apply has already accepted the dialog, but its widgets still exist. A language that
        // cannot be saved does not undo the login.
        checks_.SaveLanguage(language_->currentText().toStdString());
    }
}

// QDialog calls this for Esc and the close box, so leaving the dialog shows the same message as a
// wrong password.
void CDspPassLogin::reject()
{
    apply(LoginChecks::Cancel());
}

} // namespace corvane

// One wrong password ends the dialog and gives 0; only an empty one lets the user try again.
int ExLoginDSP()
{
    corvane::CDspPassLogin dialog;
    if (!dialog.Prepare()) {
        return 0;
    }
    return dialog.exec() == QDialog::Accepted ? 1 : 0;
}
