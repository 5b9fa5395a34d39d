#pragma once

#include <chrono>
#include <functional>

namespace corvane {

// Milliseconds of a clock that only goes forward; tests give their own.
using MonotonicClock = std::function<std::chrono::milliseconds()>;

inline std::chrono::milliseconds SteadyNow()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
}

} // namespace corvane
