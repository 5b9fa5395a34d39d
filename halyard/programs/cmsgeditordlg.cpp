/*
 * Builds a two-field form for a message and hands the entries back through members. The fields are
 * copied only when Next accepts the dialog, so after Cancel a fresh dialog's FileName and
 * MessageText are still empty.
 */
#include "halyard/programs/cmsgeditordlg.h"

#include "corvane/controls/prompts.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace halyard {

CMsgEditorDlg::CMsgEditorDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("msgEditor"));
    setProperty("ctrlId", 364);
    setWindowTitle(tr("Message Text Editor"));
    fileNameEdit_ = new QLineEdit;
    fileNameEdit_->setObjectName(QStringLiteral("fileName"));
    fileNameEdit_->setProperty("ctrlId", 1128);
    textEdit_ = new QLineEdit;
    textEdit_->setObjectName(QStringLiteral("messageText"));
    textEdit_->setProperty("ctrlId", 1028);
    textEdit_->setMinimumWidth(320);

    auto* form = new QFormLayout;
    form->addRow(tr("Message File Name"), fileNameEdit_);
    form->addRow(tr("Message context"), textEdit_);

    auto* next = new QPushButton(tr("Next"));
    next->setObjectName(QStringLiteral("next"));
    next->setProperty("ctrlId", 1);
    // Enter in either field then acts as Next.
    next->setDefault(true);
    auto* cancel = new QPushButton(tr("Cancel"));
    cancel->setObjectName(QStringLiteral("cancel"));
    cancel->setProperty("ctrlId", 2);
    auto* buttons = new QDialogButtonBox;
    buttons->addButton(next, QDialogButtonBox::AcceptRole);
    buttons->addButton(cancel, QDialogButtonBox::RejectRole);
    // Next goes through onNext rather than straight to accept, so the file name is checked before
    // the dialog can close.
    connect(next, &QPushButton::clicked, this, &CMsgEditorDlg::onNext);
    connect(cancel, &QPushButton::clicked, this, &CMsgEditorDlg::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
}

void CMsgEditorDlg::onNext()
{
    const QString fileName = fileNameEdit_->text();
    // Only a completely empty name is turned down; one made of spaces passes, since nothing is
    // trimmed. The dialog stays open for another try.
    if (fileName.isEmpty()) {
        corvane::Prompts::Tell(tr("Please key-in the file name"), tr("Warning"));
        return;
    }
    fileName_ = fileName;
    // The message text may be empty; it is not checked.
    text_ = textEdit_->text();
    accept();
}

} // namespace halyard
