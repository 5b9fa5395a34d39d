/*
 * Confirms and carries out the removal of the last event. The constructor looks up that event and
 * notes whether there is none; exec then either reports this or shows the dialog, and OK does the
 * deletion.
 */
#include "halyard/programs/cdlgdeletedlist.h"

#include "corvane/controls/prompts.h"
#include "halyard/programs/private/eventdialogparts.h"
#include "halyard/shell/stringtable.h"

namespace halyard {
namespace {

constexpr int kNoEvents = 19;

} // namespace

CDlgDeleteDlist::CDlgDeleteDlist(const std::string& eventFile, QWidget* parent)
    : QDialog(parent), events_(eventFile)
{
    setObjectName(QStringLiteral("deleteDlist"));
    setProperty("ctrlId", 368);
    name_ = eventdialog::Numbered(new QLineEdit, 1164, "name");
    name_->setReadOnly(true);
    auto* question = new QLabel(tr("Do you want to delete the last event list?"));
    auto* warning = new QLabel(tr("Warning: All play list of last event will be removed."));
    eventdialog::Build(this, name_, nullptr, {}, {}, &CDlgDeleteDlist::onOk);
    // The cast relies on Build having given the dialog a QVBoxLayout; the two texts go above what
    // Build placed there.
    auto* layout = static_cast<QVBoxLayout*>(this->layout());
    layout->insertWidget(0, question);
    layout->insertWidget(1, warning);
    setWindowTitle(tr("Delete last event"));
    if (!events_.EventFileExists()) {
        return;
    }
    // Events count from 1, so the count is also the last one's number: with 4 events, Name(4) is
    // shown.
    removed_ = events_.Count();
    if (removed_ == 0) {
        nothingToDelete_ = true;
        return;
    }
    setWindowTitle(QString::fromStdString(events_.DeleteTitle()));
    name_->setText(QString::fromStdString(events_.Name(removed_)));
}

int CDlgDeleteDlist::exec()
{
    if (nothingToDelete_) {
        corvane::Prompts::Tell(StringTable::Text(kNoEvents));
        setResult(QDialog::Accepted);
        return QDialog::Accepted;
    }
    return QDialog::exec();
}

void CDlgDeleteDlist::onOk()
{
    // Counted afresh before DeleteLast, so RemovedEvent gives the number the event had: 4 when 4
    // become 3.
    removed_ = events_.Count();
    if (removed_ == 0) {
        corvane::Prompts::Tell(StringTable::Text(kNoEvents));
        return;
    }
    events_.DeleteLast();
    accept();
}

} // namespace halyard
