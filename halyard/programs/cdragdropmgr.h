#pragma once

#include <QObject>
#include <QPoint>
#include <QString>

#include <functional>
#include <optional>

class QWidget;

namespace halyard {

// The source side of dragging library rows onto the play-lists. A press
// counts only at or above and left of the press limit (the bottom-right
// corner of the last row, in screen coordinates); a drag starts only when
// the pointer has moved beyond the drag distance + 1 in both directions
// (diagonally), and only when the owner gives a drag text. The drag itself
// is Qt's, carrying the text as text/plain.
class CDragDropMgr : public QObject
{
    Q_OBJECT
public:
    enum class State
    {
        Idle,
        Captured,
        Dragging
    };

    // The owner's answer when a drag would start: the drag text, or nothing
    // (no row selected) for no drag.
    using DragEnter = std::function<std::optional<QString>()>;

    explicit CDragDropMgr(QObject* parent = nullptr);
    ~CDragDropMgr() override;

    // Watches the source's mouse events (its viewport for a scroll area).
    void InstallSource(QWidget* source, DragEnter dragEnter);
    void SetPressLimit(int screenX, int screenY) { limit_ = QPoint(screenX, screenY); }
    QPoint PressLimit() const { return limit_; }

    // The rules, one event at a time; true when the event is consumed.
    bool OnLButtonDown(const QPoint& screen, const QPoint& client);
    // True when the move should start a drag now.
    bool OnMouseMove(const QPoint& client);
    void OnLButtonUp();
    State CurrentState() const { return state_; }
    bool PressAccepted() const { return accepted_; }
    // The drag distance of the platform, both directions.
    static int DragDistance();

signals:
    // A drag ended with the text, whatever became of the drop.
    void dragFinished(const QString& text, Qt::DropAction action);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void startDrag();
    void endDrag();

    QWidget* source_ = nullptr;
    DragEnter dragEnter_;
    QPoint limit_{-1, -1};
    QPoint press_;
    State state_ = State::Idle;
    bool accepted_ = false;
};

} // namespace halyard
