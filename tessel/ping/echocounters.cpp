/*
 * Hands out identifier and sequence pairs under a mutex, cut to their low 16 bits, so 65535 is
 * followed by 0.
 */
#include "tessel/ping/echocounters.h"

namespace tessel {

EchoCounters::Pair EchoCounters::take()
{
    const std::lock_guard lock(m_mutex);
    const Pair pair{static_cast<std::uint16_t>(m_identifier & 0xFFFF),
                    static_cast<std::uint16_t>(m_sequence & 0xFFFF)};
    ++m_identifier;
    ++m_sequence;
    return pair;
}

EchoCounters& EchoCounters::process()
{
    static EchoCounters counters;
    return counters;
}

} // namespace tessel
