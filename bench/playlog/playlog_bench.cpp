// How long a play log of many distinct file names takes to read, and the
// two reports of it to be made: the 10 000, 20 000 and 40 000 names of the
// logs that once took seconds, and a log of about 10 MB.
#include "corvane/maintenance/playlogreport.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

namespace {

// A log of `files` distinct names, each played once a day on `days` days.
std::string MakeLog(int files, int days)
{
    std::string log;
    char line[96];
    for (int d = 1; d <= days; ++d) {
        std::snprintf(line, sizeof line, "Date,2026-03-%02d\r\n", d);
        log += line;
        for (int i = 0; i < files; ++i) {
            std::snprintf(line, sizeof line,
                          "File,01%012d.mpg\r\nstart,0\r\n10:%02d:00,10:%02d:30\r\n", i, i % 60,
                          i % 60);
            log += line;
        }
    }
    return log;
}

void ParseDistinctFiles(benchmark::State& state)
{
    const std::string log = MakeLog(static_cast<int>(state.range(0)), 1);
    for (auto _ : state) {
        corvane::LogRecord record;
        benchmark::DoNotOptimize(corvane::PlayLogReport::ParsePlayLogText(log, record));
        benchmark::DoNotOptimize(record.entries.size());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(log.size()));
}
BENCHMARK(ParseDistinctFiles)->Arg(10000)->Arg(20000)->Arg(40000)->Unit(benchmark::kMillisecond);

// Read, merge by file and write both reports, for two clients.
void WholeReport(benchmark::State& state)
{
    const std::string log = MakeLog(static_cast<int>(state.range(0)), 1);
    for (auto _ : state) {
        corvane::PlayLogReport report;
        corvane::PlayLogReport::ParsePlayLogText(log, report.AddClient("lobby"));
        corvane::PlayLogReport::ParsePlayLogText(log, report.AddClient("hall"));
        report.MergeByFile();
        std::string clients;
        std::string files;
        report.WriteLogReports(clients, files, nullptr);
        benchmark::DoNotOptimize(files.size());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(WholeReport)->Arg(40000)->Unit(benchmark::kMillisecond);

// About 10 MB: 40 000 names on six days.
void TenMegabyteLog(benchmark::State& state)
{
    const std::string log = MakeLog(40000, 6);
    for (auto _ : state) {
        corvane::LogRecord record;
        benchmark::DoNotOptimize(corvane::PlayLogReport::ParsePlayLogText(log, record));
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(log.size()));
}
BENCHMARK(TenMegabyteLog)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
