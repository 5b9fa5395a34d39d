#pragma once

#include "corvane/controls/numberedcontrol.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>

namespace halyard::eventdialog {

using corvane::Numbered;

// The "Name:" row, the repeat row (hidden: every event repeats once) and
// OK / Cancel (no repeat row without a list), wired to the dialog's own OK step.
template <class D>
void Build(D* dialog, QLineEdit* name, QComboBox* repeat, const QString& repeatLabel,
           const QStringList& repeatItems, void (D::*onOk)())
{
    auto* form = new QFormLayout;
    form->addRow(QDialog::tr("Name:"), name);
    if (repeat != nullptr) {
        repeat->addItems(repeatItems);
        repeat->setCurrentIndex(-1);
        auto* label = new QLabel(repeatLabel);
        label->setBuddy(repeat);
        form->addRow(label, repeat);
        label->hide();
        repeat->hide();
    }

    auto* ok = Numbered(new QPushButton(QDialog::tr("OK")), 1, "ok");
    ok->setDefault(true);
    auto* cancel = Numbered(new QPushButton(QDialog::tr("Cancel")), 2, "cancel");
    auto* buttons = new QDialogButtonBox;
    buttons->addButton(ok, QDialogButtonBox::AcceptRole);
    buttons->addButton(cancel, QDialogButtonBox::RejectRole);
    QObject::connect(ok, &QPushButton::clicked, dialog, onOk);
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);

    auto* layout = new QVBoxLayout(dialog);
    layout->addLayout(form);
    layout->addWidget(buttons);
}

// The stored repeat: the chosen item's position plus one, 1 with none.
inline int RepeatOf(const QComboBox* repeat)
{
    return repeat->currentIndex() < 0 ? 1 : repeat->currentIndex() + 1;
}

} // namespace halyard::eventdialog
