// How fast record lists read and write: a large play-list (thousands of
// records) and one line of megabytes.
#include "tessel/config/consolefolder.h"
#include "tessel/lists/cmylist.h"
#include "tessel/lists/keyorders.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

// A scratch folder, removed when the program ends; it is the console folder too.
struct Scratch
{
    Scratch()
    {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "vexo-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) {
            path = pattern;
        }
        tessel::ConsoleFolder::SetHome(path);
    }
    ~Scratch()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    std::string path;
};

// The static folder is made on the first call, shared by all benchmarks here and removed at
// program exit.
std::string TempPath(const char* name)
{
    static const Scratch scratch;
    return scratch.path + "/" + name;
}

// Truncates the file, so each benchmark size replaces the list of the one before. The record
// number is appended without padding: 12 gives 0120050101000012.mpg.
std::string WritePlayList(int records)
{
    const std::string path = TempPath("list_video");
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    for (int i = 0; i < records; ++i) {
        out << "movie f=01200501010000" << i << ".mpg t=x x=0 y=0 w=640 h=480 l=0 p=1\r\n";
    }
    return path;
}

// A new list object in each iteration makes InitList start from the file, not from records already
// held.
void ReadPlayList(benchmark::State& state)
{
    const std::string path = WritePlayList(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        CMyList list(path);
        benchmark::DoNotOptimize(list.InitList());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(ReadPlayList)->Arg(1000)->Arg(20000);

// Writing and loading the list happen before the timed loop, so only the saves are measured.
void SavePlayList(benchmark::State& state)
{
    CMyList list(WritePlayList(static_cast<int>(state.range(0))));
    list.InitList();
    for (auto _ : state) {
        benchmark::DoNotOptimize(list.SaveToFile(&keyorders::Video()));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(SavePlayList)->Arg(1000)->Arg(20000);

void ReadLongLine(benchmark::State& state)
{
    // The inner block closes the stream, and so flushes it, before the first read. The 200 000
    // pairs make a single line of 1 888 890 bytes with no line end.
    const std::string path = TempPath("long");
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        for (int i = 0; i < 200000; ++i) {
            out << "k" << i << "=v ";
        }
    }
    for (auto _ : state) {
        CMyList list(path);
        benchmark::DoNotOptimize(list.InitList());
    }
}
BENCHMARK(ReadLongLine);

} // namespace

BENCHMARK_MAIN();
