// Command round trips against dsp-sim on loopback, and what a long wait for a
// reply that never comes costs in CPU time.

#include "tessel/tessel.h"
#include "tools/dsp-sim/dspsimulator.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <sys/resource.h>

namespace {

double threadCpuSeconds()
{
    rusage usage{};
    ::getrusage(RUSAGE_THREAD, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// A running simulator and an open connection to it, or nullptr (the
// benchmark is then marked as skipped).
tessel::DSP* startAndConnect(benchmark::State& state, dspsim::DspSimulator& sim)
{
    if (!sim.start()) {
        state.SkipWithError("cannot start dsp-sim");
        return nullptr;
    }
    tessel::DSP* handle = tessel::Connect("127.0.0.1", sim.port(), "");
    if (!tessel::IsConnected(handle)) {
        state.SkipWithError("cannot connect");
        return nullptr;
    }
    return handle;
}

// One command and its reply over an open connection.
void BM_CommandRoundTrip(benchmark::State& state)
{
    dspsim::DspSimulator sim;
    tessel::DSP* handle = startAndConnect(state, sim);
    if (handle == nullptr) {
        return;
    }
    char out[128];
    for (auto _ : state) {
        if (tessel::GetStatus(handle, out, sizeof out) <= 0) {
            state.SkipWithError("GetStatus failed");
            break;
        }
    }
    tessel::Disconnect(handle);
    state.SetItemsProcessed(state.iterations());
    state.counters["round_trips_per_s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_CommandRoundTrip)->UseRealTime();

// What every console operation does: connect (greeting, SECURITYENABLE
// query), one command, goodbye.
void BM_ConnectCommandDisconnect(benchmark::State& state)
{
    dspsim::DspSimulator sim;
    if (!sim.start()) {
        state.SkipWithError("cannot start dsp-sim");
        return;
    }
    char out[128];
    for (auto _ : state) {
        tessel::DSP* handle = tessel::Connect("127.0.0.1", sim.port(), "");
        if (!tessel::IsConnected(handle) || tessel::GetStatus(handle, out, sizeof out) <= 0) {
            state.SkipWithError("connection failed");
            break;
        }
        tessel::Disconnect(handle);
    }
    state.counters["operations_per_s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ConnectCommandDisconnect)->UseRealTime();

// A 5-second wait for a reply that never comes: the share of one core that
// the waiting thread uses (it should stay well below 2 %).
void BM_SilentWaitCpu(benchmark::State& state)
{
    dspsim::DspSimulator sim;
    tessel::DSP* handle = startAndConnect(state, sim);
    if (handle == nullptr) {
        return;
    }
    sim.setSilent(true);
    tessel::DspSetWaitTime(5);
    long pumps = 0;
    tessel::SetEventPump([&pumps] { ++pumps; });
    char out[128];
    double cpu = 0;
    double wall = 0;
    for (auto _ : state) {
        const double cpuBefore = threadCpuSeconds();
        const auto wallBefore = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(tessel::GetStatus(handle, out, sizeof out));
        wall +=
            std::chrono::duration<double>(std::chrono::steady_clock::now() - wallBefore).count();
        cpu += threadCpuSeconds() - cpuBefore;
    }
    tessel::SetEventPump({});
    tessel::DspSetWaitTime(2);
    sim.setSilent(false);
    tessel::Disconnect(handle);
    state.counters["wait_s"] = wall / static_cast<double>(state.iterations());
    state.counters["cpu_percent_of_core"] = wall > 0 ? 100.0 * cpu / wall : 0;
    state.counters["pumps_per_s"] = wall > 0 ? static_cast<double>(pumps) / wall : 0;
}
BENCHMARK(BM_SilentWaitCpu)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

} // namespace

BENCHMARK_MAIN();
