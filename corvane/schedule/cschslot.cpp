/*
 * Keeps the paths of one slot's three play-lists in step with its start time, and answers hit,
 * overlap and label questions about the slot. The paths join the folder, a prefix for each list
 * and either the start as HHMMSS or an event's name. A changed tmStart does not reach the paths by
 * itself: editSlot has to run to rename the files and repoint the lists.
 */
#include "corvane/schedule/cschslot.h"

#include "corvane/schedule/scheduletime.h"

#include <filesystem>

CSchSlot::CSchSlot() = default;

int CSchSlot::InitSlot(const std::string& folder, const SlotRect& rect, std::int64_t start,
                       std::int64_t end)
{
    folder_ = folder;
    rcSlot = rect;
    tmStart = start;
    tmEnd = end;
    // Needs folder_ and tmStart set first: a start of 08:00:00 gives folder_ + "video080000" for
    // the first list.
    const auto names = NamesForStart();
    for (int list = 0; list < nListCount; ++list) {
        SetListPath(list, names[static_cast<std::size_t>(list)]);
    }
    return 0;
}

int CSchSlot::InitEventSlot(const std::string& folder, const std::string& name)
{
    folder_ = folder;
    for (int list = 0; list < nListCount; ++list) {
        SetListPath(list, folder + prefixes_[static_cast<std::size_t>(list)] + name);
    }
    return 0;
}

bool CSchSlot::isErrorRange(std::int64_t start, std::int64_t end) const
{
    return !(end < tmStart || start > tmEnd);
}

bool CSchSlot::AcceptPt(int x, int y)
{
    // Overwrites the old state, so a miss also deselects the slot.
    bSelected = rcSlot.Contains(x, y);
    return bSelected;
}

std::array<std::string, CSchSlot::nListCount> CSchSlot::NamesForStart() const
{
    const std::string start = scheduletime::Format(tmStart, "%H%M%S");
    return {folder_ + prefixes_[0] + start, folder_ + prefixes_[1] + start,
            folder_ + prefixes_[2] + start};
}

void CSchSlot::editSlot()
{
    const auto names = NamesForStart();
    reNameFile(names[0], names[1], names[2]);
}

int CSchSlot::reNameFile(const std::string& video, const std::string& picture,
                         const std::string& message)
{
    const std::string* targets[nListCount] = {&video, &picture, &message};
    for (int list = 0; list < nListCount; ++list) {
        const std::string& target = *targets[list];
        const std::string& current = ListPath(list);
        // An empty path means there is nothing to rename yet. The error_code overload keeps a
        // failed rename from throwing.
        if (current != target && !current.empty()) {
            std::error_code ignored;
            std::filesystem::rename(current, target, ignored);
        }
        SetListPath(list, target);
    }
    return 0;
}

void CSchSlot::SafeDelete()
{
    for (SchListDate& list : arLists) {
        list.DelFile();
    }
}

void CSchSlot::CloseSlot()
{
    for (SchListDate& list : arLists) {
        list.CloseList();
    }
}

const std::string& CSchSlot::ListPath(int list) const
{
    return arLists[static_cast<std::size_t>(list)].GetFileName();
}

void CSchSlot::SetListPath(int list, const std::string& path)
{
    arLists[static_cast<std::size_t>(list)].SetFileName(path);
}

std::string CSchSlot::TimesText() const
{
    // All three must be blank, so a slot starting at midnight still gets its text.
    if (rcSlot.IsEmpty() && tmStart == 0 && tmEnd == 0) {
        return {};
    }
    const auto text = [](std::int64_t time) {
        int hour = 0;
        int minute = 0;
        int second = 0;
        scheduletime::Split(time, hour, minute, second);
        // Each end decides for itself: 08:00:00 to 12:30:15 reads "08:00–12:30:15".
        return scheduletime::Format(time, second == 0 ? "%H:%M" : "%H:%M:%S");
    };
    return text(tmStart) + "\u2013" + text(tmEnd);
}
