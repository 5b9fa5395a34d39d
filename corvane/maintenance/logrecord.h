#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <vector>

namespace corvane {

// One row of a play-log report block and one block: under a client the rows
// are the files it played, under a file the clients that played it.

struct LogEntry
{
    std::string name;
    // "YYYY-MM-DD" -> whole seconds as signed decimal text; "Total" is added
    // while the reports are written. Kept sorted, so dates come in order and
    // "Total" last.
    std::map<std::string, std::string> days;
};

struct LogRecord
{
    std::string key;
    std::vector<LogEntry> entries;
    // Play lines of the client's log left out of the report: an end before
    // the begin, a day or a time of day that does not exist, or a play before
    // any date.
    std::size_t skippedPlays = 0;
};

// Stored media file name -> the operator's source path.
using StoredNameMap = std::map<std::string, std::string>;

} // namespace corvane
