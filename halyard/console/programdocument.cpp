/*
 * Keeps one program folder and its schedule in step: opening fills in the folder's missing files,
 * reads config.ini, turns the layout's percentages into pixel regions and then loads the schedule.
 * Saving goes the other way, from the play-lists in the schedule to an order list, from the order
 * lists to one merged file, and last to the schedule's own storage. Paths are built from name_, so
 * it has to be set before a step that touches the folder. A schedule that was refused blocks the
 * saving steps, which keeps its files as they are.
 */
#include "halyard/console/programdocument.h"

#include "corvane/schedule/schedulemodel.h"
#include "halyard/programs/eventlist.h"
#include "tessel/config/atomicfile.h"
#include "tessel/config/consoleconfig.h"
#include "tessel/config/profilefile.h"
#include "tessel/config/programname.h"
#include "tessel/lists/listhandles.h"

#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>

namespace halyard {

namespace {

const char* const kDefaultScheduleLine = "default movie_list=list_video message1_list=list_txt "
                                         "image1_list=list_pic instmsg_list=list_im\r\n";

// The lines of a text file without their line ends; empty lines kept.
bool ReadLines(const std::string& path, std::vector<std::string>& lines)
{
    std::string bytes;
    if (!tessel::ReadWholeFile(path, bytes)) {
        return false;
    }
    std::istringstream in(bytes);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        // Appends without clearing first. MergeOrderLists counts on this when it reads two files
        // into one vector.
        lines.push_back(line);
    }
    return true;
}

bool Exists(const std::string& path)
{
    // With the error_code form a failed query throws nothing and simply counts as "not there".
    std::error_code error;
    return std::filesystem::exists(path, error);
}

bool StartsWith(const std::string& text, const std::string& prefix)
{
    return text.compare(0, prefix.size(), prefix) == 0;
}

// Gives an empty string for a value outside the table, which LoadProgramConfig takes as "keep the
// format shown so far".
std::string VideoFormatName(const std::string& value)
{
    static const std::map<std::string, std::string> names = {
        {"VESA_640x480x60", "640x480 60Hz"},
        {"VESA_800x600x60", "800x600 60Hz"},
        {"VESA_1024x768x60", "1024x768 60Hz"},
        {"VESA_1280x960x60", "1280x960 60Hz"},
        {"VESA_1280x1024x60", "1280x1024 60Hz"},
        {"VESA_1280x768x60", "1280x768 60Hz"},
        {"VESA_1600x1200x60", "1600x1200 60Hz"},
        {"PAL_BG", "PAL_BG"},
        {"NTSC_M", "NTSC_M"},
        {"VESA_1360x768x60", "1360x768 60Hz"},
        {"eLCOS_1920x1080x60", "1920x1080 60Hz"}};
    const auto found = names.find(value);
    return found == names.end() ? std::string() : found->second;
}

// Stored name -> size of its first record in the three library indexes.
std::map<std::string, int> LibrarySizes(const std::string& mediaFolder)
{
    std::map<std::string, int> sizes;
    const struct
    {
        const char* file;
        std::size_t sizeField;
    } indexes[] = {{"video.db", 4}, {"pic.db", 6}, {"txt.db", 6}};
    for (const auto& index : indexes) {
        std::vector<std::string> lines;
        // An index that cannot be read leaves lines empty and so adds no sizes; the other indexes
        // still count.
        ReadLines(mediaFolder + "/" + index.file, lines);
        for (const std::string& line : lines) {
            std::vector<std::string> fields;
            std::size_t at = 0;
            // Splits at each bar and keeps empty fields, so field numbers stay fixed: "a||b" gives
            // "a", "" and "b". The last field has no bar after it, and substr then takes the rest
            // of the line.
            while (true) {
                const std::size_t bar = line.find('|', at);
                fields.push_back(line.substr(at, bar == std::string::npos ? bar : bar - at));
                if (bar == std::string::npos) {
                    break;
                }
                at = bar + 1;
            }
            // A record too short to hold its size field is skipped, which also makes the read of
            // fields[1] below valid.
            if (line.empty() || fields.size() <= index.sizeField) {
                continue;
            }
            // emplace does not overwrite, so the first record of a name wins, also across files: a
            // name in video.db hides the same name in pic.db.
            sizes.emplace(fields[1],
                          tessel::CConsoleConfig::LeadingNumber(fields[index.sizeField]));
        }
    }
    return sizes;
}

} // namespace

ProgramDocument::ProgramDocument(tessel::CConsoleConfig& config, ScheduleModel& schedule)
    : config_(config), schedule_(schedule)
{}

std::string ProgramDocument::ProgramsFolder() const
{
    return config_.ProgramsFolder();
}

std::string ProgramDocument::ProgramFolder() const
{
    return ProgramsFolder() + "/" + name_ + "/";
}

void ProgramDocument::SetInstantMessage(bool on)
{
    // The document and the schedule each hold this mode, so it should be changed here and not in
    // just one of them.
    instantMessage_ = on;
    schedule_.nMessageMode = on ? 1 : 0;
}

void ProgramDocument::SetEventSlot(bool on, int number)
{
    eventSlots_ = on;
    eventNumber_ = number;
}

ProgramDocument::OpenResult ProgramDocument::OpenProgram(const std::string& name)
{
    // A name that is not a program's (a path, say, from a planted
    // _programfile.txt) names no program of the folder.
    if (!tessel::ProgramName::IsValid(name)) {
        return OpenResult::NotAName;
    }
    std::error_code error;
    if (!std::filesystem::is_directory(ProgramsFolder() + "/" + name, error)) {
        return OpenResult::Missing;
    }
    // The marker is written before any member changes. When that fails, the program opened earlier
    // is still the open one, with its name, regions and schedule untouched.
    if (!config_.WriteProgramMarker(name)) {
        return OpenResult::MarkerFailed;
    }
    // The order matters from here on: the name gives the folder, the missing files are created
    // before config.ini is read, and the regions need the layout and screen size read from it.
    name_ = name;
    config_.SetCurrentProgram(name);
    EnsureProgramFiles();
    LoadProgramConfig();
    ComputeRegions();
    schedule_.CloseSchedule();
    schedule_.InitSchedule(ProgramsFolder(), name);
    changed_ = false;
    return OpenResult::Opened;
}

void ProgramDocument::CloseProgram()
{
    name_.clear();
    config_.SetCurrentProgram({});
    config_.DeleteProgramMarker();
    schedule_.CloseSchedule();
    changed_ = false;
}

// Unlike OpenProgram it writes no marker, does not set the current program in the configuration
// and does not create missing files. It does replace the name, settings and schedule held by this
// object.
bool ProgramDocument::InspectProgram(const std::string& name)
{
    std::error_code error;
    if (!tessel::ProgramName::IsValid(name) ||
        !std::filesystem::is_directory(ProgramsFolder() + "/" + name, error)) {
        return false;
    }
    name_ = name;
    LoadProgramConfig();
    ComputeRegions();
    std::vector<std::string> lines;
    ReadLines(ProgramFolder() + "list_time", lines);
    // The clock setting stands on the second line of list_time; a file with fewer lines means no
    // clock.
    clock_ = lines.size() > 1 && lines[1].find("CLOCK_ENABLE=y") != std::string::npos;
    schedule_.CloseSchedule();
    schedule_.InitSchedule(ProgramsFolder(), name);
    return true;
}

void ProgramDocument::EnsureProgramFiles()
{
    const std::string p = ProgramFolder();
    const bool hadTime = Exists(p + "list_time");
    const std::pair<const char*, std::string> files[] = {
        {"config.ini", "VIDEO_FORMAT=VESA_1024x768x60\r\nOSD_W=1024\r\nOSD_H=768\r\nlayout=0\r\n"
                       "SCROLL_TIME=33\r\nVIDEO_OUTPUT=vga\r\nCLOCK_ENABLE=n\r\n"},
        {"btninfor.ini", "[Amount]\r\nnumber=0\r\n"},
        {"borderlist", ""},
        {"orderlist", ""},
        {"im_orderlist", ""},
        {"list_pic", ""},
        {"list_txt", ""},
        {"list_video", ""},
        {"list_im", ""},
        {"slist", kDefaultScheduleLine},
        {"blist", kDefaultScheduleLine},
        {"list_time", std::string(kDefaultTimeLine) + "\r\nCLOCK_ENABLE=n"},
    };
    // Only absent files get their default bytes, so calling this on a program that already has
    // content does not overwrite it.
    for (const auto& [file, bytes] : files) {
        if (!Exists(p + file)) {
            tessel::WriteFileAtomic(p + file, bytes);
        }
    }
    if (hadTime) {
        std::vector<std::string> lines;
        ReadLines(p + "list_time", lines);
        const std::string key = "CLOCK_ENABLE=";
        // The first line describes the time display and the second holds the clock switch, so a
        // file of one line has no switch and reads as off.
        const std::size_t at = lines.size() > 1 ? lines[1].find(key) : std::string::npos;
        clock_ = at != std::string::npos && at + key.size() < lines[1].size() &&
                 lines[1][at + key.size()] == 'y';
    }
}

void ProgramDocument::LoadProgramConfig()
{
    std::vector<std::string> lines;
    if (ReadLines(ProgramFolder() + "config.ini", lines)) {
        for (const std::string& line : lines) {
            const std::size_t equals = line.find('=');
            // A line without "=" gives an empty value here instead of running substr past the end.
            const std::string value = equals == std::string::npos ? "" : line.substr(equals + 1);
            if (StartsWith(line, "VIDEO_FORMAT")) {
                const std::string shown = VideoFormatName(value);
                // A format the table does not know leaves the text as it was, so the display does
                // not go blank.
                if (!shown.empty()) {
                    videoFormat_ = shown;
                }
            } else if (StartsWith(line, "layout=")) {
                layout_ = tessel::CConsoleConfig::LeadingNumber(value);
            } else if (StartsWith(line, "OSD_W=")) {
                screenWidth_ = tessel::CConsoleConfig::LeadingNumber(value);
            } else if (StartsWith(line, "OSD_H=")) {
                screenHeight_ = tessel::CConsoleConfig::LeadingNumber(value);
            } else if (StartsWith(line, "VIDEO_OUTPUT=")) {
                if (value == "vga") {
                    videoOutput_ = "DVI";
                } else if (value == "svideo") {
                    videoOutput_ = "S VIDEO";
                }
            }
        }
    }
    // Built after the loop because OSD_W and OSD_H may come in either order; 1024 and 768 give
    // "1024X768".
    resolution_ = std::to_string(screenWidth_) + "X" + std::to_string(screenHeight_);
}

bool ProgramDocument::ComputeRegions()
{
    // The twelve percentages are x, y, w, h for the video, then the picture, then the message. A
    // layout without an entry returns here, before regions_ is touched.
    const auto percentages = layouts_.PercentagesOf(layout_);
    if (!percentages) {
        return false;
    }
    const long long w = screenWidth_;
    const long long h = screenHeight_;
    long long v[12];
    for (int i = 0; i < 12; ++i) {
        // x and w scale with the width, y and h with the height.
        const long long size = i % 2 == 0 ? w : h;
        // Multiplying before dividing keeps the precision, and the division drops the fraction: 90
        // percent of 768 is 69120 / 100 = 691.
        v[i] = (*percentages)[static_cast<std::size_t>(i)] * size / 100;
    }
    enum
    {
        VY = 1,
        VH = 3,
        PY = 5,
        PH = 7,
        MY = 9,
        MH = 11
    };
    const int layout = layout_;
    if (layout <= 4 || layout == 6) {
        // The message band is 60 pixels high; what it gives up goes beside it.
        const long long d = v[MH] - 60;
        const bool top = layout == 1 || layout == 3 || layout == 6;
        const bool picture = layout <= 3;
        if (top) {
            v[VY] -= d;
        }
        v[VH] += d;
        if (picture) {
            if (top) {
                v[PY] -= d;
            }
            v[PH] += d;
        }
        if (!top) {
            v[MY] += d;
        }
        v[MH] = 60;
    }
    for (int i = 0; i < 12; ++i) {
        // Rounds odd numbers up to the next even one and leaves even ones alone: 707 becomes 708,
        // 60 stays 60. The mask also limits the result to 16 bits.
        regions_[static_cast<std::size_t>(i)] =
            std::to_string(static_cast<unsigned>((v[i] + 1) & 0xfffe));
    }
    return true;
}

std::array<bool, 3> ProgramDocument::ListsShown(int layout)
{
    return {true, LayoutTable::HasRegion(layout, LayoutTable::Picture),
            LayoutTable::HasRegion(layout, LayoutTable::Message)};
}

bool ProgramDocument::SaveProgram()
{
    if (!schedule_.Refusal().empty()) {
        return false;
    }
    // WriteOrderList has to run before MergeOrderLists, which reads the file just written back
    // from disk.
    WriteOrderList();
    MergeOrderLists();
    schedule_.StoreAllLists();
    return true;
}

bool ProgramDocument::Save(const std::string& weekly)
{
    if (!schedule_.Refusal().empty()) {
        return false;
    }
    WriteOrderList();
    MergeOrderLists();
    // The days have to be in the schedule before StoreAllLists runs, or the stored schedule would
    // carry the old ones.
    schedule_.strWeekly = weekly;
    schedule_.StoreAllLists();
    changed_ = false;
    // Runs after the schedule was stored and the changed flag cleared, and not at all when the
    // save was refused.
    if (afterSave) {
        afterSave(*this);
    }
    return true;
}

std::string ProgramDocument::BaseAddress() const
{
    // The configured server address is cut to 64 characters; without one, this machine's own
    // address takes its place, so the entries still get a host.
    std::string address = config_.LoadServerIp().address.substr(0, 64);
    if (address.empty()) {
        address = tessel::CConsoleConfig::LocalHostIp();
    }
    return address + ":" + std::to_string(config_.WebPort()) + "/media_db";
}

bool ProgramDocument::WriteOrderList()
{
    if (name_.empty() || !schedule_.Refusal().empty()) {
        return false;
    }
    std::vector<std::string> names;
    std::set<std::string> seen;
    // The count starts at -1, not 0, so GetSlot must give a slot for -1 as well; the pointer is
    // used without a null check.
    for (int i = -1; i < schedule_.GetSlotCount(); ++i) {
        const CSchSlot* slot = schedule_.GetSlot(i);
        for (const SchListDate& list : slot->arLists) {
            std::vector<std::string> values;
            list.GetValueArray("f", values);
            for (std::string& value : values) {
                // insert copies the value into the set, so moving it afterwards is fine. A file
                // used in several slots is listed once, in the place where it first came up.
                if (seen.insert(value).second) {
                    names.push_back(std::move(value));
                }
            }
        }
    }
    const std::map<std::string, int> sizes = LibrarySizes(config_.MediaFolder());
    // Instant messages come before event slots: with both switched on, the list goes to
    // im_orderlist.
    const std::string file = instantMessage_ ? "im_orderlist"
                             : eventSlots_   ? "borderlist"
                                             : "orderlist";
    DSPODR* handle = CreateOrderList((ProgramFolder() + file).c_str());
    const std::string base = BaseAddress();
    OrderListSetBaseURL(handle, base.c_str());
    for (const std::string& name : names) {
        // The second character of a stored name tells its kind, and with it the folder in the
        // address: a name starting "x2" is looked for under pic. A name of one character, or of
        // another kind, gets no entry.
        const char kind = name.size() > 1 ? name[1] : '\0';
        const char* folder = kind == '1'   ? "video"
                             : kind == '2' ? "pic"
                             : kind == '3' ? "txt"
                                           : nullptr;
        // In instant message mode only names of kind 3 are listed, whatever else the play-lists
        // hold.
        if (folder == nullptr || (instantMessage_ && kind != '3')) {
            continue;
        }
        const auto found = sizes.find(name);
        const int size = found == sizes.end() ? kUnknownSize : found->second;
        const std::string entry = base + "/" + folder + "/" + name;
        OrderListAddEntry(handle, name.c_str(), entry.c_str(), size);
    }
    return CloseOrderList(handle) == 0;
}

bool ProgramDocument::MergeOrderLists()
{
    const std::string p = ProgramFolder();
    std::vector<std::string> lines;
    // orderlist must be readable for a merge, while borderlist is optional and its read result is
    // not looked at.
    if (name_.empty() || !schedule_.Refusal().empty() || !ReadLines(p + "orderlist", lines)) {
        return false;
    }
    ReadLines(p + "borderlist", lines);
    std::map<std::string, std::string> byFirstWord;
    for (const std::string& line : lines) {
        if (!line.empty()) {
            // The key is the first word, or the whole line when it has no space. The lines of
            // borderlist come later, so they replace those of orderlist with the same first word.
            byFirstWord[line.substr(0, line.find(' '))] = line;
        }
    }
    std::string bytes;
    for (const auto& [word, line] : byFirstWord) {
        // The map sorts by first word, which could put entries ahead of the BASEURL lines. Two
        // passes write those lines first and then all others.
        if (line.find("BASEURL") != std::string::npos) {
            bytes += line + "\r\n";
        }
    }
    for (const auto& [word, line] : byFirstWord) {
        if (line.find("BASEURL") == std::string::npos) {
            bytes += line + "\r\n";
        }
    }
    return tessel::WriteFileAtomic(p + "temp", bytes);
}

bool ProgramDocument::SetClock(bool checked)
{
    if (name_.empty()) {
        return false;
    }
    clock_ = checked;
    const std::string path = ProgramFolder() + "list_time";
    std::vector<std::string> lines;
    if (!Exists(path) || !ReadLines(path, lines)) {
        return tessel::WriteFileAtomic(path, std::string(kDefaultTimeLine) + "\r\nCLOCK_ENABLE=n");
    }
    std::string first = lines.empty() ? std::string() : lines.front();
    // A first line that mentions "time" is kept, so a position or colour set there survives a
    // click on the box; another one gives way to the default.
    if (first.find("time") == std::string::npos) {
        first = kDefaultTimeLine;
    }
    return tessel::WriteFileAtomic(path, first + "\r\nCLOCK_ENABLE=" + (checked ? "y" : "n"));
}

std::vector<std::string> ProgramDocument::EventBoxLines() const
{
    std::vector<std::string> lines;
    const std::string path = ProgramFolder() + "btninfor.ini";
    if (name_.empty() || !Exists(path)) {
        return lines;
    }
    std::string bytes;
    tessel::ReadWholeFile(path, bytes);
    // The count comes from the file's own [Amount] section and is capped before it drives the
    // loop. Sections are numbered from 1, so a count of 3 reads Index1 to Index3.
    const int count =
        EventList::CappedCount(tessel::CConsoleConfig::LeadingNumber(tessel::ProfileFile::ReadValue(
                                   bytes, "Amount", "number", 128, "0")),
                               path);
    for (int i = 1; i <= count; ++i) {
        const std::string section = "Index" + std::to_string(i);
        const std::string name = tessel::ProfileFile::ReadValue(bytes, section, "name", 128, "0");
        std::string repeat = tessel::ProfileFile::ReadValue(bytes, section, "repeat", 128, "0");
        if (repeat == "6") {
            repeat = "Loop";
        }
        char number[16];
        // Two digits keep the lines aligned up to 99: event 3 shows as "Index:03". The buffer has
        // room for any int.
        std::snprintf(number, sizeof number, "%02d", i);
        lines.push_back(std::string("Index:") + number + "      repeat:" + repeat +
                        "      Name:" + name);
    }
    return lines;
}

std::string ProgramDocument::SlotTimeText(const std::string& sixDigits)
{
    // Text shorter than six characters comes back unchanged, since the second and third substr
    // could otherwise start past its end. "083000" becomes "08:30:00", and characters after the
    // sixth are dropped.
    if (sixDigits.size() < 6) {
        return sixDigits;
    }
    return sixDigits.substr(0, 2) + ":" + sixDigits.substr(2, 2) + ":" + sixDigits.substr(4, 2);
}

bool ProgramDocument::RenameGroup(const std::string& groupFile, const std::string& oldName,
                                  const std::string& newName)
{
    std::string bytes;
    if (oldName.empty() || newName.empty() || !tessel::ReadWholeFile(groupFile, bytes)) {
        return false;
    }
    std::size_t at = 0;
    while (at < bytes.size()) {
        std::size_t end = bytes.find('\n', at);
        if (end == std::string::npos) {
            end = bytes.size();
        }
        std::size_t stop = end;
        if (stop > at && bytes[stop - 1] == '\r') {
            --stop;
        }
        // The text is searched in place and not split into lines, so the replacement below leaves
        // the file's line ends and other lines exactly as they were.
        const std::string line = bytes.substr(at, stop - at);
        const std::string first = line.substr(0, line.find(' '));
        // Compares the whole first word, so "lobby" does not match a group "lobby2". Only the
        // first group of that name is renamed, since the function returns right after writing.
        if (first == oldName) {
            // The name is the line's first word; the clients after it stay.
            bytes.replace(at, first.size(), newName);
            return tessel::WriteFileAtomic(groupFile, bytes);
        }
        at = end + 1;
    }
    return false;
}

int ProgramDocument::MediaSize(const std::string& mediaFolder, const std::string& name)
{
    // Reads the three indexes anew on each call. For many names, build the map once and look them
    // up in it, as WriteOrderList does.
    const std::map<std::string, int> sizes = LibrarySizes(mediaFolder);
    const auto found = sizes.find(name);
    return found == sizes.end() ? kUnknownSize : found->second;
}

} // namespace halyard
