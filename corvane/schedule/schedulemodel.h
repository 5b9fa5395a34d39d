#pragma once

#include "corvane/corvane_export.h"
#include "corvane/schedule/cschslot.h"
#include "corvane/schedule/schlistdate.h"

#include <QColor>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// One program's day: the default slot, the time slots (or the event slots in
// event mode), the weekly days and how they are written back to the program
// folder. Owns no widget: the timeline control draws it and halyardctl drives
// it directly.
class CORVANE_API ScheduleModel
{
public:
    static constexpr int nSubMinutes = 1440;
    static constexpr int nListCount = CSchSlot::nListCount;

    // What the model tells its view.
    struct Hooks
    {
        std::function<void()> repaint;
        // One list box's items ("f" of each record) and the item to select
        // (-1 for none).
        std::function<void(int list, const std::vector<std::string>& items, int current)> showList;
        // A slot added with the notification requested (0x8001).
        std::function<void(int index)> slotAdded;
    };

    ScheduleModel();
    ~ScheduleModel();
    ScheduleModel(const ScheduleModel&) = delete;
    ScheduleModel& operator=(const ScheduleModel&) = delete;

    void SetHooks(Hooks hooks) { hooks_ = std::move(hooks); }
    // The control's client size; rectangles are computed from it.
    void SetClientSize(int width, int height);
    // Recomputes every time slot's rectangle for the current size.
    void RelayoutSlots();

    // Opens programsFolder/name/ (its slist, or blist in event mode).
    void InitSchedule(const std::string& programsFolder, const std::string& name);
    void CloseSchedule();
    bool isOpened() const { return opened_; }
    // Why the schedule list was refused (a list name in it is a path or a
    // link out of the folder, told when it was opened); empty when it was
    // not. A refused schedule is not taken and nothing of it is written.
    const std::string& Refusal() const { return refusal_; }

    int GetSlotCount() const { return static_cast<int>(slots_.size()); }
    // -1 is the default slot; none outside.
    CSchSlot* GetSlot(int index);
    const CSchSlot* GetSlot(int index) const;

    // Index of the new slot, or -1 when the range collides with a slot.
    int AddSlot(std::int64_t start, std::int64_t end, const std::string& mode, bool notify = false);
    int AddEventSlot(const std::string& name, const std::string& mode);
    // The time-slot dialog's result applied to slot index: false when the
    // range collides with another slot.
    bool SetSlotTimes(int index, std::int64_t start, std::int64_t end, const std::string& mode);
    bool DeleteSlot(int index);

    // Selects the slot under the point; true when none is under it.
    bool CheckSelected(int x, int y);
    void OutLists(int slot, int list, bool selectCurrent);
    // Start and end of time slot index as "%H%M%S"; false outside.
    bool outInfo(int index, std::string& start, std::string& end) const;

    bool StoreLists(int index);
    bool StoreAllLists();

    ListCmd* NewRecord(int list, int slot);
    ListCmd* EditRecord(int list, int record, int slot);
    void DelRecord(int list, int record, int slot);
    void SlotRecordMoveUp(int list, int record, int slot);
    void SlotRecordMoveDown(int list, int record, int slot);
    ListCmd* CurrentRecord() const { return currentRecord_; }

    void RemoveMedia(const std::string& name);
    // values: video x, y, w, h, picture x, y, w, h, message x, y, w, h.
    // False (nothing changed) with fewer than 12.
    bool UpdateScheduleContentXYWH(const std::vector<std::string>& values);
    static void UpdateScheuleContent(SchListDate& list, const std::string& key,
                                     const std::string& value);
    // Rewrites list_im with the message window of values (8 to 11); false,
    // with nothing changed, when it cannot be read or written.
    bool UpdateInstantMessageXYWH(const std::vector<std::string>& values);

    void SetEventPara(int mode, int index);
    void OnEventSelect(int index);
    bool CheckLoadAllFile();

    static std::int64_t GetTimeFromStr(const std::string& text);
    static std::string GetFileTitle(const std::string& path);
    int SchLength() const;
    int SchHeight() const;
    int LtToDt(int minutes) const;
    SlotRect RectFor(std::int64_t start, std::int64_t end) const;

    const std::string& ProgramFolder() const { return folder_; }
    const std::string& ProgramName() const { return name_; }
    SchListDate& ScheduleList() { return schedule_; }
    int EventMode() const { return eventMode_; }
    int EventIndex() const { return eventIndex_; }
    void SetSlotColors(const QColor& selectedFill, const QColor& normalFill,
                       const QColor& selectedBorder);

    // Fields the owner reads and writes directly.
    bool bDefaultMarked = true;
    int nSelected = -1;
    std::string strWeekly;
    int nMessageMode = 0;
    QColor borderColor{128, 0, 0};
    QColor backgroundColor{255, 255, 225};
    int penWidth = 2;
    int frameInset = 2;
    int marginLeft = 5;
    int marginRight = 5;
    int marginTop = 5;
    int marginBottom = 5;

private:
    // The slot a record operation means: the selected one (or the default)
    // for a negative index; none at or past the count.
    CSchSlot* RecordSlot(int slot);
    void Repaint();
    // Moves the files of every other slot that holds one of target's names
    // to temporary names, so renaming target cannot overwrite them.
    void MoveAsideHolders(int index, const std::array<std::string, nListCount>& targets);
    // The refusal of the first list name of the open schedule list that is
    // not a file of the program folder; empty when all are.
    std::string RefusedName(const char* const (&keys)[nListCount]) const;

    Hooks hooks_;
    int clientWidth_ = 0;
    int clientHeight_ = 0;
    std::vector<std::unique_ptr<CSchSlot>> slots_;
    CSchSlot default_;
    QColor slotSelectedFill_{255, 0, 255};
    QColor slotNormalFill_{212, 212, 224};
    QColor slotSelectedBorder_{128, 0, 0};
    std::string programs_;
    std::string name_;
    std::string folder_;
    ListCmd* currentRecord_ = nullptr;
    SchListDate schedule_;
    bool opened_ = false;
    std::string refusal_;
    int eventMode_ = 0;
    int eventIndex_ = 0;
    unsigned swapCounter_ = 0;
};
