#include "rs232/editor/simpleplacement.h"

#include "rs232/editor/rs232script.h"
#include "tessel/config/atomicfile.h"
#include "tessel/config/consoleconfig.h"

#include <algorithm>
#include <cstdint>

namespace rs232 {

std::optional<SimplePlacement::Screen> SimplePlacement::ReadScreen(const std::string& configPath)
{
    std::string bytes;
    if (!tessel::ReadWholeFile(configPath, bytes)) {
        return std::nullopt;
    }
    Screen screen;
    std::size_t start = 0;
    while (start < bytes.size()) {
        const std::size_t lf = bytes.find('\n', start);
        const std::size_t end = lf == std::string::npos ? bytes.size() : lf + 1;
        // A line is read up to its limit; the rest of a longer one is not a line of its own.
        const std::string line = bytes.substr(start, std::min(end - start, kConfigLineLimit));
        start = end;
        std::string value;
        // The last line of each key counts, even one without its value.
        if (RS232Script::LineStartsWith(line, "OSD_W")) {
            RS232Script::FindTokenValue(line, "OSD_W=", value, kConfigLineLimit);
            screen.width = tessel::CConsoleConfig::LeadingNumber(value);
        } else if (RS232Script::LineStartsWith(line, "OSD_H")) {
            RS232Script::FindTokenValue(line, "OSD_H=", value, kConfigLineLimit);
            screen.height = tessel::CConsoleConfig::LeadingNumber(value);
        }
    }
    return screen;
}

std::optional<SimplePlacement::Position> SimplePlacement::Place(int corner, Screen screen, int w,
                                                                int h, int gap)
{
    // 64-bit sums: sizes typed by the operator must not wrap around.
    const long long right = static_cast<long long>(screen.width) - w - gap;
    const long long bottom = static_cast<long long>(screen.height) - h - gap;
    long long x = gap;
    long long y = gap;
    switch (corner) {
    case TopRight:
        x = right;
        break;
    case BottomLeft:
        y = bottom;
        break;
    case BottomRight:
        x = right;
        y = bottom;
        break;
    default:
        break;
    }
    if (x < 0 || y < 0 || x > INT32_MAX || y > INT32_MAX) {
        return std::nullopt;
    }
    return Position{static_cast<int>(x), static_cast<int>(y)};
}

} // namespace rs232
