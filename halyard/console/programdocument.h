#pragma once

#include "halyard/programs/layouttable.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

class ScheduleModel;

namespace tessel {
class CConsoleConfig;
}

namespace halyard {

// One program folder opened for editing, without any window: the files it
// must have, its display settings and regions, its order lists and how it is
// saved. The schedule (slots, play-lists, weekly days) is the ScheduleModel
// it is given; the window's timeline and halyardctl each hand theirs.
class ProgramDocument
{
public:
    enum class OpenResult
    {
        Opened,
        Missing,      // no folder of that name: string 12
        NotAName,     // the name breaks the program-name rule: nothing is opened
        MarkerFailed, // _programfile.txt could not be written: string 21
    };

    static constexpr int kUnknownSize = 800;
    static constexpr const char* kDefaultTimeLine =
        "time x=20 y=5 c=255,255,255,255 b=0,0,0,0 z=2 s=0 d=0 w=0 r=0";

    ProgramDocument(tessel::CConsoleConfig& config, ScheduleModel& schedule);

    void SetLayouts(LayoutTable layouts) { layouts_ = std::move(layouts); }
    const LayoutTable& Layouts() const { return layouts_; }
    ScheduleModel& Schedule() { return schedule_; }

    // A name that breaks the rule of a new program's name is Missing.
    OpenResult OpenProgram(const std::string& name);
    // No program open any more: the schedule is closed and nothing of the
    // old program is saved by mistake.
    void CloseProgram();
    // Reads a program for showing it: nothing is created or written. False
    // when there is no such folder or the name breaks that rule.
    bool InspectProgram(const std::string& name);
    void EnsureProgramFiles();
    void LoadProgramConfig();
    // False, with the regions unchanged, for a layout outside the table or a
    // line with fewer than 13 fields.
    bool ComputeRegions();
    // Both false, with nothing written, when the schedule list was refused
    // (ScheduleModel::Refusal says why).
    bool SaveProgram();
    // Save: order lists, the weekly days into the schedule, the schedule.
    bool Save(const std::string& weekly);
    bool WriteOrderList();
    bool MergeOrderLists();
    // The Clock box: rewrites list_time at once.
    bool SetClock(bool checked);

    // The event box's lines from btninfor.ini.
    std::vector<std::string> EventBoxLines() const;
    // "HHMMSS" shown as "HH:MM:SS".
    static std::string SlotTimeText(const std::string& sixDigits);
    // Group.dsp after the program of group oldName was renamed: the group's
    // whole line (its clients with it) carries the new name. False when the
    // file cannot be read or written or holds no such group.
    static bool RenameGroup(const std::string& groupFile, const std::string& oldName,
                            const std::string& newName);
    // The size field of name's record in the media library indexes under
    // mediaFolder; kUnknownSize when there is none.
    static int MediaSize(const std::string& mediaFolder, const std::string& name);
    // Which list boxes a layout shows: video, picture, message.
    static std::array<bool, 3> ListsShown(int layout);

    const std::string& ProgramName() const { return name_; }
    std::string ProgramFolder() const; // P, ending in "/"
    std::string ProgramsFolder() const;
    int LayoutNumber() const { return layout_; }
    void SetLayoutNumber(int layout) { layout_ = layout; }
    int ScreenWidth() const { return screenWidth_; }
    int ScreenHeight() const { return screenHeight_; }
    const std::array<std::string, 12>& Regions() const { return regions_; }
    std::vector<std::string> RegionList() const { return {regions_.begin(), regions_.end()}; }
    const std::string& VideoFormatText() const { return videoFormat_; }
    const std::string& VideoOutputText() const { return videoOutput_; }
    const std::string& ResolutionText() const { return resolution_; }
    bool ClockChecked() const { return clock_; }

    bool ProgramChanged() const { return changed_; }
    void SetProgramChanged(bool changed) { changed_ = changed; }
    bool InstantMessage() const { return instantMessage_; }
    void SetInstantMessage(bool on);
    bool EventSlots() const { return eventSlots_; }
    int EventNumber() const { return eventNumber_; }
    void SetEventSlot(bool on, int number);

    // The program set-up's save step that Save runs last (wired by the
    // owner; none until then).
    std::function<void(ProgramDocument&)> afterSave;

private:
    std::string BaseAddress() const;

    tessel::CConsoleConfig& config_;
    ScheduleModel& schedule_;
    LayoutTable layouts_;
    std::string name_;
    int layout_ = 0;
    int screenWidth_ = 1024;
    int screenHeight_ = 768;
    std::array<std::string, 12> regions_{};
    std::string videoFormat_;
    std::string videoOutput_;
    std::string resolution_;
    bool clock_ = false;
    bool changed_ = false;
    bool instantMessage_ = false;
    bool eventSlots_ = false;
    int eventNumber_ = 0;
};

} // namespace halyard
