/*
 * Takes a name and a repeat choice from the user and adds them to the event list, with the form
 * itself laid out by the shared eventdialog helpers.
 */
#include "halyard/programs/cdlgblistadd.h"

#include "halyard/programs/private/eventdialogparts.h"

namespace halyard {

CDLGBLISTADD::CDLGBLISTADD(const std::string& eventFile, QWidget* parent)
    : QDialog(parent), events_(eventFile)
{
    setObjectName(QStringLiteral("blistAdd"));
    setProperty("ctrlId", 367);
    name_ = eventdialog::Numbered(new QLineEdit, 1164, "name");
    repeat_ = eventdialog::Numbered(new QComboBox, 1165, "repeat");
    eventdialog::Build(
        this, name_, repeat_, tr("Repeat :"),
        {tr("1 time"), tr("2 times"), tr("3 times"), tr("4 times"), tr("5 times"), tr("Loop")},
        &CDLGBLISTADD::onOk);
    setWindowTitle(QString::fromStdString(events_.AddTitle()));
}

void CDLGBLISTADD::onOk()
{
    // The dialog closes only when Add succeeds; otherwise it stays open with the input kept.
    if (events_.Add(name_->text().toStdString(), eventdialog::RepeatOf(repeat_))) {
        accept();
    }
}

} // namespace halyard
