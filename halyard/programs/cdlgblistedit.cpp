/*
 * Edits one event's name and repeat. The constructor fills the form from the event list, and OK
 * writes the new values back.
 */
#include "halyard/programs/cdlgblistedit.h"

#include "halyard/programs/private/eventdialogparts.h"

namespace halyard {

CDlgBlistEdit::CDlgBlistEdit(const std::string& eventFile, int chosen, QWidget* parent)
    : QDialog(parent), events_(eventFile), chosen_(chosen)
{
    setObjectName(QStringLiteral("blistEdit"));
    setProperty("ctrlId", 369);
    name_ = eventdialog::Numbered(new QLineEdit, 1166, "name");
    repeat_ = eventdialog::Numbered(new QComboBox, 1167, "repeat");
    eventdialog::Build(this, name_, repeat_, tr("Repeat:"),
                       {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                        QStringLiteral("4"), QStringLiteral("5"), tr("Loop")},
                       &CDlgBlistEdit::onOk);
    setWindowTitle(tr("Dialog Blist Edit"));
    if (!events_.EventFileExists()) {
        // Without an event file the plain title and empty fields stay.
        return;
    }
    // Name and Repeat count events from 1, while EditTitle and Edit take the 0-based choice:
    // chosen 0 reads Name(1).
    const int k = chosen_ + 1;
    setWindowTitle(QString::fromStdString(EventList::EditTitle(chosen_)));
    name_->setText(QString::fromStdString(events_.Name(k)));
    // Shown, not chosen: the stored repeat stays the list's own (1).
    repeat_->setPlaceholderText(QString::fromStdString(events_.Repeat(k)));
}

void CDlgBlistEdit::onOk()
{
    const std::string name = name_->text().toStdString();
    if (name.empty()) {
        // An empty name keeps the dialog open and changes nothing.
        return;
    }
    // With no event file path nothing is written, yet the dialog still closes as accepted.
    if (!events_.EventFile().empty()) {
        events_.Edit(chosen_, name, eventdialog::RepeatOf(repeat_));
    }
    accept();
}

} // namespace halyard
