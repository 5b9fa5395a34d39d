#include "tessel/core/seams.h"

#include <atomic>
#include <iostream>
#include <mutex>
#include <thread>

namespace tessel {
namespace {

// The pump and message sink belong to the user-interface thread; the clock
// may be read from server threads, so it is guarded.
EventPump g_pump;
// Only the thread that set the pump reads g_pump; the others see this id first.
std::atomic<std::thread::id> g_pumpThread;
MessageSink g_sink;
std::mutex g_clockMutex;
Clock g_clock;

} // namespace

void SetEventPump(EventPump pump)
{
    // No thread owns the pump while it changes.
    g_pumpThread = std::thread::id();
    g_pump = std::move(pump);
    if (g_pump) {
        g_pumpThread = std::this_thread::get_id();
    }
}

void PumpEvents()
{
    if (g_pumpThread.load() != std::this_thread::get_id()) {
        return;
    }
    if (g_pump) {
        g_pump();
    }
}

void SetMessageSink(MessageSink sink)
{
    g_sink = std::move(sink);
}

PromptAnswer ShowMessage(PromptKind kind, const std::string& caption, const std::string& text)
{
    if (g_sink) {
        return g_sink(kind, caption, text);
    }
    std::cerr << caption << ": " << text << '\n';
    return kind == PromptKind::AskYesNo ? PromptAnswer::Yes : PromptAnswer::Ok;
}

void SetClock(Clock clock)
{
    std::lock_guard lock(g_clockMutex);
    g_clock = std::move(clock);
}

std::time_t Now()
{
    std::lock_guard lock(g_clockMutex);
    return g_clock ? g_clock() : std::time(nullptr);
}

} // namespace tessel
