/*
 * Moves the keyboard focus between the areas of a window with F6 and Shift+F6. Both shortcuts lead
 * to Move, which finds the area that has the focus, steps round the list from there and focuses
 * the first usable widget of the next area that has one. The order of the areas is the order given
 * to the constructor.
 */
#include "halyard/console/areacycler.h"

#include <QApplication>
#include <QKeySequence>
#include <QShortcut>
#include <QWidget>

namespace halyard {

CAreaCycler::CAreaCycler(QWidget* window, std::vector<QWidget*> areas)
    : QObject(window), window_(window)
{
    for (QWidget* area : areas) {
        areas_.emplace_back(area);
    }
    auto* next = new QShortcut(QKeySequence(Qt::Key_F6), window);
    connect(next, &QShortcut::activated, this, [this] { Move(false); });
    auto* back = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F6), window);
    connect(back, &QShortcut::activated, this, [this] { Move(true); });
}

// Gives the index of the first area that is or contains the widget, or -1 for null and for a
// widget outside them all.
int CAreaCycler::AreaOf(const QWidget* widget) const
{
    for (std::size_t i = 0; i < areas_.size(); ++i) {
        const QWidget* area = areas_[i];
        if (area != nullptr && widget != nullptr &&
            (widget == area || area->isAncestorOf(widget))) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

QWidget* CAreaCycler::firstStop(QWidget* area) const
{
    if (area == nullptr || !area->isVisible()) {
        return nullptr;
    }
    QWidget* widget = window_;
    // Follows the window's Tab order, which is a ring, until it is back at the window. The guard
    // bounds the walk if it never gets there.
    for (int guard = 0; guard < 10000; ++guard) {
        widget = widget->nextInFocusChain();
        if (widget == window_) {
            break;
        }
        if (area->isAncestorOf(widget) && (widget->focusPolicy() & Qt::TabFocus) != 0 &&
            widget->isVisible() && widget->isEnabled()) {
            return widget;
        }
    }
    return nullptr;
}

bool CAreaCycler::Move(bool back)
{
    const int count = static_cast<int>(areas_.size());
    if (window_ == nullptr || count == 0) {
        return false;
    }
    const int current = AreaOf(QApplication::focusWidget());
    // From outside every area, F6 starts at the first and Shift+F6 at the last.
    int at = current < 0 ? (back ? count : -1) : current;
    for (int step = 0; step < count; ++step) {
        // Going back adds count - 1 rather than subtracting 1, so the remainder is never negative.
        // The last of the count steps returns to the starting area.
        at = (at + (back ? count - 1 : 1)) % count;
        if (QWidget* stop = firstStop(areas_[static_cast<std::size_t>(at)])) {
            stop->setFocus(back ? Qt::BacktabFocusReason : Qt::TabFocusReason);
            return true;
        }
    }
    return false;
}

} // namespace halyard
