/*
 * Filters key presses for one window through the application object. Each press that reaches a
 * widget of that window is checked for being a repeat pass, then judged by the static Decide. The
 * decision may call the delete callback, and its swallow flag becomes the filter's return value,
 * where true keeps the key from the widget.
 */
#include "halyard/console/consolekeyfilter.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace halyard {

CConsoleKeyFilter::Decision CConsoleKeyFilter::Decide(int key, Qt::KeyboardModifiers modifiers,
                                                      const QString& text, bool numericField)
{
    Decision decision;
    decision.sendDelete = key == Qt::Key_Delete;
    decision.swallow = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape;
    if (numericField && !decision.swallow) {
        // Only what would type a character other than a digit is refused.
        bool typesOther = false;
        // Control characters are not printable and pass: Backspace is let through, while "a" or
        // "-" is refused.
        for (const QChar c : text) {
            typesOther = typesOther || (c.isPrint() && !(c >= u'0' && c <= u'9'));
        }
        const bool paste = (key == Qt::Key_V && (modifiers & Qt::ControlModifier)) ||
                           (key == Qt::Key_Insert && (modifiers & Qt::ShiftModifier)) ||
                           key == Qt::Key_Paste;
        decision.swallow = typesOther || paste;
    }
    return decision;
}

CConsoleKeyFilter::CConsoleKeyFilter(QWidget* window, QSet<int> numericIds,
                                     std::function<void()> onDelete)
    : QObject(window), window_(window), numericIds_(std::move(numericIds)),
      onDelete_(std::move(onDelete))
{
    qApp->installEventFilter(this);
}

CConsoleKeyFilter::~CConsoleKeyFilter()
{
    qApp->removeEventFilter(this);
}

bool CConsoleKeyFilter::isNumericField(const QObject* watched) const
{
    const QVariant id = watched->property("ctrlId");
    return id.isValid() && numericIds_.contains(id.toInt());
}

bool CConsoleKeyFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || !window_) {
        return false;
    }
    auto* widget = qobject_cast<QWidget*>(watched);
    // The application object passes on events for every window, so a dialog opened above this one
    // keeps its own Enter and Escape.
    if (widget == nullptr || widget->window() != window_) {
        return false;
    }
    // Same event object, now at the parent of the last receiver: the press is travelling upwards,
    // and a second callback would delete twice.
    const bool propagated =
        event == lastEvent_ && lastReceiver_ && widget == lastReceiver_->parent();
    lastEvent_ = event;
    lastReceiver_ = watched;

    const auto* key = static_cast<QKeyEvent*>(event);
    const Decision decision =
        Decide(key->key(), key->modifiers(), key->text(), isNumericField(watched));
    if (decision.sendDelete && !propagated && onDelete_) {
        onDelete_();
    }
    // Delete alone does not set swallow, so the focused control still gets the key after the
    // callback has run.
    return decision.swallow;
}

} // namespace halyard
