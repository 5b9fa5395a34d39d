#pragma once

#include "tessel/lists/listcmd.h"

#include <QCoreApplication>

#include <optional>
#include <string>
#include <vector>

namespace halyard {

// The rules of play-list entries that need no open program: which list takes
// a drop of which library view, the checks of a picture dropped on a list,
// the parameters a new entry starts with, and how the settings fields read.
class PlayListEntryRules
{
    Q_DECLARE_TR_FUNCTIONS(halyard::PlayListEntryRules)

public:
    // List kinds, as the schedule control numbers them.
    enum List
    {
        VideoList = 0,
        PictureList = 1,
        MessageList = 2
    };
    // The library views (MediaLibraryStore::Kind).
    enum View
    {
        VideoView = 0,
        PictureView = 1,
        MessageView = 2
    };
    struct Region
    {
        int x = 0;
        int y = 0;
        int w = 0;
        int h = 0;
    };
    struct Refusal
    {
        std::string text;
        std::string caption;
    };

    static constexpr long long VideoListPixels = 1560000;  // 1300 x 1200
    static constexpr long long PictureListPixels = 393216; // 512 x 768
    static constexpr long long PictureBytes = 512000;

    // Layout 8 takes every view on the video list only; other layouts take
    // videos on the video list, pictures on the picture or the video list and
    // messages on the message list.
    static bool Accepts(int layout, int view, List target);
    // While dragging: true when the pointer's screen x lies where the view's
    // drop cannot go (right of the video or picture list, left of the
    // message list).
    static bool ColumnRuleForbids(int view, int x, int videoRight, int pictureRight,
                                  int messageLeft);
    // A stored picture dropped on the video or the picture list: nothing
    // when it fits, else the message to show.
    static std::optional<Refusal> CheckPicture(const std::string& path, List target);

    // New entries with their parameters at creation. videoRecord: the split
    // video.db record of the name (field 6 the format, field 7 the duration).
    static ListCmd MovieEntry(const std::string& name, const std::vector<std::string>& videoRecord,
                              const Region& region);
    static ListCmd ImageEntry(const std::string& name, const Region& region);
    static ListCmd MessageEntry(const std::string& name, const Region& region, bool instant);

    // The text is exactly the decimal form of its own number ("007" is not).
    static bool IsExactDecimal(const std::string& text);
    // The display time field: its message, or nothing when p may take it.
    static std::optional<std::string> CheckTime(const std::string& text);
    // Speed box index 0 to 9: t = (10 - index) x 300, s = "1" for 0 to 4, else "2".
    static void ApplySpeed(ListCmd& entry, int index);
    // The speed box index a message entry shows: 10 - t / 300.
    static int SpeedIndex(const ListCmd& entry);
    // The volume field: the value it shows and whether the range message
    // comes first (below 0 becomes 0, above 100 its first two characters).
    struct Volume
    {
        int value = 0;
        bool outOfRange = false;
    };
    static Volume CheckVolume(const std::string& text);
};

} // namespace halyard
