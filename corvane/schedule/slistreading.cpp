/*
 * Turns the raw records of a schedule list into default lists, weekly days and time slots.
 * Interpret demands a default line first, then walks the other records, using ParseTimeOfDay for
 * the times and FormatTimeOfDay to build the play-list names. It does not sort the slots or test
 * them for overlap.
 */
#include "corvane/schedule/slistreading.h"

#include <cstdio>

namespace {

constexpr int kSecondsPerDay = 24 * 60 * 60;
constexpr const char* kAllDays = "1111111";
constexpr const char* kDefaultMode = "2";

std::string Value(const ListCmd& record, const char* key)
{
    const std::string* value = record.parameters.Find(key);
    return value == nullptr ? std::string() : *value;
}

std::string ModeOr2(const ListCmd& record)
{
    std::string mode = Value(record, "pl");
    return mode.empty() ? kDefaultMode : mode;
}

} // namespace

bool SlistReading::Interpret(const CMyList& list, bool instantMessages)
{
    // Tested before any member is assigned, so a refused list leaves the previous results
    // standing.
    const ListCmd* first = list.GetRecord(0);
    if (first == nullptr || first->commands.empty() || first->commands.front() != "default") {
        return false;
    }
    m_video = Value(*first, "movie_list");
    m_picture = Value(*first, "image1_list");
    m_message = Value(*first, instantMessages ? "instmsg_list" : "message1_list");
    m_mode = ModeOr2(*first);
    m_weekly.clear();
    m_slots.clear();
    for (int r = 1; r < list.GetCount(); ++r) {
        const ListCmd& record = *list.GetRecord(r);
        // A record with no command word is taken as the weekly line; if there are several, the
        // last one counts.
        if (record.commands.empty()) {
            m_weekly = Value(record, "weekly");
            continue;
        }
        const std::string start = Value(record, "st");
        const std::string end = Value(record, "et");
        if (start.empty() || end.empty()) {
            continue;
        }
        Slot slot;
        slot.start = ParseTimeOfDay(start);
        slot.end = ParseTimeOfDay(end);
        // A start of "8:0:0" gives 080000 and so video080000, pic080000 and msg080000. List names
        // written in the slot's own record are not read.
        const std::string name = FormatTimeOfDay(slot.start, true);
        slot.video = "video" + name;
        slot.picture = "pic" + name;
        slot.message = "msg" + name;
        slot.mode = ModeOr2(record);
        m_slots.push_back(std::move(slot));
    }
    if (m_weekly.empty()) {
        m_weekly = kAllDays;
    }
    return true;
}

int SlistReading::ParseTimeOfDay(const std::string& text)
{
    // Large enough for any real field, small enough that the sum cannot overflow.
    constexpr long long kFieldLimit = 1000000000;
    long long fields[3] = {0, 0, 0};
    std::size_t at = 0;
    for (long long& field : fields) {
        while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
            // Digits past the limit are skipped but still consumed, so a field never exceeds
            // 9999999999.
            if (field < kFieldLimit) {
                field = field * 10 + (text[at] - '0');
            }
            ++at;
        }
        // Anything between the digits and the colon is passed over: "8x:30" reads as 8 and 30.
        at = text.find(':', at);
        if (at == std::string::npos) {
            break;
        }
        ++at;
    }
    const long long total = fields[0] * 3600 + fields[1] * 60 + fields[2];
    // "25:00:00" is 90000 seconds and wraps to 3600.
    return static_cast<int>(total % kSecondsPerDay);
}

std::string SlistReading::FormatTimeOfDay(int seconds, bool compact)
{
    // The remainder of a negative number is negative in C++, so a day is added and the remainder
    // taken again: -1 becomes 86399.
    seconds = ((seconds % kSecondsPerDay) + kSecondsPerDay) % kSecondsPerDay;
    char text[16];
    std::snprintf(text, sizeof text, compact ? "%02d%02d%02d" : "%02d:%02d:%02d", seconds / 3600,
                  seconds / 60 % 60, seconds % 60);
    return text;
}
