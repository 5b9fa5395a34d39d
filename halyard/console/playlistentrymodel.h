#pragma once

#include "halyard/console/mediafacts.h"
#include "halyard/console/playlistentryrules.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

struct ListCmd;

namespace halyard {

class MediaLibraryStore;
class ProgramDocument;

// The play-list entries of the open program's selected slot, without any
// window: dropping library names onto the three lists, which entry is
// selected and what its settings show, the edits of those settings, moving
// and deleting entries, and the paths the previews play. Messages go through
// the prompts seam. The window and halyardctl both drive it.
class PlayListEntryModel
{
public:
    using List = PlayListEntryRules::List;

    enum class Panel
    {
        Picture,
        Message,
        Video
    };
    // What the settings panel shows for a selected entry.
    struct Settings
    {
        Panel panel = Panel::Video;
        std::string storedPath;
        int transition = 0;
        std::string time;
        int direction = 0;
        int speed = 0;
        std::string repeat;
        std::string type;
        std::string duration;
        std::string volume;
        bool fullScreen = false;
    };
    struct Appended
    {
        List list;
        std::string name;
    };

    PlayListEntryModel(ProgramDocument& document, const MediaLibraryStore& library);

    // Which lists the open program shows: the layout's, and in instant-message
    // mode only the message list.
    std::array<bool, 3> ListsShown() const;

    // A drop of the drag text ("name|name|") from the library's view onto
    // target; the entries appended, in order. Without an open program only
    // string 11.
    std::vector<Appended> Drop(List target, int view, const std::string& dragText);
    // One name of a drop; nothing when it is not appended (after its message,
    // or silently when the target takes no such name). stop: no further name
    // of the same drop is handled.
    std::optional<Appended> DropName(List target, int view, const std::string& name, bool& stop);

    // The operator selected row of list (-1: none). The others lose their
    // selection; the settings of the entry, nothing without one.
    std::optional<Settings> Select(List list, int row);
    void ClearSelection();
    // The list clicked last, or none.
    std::optional<List> Focused() const { return focused_; }
    int SelectedRow(List list) const { return selected_[list]; }

    // The edits of the settings panel; each changes the record of the list
    // it belongs to at that list's selection, or nothing without one.
    void EditTime(const std::string& text, int transition);
    void SetTransition(int index);
    void EditMessageRepeat(const std::string& text, int direction);
    void SetDirection(int index);
    void SetSpeed(int index);
    void EditVideoRepeat(const std::string& text, int direction);
    // The volume field's text: the number it is to show (after the range
    // message when it was out of range).
    int CheckVolume(const std::string& text);
    void SetVolume(const std::string& text);
    void SetFullScreen(bool on);

    // Up, Delete, Down on the focused list's selection; false without one.
    bool MoveUp();
    bool MoveDown();
    bool Delete();

    // The stored file of a name on a list (the folder of the list's kind).
    std::string StoredPath(List list, const std::string& name) const;
    // What the library knows of a name on a list (its tooltip): the original
    // file's name, kind, size, resolution and length; nothing for a name the
    // library does not hold.
    std::optional<MediaFacts> Facts(List list, const std::string& name) const;
    // What Play plays: the selected video entry, the first when none is
    // selected, the folder alone when the list is empty.
    std::string PlayPath() const;

private:
    ListCmd* record(List list) const;
    // The list whose picture settings show: the video list when it was
    // clicked last (a picture on it), else the picture list.
    List pictureList() const;
    bool changed();
    std::optional<std::vector<std::string>> videoRecord(const std::string& name) const;

    ProgramDocument& document_;
    const MediaLibraryStore& library_;
    std::array<int, 3> selected_{-1, -1, -1};
    std::optional<List> focused_;
};

} // namespace halyard
