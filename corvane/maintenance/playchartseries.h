#pragma once

#include "corvane/corvane_export.h"
#include "corvane/maintenance/logreportrun.h"

#include <cstdint>
#include <string>
#include <vector>

namespace corvane {

// The facts of a play-log run as chart series: play time per file (one part
// per client) and play time per day and client. The chart dialog and the HTML
// report both draw from it, so they show the numbers of the text reports.
// Owns no widget.
class CORVANE_API PlayChartSeries
{
public:
    struct File
    {
        std::string name;                    // as the players log it
        std::string shown;                   // the stored-name map's value, as in the text reports
        std::vector<std::int64_t> perClient; // seconds, parallel to Clients()
        std::int64_t total = 0;
    };

    // Reads the tables of a run (the client table; file order is the order of
    // first appearance, as in the file report). The period is settings.start
    // to settings.end (YYMMDD).
    static PlayChartSeries Build(const PlayLogReport& report,
                                 const LogReportRun::Settings& settings);

    // "Group NAME" or "Client NAME".
    const std::string& Subject() const { return m_subject; }
    // The request dates as asked (YYMMDD).
    const std::string& Start() const { return m_start; }
    const std::string& End() const { return m_end; }
    // The subject and the period, e.g. "Group shops, 2007-01-05 to 2007-01-10"
    // (the request dates as asked where they are no calendar dates).
    std::string Title() const;

    const std::vector<std::string>& Clients() const { return m_clients; }
    const std::vector<File>& Files() const { return m_files; }
    // Every day of the period and every other day a log named, in order
    // (YYYY-MM-DD, as the text reports write them).
    const std::vector<std::string>& Days() const { return m_days; }
    // Seconds of client c on day d, all files together.
    std::int64_t PerDay(std::size_t client, std::size_t day) const;

    // The days from start to end (YYMMDD, 20YY), both included; empty when
    // either is no calendar date, the start is after the end or the period
    // is longer than kMaxPeriodDays.
    static std::vector<std::string> PeriodDays(const std::string& start, const std::string& end);
    static constexpr int kMaxPeriodDays = 366;

private:
    std::string m_subject;
    std::string m_start;
    std::string m_end;
    std::vector<std::string> m_clients;
    std::vector<File> m_files;
    std::vector<std::string> m_days;
    std::vector<std::vector<std::int64_t>> m_perDay; // [client][day]
};

} // namespace corvane
