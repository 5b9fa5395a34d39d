/*
 * Draws the top-left pair of lines first and the bottom-right pair second, so bottomRight wins the
 * two corner pixels both pairs touch.
 */
#include "corvane/controls/edgepainter.h"

#include <QPainter>

namespace corvane {

void EdgePainter::Draw(QPainter& p, const QRect& r, const QColor& topLeft,
                       const QColor& bottomRight)
{
    p.setPen(topLeft);
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(bottomRight);
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
}

} // namespace corvane
