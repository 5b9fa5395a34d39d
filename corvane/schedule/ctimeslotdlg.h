#pragma once

#include "corvane/corvane_export.h"

#include <QDialog>

#include <cstdint>
#include <string>

class QComboBox;

// "Time Slot Setting": the start and end of a time slot (dialog 9003).
class CORVANE_API CTimeSlotDlg : public QDialog
{
    Q_OBJECT
public:
    CTimeSlotDlg(const std::string& mode, std::int64_t start, std::int64_t end, bool timesGiven,
                 QWidget* parent = nullptr);

    std::int64_t Start() const { return start_; }
    std::int64_t End() const { return end_; }
    const std::string& Mode() const { return mode_; }

private:
    void onOk();

    QComboBox* boxes_[6] = {};
    QComboBox* modeBox_ = nullptr;
    std::int64_t start_ = 0;
    std::int64_t end_ = 0;
    std::string mode_;
    bool editing_ = false;
};

// Runs the dialog. 1: confirmed with the start before the end; 0: confirmed
// otherwise; else the dialog's result (QDialog::Rejected for Cancel, reported
// as 2). Confirmed values are written back whatever the comparison gives.
CORVANE_API int ExTimeSlot(std::string& mode, std::int64_t& start, std::int64_t& end,
                           int timesGiven, QWidget* parent = nullptr);
