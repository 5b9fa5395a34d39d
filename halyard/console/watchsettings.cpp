/*
 * Reads and writes the watch interval in the configuration file, applying the minimum on loading.
 */
#include "halyard/console/watchsettings.h"

#include "tessel/config/profilefile.h"

#include <charconv>

namespace halyard {

int CWatchSettings::LoadInterval(const std::string& configFile)
{
    const std::string text = tessel::ProfileFile::Read(configFile, kSection, kIntervalKey, 64);
    int seconds = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    // The whole text must be one number: "90" gives 90, while "90s", " 90", an overflowing number
    // and "4" all give 60.
    if (ec != std::errc() || end != text.data() + text.size() || seconds < kMinIntervalSeconds) {
        return kDefaultIntervalSeconds;
    }
    return seconds;
}

bool CWatchSettings::SaveInterval(const std::string& configFile, int seconds)
{
    return tessel::ProfileFile::Write(configFile, kSection, kIntervalKey, std::to_string(seconds));
}

} // namespace halyard
