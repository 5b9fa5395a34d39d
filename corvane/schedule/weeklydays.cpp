/*
 * Keeps seven on/off days and converts them to and from a bit mask and a text, with index 0 as
 * Sunday in each form. BoxOf and DayAt are pure geometry and do not touch the stored days.
 */
#include "corvane/schedule/weeklydays.h"

unsigned WeeklyDays::Mask() const
{
    unsigned mask = 0;
    for (int day = 0; day < kDays; ++day) {
        if (IsOn(day)) {
            mask |= 1u << day;
        }
    }
    return mask;
}

void WeeklyDays::SetMask(unsigned mask)
{
    for (int day = 0; day < kDays; ++day) {
        // Bits above the seventh are ignored.
        on_[static_cast<std::size_t>(day)] = (mask & (1u << day)) != 0;
    }
}

std::string WeeklyDays::Text() const
{
    std::string text;
    for (int day = 0; day < kDays; ++day) {
        text += IsOn(day) ? '1' : '0';
    }
    return text;
}

bool WeeklyDays::SetText(const std::string& text)
{
    if (text.size() < kDays) {
        return false;
    }
    unsigned mask = 0;
    for (int day = 0; day < kDays; ++day) {
        // Any character other than '1' turns the day off.
        if (text[static_cast<std::size_t>(day)] == '1') {
            mask |= 1u << day;
        }
    }
    SetMask(mask);
    return true;
}

void WeeklyDays::Toggle(int day)
{
    if (day >= 0 && day < kDays) {
        on_[static_cast<std::size_t>(day)] = !on_[static_cast<std::size_t>(day)];
    }
}

const char* WeeklyDays::Name(int day)
{
    static const char* const names[kDays] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    return day >= 0 && day < kDays ? names[day] : "";
}

WeeklyDays::Span WeeklyDays::BoxOf(int day, int width)
{
    const float d = static_cast<float>(width) * 0.14285715f;
    Span span;
    span.left = static_cast<int>(static_cast<float>(day) * d);
    // The added pixel makes a box overlap the next: at width 700, box 0 ends at 101 and box 1
    // starts at 100.
    span.right = static_cast<int>(static_cast<float>(day + 1) * d + 1.0f);
    return span;
}

int WeeklyDays::DayAt(int x, int width)
{
    if (width <= 0 || x < 0 || x >= width) {
        return -1;
    }
    // Since x is below width, the result stays under 7: 699 * 7 / 700 is 6.
    return x * kDays / width;
}
