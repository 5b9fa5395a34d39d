#pragma once

#include "rs232/rs232_export.h"

#include <optional>
#include <string>

// Simple placement of an index picture: a corner of the player's screen and
// a gap to its border. The screen size comes from the program's config.ini
// (its last OSD_W= and OSD_H= lines).

namespace rs232 {

class RS232_API SimplePlacement
{
public:
    // In the order of the corner list; -1 (no selection) counts as TopLeft.
    enum Corner
    {
        TopLeft = 0,
        TopRight = 1,
        BottomLeft = 2,
        BottomRight = 3,
    };

    struct Screen
    {
        int width = 0;
        int height = 0;
    };
    struct Position
    {
        int x = 0;
        int y = 0;
    };

    static constexpr std::size_t kConfigLineLimit = 255;

    // The screen of the program's settings file; nullopt when it cannot be
    // opened. A missing line gives 0.
    static std::optional<Screen> ReadScreen(const std::string& configPath);

    // Where a w x h picture goes; nullopt when it does not fit (x or y
    // negative).
    static std::optional<Position> Place(int corner, Screen screen, int w, int h, int gap);
};

} // namespace rs232
