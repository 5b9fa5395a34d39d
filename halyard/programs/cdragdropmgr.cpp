/*
 * Turns mouse events on a source widget into a text drag. The event filter feeds presses, moves
 * and releases to the rule methods, which move the state from Idle to Captured; startDrag then
 * sets Dragging, runs Qt's drag and returns to Idle. InstallSource and a press limit must be set
 * before a press can lead to a drag.
 */
#include "halyard/programs/cdragdropmgr.h"

#include "halyard/programs/cdragtext.h"

#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QWidget>

namespace halyard {

CDragDropMgr::CDragDropMgr(QObject* parent) : QObject(parent) {}

CDragDropMgr::~CDragDropMgr() = default;

int CDragDropMgr::DragDistance()
{
    return QApplication::startDragDistance();
}

void CDragDropMgr::InstallSource(QWidget* source, DragEnter dragEnter)
{
    source_ = source;
    dragEnter_ = std::move(dragEnter);
    source->installEventFilter(this);
}

bool CDragDropMgr::OnLButtonDown(const QPoint& screen, const QPoint& client)
{
    if (screen.x() <= limit_.x() && screen.y() <= limit_.y()) {
        accepted_ = true;
        press_ = client;
        if (state_ == State::Idle) {
            state_ = State::Captured;
        }
        return true;
    }
    accepted_ = false;
    // A press outside the limit also ends a capture left from an earlier press.
    if (state_ != State::Idle) {
        endDrag();
    }
    return false;
}

bool CDragDropMgr::OnMouseMove(const QPoint& client)
{
    if (state_ != State::Captured) {
        return false;
    }
    if (client == press_) {
        // Back at the press point: as a release.
        OnLButtonUp();
        return false;
    }
    const QPoint delta = client - press_;
    // With a drag distance of 10 this is 11, so a move of (12, 12) starts a drag while (40, 3)
    // does not.
    const int distance = DragDistance() + 1;
    return accepted_ && std::abs(delta.x()) > distance && std::abs(delta.y()) > distance;
}

void CDragDropMgr::OnLButtonUp()
{
    if (state_ != State::Idle) {
        endDrag();
    }
}

void CDragDropMgr::endDrag()
{
    state_ = State::Idle;
}

void CDragDropMgr::startDrag()
{
    // Asked only now, after the press has gone on to the list, so the answer can reflect the row
    // it selected.
    const std::optional<QString> text = dragEnter_ ? dragEnter_() : std::nullopt;
    if (!text) {
        endDrag();
        return;
    }
    state_ = State::Dragging;
    const CDragText data(*text);
    // Qt deletes the QDrag after the drag, and the QDrag owns the mime data.
    auto* drag = new QDrag(source_);
    auto* mime = new QMimeData;
    mime->setText(*text);
    drag->setMimeData(mime);
    const QPixmap image = data.CreateDragImage(source_->font());
    drag->setPixmap(image);
    // The image hangs above and left of the pointer.
    drag->setHotSpot(QPoint(image.width(), image.height()));
    const Qt::DropAction action = drag->exec(Qt::CopyAction);
    // exec blocks until the drop or cancel; resetting here does not depend on the source seeing
    // the button release.
    endDrag();
    emit dragFinished(*text, action);
}

bool CDragDropMgr::eventFilter(QObject* watched, QEvent* event)
{
    // A source installed earlier keeps its filter, but its events are passed by.
    if (watched != source_) {
        return false;
    }
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton) {
            // The list still selects the row: the event goes on.
            OnLButtonDown(mouse->globalPosition().toPoint(), mouse->position().toPoint());
        }
        return false;
    }
    case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (state_ == State::Captured && OnMouseMove(mouse->position().toPoint())) {
            startDrag();
            return true;
        }
        // While a press is held on a source the list does not rubber-band.
        return state_ == State::Captured;
    }
    case QEvent::MouseButtonRelease:
        OnLButtonUp();
        return false;
    default:
        return false;
    }
}

} // namespace halyard
