#pragma once

#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>

#include <functional>

class QWidget;
class QKeyEvent;

namespace halyard {

// The main window's key rules, looked at before any of its controls handles a
// key: Enter and Escape never reach a control (so neither closes the window),
// Delete asks the window to delete the selected entry, and the numeric-only
// fields refuse characters other than digits (and pastes, which could carry
// them); Tab, the arrows, Home, End and the editing keys work there as
// anywhere, so keyboard focus is never trapped.
class CConsoleKeyFilter : public QObject
{
    Q_OBJECT
public:
    struct Decision
    {
        bool sendDelete = false;
        bool swallow = false;
    };
    // The rule for one key press (its key, modifiers and the text it types);
    // numericField: the key goes to a numeric-only field.
    static Decision Decide(int key, Qt::KeyboardModifiers modifiers, const QString& text,
                           bool numericField);

    // Watches the key presses of window and its children; onDelete runs once per Delete press.
    CConsoleKeyFilter(QWidget* window, QSet<int> numericIds, std::function<void()> onDelete);
    ~CConsoleKeyFilter() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool isNumericField(const QObject* watched) const;

    QPointer<QWidget> window_;
    QSet<int> numericIds_;
    std::function<void()> onDelete_;
    // A key press that nobody takes travels up to the parents and passes this
    // filter again; these tell that second pass from a new press.
    const QEvent* lastEvent_ = nullptr;
    QPointer<QObject> lastReceiver_;
};

} // namespace halyard
