/*
 * Places widgets in one pass, pairing each rectangle with the widget at the same index.
 */
#include "corvane/controls/exchangelayout.h"

#include <QWidget>

namespace corvane {

void ExChangeLayout(const QRect* rects, QWidget* const* windows, int count, int dx, int dy)
{
    if (rects == nullptr || windows == nullptr || count <= 0) {
        return;
    }
    for (int i = 0; i < count; ++i) {
        if (windows[i] == nullptr) {
            continue;
        }
        // translated returns a shifted copy, so the caller's rectangles keep their values.
        windows[i]->setGeometry(rects[i].translated(dx, dy));
        windows[i]->update();
    }
}

} // namespace corvane
