#pragma once

#include "corvane/corvane_export.h"
#include "corvane/schedule/schedulemodel.h"

#include <QWidget>

#include <memory>
#include <string>

class QListWidget;
class QMenu;
class QPainter;

// The timeline of one program's day (control 1059): draws the slots of its
// ScheduleModel, selects them with the mouse and adds, edits and deletes
// time slots from its right-click menu.
class CORVANE_API CSchedule : public QWidget
{
    Q_OBJECT
public:
    // Commands of the slot menu (menu 9004).
    enum Command
    {
        CmdAdd = 32771,
        CmdDelete = 32772,
        CmdEdit = 32773,
        CmdDefaultPlayingMode = 32774
    };

    explicit CSchedule(QWidget* parent = nullptr);
    ~CSchedule() override;

    ScheduleModel& Model() { return model_; }
    const ScheduleModel& Model() const { return model_; }

    // Opens the program and shows its lists in the owner's three boxes.
    void InitSchedule(const std::string& programsFolder, const std::string& name,
                      QListWidget* video, QListWidget* picture, QListWidget* message);
    void CloseSchedule();
    // The owner's video, picture and message list boxes, filled by OutLists.
    void SetListBoxes(QListWidget* video, QListWidget* picture, QListWidget* message);

    // Every item text of box into items (emptied first); false without a box.
    static bool StoreListToArray(std::vector<std::string>& items, const QListWidget* box);
    void SetSlotColors(const QColor& selectedFill, const QColor& normalFill,
                       const QColor& selectedBorder);
    void SetBkColor(const QColor& colour);
    void SetBorderColor(const QColor& colour);

    // The time-slot dialog on slot index; false when the new range collides.
    virtual bool EditSlot(int index);
    void OnSlotAdd();
    void OnSlotEdit();
    void OnSlotDelete();

    // The menu as a right click at pos (client coordinates) would show it;
    // the click's selection is made. The caller owns the menu.
    std::unique_ptr<QMenu> ContextMenuAt(const QPoint& pos);

signals:
    // A slot added from the menu (0x8001): its index.
    void slotAdded(int index);
    // A click on the timeline, after the selection changed.
    void clicked();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // The slot drawn at the point, or -1.
    int slotAt(const QPoint& point) const;
    // Selects what lies at the point (a slot, or the default slot) as a click does.
    void selectAt(const QPoint& point);
    // Where the keyboard selects slot index (-1: the default slot).
    QPoint pointOf(int index) const;
    void drawLabel(QPainter& painter, const CSchSlot& slot, const QRect& box);
    void showList(int list, const std::vector<std::string>& items, int current);
    void tell(int stringId);

    ScheduleModel model_;
    QListWidget* boxes_[ScheduleModel::nListCount] = {};
};
