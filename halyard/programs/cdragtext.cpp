/*
 * Measures and paints the small picture of a dragged text; both steps use the same font, so the
 * size and the cut text agree.
 */
#include "halyard/programs/cdragtext.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QPalette>

namespace halyard {

QSize CDragText::GetDragSize(const QFont& font) const
{
    const QFontMetrics metrics(font);
    return {std::min(metrics.horizontalAdvance(text_), MaxWidth), metrics.height()};
}

QPixmap CDragText::CreateDragImage(const QFont& font) const
{
    const QSize size = GetDragSize(font);
    // An empty text has no width, and a pixmap without area cannot be painted, so each side is at
    // least 1.
    QPixmap image(size.expandedTo(QSize(1, 1)));
    const QPalette palette = QGuiApplication::palette();
    image.fill(palette.color(QPalette::Highlight));
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(palette.color(QPalette::WindowText));
    const QFontMetrics metrics(font);
    painter.drawText(QRect(QPoint(0, 0), size), Qt::AlignLeft | Qt::AlignVCenter,
                     metrics.elidedText(text_, Qt::ElideRight, size.width()));
    return image;
}

} // namespace halyard
