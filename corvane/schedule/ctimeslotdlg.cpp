/*
 * Builds the time slot dialog, checks what was entered and hands the result to the caller.
 * TimeSlotEntry supplies the starting texts and judges the entry, so the dialog itself holds no
 * time rules. The accessors give useful values only after an accepted OK, which is when ExTimeSlot
 * reads them. The six boxes keep one order throughout: start hour, minute, second, then end hour,
 * minute, second.
 */
#include "corvane/schedule/ctimeslotdlg.h"

#include "corvane/controls/numberedcontrol.h"
#include "corvane/controls/prompts.h"
#include "corvane/schedule/timeslotentry.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QComboBox* timeBox(int id, const char* name, int count, QWidget* parent)
{
    auto* box = corvane::MakeNumbered<QComboBox>(id, name, parent);
    // Typing is allowed beside picking, so a box may hold text outside 0 to count - 1; it is
    // judged when OK is pressed.
    box->setEditable(true);
    for (int i = 0; i < count; ++i) {
        box->addItem(QString::number(i));
    }
    return box;
}

} // namespace

CTimeSlotDlg::CTimeSlotDlg(const std::string& mode, std::int64_t start, std::int64_t end,
                           bool timesGiven, QWidget* parent)
    : QDialog(parent), editing_(timesGiven)
{
    setObjectName(QStringLiteral("timeSlotDlg"));
    setProperty("ctrlId", 9003);
    setWindowTitle(QStringLiteral("Time Slot Setting "));
    auto* layout = new QVBoxLayout(this);
    auto* group = new QGroupBox(tr("Time Slot"), this);
    auto* grid = new QGridLayout(group);
    grid->addWidget(new QLabel(tr("Hour"), group), 0, 1);
    grid->addWidget(new QLabel(tr("Minute"), group), 0, 2);
    grid->addWidget(new QLabel(tr("Second"), group), 0, 3);
    grid->addWidget(new QLabel(tr("Start Time"), group), 1, 0);
    grid->addWidget(new QLabel(tr("End Time"), group), 2, 0);
    const struct
    {
        int id;
        const char* name;
        int count;
    } boxes[6] = {{9084, "startHour", 24}, {9085, "startMinute", 60}, {9089, "startSecond", 60},
                  {9013, "endHour", 24},   {9087, "endMinute", 60},   {9101, "endSecond", 60}};
    const TimeSlotEntry::Fields initial = TimeSlotEntry::Initial(timesGiven, start, end);
    for (int i = 0; i < 6; ++i) {
        boxes_[i] = timeBox(boxes[i].id, boxes[i].name, boxes[i].count, group);
        boxes_[i]->setCurrentText(initial[static_cast<std::size_t>(i)]);
        // Row 0 and column 0 hold the headings, hence the added ones: i = 4, the end minute, lands
        // in row 2, column 2.
        grid->addWidget(boxes_[i], 1 + i / 3, 1 + i % 3);
        // Named by its row and its column, as the grid shows it.
        boxes_[i]->setAccessibleName((i < 3 ? tr("Start Time") : tr("End Time")) +
                                     QLatin1Char(' ') +
                                     (i % 3 == 0   ? tr("Hour")
                                      : i % 3 == 1 ? tr("Minute")
                                                   : tr("Second")));
    }
    // The playing mode is part of the dialog but not offered to the operator.
    auto* modeLabel = new QLabel(tr("Playing Mode"), group);
    modeBox_ = new QComboBox(group);
    modeBox_->setObjectName(QStringLiteral("playingMode"));
    modeBox_->setProperty("ctrlId", 9012);
    modeLabel->setBuddy(modeBox_);
    modeBox_->addItems({QStringLiteral("PIP With Monitor"), QStringLiteral("Media Signage Only"),
                        QStringLiteral("Monitor Only")});
    // Although hidden, the box still carries the slot's mode: it is set here from the caller's
    // mode, and onOk passes its index to Confirm.
    modeBox_->setCurrentIndex(TimeSlotEntry::ModeIndex(mode));
    grid->addWidget(modeLabel, 3, 0);
    grid->addWidget(modeBox_, 3, 1, 1, 3);
    modeLabel->hide();
    modeBox_->hide();
    layout->addWidget(group);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* ok = new QPushButton(tr("&Ok"), this);
    ok->setObjectName(QStringLiteral("ok"));
    ok->setProperty("ctrlId", 1);
    ok->setDefault(true);
    auto* cancel = new QPushButton(tr("&Cancel"), this);
    cancel->setObjectName(QStringLiteral("cancel"));
    cancel->setProperty("ctrlId", 2);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, &CTimeSlotDlg::onOk);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void CTimeSlotDlg::onOk()
{
    TimeSlotEntry::Fields fields;
    for (int i = 0; i < 6; ++i) {
        fields[static_cast<std::size_t>(i)] = boxes_[i]->currentText();
    }
    const TimeSlotEntry::Result result =
        TimeSlotEntry::Confirm(fields, modeBox_->currentIndex(), editing_);
    // A refused entry returns before accept(), so the dialog stays open with the typed texts in
    // place and the stored results unchanged.
    if (!result.accepted) {
        corvane::Prompts::Tell(result.message);
        return;
    }
    start_ = result.start;
    end_ = result.end;
    mode_ = result.mode;
    accept();
}

int ExTimeSlot(std::string& mode, std::int64_t& start, std::int64_t& end, int timesGiven,
               QWidget* parent)
{
    // Only the value 1 counts as times given; any other number clears the flag.
    CTimeSlotDlg dialog(mode, start, end, timesGiven == 1, parent);
    // Leaving here keeps the caller's mode, start and end as they were.
    if (dialog.exec() != QDialog::Accepted) {
        return 2;
    }
    mode = dialog.Mode();
    start = dialog.Start();
    end = dialog.End();
    // Equal times also give 0, and by then the caller's variables already hold the new values.
    return start < end ? 1 : 0;
}
