#pragma once

#include "corvane/corvane_export.h"
#include "corvane/publish/transtatus.h"

#include <chrono>
#include <optional>
#include <string>

namespace corvane {

// How long a player may report the same update state before it counts as
// stalled, and whether that ends its transfer (halyardctl) or only shows it
// as failed while the window goes on (the progress dialogs, which the
// operator closes).
struct CORVANE_API StallRule
{
    static constexpr std::chrono::milliseconds kDefaultLimit{300000};

    std::chrono::milliseconds limit = kDefaultLimit;
    bool endsTransfer = false;
};

// Watches one player's answers to the update-state query: a player that
// stays in one state forever (or keeps refusing the schedule, so that its
// finished media state never changes) would keep a transfer running for
// ever.
class CORVANE_API StallWatch
{
public:
    explicit StallWatch(std::chrono::milliseconds limit = StallRule::kDefaultLimit);

    // A new phase or connection: the next answer starts the count again.
    void Restart();
    // One answer of the player at now; true when the state has not moved for
    // the limit. Any change of state, counts or extra is a move.
    bool Observe(const TranStatus& status, std::chrono::milliseconds now);
    bool Stalled() const { return m_stalled; }
    std::chrono::milliseconds Limit() const { return m_limit; }

    // "no progress for N s"
    static std::string Reason(std::chrono::milliseconds limit);

private:
    std::chrono::milliseconds m_limit;
    std::optional<TranStatus> m_last;
    std::chrono::milliseconds m_movedAt{0};
    bool m_stalled = false;
};

} // namespace corvane
