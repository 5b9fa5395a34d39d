#include "corvane/login/dsppasslogin.h"

#include "corvane/controls/prompts.h"
#include "corvane/login/changepasswddlg.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace corvane {

CDspPassLogin::CDspPassLogin(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dspPassLogin"));
    setWindowTitle(tr("Password"));
    setProperty("ctrlId", 9200);

    auto* heading = new QLabel(QStringLiteral("Vexodesk"));
    heading->setObjectName(QStringLiteral("loginHeading"));
    QFont headingFont = heading->font();
    headingFont.setPointSizeF(headingFont.pointSizeF() * 1.6);
    headingFont.setBold(true);
    heading->setFont(headingFont);

    auto* prompt = new QLabel(tr("Please input administrator password"));
    prompt->setProperty("ctrlId", 9054);
    password_ = new QLineEdit;
    password_->setObjectName(QStringLiteral("password"));
    password_->setProperty("ctrlId", 1001);
    password_->setEchoMode(QLineEdit::Password);
    password_->setMinimumWidth(260);

    auto* languagePrompt = new QLabel(tr("Please select language"));
    languagePrompt->setProperty("ctrlId", 9083);
    language_ = new QComboBox;
    language_->setObjectName(QStringLiteral("language"));
    language_->setProperty("ctrlId", 9012);
    // The stored language is not preselected.
    language_->addItems({QStringLiteral("English"), QStringLiteral("Japan"),
                         QStringLiteral("Chinese (Simplified)"),
                         QStringLiteral("Chinese (Traditional)")});
    language_->setCurrentIndex(0);

    auto* enter = new QPushButton(tr("Enter"));
    enter->setObjectName(QStringLiteral("enter"));
    enter->setProperty("ctrlId", 9053);
    enter->setDefault(true);
    connect(enter, &QPushButton::clicked, this, &CDspPassLogin::onEnter);
    auto* buttons = new QDialogButtonBox;
    buttons->addButton(enter, QDialogButtonBox::AcceptRole);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(22, 18, 22, 16);
    layout->addWidget(heading);
    layout->addSpacing(8);
    layout->addWidget(prompt);
    layout->addWidget(password_);
    layout->addSpacing(6);
    layout->addWidget(languagePrompt);
    layout->addWidget(language_);
    layout->addSpacing(10);
    layout->addWidget(buttons);
    setFixedSize(sizeHint());
}

bool CDspPassLogin::Prepare()
{
    return true;
}

void CDspPassLogin::onEnter()
{
    accept();
}

void CDspPassLogin::reject()
{
    QDialog::reject();
}

} // namespace corvane

int ExLoginDSP()
{
    corvane::CDspPassLogin dialog;
    if (!dialog.Prepare()) {
        return 0;
    }
    return dialog.exec() == QDialog::Accepted ? 1 : 0;
}
