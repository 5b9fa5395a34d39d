#pragma once

#include <QObject>
#include <QPointer>

#include <vector>

class QWidget;

namespace halyard {

// F6 and Shift+F6 move the keyboard focus from one area of a window to the
// next or the one before (the main window's clients, library, schedule and
// program), so each is reached without the mouse. The focus lands on the
// area's first control that Tab would stop at.
class CAreaCycler : public QObject
{
    Q_OBJECT
public:
    CAreaCycler(QWidget* window, std::vector<QWidget*> areas);

    // The area that holds widget, or -1.
    int AreaOf(const QWidget* widget) const;
    // Moves the focus to the next area that has a control to take it (back:
    // the one before); false when none has.
    bool Move(bool back);

private:
    QWidget* firstStop(QWidget* area) const;

    QPointer<QWidget> window_;
    std::vector<QPointer<QWidget>> areas_;
};

} // namespace halyard
