/*
 * Parses comma-separated play logs into seconds per file and day and writes them as two text
 * reports, one by client and one by file. The order is AddClient, parsing into the record it
 * gives, MergeByFile once the clients are complete, then WriteLogReports. The parser goes line by
 * line and keeps the current file, day and running total as state, booking a total when a File or
 * Date line or the end of the text comes. Times are converted as local time, so the length of a
 * play takes a change of the clock into account.
 */
#include "corvane/maintenance/playlogreport.h"

#include "tessel/config/atomicfile.h"
#include "tessel/core/printabletext.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <unordered_map>

namespace corvane {

namespace {

// Leading-digit conversion of the characters [from, from + count) of text;
// characters beyond the text count as missing.
int fieldNumber(const std::string& text, std::size_t from, std::size_t count)
{
    // substr would throw for a start beyond the end. A missing field reads as 0 instead: a month
    // of 0 is refused as no calendar day, while the missing seconds of "10:15" count as 0.
    if (from >= text.size()) {
        return 0;
    }
    return std::atoi(text.substr(from, count).c_str());
}

// A day of the Gregorian calendar, the one mktime counts in.
bool isCalendarDay(int year, int month, int day)
{
    static const int lengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (year < 1 || month < 1 || month > 12 || day < 1) {
        return false;
    }
    // A year divisible by 100 is a leap year only when 400 divides it too: 2000 has a 29 February,
    // 1900 has none.
    const bool leap = year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
    return day <= lengths[month - 1] + (month == 2 && leap ? 1 : 0);
}

// HH:MM:SS of a time line.
struct Clock
{
    int hour = 0;
    int minute = 0;
    int second = 0;
    bool valid = false;
};

Clock timeOfDay(const std::string& time)
{
    Clock c;
    c.hour = fieldNumber(time, 0, 2);
    c.minute = fieldNumber(time, 3, 2);
    c.second = fieldNumber(time, 6, 2);
    // The lower bounds are needed because atoi also reads a minus sign.
    c.valid = c.hour >= 0 && c.hour <= 23 && c.minute >= 0 && c.minute <= 59 && c.second >= 0 &&
              c.second <= 59;
    return c;
}

constexpr std::time_t kNoTime = static_cast<std::time_t>(-1);

// The calendar time of a local date and time, the system deciding daylight
// saving; kNoTime when there is none.
std::time_t localTime(int year, int month, int day, int hour, int minute, int second)
{
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_sec = second;
    // A fixed 0 would shift summer times by an hour in zones with daylight saving.
    tm.tm_isdst = -1;
    return std::mktime(&tm);
}

std::string dayKey(int year, int month, int day)
{
    char text[48];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", year, month, day);
    return text;
}

const char* const kStars = "****************************************\r\n";
const char* const kEquals = "========================================\r\n";

// The name a report shows: the source path when the map knows the stored
// name, control bytes of a log or a path as \xNN so they cannot break lines.
std::string shownName(const std::string& name, const StoredNameMap* names)
{
    if (names != nullptr) {
        const auto found = names->find(name);
        if (found != names->end()) {
            return tessel::EscapeControlCharacters(found->second);
        }
    }
    return tessel::EscapeControlCharacters(name);
}

// Sums the day values, adds "Total" and writes the entry's day lines.
std::int64_t writeDays(LogEntry& entry, std::string& out)
{
    std::int64_t sum = 0;
    for (const auto& [day, seconds] : entry.days) {
        // A Total left by an earlier call is skipped, so writing twice gives the same sum: days of
        // 60 and 30 give 90 again, not 180.
        if (day != "Total") {
            sum += std::atoll(seconds.c_str());
        }
    }
    // Stored before the second loop, which prints it along with the days.
    entry.days["Total"] = std::to_string(sum);
    for (const auto& [day, seconds] : entry.days) {
        out += day + "\t" + seconds + " sec.\r\n";
    }
    return sum;
}

} // namespace

PlayLogReport::ParseResult PlayLogReport::ParsePlayLog(const std::string& path, LogRecord& record,
                                                       std::string* badLine)
{
    std::string text;
    if (!tessel::ReadWholeFile(path, text)) {
        return ParseResult::NotFound;
    }
    return ParsePlayLogText(text, record, badLine);
}

PlayLogReport::ParseResult PlayLogReport::ParsePlayLogText(const std::string& text,
                                                           LogRecord& record, std::string* badLine)
{
    std::string fileName;
    bool dateSet = false;
    bool dateValid = false;
    int year = 0;
    int month = 0;
    int day = 0;
    std::int64_t total = 0;
    bool pending = false;
    std::time_t midnight = kNoTime;
    bool plainDay = false;

    // Entries by name: a log names tens of thousands of files.
    std::unordered_map<std::string, std::size_t> byName;
    byName.reserve(record.entries.size());
    // The record may already hold entries; indexing them first lets a further log add days to them
    // instead of making a second entry of the same name. Positions are kept rather than pointers
    // because push_back may move the entries.
    for (std::size_t i = 0; i < record.entries.size(); ++i) {
        byName.emplace(record.entries[i].name, i);
    }
    const auto commit = [&] {
        if (!dateValid) {
            return; // no such day to book the plays on
        }
        const auto [found, added] = byName.emplace(fileName, record.entries.size());
        if (added) {
            record.entries.push_back(LogEntry{fileName, {}});
        }
        // Assigned, not added, so booking a growing total again for the same file and day replaces
        // the earlier figure instead of counting it twice.
        record.entries[found->second].days[dayKey(year, month, day)] = std::to_string(total);
    };

    std::size_t from = 0;
    while (from < text.size()) {
        std::size_t end = text.find('\n', from);
        if (end == std::string::npos) {
            end = text.size();
        }
        std::string line = text.substr(from, end - from);
        from = end + 1;
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        const std::size_t first = line.find(',');
        if (first == std::string::npos) {
            continue;
        }
        const std::string tag = line.substr(0, first);
        // The tag ends at the first comma and the value starts after the last, so fields in
        // between are ignored.
        const std::string value = line.substr(line.rfind(',') + 1);
        if (tag == "File") {
            if (pending) {
                commit();
            }
            fileName = value;
        } else if (tag == "Date") {
            if (pending) {
                commit();
            }
            year = fieldNumber(value, 0, 4);
            month = fieldNumber(value, 5, 2);
            day = fieldNumber(value, 8, 2);
            dateSet = true;
            // mktime would move 2026-02-30 to March without a word.
            dateValid = isCalendarDay(year, month, day);
            // mktime costs microseconds; a day without a change of the clock
            // (86 400 seconds from midnight to midnight) needs it only once.
            midnight = dateValid ? localTime(year, month, day, 0, 0, 0) : kNoTime;
            // day + 1 may be day 32; mktime carries it into the next month.
            const std::time_t next = dateValid ? localTime(year, month, day + 1, 0, 0, 0) : kNoTime;
            // A day of 23 or 25 hours fails this test, and its times are then converted one by
            // one.
            plainDay = midnight != kNoTime && next != kNoTime && next - midnight == 86400;
        } else if (tag == "start") {
            total = 0;
            pending = false;
        } else {
            // A play of the current file: begin and end times of the day.
            if (tag.empty() || value.empty()) {
                continue;
            }
            const Clock begin = timeOfDay(tag);
            const Clock finish = timeOfDay(value);
            // Such plays are counted and passed over, so one damaged line does not lose the rest
            // of the log.
            if (!dateSet || !dateValid || !begin.valid || !finish.valid) {
                ++record.skippedPlays;
                continue;
            }
            const auto calendar = [&](const Clock& time) {
                const int seconds = time.hour * 3600 + time.minute * 60 + time.second;
                // On a plain day 10:15:30 is midnight + 36930.
                return plainDay ? midnight + seconds
                                : localTime(year, month, day, time.hour, time.minute, time.second);
            };
            const std::time_t beginTime = calendar(begin);
            const std::time_t finishTime = calendar(finish);
            // Parsing stops here at once; the days booked so far stay in the record.
            if (beginTime == kNoTime || finishTime == kNoTime) {
                if (badLine != nullptr) {
                    *badLine = line;
                }
                return ParseResult::BadDateOrTime;
            }
            if (finishTime < beginTime) {
                ++record.skippedPlays; // a play cannot end before it began
                continue;
            }
            // Equal times add 0 but still mark the sum as pending, so the day appears even with 0
            // seconds.
            pending = true;
            total += static_cast<std::int64_t>(finishTime - beginTime);
        }
    }
    if (pending) {
        commit();
    }
    return ParseResult::Ok;
}

void PlayLogReport::Clear()
{
    m_clients.clear();
    m_files.clear();
}

LogRecord& PlayLogReport::AddClient(const std::string& name)
{
    // Use the reference before the next AddClient or Clear, since growing the list can move the
    // records.
    m_clients.push_back(LogRecord{name, {}});
    return m_clients.back();
}

void PlayLogReport::MergeByFile()
{
    // Rebuilt from nothing, so a second call does not list the clients twice.
    m_files.clear();
    std::unordered_map<std::string, std::size_t> byKey;
    for (const LogRecord& client : m_clients) {
        for (const LogEntry& entry : client.entries) {
            const auto [found, added] = byKey.emplace(entry.name, m_files.size());
            if (added) {
                m_files.push_back(LogRecord{entry.name, {}});
            }
            // The roles are swapped: the record's key is now the file, and its entries are named
            // after the clients.
            m_files[found->second].entries.push_back(LogEntry{client.key, entry.days});
        }
    }
}

void PlayLogReport::WriteLogReports(std::string& clientReport, std::string& fileReport,
                                    const StoredNameMap* names)
{
    clientReport = "Client Base Information\r\n";
    clientReport += kStars;
    for (LogRecord& client : m_clients) {
        clientReport += "Client:" + tessel::EscapeControlCharacters(client.key) + "\r\n";
        for (LogEntry& entry : client.entries) {
            clientReport += "File Name:" + shownName(entry.name, names) + "\r\n";
            writeDays(entry, clientReport);
            clientReport += kEquals;
        }
    }

    // This half prints what MergeByFile last built; clients added after that call are missing from
    // it.
    fileReport = "File Base Information\r\n";
    fileReport += kStars;
    for (LogRecord& file : m_files) {
        fileReport += "File Name:" + shownName(file.key, names) + "\r\n";
        std::int64_t fileTotal = 0;
        for (LogEntry& entry : file.entries) {
            std::string days;
            // writeDays gives the client's sum, and these make up the file's total line: 90 and 30
            // give 120.
            fileTotal += writeDays(entry, days);
            fileReport +=
                "Client:" + tessel::EscapeControlCharacters(entry.name) + "\r\n" + days + kEquals;
        }
        fileReport += "Total " + std::to_string(fileTotal) + " sec.\r\n";
        fileReport += kStars;
    }
}

// Lets the chart series use the same names as the text reports.
std::string PlayLogReport::ShownName(const std::string& name, const StoredNameMap* names)
{
    return shownName(name, names);
}

} // namespace corvane
