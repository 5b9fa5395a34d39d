/*
 * Draws a program's time slots as bars and turns mouse, keyboard and menu input into calls on
 * model_, which holds the slots and the selection. Input selects by handing CheckSelected a point;
 * the code then reads nSelected, repaints and calls OutLists. The model reports back through the
 * hooks set in the constructor. InitSchedule has to come first: the widget is disabled until then
 * and again after CloseSchedule. A selection of -1 stands for the default slot.
 */
#include "corvane/schedule/cschedule.h"

#include "corvane/controls/prompts.h"
#include "corvane/schedule/ctimeslotdlg.h"
#include "corvane/strings/stringtable.h"

#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>

CSchedule::CSchedule(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("timeline"));
    setProperty("ctrlId", 1059);
    // Tab reaches it too: the arrow keys move between the slots.
    setFocusPolicy(Qt::StrongFocus);
    setEnabled(false);
    ScheduleModel::Hooks hooks;
    hooks.repaint = [this] { update(); };
    hooks.showList = [this](int list, const std::vector<std::string>& items, int current) {
        showList(list, items, current);
    };
    hooks.slotAdded = [this](int index) { emit slotAdded(index); };
    model_.SetHooks(std::move(hooks));
}

CSchedule::~CSchedule()
{
    // The model's hooks point back here.
    model_.SetHooks({});
}

void CSchedule::SetListBoxes(QListWidget* video, QListWidget* picture, QListWidget* message)
{
    // The array index is the list number that the model gives to showList: 0 video, 1 picture, 2
    // message.
    boxes_[0] = video;
    boxes_[1] = picture;
    boxes_[2] = message;
}

void CSchedule::InitSchedule(const std::string& programsFolder, const std::string& name,
                             QListWidget* video, QListWidget* picture, QListWidget* message)
{
    // The boxes and the size come before the model opens, so that lists and bars made while
    // opening find them ready.
    SetListBoxes(video, picture, message);
    model_.SetClientSize(width(), height());
    model_.InitSchedule(programsFolder, name);
    setEnabled(true);
}

void CSchedule::CloseSchedule()
{
    model_.CloseSchedule();
    setEnabled(false);
}

void CSchedule::showList(int list, const std::vector<std::string>& items, int current)
{
    QListWidget* box = list >= 0 && list < ScheduleModel::nListCount ? boxes_[list] : nullptr;
    if (box == nullptr) {
        return;
    }
    box->clear();
    for (const std::string& item : items) {
        box->addItem(QString::fromStdString(item));
    }
    if (current >= 0 && current < box->count()) {
        box->setCurrentRow(current);
    }
}

// Returns false for a null box and leaves items as they were; an empty box returns true and
// empties them.
bool CSchedule::StoreListToArray(std::vector<std::string>& items, const QListWidget* box)
{
    if (box == nullptr) {
        return false;
    }
    items.clear();
    for (int i = 0; i < box->count(); ++i) {
        items.push_back(box->item(i)->text().toStdString());
    }
    return true;
}

void CSchedule::SetSlotColors(const QColor& selectedFill, const QColor& normalFill,
                              const QColor& selectedBorder)
{
    model_.SetSlotColors(selectedFill, normalFill, selectedBorder);
}

void CSchedule::SetBkColor(const QColor& colour)
{
    model_.backgroundColor = colour;
    update();
}

void CSchedule::SetBorderColor(const QColor& colour)
{
    model_.borderColor = colour;
    update();
}

void CSchedule::tell(int stringId)
{
    corvane::Prompts::Tell(corvane::StringTable::Text(stringId), QStringLiteral("Message"));
}

bool CSchedule::EditSlot(int index)
{
    CSchSlot* slot = index >= 0 ? model_.GetSlot(index) : nullptr;
    if (slot == nullptr) {
        return false;
    }
    // The dialog works on copies. The slot changes only through SetSlotTimes, whose answer becomes
    // the result, so refused times end in the same false as a missing slot.
    std::string mode = slot->strPlayMode;
    std::int64_t start = slot->tmStart;
    std::int64_t end = slot->tmEnd;
    if (ExTimeSlot(mode, start, end, 1, this) != 1) {
        return true;
    }
    return model_.SetSlotTimes(index, start, end, mode);
}

void CSchedule::OnSlotAdd()
{
    std::string mode = "2";
    std::int64_t start = 0;
    std::int64_t end = 0;
    const int result = ExTimeSlot(mode, start, end, 0, this);
    // Two cases share one message: the dialog returning 0, and AddSlot answering -1 for a slot it
    // did not add.
    if (result == 0) {
        tell(9016);
    } else if (result == 1 && model_.AddSlot(start, end, mode, true) == -1) {
        tell(9016);
    }
}

void CSchedule::OnSlotEdit()
{
    if (!EditSlot(model_.nSelected)) {
        tell(9016);
    }
}

void CSchedule::OnSlotDelete()
{
    if (model_.DeleteSlot(model_.nSelected)) {
        model_.nSelected = -1;
    } else {
        tell(9017);
    }
}

std::unique_ptr<QMenu> CSchedule::ContextMenuAt(const QPoint& pos)
{
    auto menu = std::make_unique<QMenu>(QStringLiteral("SLOT"));
    menu->setObjectName(QStringLiteral("slotMenu"));
    // Selects first, because the entries depend on what lies under pos: Add away from the slots,
    // Delete and Edit on one. The handlers later act on nSelected, not on pos.
    model_.CheckSelected(pos.x(), pos.y());
    const bool onSlot = model_.nSelected >= 0;
    if (!onSlot) {
        menu->addAction(tr("&Add"), this, &CSchedule::OnSlotAdd)->setData(CmdAdd);
    } else {
        menu->addAction(tr("&Delete"), this, &CSchedule::OnSlotDelete)->setData(CmdDelete);
        menu->addAction(tr("&Edit"), this, &CSchedule::OnSlotEdit)->setData(CmdEdit);
    }
    update();
    model_.OutLists(model_.nSelected, -1, false);
    return menu;
}

void CSchedule::contextMenuEvent(QContextMenuEvent* event)
{
    if (!model_.isOpened()) {
        return;
    }
    // From the keyboard (the Menu key), the menu opens at the selected slot.
    const QPoint at = event->reason() == QContextMenuEvent::Keyboard && model_.nSelected >= 0
                          ? pointOf(model_.nSelected)
                          : event->pos();
    std::unique_ptr<QMenu> menu = ContextMenuAt(at);
    menu->exec(mapToGlobal(at));
}

void CSchedule::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.fillRect(rect(), model_.backgroundColor);
    if (model_.GetSlotCount() == 0) {
        return;
    }
    const int inset = model_.frameInset;
    if (model_.bDefaultMarked) {
        painter.setPen(QPen(model_.borderColor, model_.penWidth));
        painter.setBrush(model_.backgroundColor);
        // The extra pixel on the right and bottom makes up for the outline, which reaches past the
        // rectangle's size.
        painter.drawRect(rect().adjusted(inset, inset, -inset - 1, -inset - 1));
        // The default slot has no bar: its frame says it is the one selected.
        QFont bold = font();
        bold.setBold(true);
        painter.setFont(bold);
        painter.setPen(model_.borderColor);
        painter.drawText(rect().adjusted(inset + 4, inset, -inset - 4, -inset),
                         Qt::AlignLeft | Qt::AlignTop, tr("Default slot"));
    }
    for (int i = 0; i < model_.GetSlotCount(); ++i) {
        const CSchSlot& slot = *model_.GetSlot(i);
        if (slot.rcSlot.IsEmpty()) {
            continue;
        }
        // QRect's corners are inclusive, while rcSlot's right and bottom lie just outside the bar:
        // left 10 and right 30 fill the pixels 10 to 29.
        const QRect box(QPoint(slot.rcSlot.left, slot.rcSlot.top),
                        QPoint(slot.rcSlot.right - 1, slot.rcSlot.bottom - 1));
        if (slot.bSelected) {
            painter.setPen(QPen(slot.selectedBorder, model_.penWidth));
            painter.setBrush(slot.selectedFill);
            painter.drawRect(box.adjusted(1, 1, -1, -1));
        } else {
            painter.fillRect(box, slot.normalFill);
        }
        drawLabel(painter, slot, box);
    }
}

void CSchedule::drawLabel(QPainter& painter, const CSchSlot& slot, const QRect& box)
{
    const QString label = QString::fromStdString(slot.TimesText());
    QFont labelFont = font();
    labelFont.setBold(slot.bSelected);
    const QFontMetrics metrics(labelFont);
    // The 4 leaves two pixels on each side of the centred text: a label 40 wide needs a bar of at
    // least 44.
    if (label.isEmpty() || metrics.horizontalAdvance(label) + 4 > box.width() ||
        metrics.height() > box.height()) {
        return; // the tooltip has it
    }
    // Dark or light text, whichever the bar's colour lets one read.
    const QColor fill = slot.bSelected ? slot.selectedFill : slot.normalFill;
    painter.setFont(labelFont);
    // lightness() runs from 0 to 255, so a white fill (255) gets black text and a fill of 140 or
    // less gets white.
    painter.setPen(fill.lightness() > 140 ? QColor(Qt::black) : QColor(Qt::white));
    painter.drawText(box, Qt::AlignCenter, label);
}

// Looks a slot up without selecting it, so that hovering for a tooltip leaves the selection alone.
// Returns the first slot that contains the point, or -1.
int CSchedule::slotAt(const QPoint& point) const
{
    for (int i = 0; i < model_.GetSlotCount(); ++i) {
        const CSchSlot* slot = model_.GetSlot(i);
        if (slot != nullptr && slot->rcSlot.Contains(point.x(), point.y())) {
            return i;
        }
    }
    return -1;
}

bool CSchedule::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip && model_.isOpened()) {
        const auto* help = static_cast<QHelpEvent*>(event);
        const int index = slotAt(help->pos());
        if (index >= 0) {
            const CSchSlot& slot = *model_.GetSlot(index);
            QToolTip::showText(help->globalPos(),
                               tr("Time slot %1").arg(QString::fromStdString(slot.TimesText())),
                               this);
            return true;
        }
    }
    return QWidget::event(event);
}

void CSchedule::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The layout sizes the control after a program may have opened.
    model_.SetClientSize(width(), height());
    // The bars were placed for the old size, so the new size must be set before they are laid out
    // again.
    model_.RelayoutSlots();
}

void CSchedule::mousePressEvent(QMouseEvent* event)
{
    QWidget::mousePressEvent(event);
    if (event->button() != Qt::LeftButton) {
        return;
    }
    selectAt(event->position().toPoint());
}

// Clicks and arrow keys both select through here, so both repaint, refresh the lists and emit
// clicked. OutLists comes after CheckSelected because it needs the new nSelected.
void CSchedule::selectAt(const QPoint& point)
{
    model_.CheckSelected(point.x(), point.y());
    update();
    model_.OutLists(model_.nSelected, -1, false);
    emit clicked();
}

// Turns an index back into a point that CheckSelected can find: the middle of the bar, so 10 to 30
// across gives 20. The point (-1, -1) lies outside the widget and so hits no bar.
QPoint CSchedule::pointOf(int index) const
{
    const CSchSlot* slot = index >= 0 ? model_.GetSlot(index) : nullptr;
    if (slot == nullptr || slot->rcSlot.IsEmpty()) {
        return QPoint(-1, -1); // on no slot: the default one
    }
    return QPoint((slot->rcSlot.left + slot->rcSlot.right) / 2,
                  (slot->rcSlot.top + slot->rcSlot.bottom) / 2);
}

void CSchedule::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    const bool menu =
        key == Qt::Key_Menu || (key == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier);
    // Keys not handled here go to QWidget, which by default ignores them so that the parent widget
    // gets its turn.
    if (!model_.isOpened() || (!menu && key != Qt::Key_Left && key != Qt::Key_Right &&
                               key != Qt::Key_Home && key != Qt::Key_End)) {
        QWidget::keyPressEvent(event);
        return;
    }
    if (menu) {
        const QPoint at = model_.nSelected >= 0 ? pointOf(model_.nSelected) : QPoint(2, 2);
        std::unique_ptr<QMenu> popup = ContextMenuAt(at);
        popup->exec(mapToGlobal(at));
        return;
    }
    // The default slot first, then the time slots in the order of the day.
    std::vector<int> order{-1};
    for (int i = 0; i < model_.GetSlotCount(); ++i) {
        if (!model_.GetSlot(i)->rcSlot.IsEmpty()) {
            order.push_back(i);
        }
    }
    // Slot indexes need not follow the day. If slot 0 starts at 900 and slot 1 at 300, the order
    // becomes -1, 1, 0. The sort begins at the second place to keep the default slot first.
    std::sort(order.begin() + 1, order.end(), [this](int a, int b) {
        return model_.GetSlot(a)->tmStart < model_.GetSlot(b)->tmStart;
    });
    const auto current = std::find(order.begin(), order.end(), model_.nSelected);
    // A selection that is not in the list, such as a slot with no rectangle, counts as the default
    // slot.
    std::ptrdiff_t at = current == order.end() ? 0 : current - order.begin();
    const auto last = static_cast<std::ptrdiff_t>(order.size()) - 1;
    // The ends do not wrap. With the order -1, 1, 0, Right leads from the default slot to slot 1,
    // then to slot 0, and stays there; Left on the default slot stays too.
    if (key == Qt::Key_Left) {
        at = std::max<std::ptrdiff_t>(at - 1, 0);
    } else if (key == Qt::Key_Right) {
        at = std::min(at + 1, last);
    } else {
        at = key == Qt::Key_Home ? 0 : last;
    }
    selectAt(pointOf(order[static_cast<std::size_t>(at)]));
}

void CSchedule::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    // Only the default slot's frame goes; nSelected stays, so the arrow keys carry on from the
    // same slot when the focus returns.
    model_.bDefaultMarked = false;
    update();
}
