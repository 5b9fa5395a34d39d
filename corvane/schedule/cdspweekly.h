#pragma once

#include "corvane/corvane_export.h"
#include "corvane/schedule/weeklydays.h"

#include <QColor>
#include <QWidget>

#include <string>

// The weekly days of the open program as a row of seven boxes; a click
// switches a day between playing and off.
class CORVANE_API CDspWeekly : public QWidget
{
    Q_OBJECT
public:
    explicit CDspWeekly(QWidget* parent = nullptr);

    // The day mask; text (when given) gets the weekly text.
    unsigned GetWeekly(std::string* text = nullptr) const;
    void ResetWeekDisp(unsigned mask, bool redraw);
    // A text shorter than seven characters changes nothing.
    void ResetWeekDisp(const std::string& weekly, bool redraw);
    // The owner's flag that marks the program as changed.
    void SetModifiedFlag(bool* flag) { modified_ = flag; }
    const WeeklyDays& Days() const { return days_; }

signals:
    void weeklyChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    WeeklyDays days_;
    QColor background_{255, 255, 225};
    QColor onFill_{255, 192, 0};
    QColor offFill_{255, 255, 255};
    QColor onPen_{91, 91, 91};
    QColor offPen_{91, 91, 91};
    QColor text_{0, 0, 0};
    bool* modified_ = nullptr;
};
