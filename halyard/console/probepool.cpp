/*
 * Spreads numbered items over worker threads while the calling thread reports on them. Workers
 * draw indexes from the shared counter, run work without the lock and queue each finished index in
 * ready. The caller empties that queue, calls delivered and then pump, and stops once it has
 * handed over count items. The joins come last because the workers use this function's locals by
 * reference.
 */
#include "halyard/console/probepool.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace halyard {

namespace {

// The caller's events run at about this rate while workers probe.
constexpr auto kPumpSlice = std::chrono::milliseconds(10);

} // namespace

void CProbePool::Run(std::size_t count, int maxWorkers, const Work& work,
                     const Delivered& delivered, const Pump& pump)
{
    std::vector<std::size_t> ready; // finished, not yet handed to delivered
    std::mutex mutex;
    std::condition_variable changed;
    std::atomic<std::size_t> next{0};

    // A maxWorkers below 1 counts as 1, and there are no more threads than items: count 3 with
    // maxWorkers 8 starts 3, count 0 starts none.
    const std::size_t workers =
        std::min<std::size_t>(count, static_cast<std::size_t>(std::max(1, maxWorkers)));
    std::vector<std::thread> pool;
    pool.reserve(workers);
    for (std::size_t w = 0; w < workers; ++w) {
        pool.emplace_back([&] {
            for (std::size_t i = next++; i < count; i = next++) {
                work(i);
                {
                    std::lock_guard lock(mutex);
                    ready.push_back(i);
                }
                changed.notify_one();
            }
        });
    }

    std::size_t handed = 0;
    while (handed < count) {
        std::vector<std::size_t> batch;
        {
            std::unique_lock lock(mutex);
            // Gives up after one slice even when nothing finished, so pump still gets its turn
            // with an empty batch.
            changed.wait_for(lock, kPumpSlice, [&] { return !ready.empty(); });
            batch.swap(ready);
        }
        for (const std::size_t i : batch) {
            if (delivered) {
                delivered(i);
            }
        }
        handed += batch.size();
        if (pump) {
            pump();
        }
    }
    for (std::thread& thread : pool) {
        thread.join();
    }
}

} // namespace halyard
