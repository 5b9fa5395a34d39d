#pragma once

#include "halyard/console/programdocument.h"

#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <string>

class CDspGroup;
class CDspWeekly;
class CSchedule;
class QCheckBox;
class QComboBox;
class QListWidget;
class QPushButton;
class QTabBar;

namespace tessel {
class CConsoleConfig;
}

namespace halyard {

// The program-editing part of the main window: the schedule area (slot tabs,
// event controls, Clock, mode box, hour ruler, timeline and weekly days) and
// the three play-list boxes, over one ProgramDocument. The window places it
// and forwards its commands.
class ProgramEditor : public QWidget
{
    Q_OBJECT
public:
    explicit ProgramEditor(tessel::CConsoleConfig& config, QWidget* parent = nullptr);
    ~ProgramEditor() override;

    // The three list boxes in their captioned columns, for the window to
    // place; built once.
    QWidget* BuildLists();
    void SetLayouts(const LayoutTable& layouts) { document_->SetLayouts(layouts); }
    // The group store the program set-up keeps in step (the window's).
    void SetGroups(CDspGroup* groups) { groups_ = groups; }

    ProgramDocument& Document() { return *document_; }
    CSchedule* Timeline() const { return timeline_; }
    CDspWeekly* Weekly() const { return weekly_; }
    QComboBox* ModeBox() const { return modeBox_; }
    QTabBar* SlotTabs() const { return slotTabs_; }
    QComboBox* EventBox() const { return eventBox_; }
    QCheckBox* ClockBox() const { return clock_; }
    QListWidget* List(int list) const { return lists_[static_cast<std::size_t>(list)]; }
    bool ProgramOpen() const { return !document_->ProgramName().empty(); }

    // Opens a group's program; false (after its message) when it cannot.
    // A program whose folder is gone leaves no program open.
    bool OpenProgram(const QString& name);
    // No program open: the schedule area waits for a group again.
    void CloseProgram();
    // The group activation's part: the save question when the program
    // changed, the mode box's mode, then OpenProgram. Opening the same
    // program again in update mode keeps the time slot it showed (also
    // across an instant-message spell).
    bool ActivateProgram(const QString& name);
    // Order lists and the schedule, without a question.
    void SaveProgram();
    // The Save button: also the weekly days, then "Save OK!".
    void Save();
    // The save question when the program changed; true when it was saved.
    bool AskSaveProgram();
    // New group (mode 1) and Edit group (mode 2) through the program set-up
    // dialog; groupName is the group box's text.
    bool ProgramSetup(int mode, int groupIndex, const QString& groupName);
    // Shows the list boxes the layout has; in instant-message mode only the
    // message list.
    void ShowLists(bool instantMessage);
    void RefillEventBox();
    // The weekly days shown into the schedule, as Save stores them.
    void TakeWeekly();
    // A medium deleted from the library leaves the open program's lists.
    void RemoveMedia(const std::string& storedName);

    // The program set-up dialog and the event dialogs behind runProgramSetup
    // and runEventDialog (the window's choice; tests script their own).
    void UseDialogs();
    bool RunSetupDialog(int mode, std::string& programName);
    bool RunEventDialog(int kind, int index, int& deleted);

    // The program set-up dialog (CNew) in mode 1 or 2; gives the program's
    // name and true when the operator confirmed. Wired by the window.
    std::function<bool(int mode, int groupIndex, std::string& programName)> runProgramSetup;
    // The event dialogs on btninfor.ini: kind 0 add, 1 edit (index 0-based),
    // 2 delete (deleted gets the deleted event's number, 1-based). True on OK.
    std::function<bool(int kind, int index, int& deleted)> runEventDialog;
    // The group box's text (the event commands need a group).
    std::function<QString()> groupText;

signals:
    void programOpened(const QString& name);
    void programClosed();
    // The group's folder is gone; the window deletes the group.
    void programMissing(const QString& name);
    // A slot's start and end as "HH:MM:SS".
    void slotTimesShown(const QString& start, const QString& end);
    void timelineClicked();
    // The group store changed (a group added or renamed); select index.
    void groupsChanged(int selectIndex);
    // An event was deleted: the group is activated again.
    void activateGroup(const QString& name);

private:
    void onSlotAdded(int index);
    void selectSlot(int index);
    void onTimelineClicked();
    void showSlotTimes(int index);
    void onClock(bool checked);
    void onEventSelected(int index);
    void onEventCommand(int kind, const QString& groupName);

    tessel::CConsoleConfig& config_;
    std::unique_ptr<ProgramDocument> document_;
    CDspGroup* groups_ = nullptr;
    CSchedule* timeline_ = nullptr;
    CDspWeekly* weekly_ = nullptr;
    QComboBox* modeBox_ = nullptr;
    QTabBar* slotTabs_ = nullptr;
    QComboBox* eventBox_ = nullptr;
    QCheckBox* clock_ = nullptr;
    std::array<QPushButton*, 3> eventButtons_{};
    std::array<QListWidget*, 3> lists_{};
    QWidget* listsPanel_ = nullptr;
    bool refilling_ = false;
    int loadedEventMode_ = 0;
    int keptSlot_ = -1;
    int keptEventMode_ = 0;
};

} // namespace halyard
