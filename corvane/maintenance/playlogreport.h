#pragma once

#include "corvane/corvane_export.h"
#include "corvane/maintenance/logrecord.h"

#include <string>
#include <vector>

namespace corvane {

// Play logs read into per-day playing times, and the two text reports made
// from them. Owns no widget and does no I/O besides reading a log.
class CORVANE_API PlayLogReport
{
public:
    enum class ParseResult
    {
        Ok,
        NotFound,     // the log could not be opened
        BadDateOrTime // a date or time of the log has no local calendar time
    };

    // Adds what the log at path says to record. Play lines that cannot be
    // true (an end before the begin, a day or time that does not exist, a
    // play before any date) are left out and counted in record.skippedPlays.
    // On BadDateOrTime, badLine receives the line that failed.
    static ParseResult ParsePlayLog(const std::string& path, LogRecord& record,
                                    std::string* badLine = nullptr);
    // The same on the bytes of a log.
    static ParseResult ParsePlayLogText(const std::string& text, LogRecord& record,
                                        std::string* badLine = nullptr);

    void Clear();
    // Appends a client record with no entries and gives it.
    LogRecord& AddClient(const std::string& name);
    // Builds the file table from the client table (first appearance order).
    void MergeByFile();
    // The bytes of both reports; adds "Total" to every day table. Control
    // bytes of names are written as \xNN.
    void WriteLogReports(std::string& clientReport, std::string& fileReport,
                         const StoredNameMap* names);

    // A file as the reports name it: the map's value when it holds name.
    static std::string ShownName(const std::string& name, const StoredNameMap* names);

    const std::vector<LogRecord>& Clients() const { return m_clients; }
    const std::vector<LogRecord>& Files() const { return m_files; }

private:
    std::vector<LogRecord> m_clients;
    std::vector<LogRecord> m_files;
};

} // namespace corvane
