#pragma once

#include <cstdint>
#include <mutex>

namespace tessel {

// The identifier and sequence counters of echo requests: both start at 1
// and each request takes the current pair and moves both on by one.
class EchoCounters
{
public:
    struct Pair
    {
        std::uint16_t identifier;
        std::uint16_t sequence;
    };

    Pair take();

    // The counters every ping of the process shares.
    static EchoCounters& process();

private:
    std::mutex m_mutex;
    std::uint32_t m_identifier = 1;
    std::uint32_t m_sequence = 1;
};

} // namespace tessel
