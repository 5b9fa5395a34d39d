#pragma once

#include <string>
#include <vector>

namespace halyard {

// The events of a program: btninfor.ini (how many, and each one's name and
// repeat) and blist (line 0 the default line, line k event k), with the
// three play-lists videob<k>, picb<k> and msgb<k>. Events are appended at the
// end and removed from the end, and every change keeps
//   number = N, blist has N + 1 lines, and for k = 1..N the section
//   Index<k> and the three play-lists of k exist.
// No window: the three event dialogs are thin layers over this.
class EventList
{
public:
    static constexpr std::size_t kValueBuffer = 128;
    static constexpr int kDefaultRepeat = 1;
    // The most events a program holds. number= is read from a file, and the
    // event box, blist and three play-lists are made per event.
    static constexpr int kMaxEvents = 5000;
    static constexpr const char* kDefaultEventListLine =
        "default movie_list=list_video message1_list=list_txt image1_list=list_pic "
        "instmsg_list=list_im pl=2 ";

    // eventFile: the program folder + "btninfor.ini"; blist and the
    // play-lists lie beside it.
    explicit EventList(std::string eventFile);

    const std::string& EventFile() const { return eventFile_; }
    std::string Folder() const;
    bool EventFileExists() const;
    bool EventListExists() const;

    // number of section Amount; "0" when missing. A number above kMaxEvents
    // counts as kMaxEvents, after a message that says so.
    int Count() const;
    // A number read from eventFile as Count() takes it.
    static int CappedCount(int stated, const std::string& eventFile);
    // name and repeat of event k (1-based); "0" when missing.
    std::string Name(int k) const;
    std::string Repeat(int k) const;

    // The line of event k in blist, CR LF included.
    static std::string EventLine(int k, int repeat);

    // " Add Event:1" without an event file, else " Add Event: <number + 1>".
    std::string AddTitle() const;
    // Appends an event; false (nothing changed) for an empty name, no event
    // file path or kMaxEvents events already (after a message).
    bool Add(const std::string& name, int repeat = kDefaultRepeat);

    // " Edit <k> th Event" for the 0-based choice.
    static std::string EditTitle(int chosen);
    // Renames the chosen (0-based) event and rewrites its blist line with
    // the repeat. False for an empty name; true without writing when there
    // is no event file or no such event.
    bool Edit(int chosen, const std::string& name, int repeat = kDefaultRepeat);

    // "Delete last item: <N>".
    std::string DeleteTitle() const;
    // Removes the last event: its play-lists and its blist line; its section
    // stays in the event file for the next event of the number to overwrite.
    // The removed number, or 0 when there is none.
    int DeleteLast();

private:
    std::string Section(int k) const;
    std::vector<std::string> EventListLines() const;
    bool WriteEventList(const std::vector<std::string>& lines) const;
    void CreatePlayLists(int k, bool emptyExisting) const;

    std::string eventFile_;
};

} // namespace halyard
