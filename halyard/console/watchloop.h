#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>

namespace halyard {

// The rhythm of the fleet watch: a round, then the rest of the interval, and
// again. Rounds never overlap: one that takes longer than the interval
// delays the next, which then starts at once.
class CWatchLoop
{
public:
    // Runs round until Stop() or until rounds rounds ran (0: no end). Stop
    // cuts the wait short; a round that runs is finished first.
    void Run(const std::function<void()>& round, std::chrono::milliseconds interval,
             std::uint64_t rounds = 0);
    // From any thread (not from a signal handler).
    void Stop();
    bool Stopped() const;

private:
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    bool stop_ = false;
};

} // namespace halyard
