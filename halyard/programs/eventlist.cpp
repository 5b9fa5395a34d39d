#include "halyard/programs/eventlist.h"

#include "halyard/programs/programsetup.h"
#include "tessel/config/atomicfile.h"
#include "tessel/config/profilefile.h"
#include "tessel/core/seams.h"

#include <filesystem>

namespace halyard {
namespace {

namespace fs = std::filesystem;

constexpr const char* kAmount = "Amount";
constexpr const char* kNumber = "number";
constexpr const char* kNewEventFile = "[Amount]\r\nnumber=0\r\n";
constexpr const char* kCaption = "Vexodesk";

// Tests for existence alone, so a directory passes as well. With the error code a path that cannot
// be examined gives false instead of an exception.
bool IsFile(const std::string& path)
{
    std::error_code error;
    return fs::exists(path, error);
}

} // namespace

EventList::EventList(std::string eventFile) : eventFile_(std::move(eventFile)) {}

std::string EventList::Folder() const
{
    // The slash is kept so that file names can be appended directly: "p/btninfor.ini" gives "p/".
    // A bare file name gives an empty folder, that is, the current directory.
    const std::size_t slash = eventFile_.rfind('/');
    return slash == std::string::npos ? std::string() : eventFile_.substr(0, slash + 1);
}

bool EventList::EventFileExists() const
{
    return !eventFile_.empty() && IsFile(eventFile_);
}

bool EventList::EventListExists() const
{
    return IsFile(Folder() + "blist");
}

std::string EventList::Section(int k) const
{
    return "Index" + std::to_string(k);
}

int EventList::Count() const
{
    return CappedCount(ProgramSetup::Number(tessel::ProfileFile::Read(eventFile_, kAmount, kNumber,
                                                                      kValueBuffer, "0")),
                       eventFile_);
}

int EventList::CappedCount(int stated, const std::string& eventFile)
{
    // Just the upper end is limited; zero or a negative number passes through, and DeleteLast
    // takes both as no event.
    if (stated <= kMaxEvents) {
        return stated;
    }
    tessel::ShowMessage(tessel::PromptKind::Tell, kCaption,
                        eventFile + " says number=" + std::to_string(stated) +
                            "; a program holds at most " + std::to_string(kMaxEvents) +
                            " events, so only the first " + std::to_string(kMaxEvents) +
                            " are used.");
    return kMaxEvents;
}

std::string EventList::Name(int k) const
{
    return tessel::ProfileFile::Read(eventFile_, Section(k), "name", kValueBuffer, "0");
}

std::string EventList::Repeat(int k) const
{
    return tessel::ProfileFile::Read(eventFile_, Section(k), "repeat", kValueBuffer, "0");
}

// For k = 2 and repeat 1 the line names b2, videob2, msgb2 and picb2 and ends in "repeat=1 " with
// a blank before the CR LF. Edit relies on the line end being exactly two characters.
std::string EventList::EventLine(int k, int repeat)
{
    const std::string n = std::to_string(k);
    return "eventslot st=b" + n + " et=00:00:00 movie_list=videob" + n + " message1_list=msgb" + n +
           " image1_list=picb" + n + " repeat=" + std::to_string(repeat) + " \r\n";
}

std::vector<std::string> EventList::EventListLines() const
{
    return ProgramSetup::ReadLines(Folder() + "blist", false);
}

bool EventList::WriteEventList(const std::vector<std::string>& lines) const
{
    return tessel::WriteFileAtomic(Folder() + "blist", ProgramSetup::JoinLines(lines));
}

// With emptyExisting, old contents under this number are wiped, as a new event needs; without it,
// just the missing play-lists are created and the others keep their contents.
void EventList::CreatePlayLists(int k, bool emptyExisting) const
{
    const std::string n = std::to_string(k);
    for (const char* kind : {"videob", "picb", "msgb"}) {
        const std::string path = Folder() + kind + n;
        if (emptyExisting || !IsFile(path)) {
            tessel::WriteFileAtomic(path, {});
        }
    }
}

std::string EventList::AddTitle() const
{
    if (!EventFileExists()) {
        return " Add Event:1";
    }
    return " Add Event: " + std::to_string(Count() + 1);
}

bool EventList::Add(const std::string& name, int repeat)
{
    // Without a program there is no folder to add to.
    if (name.empty() || eventFile_.empty()) {
        return false;
    }
    if (!EventFileExists()) {
        // Starting from number=0 makes Count give 0 below, so the first event becomes event 1.
        tessel::WriteFileAtomic(eventFile_, kNewEventFile);
    }
    const int n = Count();
    // Count never gives more than kMaxEvents, so a file that states a larger number also ends
    // here, before anything is added.
    if (n >= kMaxEvents) {
        tessel::ShowMessage(tessel::PromptKind::Tell, kCaption,
                            "A program holds at most " + std::to_string(kMaxEvents) +
                                " events: no event was added.");
        return false;
    }
    const int k = n + 1;
    tessel::ProfileFile::Write(eventFile_, kAmount, kNumber, std::to_string(k));
    tessel::ProfileFile::Write(eventFile_, Section(k), "name", name);
    tessel::ProfileFile::Write(eventFile_, Section(k), "repeat", std::to_string(repeat));

    const std::string blist = Folder() + "blist";
    if (EventListExists()) {
        std::string bytes;
        tessel::ReadWholeFile(blist, bytes);
        // A file edited by hand may lack its last line end.
        if (!bytes.empty() && bytes.back() != '\n') {
            // Otherwise the new event would be joined to the last line and blist would be one line
            // short.
            bytes += "\r\n";
        }
        tessel::WriteFileAtomic(blist, bytes + EventLine(k, repeat));
        // Play-lists left over under this number must not turn up in the new event.
        CreatePlayLists(k, true);
        return true;
    }
    // A new event list names every earlier event with its own play-lists,
    // whose contents are kept.
    std::string text = std::string(kDefaultEventListLine) + "\r\n";
    for (int i = 1; i <= n; ++i) {
        text += EventLine(i, kDefaultRepeat);
        CreatePlayLists(i, false);
    }
    text += EventLine(k, repeat);
    tessel::WriteFileAtomic(blist, text);
    CreatePlayLists(k, true);
    return true;
}

std::string EventList::EditTitle(int chosen)
{
    return " Edit " + std::to_string(chosen + 1) + " th Event";
}

bool EventList::Edit(int chosen, const std::string& name, int repeat)
{
    if (name.empty()) {
        return false;
    }
    // Without its event file there is no event count to rewrite blist with.
    if (!EventFileExists()) {
        return true;
    }
    const int k = chosen + 1;
    const int n = Count();
    // Together with the resize to n + 1 lines below, this keeps index k inside the list.
    if (k < 1 || k > n) {
        return true;
    }
    tessel::ProfileFile::Write(eventFile_, Section(k), "name", name);
    tessel::ProfileFile::Write(eventFile_, Section(k), "repeat", std::to_string(repeat));
    if (!EventListExists()) {
        return true;
    }
    std::vector<std::string> lines = EventListLines();
    // A list shorter than the event count gets the lines of the missing
    // events back, so it names every event again.
    for (int i = static_cast<int>(lines.size()); i <= n; ++i) {
        // With n = 3 and two lines read, i runs over 2 and 3 and brings the list to four lines. An
        // empty list starts at i = 0, which takes the default line instead of an event line.
        std::string line = EventLine(i, kDefaultRepeat);
        // Cuts the CR LF, because the lines are kept as separate items until JoinLines puts them
        // together.
        line.resize(line.size() - 2);
        lines.push_back(i == 0 ? std::string(kDefaultEventListLine) : line);
    }
    // Drops lines beyond the event count, so blist ends with exactly n + 1 lines.
    lines.resize(static_cast<std::size_t>(n) + 1);
    std::string line = EventLine(k, repeat);
    line.resize(line.size() - 2);
    lines[static_cast<std::size_t>(k)] = line;
    WriteEventList(lines);
    return true;
}

std::string EventList::DeleteTitle() const
{
    return "Delete last item: " + std::to_string(Count());
}

int EventList::DeleteLast()
{
    const int n = Count();
    // Nothing is written when there is no event to remove; 0 cannot be mistaken for a removed
    // number, as those start at 1.
    if (n <= 0 || eventFile_.empty()) {
        return 0;
    }
    tessel::ProfileFile::Write(eventFile_, kAmount, kNumber, std::to_string(n - 1));
    const std::string k = std::to_string(n);
    for (const char* kind : {"videob", "picb", "msgb"}) {
        std::error_code ignored;
        // A play-list that is already gone is no reason to stop, so the error is ignored and the
        // next one is tried.
        fs::remove(Folder() + kind + k, ignored);
    }
    if (EventListExists()) {
        std::vector<std::string> lines = EventListLines();
        if (lines.size() > static_cast<std::size_t>(n)) {
            lines.resize(static_cast<std::size_t>(n));
        }
        WriteEventList(lines);
    }
    return n;
}

} // namespace halyard
