#pragma once

#include <cstddef>
#include <functional>

namespace halyard {

// The bounded pool the status request and the fleet watch share: work(i) for
// every i below count on at most maxWorkers threads; delivered(i) runs on the
// calling thread as each one finishes, and pump runs there about every 10 ms
// while it waits. Returns when every item is done and every worker joined.
class CProbePool
{
public:
    using Work = std::function<void(std::size_t index)>;
    using Delivered = std::function<void(std::size_t index)>;
    using Pump = std::function<void()>;

    static void Run(std::size_t count, int maxWorkers, const Work& work,
                    const Delivered& delivered = {}, const Pump& pump = {});
};

} // namespace halyard
