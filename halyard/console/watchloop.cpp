/*
 * Runs a callback at a fixed rhythm on the calling thread until a round count is reached or Stop()
 * wakes it from another thread.
 */
#include "halyard/console/watchloop.h"

namespace halyard {

void CWatchLoop::Run(const std::function<void()>& round, std::chrono::milliseconds interval,
                     std::uint64_t rounds)
{
    for (std::uint64_t done = 0; rounds == 0 || done < rounds; ++done) {
        const auto start = std::chrono::steady_clock::now();
        if (Stopped()) {
            return;
        }
        round();
        if (rounds != 0 && done + 1 == rounds) {
            return;
        }
        std::unique_lock lock(mutex_);
        // The deadline counts from the start of the round: with a 60 s interval a 20 s round
        // leaves 40 s to wait, a 70 s round none.
        if (wake_.wait_until(lock, start + interval, [this] { return stop_; })) {
            return;
        }
    }
}

void CWatchLoop::Stop()
{
    {
        // Setting the flag under the lock keeps the wake-up from falling between the waiter's
        // check and its sleep.
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
}

bool CWatchLoop::Stopped() const
{
    std::lock_guard lock(mutex_);
    return stop_;
}

} // namespace halyard
