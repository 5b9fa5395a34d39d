/*
 * Converts between clock fields and calendar times on 1 January 2005, with mktime going in and
 * localtime_r coming back. Both use the local zone, so a stored value reads back as the same hour
 * only while the zone stays the same.
 */
#include "corvane/schedule/scheduletime.h"

#include "corvane/schedule/slistreading.h"

#include <ctime>

namespace scheduletime {

std::int64_t OnBaseDay(int hour, int minute, int second)
{
    std::tm when{};
    when.tm_year = 2005 - 1900;
    when.tm_mon = 0;
    when.tm_mday = 1;
    when.tm_hour = hour;
    when.tm_min = minute;
    when.tm_sec = second;
    // A negative flag leaves it to mktime to decide whether daylight saving applies.
    when.tm_isdst = -1;
    return static_cast<std::int64_t>(std::mktime(&when));
}

std::int64_t FromText(const std::string& text)
{
    const int seconds = SlistReading::ParseTimeOfDay(text);
    // 3725 seconds splits into 1, 2 and 5.
    return OnBaseDay(seconds / 3600, seconds / 60 % 60, seconds % 60);
}

std::string Format(std::int64_t time, const char* format)
{
    const std::time_t value = static_cast<std::time_t>(time);
    std::tm local{};
    if (localtime_r(&value, &local) == nullptr) {
        return {};
    }
    char text[64];
    // strftime returns 0 when the text does not fit, which gives an empty string.
    const std::size_t length = std::strftime(text, sizeof text, format, &local);
    return std::string(text, length);
}

void Split(std::int64_t time, int& hour, int& minute, int& second)
{
    const std::time_t value = static_cast<std::time_t>(time);
    std::tm local{};
    localtime_r(&value, &local);
    hour = local.tm_hour;
    minute = local.tm_min;
    second = local.tm_sec;
}

int MinutesOfDay(std::int64_t time)
{
    int hour = 0;
    int minute = 0;
    int second = 0;
    Split(time, hour, minute, second);
    return hour * 60 + minute;
}

} // namespace scheduletime
