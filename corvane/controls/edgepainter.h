#pragma once

#include <QColor>
#include <QRect>

class QPainter;

namespace corvane {

// The one-pixel 3D edge the owner-drawn controls share: the top and left
// sides in one colour, the bottom and right sides in another.
class EdgePainter
{
public:
    static void Draw(QPainter& painter, const QRect& rect, const QColor& topLeft,
                     const QColor& bottomRight);
};

} // namespace corvane
