#pragma once

#include <string>

namespace halyard {

// The fleet watch's interval, kept in the console's config.ini (section
// Watch, key INTERVAL, whole seconds).
class CWatchSettings
{
public:
    static constexpr int kDefaultIntervalSeconds = 60;
    static constexpr int kMinIntervalSeconds = 5;
    static constexpr const char* kSection = "Watch";
    static constexpr const char* kIntervalKey = "INTERVAL";

    // The stored interval; the default when it is missing, not a number or
    // below the minimum.
    static int LoadInterval(const std::string& configFile);
    static bool SaveInterval(const std::string& configFile, int seconds);
};

} // namespace halyard
