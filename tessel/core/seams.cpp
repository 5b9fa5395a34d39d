#include "tessel/core/seams.h"

#include <iostream>
#include <mutex>

namespace tessel {
namespace {

// The pump and message sink belong to the user-interface thread; the clock
// may be read from server threads, so it is guarded.
EventPump g_pump;
MessageSink g_sink;
std::mutex g_clockMutex;
Clock g_clock;

} // namespace

void SetEventPump(EventPump pump)
{
    g_pump = std::move(pump);
}

void PumpEvents()
{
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
