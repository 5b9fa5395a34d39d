#include "corvane/maintenance/playlogreport.h"

#include "tessel/config/atomicfile.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace corvane {

namespace {

// Leading-digit conversion of the characters [from, from + count) of text;
// characters beyond the text count as missing.
int fieldNumber(const std::string& text, std::size_t from, std::size_t count)
{
    if (from >= text.size()) {
        return 0;
    }
    return std::atoi(text.substr(from, count).c_str());
}

std::string dayKey(int year, int month, int day)
{
    char text[48];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", year, month, day);
    return text;
}

const char* const kStars = "****************************************\r\n";
const char* const kEquals = "========================================\r\n";

std::string shownName(const std::string& name, const StoredNameMap* names)
{
    if (names != nullptr) {
        const auto found = names->find(name);
        if (found != names->end()) {
            return found->second;
        }
    }
    return name;
}

// Sums the day values, adds "Total" and writes the entry's day lines.
std::int64_t writeDays(LogEntry& entry, std::string& out)
{
    std::int64_t sum = 0;
    for (const auto& [day, seconds] : entry.days) {
        if (day != "Total") {
            sum += std::atoll(seconds.c_str());
        }
    }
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
    int year = 0;
    int month = 0;
    int day = 0;
    std::int64_t total = 0;
    bool pending = false;

    const auto commit = [&] {
        LogEntry* entry = nullptr;
        for (LogEntry& candidate : record.entries) {
            if (candidate.name == fileName) {
                entry = &candidate;
                break;
            }
        }
        if (entry == nullptr) {
            record.entries.push_back(LogEntry{fileName, {}});
            entry = &record.entries.back();
        }
        entry->days[dayKey(year, month, day)] = std::to_string(static_cast<std::int32_t>(total));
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
        } else if (tag == "start") {
            total = 0;
            pending = false;
        } else {
            // A play of the current file: begin and end times of the day.
            if (tag.empty() || value.empty() || !dateSet) {
                continue; // no day to count a play before the first date line
            }
            pending = true;
            const auto calendar = [&](const std::string& time) {
                std::tm tm{};
                tm.tm_year = year - 1900;
                tm.tm_mon = month - 1;
                tm.tm_mday = day;
                tm.tm_hour = fieldNumber(time, 0, 2);
                tm.tm_min = fieldNumber(time, 3, 2);
                tm.tm_sec = fieldNumber(time, 6, 2);
                tm.tm_isdst = -1;
                return std::mktime(&tm);
            };
            const std::time_t begin = calendar(tag);
            const std::time_t finish = calendar(value);
            if (begin == static_cast<std::time_t>(-1) || finish == static_cast<std::time_t>(-1)) {
                if (badLine != nullptr) {
                    *badLine = line;
                }
                return ParseResult::BadDateOrTime;
            }
            total += static_cast<std::int64_t>(finish - begin);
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
    m_clients.push_back(LogRecord{name, {}});
    return m_clients.back();
}

void PlayLogReport::MergeByFile()
{
    m_files.clear();
    for (const LogRecord& client : m_clients) {
        for (const LogEntry& entry : client.entries) {
            LogRecord* file = nullptr;
            for (LogRecord& candidate : m_files) {
                if (candidate.key == entry.name) {
                    file = &candidate;
                    break;
                }
            }
            if (file == nullptr) {
                m_files.push_back(LogRecord{entry.name, {}});
                file = &m_files.back();
            }
            file->entries.push_back(LogEntry{client.key, entry.days});
        }
    }
}

void PlayLogReport::WriteLogReports(std::string& clientReport, std::string& fileReport,
                                    const StoredNameMap* names)
{
    clientReport = "Client Base Information\r\n";
    clientReport += kStars;
    for (LogRecord& client : m_clients) {
        clientReport += "Client:" + client.key + "\r\n";
        for (LogEntry& entry : client.entries) {
            clientReport += "File Name:" + shownName(entry.name, names) + "\r\n";
            writeDays(entry, clientReport);
            clientReport += kEquals;
        }
    }

    fileReport = "File Base Information\r\n";
    fileReport += kStars;
    for (LogRecord& file : m_files) {
        fileReport += "File Name:" + shownName(file.key, names) + "\r\n";
        std::int64_t fileTotal = 0;
        for (LogEntry& entry : file.entries) {
            std::string days;
            fileTotal += writeDays(entry, days);
            fileReport += "Client:" + entry.name + "\r\n" + days + kEquals;
        }
        fileReport += "Total " + std::to_string(fileTotal) + " sec.\r\n";
        fileReport += kStars;
    }
}

std::string PlayLogReport::ShownName(const std::string& name, const StoredNameMap* names)
{
    return shownName(name, names);
}

} // namespace corvane
