/*
 * Turns drops, selections and field edits into changes of the schedule's ListCmd records. Drop
 * cuts the drag text into names, and DropName checks each one, has PlayListEntryRules build the
 * entry and appends it. Select stores the row and the focused list; the setters then reach their
 * record through record(), and the moves and Delete go by the focused list. At most one of the
 * three rows is ever 0 or more, and it belongs to the focused list. Call Select before an edit:
 * without a selection the edits do nothing.
 */
#include "halyard/console/playlistentrymodel.h"

#include "corvane/controls/prompts.h"
#include "corvane/schedule/schedulemodel.h"
#include "halyard/console/medialibrarystore.h"
#include "halyard/console/programdocument.h"
#include "halyard/shell/stringtable.h"

#include <QCoreApplication>

#include <cstdlib>
#include <filesystem>

namespace halyard {

namespace {

// The context lupdate gives the texts of this class's functions.
QString tr(const char* text)
{
    return QCoreApplication::translate("halyard::PlayListEntryModel", text);
}

// An empty caption selects the one-argument overload, so the prompt is not given an empty title.
void tell(const std::string& text, const std::string& caption = {})
{
    if (caption.empty()) {
        corvane::Prompts::Tell(QString::fromStdString(text));
    } else {
        corvane::Prompts::Tell(QString::fromStdString(text), QString::fromStdString(caption));
    }
}

// A parameter, or the default a new entry starts with when it is missing or empty.
std::string param(const ListCmd& record, const char* key, const char* fallback)
{
    const std::string* value = record.parameters.Find(key);
    return value == nullptr || value->empty() ? std::string(fallback) : *value;
}

// Reads a parameter as a choice from 0 to count - 1. Text that is not an exact decimal, such as
// "02" or "2x", and numbers outside the range both give 0, so the result can go straight to a
// combo box.
int index(const ListCmd& record, const char* key, int count)
{
    const std::string text = param(record, key, "0");
    if (!PlayListEntryRules::IsExactDecimal(text)) {
        return 0;
    }
    const int value = std::atoi(text.c_str());
    return value >= 0 && value < count ? value : 0;
}

// The regions lie in one flat array of strings, four per list in the order x, y, w, h. The picture
// list (1) reads elements 4 to 7, so the array must hold twelve elements for all three lists to
// work. Text without a leading number counts as 0.
PlayListEntryRules::Region region(const ProgramDocument& document, int list)
{
    const auto& regions = document.Regions();
    const auto at = [&](int i) {
        return std::atoi(regions[static_cast<std::size_t>(list * 4 + i)].c_str());
    };
    return {at(0), at(1), at(2), at(3)};
}

// Splits at the bars and drops empty pieces: "a||b|" gives "a" and "b". The last name needs no
// closing bar; from then ends one past the text, which stops the loop.
std::vector<std::string> splitNames(const std::string& text)
{
    std::vector<std::string> names;
    std::size_t from = 0;
    while (from < text.size()) {
        const std::size_t bar = text.find('|', from);
        const std::size_t end = bar == std::string::npos ? text.size() : bar;
        if (end > from) {
            names.push_back(text.substr(from, end - from));
        }
        from = end + 1;
    }
    return names;
}

// Counts, not highest values: transitions run from 0 to 2 and directions from 0 to 4.
constexpr int kTransitions = 3;
constexpr int kDirections = 5;

} // namespace

PlayListEntryModel::PlayListEntryModel(ProgramDocument& document, const MediaLibraryStore& library)
    : document_(document), library_(library)
{}

// The layout decides first and instant-message mode can only take away. The message list therefore
// stays hidden in that mode if the layout does not have it.
std::array<bool, 3> PlayListEntryModel::ListsShown() const
{
    std::array<bool, 3> shown = ProgramDocument::ListsShown(document_.LayoutNumber());
    if (document_.InstantMessage()) {
        shown[0] = false;
        shown[1] = false;
    }
    return shown;
}

// A linear search over the video records, comparing the name with field 1. Records too short to
// have that field are skipped, and the first match wins.
std::optional<std::vector<std::string>>
PlayListEntryModel::videoRecord(const std::string& name) const
{
    for (const std::string& line : library_.Records(MediaLibraryStore::Video)) {
        std::vector<std::string> fields = MediaLibraryStore::SplitRecord(line);
        if (fields.size() > 1 && fields[1] == name) {
            return fields;
        }
    }
    return std::nullopt;
}

// Entries appended before a stop stay in the schedule and in the result. A name that is merely
// refused does not end the loop, so each refused name can bring its own message and the later
// names still get their turn.
std::vector<PlayListEntryModel::Appended> PlayListEntryModel::Drop(List target, int view,
                                                                   const std::string& dragText)
{
    std::vector<Appended> appended;
    if (document_.ProgramName().empty()) {
        corvane::Prompts::Tell(StringTable::Text(11));
        return appended;
    }
    for (const std::string& name : splitNames(dragText)) {
        bool stop = false;
        if (auto entry = DropName(target, view, name, stop)) {
            appended.push_back(*entry);
        }
        if (stop) {
            break;
        }
    }
    return appended;
}

// There are two ways to append nothing. halt() sets stop and says nothing, because the reason
// (layout, view or hidden list) would hold for the other names too; a plain nullopt follows a
// message about this one name and lets the drop go on.
std::optional<PlayListEntryModel::Appended>
PlayListEntryModel::DropName(List target, int view, const std::string& name, bool& stop)
{
    stop = false;
    const auto halt = [&stop]() -> std::optional<Appended> {
        stop = true;
        return std::nullopt;
    };
    if (!PlayListEntryRules::Accepts(document_.LayoutNumber(), view, target)) {
        return halt();
    }
    const std::array<bool, 3> shown = ListsShown();
    ScheduleModel& schedule = document_.Schedule();
    ListCmd entry;
    List list = target;
    switch (view) {
    case PlayListEntryRules::VideoView: {
        if (!shown[PlayListEntryRules::VideoList]) {
            return halt();
        }
        // Only names of the library come from a drag; a typed name may not be one.
        const auto fields = videoRecord(name);
        if (!fields) {
            tell(tr("The file not exist in media database").toStdString(),
                 tr("information").toStdString());
            return std::nullopt;
        }
        entry = PlayListEntryRules::MovieEntry(name, *fields,
                                               region(document_, PlayListEntryRules::VideoList));
        // The list follows the kind of media, not the target. For messages this matters: layout 8
        // accepts them on the video list, yet they are stored on the message list, so callers must
        // use Appended::list to know where an entry went.
        list = PlayListEntryRules::VideoList;
        break;
    }
    case PlayListEntryRules::PictureView: {
        // A hidden list takes nothing, the picture list included.
        if (!shown[target]) {
            return halt();
        }
        // Pictures stay on the list they were dropped on, and the target also picks the pixel
        // limit: the video list allows larger pictures than the picture list.
        const auto refusal = PlayListEntryRules::CheckPicture(
            library_.StoredPath(MediaLibraryStore::Picture, name), target);
        if (refusal) {
            tell(refusal->text, refusal->caption);
            return std::nullopt;
        }
        entry = PlayListEntryRules::ImageEntry(name, region(document_, target));
        break;
    }
    case PlayListEntryRules::MessageView: {
        if (!shown[PlayListEntryRules::MessageList]) {
            return halt();
        }
        // The error_code overload returns false for a missing or unreadable path instead of
        // throwing, so both end in the message below.
        std::error_code error;
        if (!std::filesystem::is_regular_file(library_.StoredPath(MediaLibraryStore::Message, name),
                                              error)) {
            tell(tr("The file not exist in media database").toStdString(),
                 tr("information").toStdString());
            return std::nullopt;
        }
        entry = PlayListEntryRules::MessageEntry(
            name, region(document_, PlayListEntryRules::MessageList), document_.InstantMessage());
        list = PlayListEntryRules::MessageList;
        break;
    }
    default:
        return halt();
    }
    // A record is requested only once the entry is complete, so a refused name leaves no blank
    // record in the schedule.
    ListCmd* record = schedule.NewRecord(list, -1);
    if (record == nullptr) {
        return halt();
    }
    *record = std::move(entry);
    document_.SetProgramChanged(true);
    return Appended{list, name};
}

// A negative row returns early and leaves the present selection and focus as they are; use
// ClearSelection to drop them. Otherwise the row is stored before the record is looked up, so it
// stays selected even when no record is found and nothing is returned.
std::optional<PlayListEntryModel::Settings> PlayListEntryModel::Select(List list, int row)
{
    if (row < 0) {
        return std::nullopt;
    }
    for (int other = 0; other < 3; ++other) {
        selected_[static_cast<std::size_t>(other)] = other == list ? row : -1;
    }
    focused_ = list;
    const ListCmd* entry = record(list);
    if (entry == nullptr) {
        return std::nullopt;
    }
    Settings settings;
    const std::string name = param(*entry, "f", "");
    // The video list can hold pictures as well. They are told apart by a stored name that starts
    // with "02": rfind with position 0 tests only the start, so "0215" is a picture and "1025" is
    // not.
    const bool picture = list == PlayListEntryRules::PictureList ||
                         (list == PlayListEntryRules::VideoList && name.rfind("02", 0) == 0);
    if (picture) {
        settings.panel = Panel::Picture;
        settings.storedPath = library_.StoredPath(MediaLibraryStore::Picture, name);
        // The wider count lets a stored 3 through index(), and the next test turns it into 0, so
        // the panel gets 0, 1 or 2.
        settings.transition = index(*entry, "s", kTransitions + 1);
        if (settings.transition >= kTransitions) {
            settings.transition = 0;
        }
        settings.time = param(*entry, "p", "10");
        return settings;
    }
    settings.direction = index(*entry, "d", kDirections);
    if (list == PlayListEntryRules::MessageList) {
        settings.panel = Panel::Message;
        settings.storedPath = library_.StoredPath(MediaLibraryStore::Message, name);
        settings.speed = PlayListEntryRules::SpeedIndex(*entry);
        // SpeedIndex does not limit its result: a stored t of 0 gives 10 and 3300 gives -1. Both
        // show as index 0 here.
        if (settings.speed < 0 || settings.speed > 9) {
            settings.speed = 0;
        }
        settings.repeat = param(*entry, "l", "1");
        return settings;
    }
    settings.panel = Panel::Video;
    settings.storedPath = library_.StoredPath(MediaLibraryStore::Video, name);
    settings.volume = param(*entry, "v", "50");
    settings.repeat = param(*entry, "l", "1");
    settings.type = param(*entry, "t", "");
    // The library keeps no length of a clip: a "0" there is no duration, and
    // the field stays empty rather than claim one.
    settings.duration = param(*entry, "p", "0");
    if (settings.duration == "0") {
        settings.duration.clear();
    }
    // A missing or empty z counts as "1", so such an entry shows as full screen.
    settings.fullScreen = param(*entry, "z", "1") == "1";
    return settings;
}

void PlayListEntryModel::ClearSelection()
{
    selected_ = {-1, -1, -1};
    focused_.reset();
}

// The pointer leads to the entry that the setters write to. It is fetched anew for each edit and
// not kept, since moves and deletions change which entry a row stands for.
ListCmd* PlayListEntryModel::record(List list) const
{
    const int row = selected_[list];
    if (row < 0) {
        return nullptr;
    }
    return document_.Schedule().EditRecord(list, row, -1);
}

// An empty focus compares unequal to VideoList, so it falls to the picture list, where record()
// then finds no selection.
PlayListEntryModel::List PlayListEntryModel::pictureList() const
{
    return focused_ == PlayListEntryRules::VideoList ? PlayListEntryRules::VideoList
                                                     : PlayListEntryRules::PictureList;
}

// Returns true so that the moves and Delete can mark the program and report success in one
// statement.
bool PlayListEntryModel::changed()
{
    document_.SetProgramChanged(true);
    return true;
}

// The two values are handled apart. With "5" the message appears and p keeps its old value, but
// the transition is still written and the program is marked changed.
void PlayListEntryModel::EditTime(const std::string& text, int transition)
{
    ListCmd* entry = record(pictureList());
    if (entry == nullptr) {
        return;
    }
    if (const auto refusal = PlayListEntryRules::CheckTime(text)) {
        tell(*refusal);
    } else {
        entry->parameters.Set("p", text);
    }
    entry->parameters.Set("s", std::to_string(transition));
    changed();
}

void PlayListEntryModel::SetTransition(int index)
{
    if (ListCmd* entry = record(pictureList())) {
        entry->parameters.Set("s", std::to_string(index));
        changed();
    }
}

// As in EditTime, refused text leaves l alone while the direction is still stored.
void PlayListEntryModel::EditMessageRepeat(const std::string& text, int direction)
{
    ListCmd* entry = record(PlayListEntryRules::MessageList);
    if (entry == nullptr) {
        return;
    }
    if (!PlayListEntryRules::IsExactDecimal(text)) {
        tell(tr("Unaccept string character!").toStdString());
    } else {
        entry->parameters.Set("l", text);
    }
    entry->parameters.Set("d", std::to_string(direction));
    changed();
}

void PlayListEntryModel::SetDirection(int index)
{
    if (ListCmd* entry = record(PlayListEntryRules::MessageList)) {
        entry->parameters.Set("d", std::to_string(index));
        changed();
    }
}

void PlayListEntryModel::SetSpeed(int index)
{
    if (ListCmd* entry = record(PlayListEntryRules::MessageList)) {
        PlayListEntryRules::ApplySpeed(*entry, index);
        changed();
    }
}

void PlayListEntryModel::EditVideoRepeat(const std::string& text, int direction)
{
    if (ListCmd* entry = record(PlayListEntryRules::VideoList)) {
        entry->parameters.Set("l", text);
        entry->parameters.Set("d", std::to_string(direction));
        changed();
    }
}

// Stores nothing: it only shows the range message and returns the number for the field. The record
// changes when SetVolume is called.
int PlayListEntryModel::CheckVolume(const std::string& text)
{
    const PlayListEntryRules::Volume volume = PlayListEntryRules::CheckVolume(text);
    if (volume.outOfRange) {
        tell(tr("Please input a number between 0 to 100!").toStdString());
    }
    return volume.value;
}

void PlayListEntryModel::SetVolume(const std::string& text)
{
    if (ListCmd* entry = record(PlayListEntryRules::VideoList)) {
        entry->parameters.Set("v", text);
        changed();
    }
}

void PlayListEntryModel::SetFullScreen(bool on)
{
    if (ListCmd* entry = record(PlayListEntryRules::VideoList)) {
        entry->parameters.Set("z", on ? "1" : "0");
        changed();
    }
}

// The schedule needs the old row, so the selection is adjusted after the call. It then follows the
// entry: row 2 becomes 1, while row 0 stays 0.
bool PlayListEntryModel::MoveUp()
{
    if (!focused_ || selected_[*focused_] < 0) {
        return false;
    }
    document_.Schedule().SlotRecordMoveUp(*focused_, selected_[*focused_],
                                          document_.Schedule().nSelected);
    if (selected_[*focused_] > 0) {
        --selected_[*focused_];
    }
    return changed();
}

bool PlayListEntryModel::MoveDown()
{
    if (!focused_ || selected_[*focused_] < 0) {
        return false;
    }
    ScheduleModel& schedule = document_.Schedule();
    CSchSlot* slot = schedule.GetSlot(schedule.nSelected);
    // Bounds the selection so that it cannot pass the last row. With three entries, row 1 becomes
    // 2 and row 2 stays; without a slot the count is 0 and the row never advances.
    const int count = slot == nullptr ? 0 : slot->arLists[*focused_].GetCount();
    schedule.SlotRecordMoveDown(*focused_, selected_[*focused_], schedule.nSelected);
    if (selected_[*focused_] + 1 < count) {
        ++selected_[*focused_];
    }
    return changed();
}

bool PlayListEntryModel::Delete()
{
    if (!focused_ || selected_[*focused_] < 0) {
        return false;
    }
    document_.Schedule().DelRecord(*focused_, selected_[*focused_], document_.Schedule().nSelected);
    // The focus stays on the list but no row is selected, so a second Delete returns false until
    // Select is called again.
    selected_[*focused_] = -1;
    return changed();
}

std::string PlayListEntryModel::StoredPath(List list, const std::string& name) const
{
    const auto kind = list == PlayListEntryRules::VideoList     ? MediaLibraryStore::Video
                      : list == PlayListEntryRules::PictureList ? MediaLibraryStore::Picture
                                                                : MediaLibraryStore::Message;
    return library_.StoredPath(kind, name);
}

// Only videos get the extra InspectVideo step, which needs the stored path; other kinds are
// returned as Find delivered them.
std::optional<MediaFacts> PlayListEntryModel::Facts(List list, const std::string& name) const
{
    auto facts = MediaFacts::Find(library_, name);
    if (facts && facts->kind == MediaLibraryStore::Video) {
        facts->InspectVideo(StoredPath(list, name));
    }
    return facts;
}

std::string PlayListEntryModel::PlayPath() const
{
    ScheduleModel& schedule = document_.Schedule();
    CSchSlot* slot = schedule.GetSlot(schedule.nSelected);
    std::vector<std::string> names;
    if (slot != nullptr) {
        slot->arLists[PlayListEntryRules::VideoList].GetValueArray("f", names);
    }
    if (names.empty()) {
        return library_.Folder(MediaLibraryStore::Video);
    }
    const int row = selected_[PlayListEntryRules::VideoList];
    // A row beyond the end falls back to the first name, as no selection does. The empty case has
    // returned above, so index 0 exists.
    const std::size_t at = row >= 0 && row < static_cast<int>(names.size()) ? row : 0;
    return StoredPath(PlayListEntryRules::VideoList, names[at]);
}

} // namespace halyard
