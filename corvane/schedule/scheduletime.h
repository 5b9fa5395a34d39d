#pragma once

#include "corvane/corvane_export.h"

#include <cstdint>
#include <string>

// Times of day as the schedule holds them: calendar times on 1 January 2005,
// local time.
namespace scheduletime {

// The base day at h:m:s, normalised (an out-of-range field carries over, so
// second -1 of 00:00:00 is 23:59:59 on the day before).
CORVANE_API std::int64_t OnBaseDay(int hour, int minute, int second);
// "H:M:S" read as in the schedule list (missing fields 0).
CORVANE_API std::int64_t FromText(const std::string& text);
// strftime of the local time.
CORVANE_API std::string Format(std::int64_t time, const char* format);
// Hours, minutes and seconds of the local time.
CORVANE_API void Split(std::int64_t time, int& hour, int& minute, int& second);
// Hours * 60 + minutes.
CORVANE_API int MinutesOfDay(std::int64_t time);

} // namespace scheduletime
