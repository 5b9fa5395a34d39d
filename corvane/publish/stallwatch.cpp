#include "corvane/publish/stallwatch.h"

namespace corvane {

StallWatch::StallWatch(std::chrono::milliseconds limit) : m_limit(limit) {}

void StallWatch::Restart()
{
    m_last.reset();
    m_stalled = false;
}

bool StallWatch::Observe(const TranStatus& status, std::chrono::milliseconds now)
{
    // The first answer after a restart is where the count begins, so that a
    // pause before it (the schedule's) is not taken for a stall.
    if (!m_last || !(*m_last == status)) {
        m_last = status;
        m_movedAt = now;
        m_stalled = false;
    } else {
        m_stalled = now - m_movedAt >= m_limit;
    }
    return m_stalled;
}

std::string StallWatch::Reason(std::chrono::milliseconds limit)
{
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(limit).count();
    return "no progress for " + std::to_string(seconds) + " s";
}

} // namespace corvane
