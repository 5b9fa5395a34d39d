#pragma once

#include "corvane/corvane_export.h"

#include <array>
#include <string>

// The seven weekdays of a schedule, Sunday first: which play, the weekly
// text of the schedule list ("1" plays, "0" off) and where each day's box
// lies in a row of a given width.
class CORVANE_API WeeklyDays
{
public:
    static constexpr int kDays = 7;
    struct Span
    {
        int left = 0;
        int right = 0;
    };

    // Bit 1 for Sunday up to 64 for Saturday, set for each playing day.
    unsigned Mask() const;
    void SetMask(unsigned mask);
    // Seven "0"/"1" characters.
    std::string Text() const;
    // From the first seven characters; a shorter text changes nothing and
    // gives false.
    bool SetText(const std::string& text);
    bool IsOn(int day) const { return on_[static_cast<std::size_t>(day)]; }
    void Toggle(int day);

    static const char* Name(int day);
    // Box i spans trunc(i * d) to trunc((i + 1) * d + 1), d the width times
    // the single-precision seventh.
    static Span BoxOf(int day, int width);
    // The day under x: (x * 7) / width; -1 outside the row.
    static int DayAt(int x, int width);

private:
    std::array<bool, kDays> on_{};
};
