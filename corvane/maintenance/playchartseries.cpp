/*
 * Turns the parsed logs of a play-log run into the figures the charts draw: seconds per file and
 * client, and seconds per day and client. Build goes over the clients' entries twice, first to
 * settle the sorted list of days, then to add the seconds into tables that already have their full
 * size. PeriodDays supplies the days of the requested period, so a day without plays still gets
 * its zeros. Title and PerDay read the finished series.
 */
#include "corvane/maintenance/playchartseries.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <unordered_map>

namespace corvane {

namespace {

// A request date YYMMDD of the years 2000 to 2099.
bool requestDay(const std::string& text, std::chrono::year_month_day& out)
{
    // The digits are checked first because atoi would also take a sign or a blank, as in "-10105".
    if (text.size() != 6 || text.find_first_not_of("0123456789") != std::string::npos) {
        return false;
    }
    const int yy = std::atoi(text.substr(0, 2).c_str());
    const unsigned mm = static_cast<unsigned>(std::atoi(text.substr(2, 2).c_str()));
    const unsigned dd = static_cast<unsigned>(std::atoi(text.substr(4, 2).c_str()));
    out = std::chrono::year_month_day{std::chrono::year{2000 + yy}, std::chrono::month{mm},
                                      std::chrono::day{dd}};
    // ok() refuses 070230, for instance, since February 2007 has 28 days; out has been written
    // even then.
    return out.ok();
}

// The zero-padded form is that of the day keys in the parsed logs, so a period day and a logged
// day become one key in Build.
std::string dayText(const std::chrono::year_month_day& day)
{
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(day.year()),
                  static_cast<unsigned>(day.month()), static_cast<unsigned>(day.day()));
    return text;
}

// A day value of a day table: the reports sum them as long long.
std::int64_t seconds(const std::string& value)
{
    return static_cast<std::int64_t>(std::strtoll(value.c_str(), nullptr, 10));
}

// The key under which the text reports store an entry's sum among its days; counting it as a day
// would double the figures.
const char* const kTotal = "Total";

} // namespace

std::vector<std::string> PlayChartSeries::PeriodDays(const std::string& start,
                                                     const std::string& end)
{
    std::chrono::year_month_day first;
    std::chrono::year_month_day last;
    if (!requestDay(start, first) || !requestDay(end, last)) {
        return {};
    }
    const std::chrono::sys_days from{first};
    const std::chrono::sys_days to{last};
    // Both ends count, so 080101 to 081231 is a difference of 365 and gives 366 days, the longest
    // period accepted.
    if (from > to || (to - from).count() >= kMaxPeriodDays) {
        return {};
    }
    std::vector<std::string> days;
    for (std::chrono::sys_days day = from; day <= to; day += std::chrono::days{1}) {
        days.push_back(dayText(std::chrono::year_month_day{day}));
    }
    return days;
}

PlayChartSeries PlayChartSeries::Build(const PlayLogReport& report,
                                       const LogReportRun::Settings& settings)
{
    PlayChartSeries series;
    if (settings.groupMode) {
        series.m_subject = "Group " + settings.groupName;
    } else {
        series.m_subject = "Client " + (settings.names.empty() ? std::string() : settings.names[0]);
    }
    series.m_start = settings.start;
    series.m_end = settings.end;

    const std::vector<LogRecord>& clients = report.Clients();
    const std::size_t clientCount = clients.size();
    for (const LogRecord& client : clients) {
        series.m_clients.push_back(client.key);
    }

    // Day keys first, so every client's row has one cell per day.
    std::vector<std::string> days = PeriodDays(settings.start, settings.end);
    for (const LogRecord& client : clients) {
        for (const LogEntry& entry : client.entries) {
            for (const auto& day : entry.days) {
                if (day.first != kTotal) {
                    days.push_back(day.first);
                }
            }
        }
    }
    // Padded dates sort as text in calendar order, and unique needs equal keys side by side.
    std::sort(days.begin(), days.end());
    days.erase(std::unique(days.begin(), days.end()), days.end());
    std::unordered_map<std::string, std::size_t> dayIndex;
    for (std::size_t d = 0; d < days.size(); ++d) {
        dayIndex.emplace(days[d], d);
    }
    series.m_days = std::move(days);
    series.m_perDay.assign(clientCount, std::vector<std::int64_t>(series.m_days.size(), 0));

    std::unordered_map<std::string, std::size_t> fileIndex;
    for (std::size_t c = 0; c < clientCount; ++c) {
        for (const LogEntry& entry : clients[c].entries) {
            // The index offered is the place a new file would take; a known name keeps its first
            // one.
            auto [found, added] = fileIndex.emplace(entry.name, series.m_files.size());
            if (added) {
                File file;
                file.name = entry.name;
                file.shown = PlayLogReport::ShownName(entry.name, settings.storedNames);
                file.perClient.assign(clientCount, 0);
                series.m_files.push_back(std::move(file));
            }
            // Looked up for the entry at hand, since push_back may have moved the files.
            File& file = series.m_files[found->second];
            for (const auto& [day, value] : entry.days) {
                if (day == kTotal) {
                    continue;
                }
                const std::int64_t played = seconds(value);
                file.perClient[c] += played;
                file.total += played;
                // at() finds the day because the first pass took in the same keys, also without
                // Total.
                series.m_perDay[c][dayIndex.at(day)] += played;
            }
        }
    }
    return series;
}

std::string PlayChartSeries::Title() const
{
    const auto shown = [](const std::string& request) {
        std::chrono::year_month_day day;
        return requestDay(request, day) ? dayText(day) : request;
    };
    return m_subject + ", " + shown(m_start) + " to " + shown(m_end);
}

std::int64_t PlayChartSeries::PerDay(std::size_t client, std::size_t day) const
{
    // An index outside the table reads as zero seconds.
    if (client >= m_perDay.size() || day >= m_perDay[client].size()) {
        return 0;
    }
    return m_perDay[client][day];
}

} // namespace corvane
