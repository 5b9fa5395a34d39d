/*
 * Holds one program's schedule: a default slot plus time or event slots, loaded from the program's
 * schedule file and stored back together with their play-lists. InitSchedule sets the folder from
 * which paths are built, and eventMode_ has to be right before it runs because it picks the file
 * and the kind of slot. Edits work on the lists in memory, and StoreAllLists rebuilds the
 * schedule's records from the slots. Drawing and list boxes are reached through hooks_, which may
 * be unset. Where a loop starts at -1, that index is the default slot.
 */
#include "corvane/schedule/schedulemodel.h"

#include "corvane/controls/prompts.h"
#include "corvane/schedule/scheduletime.h"
#include "corvane/strings/stringtable.h"
#include "tessel/config/atomicfile.h"
#include "tessel/lists/listname.h"

#include <cstdlib>
#include <filesystem>
#include <sstream>

namespace {

std::string WithSlash(std::string text)
{
    // Paths are built by plain joining, so the slash has to be there; an empty text becomes "/"
    // too.
    if (text.empty() || text.back() != '/') {
        text += '/';
    }
    return text;
}

std::string Value(const ListCmd& record, const char* key)
{
    // A missing key and an empty value look alike to the caller; where the difference matters,
    // Contains is asked first.
    const std::string* value = record.parameters.Find(key);
    return value == nullptr ? std::string() : *value;
}

} // namespace

ScheduleModel::ScheduleModel()
{
    default_.strPlayMode = "2";
}

ScheduleModel::~ScheduleModel() = default;

void ScheduleModel::SetClientSize(int width, int height)
{
    clientWidth_ = width;
    clientHeight_ = height;
}

void ScheduleModel::RelayoutSlots()
{
    for (auto& slot : slots_) {
        // Event slots have neither rectangle nor times and must stay that way. The times are
        // tested as well because a timed slot whose rectangle has shrunk to nothing must still get
        // a new one.
        if (!slot->rcSlot.IsEmpty() || slot->tmStart != 0 || slot->tmEnd != 0) {
            slot->rcSlot = RectFor(slot->tmStart, slot->tmEnd);
        }
    }
}

void ScheduleModel::Repaint()
{
    if (hooks_.repaint) {
        hooks_.repaint();
    }
}

void ScheduleModel::SetSlotColors(const QColor& selectedFill, const QColor& normalFill,
                                  const QColor& selectedBorder)
{
    slotSelectedFill_ = selectedFill;
    slotNormalFill_ = normalFill;
    slotSelectedBorder_ = selectedBorder;
}

void ScheduleModel::InitSchedule(const std::string& programsFolder, const std::string& name)
{
    // Drops the previous program's slots, selection and refusal before the folder changes.
    CloseSchedule();
    schedule_.InitSort();
    programs_ = WithSlash(programsFolder);
    name_ = WithSlash(name);
    folder_ = programs_ + name_;
    const std::string path = folder_ + (eventMode_ == 1 ? "blist" : "slist");
    const char* const messageKey = nMessageMode == 1 ? "instmsg_list" : "message1_list";
    schedule_.SetFileName(path);
    std::error_code error;
    if (std::filesystem::exists(path, error)) {
        if (!schedule_.LoadFromFile()) {
            corvane::Prompts::Tell(corvane::StringTable::Text(9013));
        } else {
            const ListCmd* first = schedule_.GetRecord(0);
            if (first == nullptr || first->commands.empty() ||
                first->commands.front() != "default") {
                corvane::Prompts::Tell(corvane::StringTable::Text(9014));
            } else {
                // In list order, so a key's position is also the index of its list; nMessageMode
                // picks the third key.
                const char* const keys[nListCount] = {"movie_list", "image1_list", messageKey};
                // The names are checked before a path is set or a play-list loaded. After a
                // refusal the model counts as opened but has no slots, and StoreLists and
                // StoreAllLists return false until CloseSchedule clears refusal_.
                refusal_ = RefusedName(keys);
                if (!refusal_.empty()) {
                    corvane::Prompts::Tell(QString::fromStdString(refusal_));
                    opened_ = true;
                    return;
                }
                for (int list = 0; list < nListCount; ++list) {
                    if (first->parameters.Contains(keys[list])) {
                        default_.SetListPath(list, folder_ + Value(*first, keys[list]));
                        default_.arLists[static_cast<std::size_t>(list)].LoadFromFile();
                    }
                }
                default_.strPlayMode =
                    first->parameters.Contains("pl") ? Value(*first, "pl") : std::string("2");
                for (int r = 1; r < schedule_.GetCount(); ++r) {
                    const ListCmd& record = *schedule_.GetRecord(r);
                    // A record without a command carries the weekly value instead of a slot;
                    // StoreAllLists writes such a record after the default one.
                    if (record.commands.empty()) {
                        strWeekly = Value(record, "weekly");
                        continue;
                    }
                    const std::string start = Value(record, "st");
                    const std::string end = Value(record, "et");
                    std::string mode = Value(record, "pl");
                    if (mode.empty()) {
                        mode = "2";
                    }
                    // Both values are required even for an event slot, which uses "st" as its name
                    // and does not read "et" further.
                    if (start.empty() || end.empty()) {
                        continue;
                    }
                    if (eventMode_ == 1) {
                        AddEventSlot(start, mode);
                    } else {
                        // AddSlot turns down a range that overlaps one already added, so of two
                        // colliding records the earlier one in the file is kept.
                        AddSlot(GetTimeFromStr(start), GetTimeFromStr(end), mode);
                    }
                }
                // Adding a slot only names its files; their contents are read here, once the slots
                // exist.
                CheckLoadAllFile();
                if (strWeekly.empty()) {
                    strWeekly = "1111111";
                }
            }
        }
    } else {
        // No schedule yet: the default lists a new program starts with.
        default_.SetListPath(0, folder_ + "list_video");
        default_.SetListPath(1, folder_ + "list_pic");
        default_.SetListPath(2, folder_ + (nMessageMode == 1 ? "list_im" : "list_txt"));
        default_.strPlayMode = "2";
        strWeekly = "1111111";
    }
    opened_ = true;
    OutLists(-1, -1, false);
}

std::string ScheduleModel::RefusedName(const char* const (&keys)[nListCount]) const
{
    const std::string& file = schedule_.GetFileName();
    // Record 0 must exist; InitSchedule has checked that before calling.
    const ListCmd& first = *schedule_.GetRecord(0);
    for (const char* key : keys) {
        // The first problem found ends the search and becomes the refusal text. An empty result
        // means no name was refused.
        if (first.parameters.Contains(key)) {
            const std::string name = Value(first, key);
            const std::string problem = ListName::Problem(folder_, name);
            if (!problem.empty()) {
                return ListName::Refusal(file, key, name, problem);
            }
        }
    }
    if (eventMode_ != 1) {
        return {}; // the time slots' lists are named from their start times
    }
    for (int r = 1; r < schedule_.GetCount(); ++r) {
        const ListCmd& record = *schedule_.GetRecord(r);
        const std::string name = Value(record, "st");
        // Skips the records that InitSchedule does not turn into slots either.
        if (record.commands.empty() || name.empty() || Value(record, "et").empty()) {
            continue;
        }
        // These must match the prefixes CSchSlot puts before an event's name: "st=fire" is checked
        // as "videofire", "picfire" and "msgfire".
        for (const char* prefix : {"video", "pic", "msg"}) {
            const std::string problem = ListName::Problem(folder_, prefix + name);
            if (!problem.empty()) {
                return ListName::Refusal(file, "st", name, problem);
            }
        }
    }
    return {};
}

void ScheduleModel::CloseSchedule()
{
    refusal_.clear();
    slots_.clear();
    schedule_.CloseList();
    default_.CloseSlot();
    default_.strPlayMode = "2";
    // It may point to a record of a list that has just been closed or destroyed, so it must not
    // outlive them.
    currentRecord_ = nullptr;
    bDefaultMarked = true;
    nSelected = -1;
    Repaint();
    opened_ = false;
}

CSchSlot* ScheduleModel::GetSlot(int index)
{
    // Lets loops starting at -1 handle the default slot like the others; an index out of range
    // gives null instead.
    if (index == -1) {
        return &default_;
    }
    if (index < -1 || index >= GetSlotCount()) {
        return nullptr;
    }
    return slots_[static_cast<std::size_t>(index)].get();
}

const CSchSlot* ScheduleModel::GetSlot(int index) const
{
    // The other overload only looks the slot up, so casting const away changes nothing here.
    return const_cast<ScheduleModel*>(this)->GetSlot(index);
}

int ScheduleModel::SchLength() const
{
    // The absolute value keeps the length from going negative when the width is smaller than the
    // margins, so later times are still placed to the right.
    return std::abs(clientWidth_ - marginRight - marginLeft);
}

int ScheduleModel::SchHeight() const
{
    return std::abs(clientHeight_ - marginBottom - marginTop);
}

int ScheduleModel::LtToDt(int minutes) const
{
    // Multiplying first keeps the precision of the integer division. With a length of 720 and
    // nSubMinutes at 1440, minute 480 lies 240 pixels right of marginLeft; dividing first would
    // give 0.
    return marginLeft + SchLength() * minutes / nSubMinutes;
}

SlotRect ScheduleModel::RectFor(std::int64_t start, std::int64_t end) const
{
    SlotRect rect;
    // Positions follow the minute of the day, so a start and end that map to the same minute give
    // an empty rectangle.
    rect.left = LtToDt(scheduletime::MinutesOfDay(start));
    rect.right = LtToDt(scheduletime::MinutesOfDay(end));
    rect.top = marginTop;
    rect.bottom = marginTop + SchHeight();
    return rect;
}

int ScheduleModel::AddSlot(std::int64_t start, std::int64_t end, const std::string& mode,
                           bool notify)
{
    // The check comes before anything is created, so a refused range leaves the model unchanged.
    // Touching ends collide: after 08:00-12:00, a slot starting at 12:00 is refused.
    for (const auto& slot : slots_) {
        if (slot->isErrorRange(start, end)) {
            return -1;
        }
    }
    auto slot = std::make_unique<CSchSlot>();
    slot->InitSlot(folder_, RectFor(start, end), start, end);
    slot->selectedFill = slotSelectedFill_;
    slot->normalFill = slotNormalFill_;
    slot->selectedBorder = slotSelectedBorder_;
    slot->strPlayMode = mode;
    slots_.push_back(std::move(slot));
    // Slots keep the order in which they were added, not the order of their times, so the new one
    // is last.
    const int index = GetSlotCount() - 1;
    Repaint();
    // The slot is already in slots_, so the hook can look it up by index.
    if (notify && hooks_.slotAdded) {
        hooks_.slotAdded(index);
    }
    return index;
}

int ScheduleModel::AddEventSlot(const std::string& name, const std::string& mode)
{
    // Event slots have no times, so there is no overlap test. The result is a fixed 1, not an
    // index as in AddSlot.
    auto slot = std::make_unique<CSchSlot>();
    slot->InitEventSlot(folder_, name);
    slot->strPlayMode = mode;
    slots_.push_back(std::move(slot));
    return 1;
}

bool ScheduleModel::SetSlotTimes(int index, std::int64_t start, std::int64_t end,
                                 const std::string& mode)
{
    // Negative indexes are stopped here because GetSlot(-1) would hand back the default slot,
    // which has no time range.
    CSchSlot* target = index >= 0 ? GetSlot(index) : nullptr;
    if (target == nullptr) {
        return false;
    }
    for (int i = 0; i < GetSlotCount(); ++i) {
        // The slot itself is left out so that it can move within its old range. Nothing is written
        // until the whole loop has passed.
        if (i != index && slots_[static_cast<std::size_t>(i)]->isErrorRange(start, end)) {
            return false;
        }
    }
    // The list files keep the names of the old start until StoreLists calls editSlot.
    target->tmStart = start;
    target->tmEnd = end;
    target->rcSlot = RectFor(start, end);
    target->strPlayMode = mode;
    Repaint();
    return true;
}

bool ScheduleModel::DeleteSlot(int index)
{
    if (index < 0 || index >= GetSlotCount()) {
        return false;
    }
    auto& slot = slots_[static_cast<std::size_t>(index)];
    // Must come before the erase, since the file paths live in the slot.
    slot->SafeDelete();
    // The record may belong to the slot being erased, so the pointer is dropped without checking.
    if (currentRecord_ != nullptr) {
        currentRecord_ = nullptr;
    }
    slots_.erase(slots_.begin() + index);
    // Keeps the selection in range: with three slots and index 2 selected, a deletion leaves two,
    // so it falls back to -1.
    if (nSelected >= GetSlotCount()) {
        nSelected = -1;
    }
    StoreAllLists();
    OutLists(-1, -1, false);
    Repaint();
    return true;
}

bool ScheduleModel::CheckSelected(int x, int y)
{
    bDefaultMarked = true;
    nSelected = -1;
    for (int i = 0; i < GetSlotCount(); ++i) {
        // The loop goes on after a hit because AcceptPt must also clear the old selection of the
        // slots that follow. Should two rectangles share the point, nSelected takes the later
        // slot.
        if (slots_[static_cast<std::size_t>(i)]->AcceptPt(x, y)) {
            nSelected = i;
            bDefaultMarked = false;
        }
    }
    return bDefaultMarked;
}

void ScheduleModel::OutLists(int slot, int list, bool selectCurrent)
{
    if (slot >= GetSlotCount()) {
        return;
    }
    CSchSlot* source = slot < 0 ? &default_ : GetSlot(slot);
    if (!hooks_.showList) {
        return;
    }
    for (int l = 0; l < nListCount; ++l) {
        // A negative list shows all three; otherwise only the list asked for is sent.
        if (list >= 0 && l != list) {
            continue;
        }
        SchListDate& records = source->arLists[static_cast<std::size_t>(l)];
        std::vector<std::string> items;
        records.GetValueArray("f", items);
        // -1 tells the hook that no entry is current.
        hooks_.showList(l, items, selectCurrent ? records.GetCurrentRecord() : -1);
    }
}

bool ScheduleModel::outInfo(int index, std::string& start, std::string& end) const
{
    // The default slot has no times to report, so -1 fails here too.
    if (index < 0 || index >= GetSlotCount()) {
        return false;
    }
    const CSchSlot& slot = *slots_[static_cast<std::size_t>(index)];
    start = scheduletime::Format(slot.tmStart, "%H%M%S");
    end = scheduletime::Format(slot.tmEnd, "%H%M%S");
    return true;
}

void ScheduleModel::MoveAsideHolders(int index, const std::array<std::string, nListCount>& targets)
{
    for (int j = 0; j < GetSlotCount(); ++j) {
        if (j == index) {
            continue;
        }
        CSchSlot& other = *slots_[static_cast<std::size_t>(j)];
        bool holds = false;
        for (int l = 0; l < nListCount; ++l) {
            for (const std::string& target : targets) {
                // One shared path is enough, whichever of the two slots' lists it belongs to.
                holds = holds || other.ListPath(l) == target;
            }
        }
        if (!holds) {
            continue;
        }
        // The holder is written and renamed to its own names when its turn
        // comes; until then its files wait under names no slot uses.
        const std::string tag = ".swap" + std::to_string(++swapCounter_) + "-";
        std::array<std::string, nListCount> aside;
        for (int l = 0; l < nListCount; ++l) {
            // The number changes with each holder, so names set aside do not meet. With the
            // counter at 1, "video080000" becomes ".swap1-video080000" in the same folder.
            aside[static_cast<std::size_t>(l)] =
                other.Folder() + tag + GetFileTitle(other.ListPath(l));
        }
        // This also repoints the holder's lists, so its own StoreLists later finds the files under
        // the names set aside.
        other.reNameFile(aside[0], aside[1], aside[2]);
    }
}

bool ScheduleModel::StoreLists(int index)
{
    CSchSlot* slot = index >= -1 ? GetSlot(index) : nullptr;
    if (slot == nullptr || !refusal_.empty()) {
        return false;
    }
    for (SchListDate& list : slot->arLists) {
        // Lists are written under their current names before any rename, and a failed write
        // returns with the names untouched.
        if (!list.StoreToFile()) {
            return false;
        }
    }
    // Only time slots are named after their start; the default slot and event slots keep their
    // names.
    if (index >= 0 && eventMode_ != 1) {
        const auto targets = slot->NamesForStart();
        bool moves = false;
        for (int l = 0; l < nListCount; ++l) {
            moves = moves || slot->ListPath(l) != targets[static_cast<std::size_t>(l)];
        }
        // Renaming can replace an existing file, so holders of the target names must give way
        // first. If two slots trade 08:00 and 12:00, storing the first moves the second's files
        // aside, and storing the second gives them their final names.
        if (moves) {
            MoveAsideHolders(index, targets);
        }
        slot->editSlot();
    }
    return true;
}

bool ScheduleModel::StoreAllLists()
{
    if (!refusal_.empty()) {
        return false;
    }
    // A copy, so that the same path can be set again once the list has been emptied.
    const std::string path = schedule_.GetFileName();
    schedule_.EmptyList();
    schedule_.SetFileName(path);
    for (int i = -1; i < GetSlotCount(); ++i) {
        // Must run before the titles are read, because it may rename the files and the schedule
        // has to record the final names.
        StoreLists(i);
        const CSchSlot& slot = *GetSlot(i);
        const std::string video = GetFileTitle(slot.ListPath(0));
        const std::string picture = GetFileTitle(slot.ListPath(1));
        const std::string message = GetFileTitle(slot.ListPath(2));
        // The first argument is 0 for the default slot and 1 for the others. The message title
        // goes in before the picture title, unlike the list order.
        const int result = schedule_.ScheduleAddList(
            i == -1 ? 0 : 1, static_cast<long>(slot.tmStart), static_cast<long>(slot.tmEnd),
            video.c_str(), message.c_str(), nullptr, nullptr, picture.c_str(), nullptr, nullptr,
            slot.strPlayMode.c_str());
        if (result < 0) {
            return false;
        }
        if (i == -1) {
            // Placed right after the default record and given no command, which is how
            // InitSchedule tells it from a slot.
            const int weekly = schedule_.NewRecord();
            schedule_.AddPara(weekly, "weekly", strWeekly);
        }
    }
    // In this mode and in event mode the schedule file itself is not saved, although StoreLists
    // has already run for the slots. This case reports true, event mode false.
    if (nMessageMode == 1) {
        return true;
    }
    if (eventMode_ == 1) {
        return false;
    }
    return schedule_.SaveToFile(&schedule_.ScheduleOrder()) != -3;
}

CSchSlot* ScheduleModel::RecordSlot(int slot)
{
    if (slot >= GetSlotCount()) {
        return nullptr;
    }
    // A negative slot means the selected one here: with three slots and nSelected at 2 it gives
    // slot 2, and with nothing selected the default slot.
    if (slot < 0) {
        return nSelected >= 0 && nSelected < GetSlotCount() ? GetSlot(nSelected) : &default_;
    }
    return GetSlot(slot);
}

ListCmd* ScheduleModel::NewRecord(int list, int slot)
{
    CSchSlot* target = RecordSlot(slot);
    if (target == nullptr || list < 0 || list >= nListCount) {
        return nullptr;
    }
    SchListDate& records = target->arLists[static_cast<std::size_t>(list)];
    // The new record also becomes the current one, as a record found by EditRecord does.
    currentRecord_ = records.GetRecord(records.NewRecord());
    return currentRecord_;
}

ListCmd* ScheduleModel::EditRecord(int list, int record, int slot)
{
    CSchSlot* target = RecordSlot(slot);
    if (target == nullptr || list < 0 || list >= nListCount) {
        return nullptr;
    }
    ListCmd* found = target->arLists[static_cast<std::size_t>(list)].GetRecord(record);
    // A failed lookup leaves the earlier current record in place.
    if (found != nullptr) {
        currentRecord_ = found;
    }
    return found;
}

void ScheduleModel::DelRecord(int list, int record, int slot)
{
    CSchSlot* target = RecordSlot(slot);
    if (target == nullptr || list < 0 || list >= nListCount || record < 0) {
        return;
    }
    SchListDate& records = target->arLists[static_cast<std::size_t>(list)];
    // Compared before the removal, while the record can still be looked up; afterwards the pointer
    // would refer to a removed record.
    if (currentRecord_ == records.GetRecord(record)) {
        currentRecord_ = nullptr;
    }
    records.RemoveRecord(record);
    OutLists(slot, list, true);
}

void ScheduleModel::SlotRecordMoveUp(int list, int record, int slot)
{
    CSchSlot* target = RecordSlot(slot);
    if (!opened_ || target == nullptr || list < 0 || list >= nListCount) {
        return;
    }
    target->arLists[static_cast<std::size_t>(list)].MoveUp(record);
    // Passing true sends the list's own current record along, so the box can mark it.
    OutLists(slot, list, true);
}

void ScheduleModel::SlotRecordMoveDown(int list, int record, int slot)
{
    CSchSlot* target = RecordSlot(slot);
    // Nothing moves before a schedule is opened, or for an unknown slot or list.
    if (!opened_ || target == nullptr || list < 0 || list >= nListCount) {
        return;
    }
    target->arLists[static_cast<std::size_t>(list)].MoveDown(record);
    OutLists(slot, list, true);
}

void ScheduleModel::RemoveMedia(const std::string& name)
{
    // The current record may be among those removed, so it is dropped first.
    currentRecord_ = nullptr;
    for (int i = -1; i < GetSlotCount(); ++i) {
        for (SchListDate& list : GetSlot(i)->arLists) {
            // The search is repeated after each removal because a name may occur several times and
            // the later indexes shift: with matches at 0 and 2, removing 0 puts the second at 1.
            for (int r = list.GetRnoByKey("f", name); r >= 0; r = list.GetRnoByKey("f", name)) {
                list.RemoveRecord(r);
            }
        }
    }
    OutLists(nSelected, -1, false);
}

bool ScheduleModel::UpdateScheduleContentXYWH(const std::vector<std::string>& values)
{
    if (values.size() < 12) {
        return false;
    }
    const char* const keys[4] = {"x", "y", "w", "h"};
    // The default slot is not in slots_, so its records are left alone.
    for (auto& slot : slots_) {
        for (int l = 0; l < nListCount; ++l) {
            for (int k = 0; k < 4; ++k) {
                // Each list has four values in a row, in the order of keys: the width of the
                // picture list (l = 1, k = 2) is values[6].
                UpdateScheuleContent(slot->arLists[static_cast<std::size_t>(l)], keys[k],
                                     values[static_cast<std::size_t>(l * 4 + k)]);
            }
        }
    }
    return true;
}

void ScheduleModel::UpdateScheuleContent(SchListDate& list, const std::string& key,
                                         const std::string& value)
{
    for (int r = 0; r < list.GetCount(); ++r) {
        list.AddPara(r, key, value);
    }
}

bool ScheduleModel::UpdateInstantMessageXYWH(const std::vector<std::string>& values)
{
    // An empty folder_ means InitSchedule has not run, so there is no path to build.
    if (values.size() < 12 || folder_.empty()) {
        return false;
    }
    const std::string path = folder_ + "list_im";
    std::string bytes;
    if (!tessel::ReadWholeFile(path, bytes)) {
        return false;
    }
    std::string out;
    std::istringstream lines(bytes);
    std::string line;
    while (std::getline(lines, line)) {
        // Lines are written with "\r\n" but getline stops at "\n"; a "\r" left on would end up in
        // the last word.
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        // Lines of another kind are not carried into the rewritten file.
        if (line.rfind("instmsg", 0) != 0) {
            continue;
        }
        std::vector<std::string> words;
        CMyList::Split(line, words);
        const auto own = [&words](const std::string& key) {
            for (const std::string& word : words) {
                // The size test keeps the look at the "=" in range, and that "=" makes the key
                // match whole: "f" finds "f=a.txt" but not "font=b".
                if (word.size() > key.size() && word.compare(0, key.size(), key) == 0 &&
                    word[key.size()] == '=') {
                    return word.substr(key.size() + 1);
                }
            }
            return std::string();
        };
        // Takes its position from values 8 to 11, the message list's share of the twelve. Of the
        // old line only the keys named here survive, and a missing one is written with an empty
        // value.
        out += "instmsg f=" + own("f") + " x=" + values[8] + " y=" + values[9] +
               " w=" + values[10] + " h=" + values[11] + " a=" + own("a") + " s=" + own("s") +
               " t=" + own("t") + " v=" + own("v") + " l=" + own("l") + "\r\n";
    }
    return tessel::WriteFileAtomic(path, out);
}

void ScheduleModel::SetEventPara(int mode, int index)
{
    eventMode_ = mode;
    eventIndex_ = index;
    bDefaultMarked = false;
    // index counts from 1 here: 3 selects slot 2, while 0 or less selects none and shows the
    // default lists.
    nSelected = index >= 1 ? index - 1 : -1;
    Repaint();
    OutLists(nSelected, -1, false);
}

void ScheduleModel::OnEventSelect(int index)
{
    // Counts from 0, unlike SetEventPara. An index past the last slot is kept as the selection,
    // but OutLists then shows nothing new.
    nSelected = index < 0 ? -1 : index;
    bDefaultMarked = false;
    Repaint();
    OutLists(nSelected, -1, false);
}

bool ScheduleModel::CheckLoadAllFile()
{
    for (auto& slot : slots_) {
        for (SchListDate& list : slot->arLists) {
            // A list that fails to load does not stop the others, and the function still returns
            // true.
            list.LoadFromFile();
        }
    }
    return true;
}

std::int64_t ScheduleModel::GetTimeFromStr(const std::string& text)
{
    return scheduletime::FromText(text);
}

std::string ScheduleModel::GetFileTitle(const std::string& path)
{
    // "a/b/video080000" gives "video080000"; a path ending in a slash gives an empty title.
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}
