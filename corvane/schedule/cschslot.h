#pragma once

#include "corvane/corvane_export.h"
#include "corvane/schedule/schlistdate.h"

#include <QColor>

#include <array>
#include <cstdint>
#include <string>

// A rectangle as the timeline keeps it: right and bottom are outside.
struct CORVANE_API SlotRect
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool IsEmpty() const { return right <= left || bottom <= top; }
    bool Contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
    bool operator==(const SlotRect&) const = default;
};

// One slot of a schedule: its three play-lists (video, picture, text
// message), its time range on the base day and where it is drawn. The
// default slot and event slots have no time range and no rectangle.
class CORVANE_API CSchSlot
{
public:
    static constexpr int nListCount = 3;

    CSchSlot();

    // Names the lists from the start time: video, pic and msg + "%H%M%S".
    int InitSlot(const std::string& folder, const SlotRect& rect, std::int64_t start,
                 std::int64_t end);
    // Names the lists video, pic and msg + the event's name.
    int InitEventSlot(const std::string& folder, const std::string& name);
    // True when start..end overlaps this slot; touching ends overlap.
    bool isErrorRange(std::int64_t start, std::int64_t end) const;
    bool AcceptPt(int x, int y);
    bool isSelected() const { return bSelected; }
    // Renames the three files to the names the start time calls for.
    void editSlot();
    // Renames the current files (a failed rename is ignored); the lists take
    // the new paths in any case.
    int reNameFile(const std::string& video, const std::string& picture,
                   const std::string& message);
    // Deletes the three files.
    void SafeDelete();
    void CloseSlot();

    // "08:00–12:00" (seconds shown only where a time has them), for the
    // timeline's labels and tooltips; empty for a slot without a range.
    std::string TimesText() const;
    // The three paths the start time calls for.
    std::array<std::string, nListCount> NamesForStart() const;
    const std::string& ListPath(int list) const;
    void SetListPath(int list, const std::string& path);
    const std::string& Folder() const { return folder_; }

    bool bSelected = false;
    std::array<SchListDate, nListCount> arLists;
    std::int64_t tmStart = 0;
    std::int64_t tmEnd = 0;
    SlotRect rcSlot;
    QColor selectedFill{255, 0, 255};
    QColor normalFill{166, 202, 240};
    QColor selectedBorder{128, 0, 0};
    std::string strPlayMode;

private:
    std::array<std::string, nListCount> prefixes_{"video", "pic", "msg"};
    std::string folder_;
};
