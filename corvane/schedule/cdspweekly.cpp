/*
 * Shows seven days as boxes side by side and switches one on or off with a left click. Painting
 * and clicking both ask WeeklyDays for the positions at the current width, so both follow a
 * resize. Only a click sets the owner's flag and emits weeklyChanged; ResetWeekDisp changes the
 * days without either.
 */
#include "corvane/schedule/cdspweekly.h"

#include <QMouseEvent>
#include <QPainter>

CDspWeekly::CDspWeekly(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("weekly"));
}

unsigned CDspWeekly::GetWeekly(std::string* text) const
{
    if (text != nullptr) {
        *text = days_.Text();
    }
    return days_.Mask();
}

void CDspWeekly::ResetWeekDisp(unsigned mask, bool redraw)
{
    days_.SetMask(mask);
    if (redraw) {
        update();
    }
}

void CDspWeekly::ResetWeekDisp(const std::string& weekly, bool redraw)
{
    // Parsed into a separate object, so that a refused text leaves days_ untouched.
    WeeklyDays parsed;
    if (parsed.SetText(weekly)) {
        ResetWeekDisp(parsed.Mask(), redraw);
    }
}

void CDspWeekly::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.fillRect(rect(), background_);
    QFont font = painter.font();
    font.setWeight(QFont::Normal);
    painter.setFont(font);
    for (int day = 0; day < WeeklyDays::kDays; ++day) {
        const WeeklyDays::Span span = WeeklyDays::BoxOf(day, width());
        // Rectangle() draws inside right and bottom; Qt's rectangles are
        // inclusive, so the box is one pixel narrower here.
        const QRect box(QPoint(span.left, 0), QPoint(span.right - 1, height() - 1));
        const bool on = days_.IsOn(day);
        painter.setPen(on ? onPen_ : offPen_);
        painter.setBrush(on ? onFill_ : offFill_);
        // An outline one pixel wide covers one pixel more than the rectangle's size, so right and
        // bottom shrink by one.
        painter.drawRect(box.adjusted(0, 0, -1, -1));
        painter.setPen(text_);
        painter.drawText(box, Qt::AlignCenter | Qt::TextSingleLine,
                         QString::fromLatin1(WeeklyDays::Name(day)));
    }
}

void CDspWeekly::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    const int day = WeeklyDays::DayAt(event->position().toPoint().x(), width());
    if (day < 0) {
        return;
    }
    days_.Toggle(day);
    update();
    // Set before the signal, so that its receivers already find the new days and the flag.
    if (modified_ != nullptr) {
        *modified_ = true;
    }
    emit weeklyChanged();
}
