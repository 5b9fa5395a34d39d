/*
 * Paints a caption in colours that may be set or left to the palette. The setters store a colour
 * or nothing, and the getters fill the gap from the palette at each paint, so an unset colour
 * follows palette changes.
 */
#include "halyard/programs/ccolorlabel.h"

#include <QPainter>

namespace halyard {

CColorLabel::CColorLabel(QWidget* parent) : QLabel(parent)
{
    // paintEvent fills the whole rectangle itself, so Qt need not erase the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

CColorLabel::CColorLabel(const QString& text, QWidget* parent) : QLabel(text, parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

CColorLabel::~CColorLabel() = default;

void CColorLabel::SetTextColor(const QColor& colour)
{
    text_ = colour.isValid() ? std::optional<QColor>(colour) : std::nullopt;
    update();
}

void CColorLabel::SetBkColor(const QColor& colour)
{
    background_ = colour.isValid() ? std::optional<QColor>(colour) : std::nullopt;
    update();
}

QColor CColorLabel::TextColor() const
{
    return text_.value_or(palette().color(QPalette::ButtonText));
}

QColor CColorLabel::BkColor() const
{
    return background_.value_or(palette().color(QPalette::Button));
}

void CColorLabel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), BkColor());
    p.setPen(TextColor());
    p.setFont(font());
    // QLabel's own painting is not called, so its alignment, wrapping and margin are applied here.
    int flags = static_cast<int>(alignment());
    flags |= wordWrap() ? Qt::TextWordWrap : Qt::TextSingleLine;
    p.drawText(contentsRect().adjusted(margin(), margin(), -margin(), -margin()),
               flags | Qt::TextShowMnemonic, text());
}

} // namespace halyard
