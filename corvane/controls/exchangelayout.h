#pragma once

#include "corvane/corvane_export.h"

#include <QRect>

class QWidget;

namespace corvane {

// Moves window i to rects[i] shifted by (dx, dy), keeping the rectangle's
// size, and repaints it, for i from 0 to count - 1. Does nothing when either
// array is absent or count is not positive; a null window is skipped.
CORVANE_API void ExChangeLayout(const QRect* rects, QWidget* const* windows, int count, int dx,
                                int dy);

} // namespace corvane
