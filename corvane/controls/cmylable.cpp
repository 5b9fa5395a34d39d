/*
 * Paints a label as one line of text on a filled background, using colours and a format of its
 * own; the setters store a value and schedule the repaint that shows it.
 */
#include "corvane/controls/cmylable.h"

#include <QPainter>

namespace corvane {

CMyLable::CMyLable(QWidget* parent) : QLabel(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

CMyLable::CMyLable(const QString& text, QWidget* parent) : QLabel(text, parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

CMyLable::~CMyLable() = default;

void CMyLable::SetBkColor(const QColor& colour)
{
    background_ = colour;
    update();
}

void CMyLable::SetTextColor(const QColor& colour)
{
    text_ = colour;
    update();
}

void CMyLable::SetFormat(Qt::Alignment flags)
{
    format_ = flags;
    update();
}

void CMyLable::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), background_);
    p.setFont(font());
    p.setPen(text_);
    // format_ alone places the text; QLabel's own alignment() is not consulted.
    p.drawText(rect(), static_cast<int>(format_) | Qt::TextSingleLine, text());
}

} // namespace corvane
