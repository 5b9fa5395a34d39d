/*
 * Follows one client's update through two phases, first media and then schedule. SecondTick keeps
 * the title and the swapping picture, while PollTick asks the player for its status, sends the
 * schedule once the media are done and, when that is done too, sets the player's time, reboots it
 * and finishes. The object is responsible for the handle, which either finish or the destructor
 * disconnects.
 */
#include "corvane/publish/singleprogress.h"

#include "corvane/publish/private/monotonicclock.h"
#include "corvane/publish/transferplayer.h"
#include "corvane/publish/transtatus.h"
#include "tessel/core/seams.h"

#include <utility>

namespace corvane {

SingleProgress::SingleProgress(TransferPlayer& player, tessel::DSP* handle,
                               std::string programAddress, MonotonicClock clock, StallRule stall)
    : m_player(player), m_handle(handle), m_address(std::move(programAddress)),
      m_clock(clock ? std::move(clock) : MonotonicClock(corvane::SteadyNow)), m_stall(stall),
      m_watch(stall.limit)
{}

SingleProgress::~SingleProgress()
{
    // finish clears the handle, so this only concerns an object destroyed before it reached an
    // outcome.
    if (m_handle != nullptr) {
        m_player.Disconnect(m_handle);
    }
}

void SingleProgress::SecondTick()
{
    if (Finished()) {
        return;
    }
    m_firstPicture = !m_firstPicture;
    // The title takes the count before it is raised, so the first tick shows 0 Sec.
    m_title = (m_phase == 0 ? "Vexo--Update Media -- " : "Vexo--Update Schedule -- ") +
              std::to_string(m_seconds) + " Sec";
    ++m_seconds;
}

void SingleProgress::PollTick()
{
    // m_busy turns away a tick that arrives while another is still inside PollTick, and m_resumeAt
    // holds polling back after the schedule was sent.
    if (Finished() || m_busy || m_clock() < m_resumeAt) {
        return;
    }
    m_busy = true;
    TranStatus status;
    bool answered = false;
    for (int i = 0; i < kQueriesPerTick && !m_terminate; ++i) {
        // Starts each query from a fresh status, so nothing is left over from a failed one.
        status = TranStatus();
        if (GetTranStatus(m_player, m_handle, status)) {
            answered = true;
            break;
        }
    }
    const int state = status.state;
    // A count the player does not know yet (zero or negative) means waiting.
    const std::optional<int> percent = TransferPercent(status.done, status.total);
    // The order matters: silence or a stop request wins over a stall, and a stall over the
    // player's state. Observe stands before endsTransfer so that the watch sees the status even
    // when a stall may not end the transfer.
    if (!answered || m_terminate) {
        finish(Outcome::Terminated);
    } else if (m_watch.Observe(status, m_clock()) && m_stall.endsTransfer) {
        finish(Outcome::Stalled);
    } else if (percent && state == 0) {
        m_percent = *percent;
        if (m_phase == 0) {
            // An answer other than 0 or -2 leaves the phase at 0, so a later tick sends the
            // schedule again unless m_terminate was set meanwhile.
            const int result = m_player.UpdateSchedule(m_handle, m_address);
            if (result == 0) {
                // In phase 1 a state of 0 completes the transfer, so one still standing from the
                // media phase would end it too early; the pause delays the next query.
                m_resumeAt = m_clock() + kSchedulePause;
                m_phase = 1;
                m_watch.Restart();
            } else if (result == -2) {
                finish(Outcome::DiskFull);
            } else if (m_terminate) {
                finish(Outcome::ScheduleTimeout);
            }
        } else {
            // Both calls need the handle, so they come before finish gives it up.
            m_player.SetsystemTime(m_handle, static_cast<std::int32_t>(tessel::Now()));
            m_player.Reboot(m_handle);
            finish(Outcome::Completed);
        }
    } else if (percent && state == 3) {
        // 100 while the player still says it is working would read as done.
        m_percent = *percent == 100 ? 0 : *percent;
    }
    m_busy = false;
}

void SingleProgress::finish(Outcome outcome)
{
    m_outcome = outcome;
    if (m_handle != nullptr) {
        m_player.Disconnect(m_handle);
        m_handle = nullptr;
    }
}

std::string SingleProgress::PercentText() const
{
    return std::to_string(m_percent) + "%";
}

std::string SingleProgress::Message(Outcome outcome)
{
    switch (outcome) {
    case Outcome::Completed:
        return "The Transfer Complete!";
    case Outcome::Terminated:
        return "Terminate";
    case Outcome::DiskFull:
        return "Disk space not enough";
    case Outcome::ScheduleTimeout:
        return "Update schedule Timeout!!";
    case Outcome::Stalled:
        return "Transfer stalled!";
    case Outcome::Running:
        break;
    }
    return {};
}

std::string SingleProgress::Caption(Outcome outcome)
{
    return outcome == Outcome::DiskFull ? "Warning" : std::string();
}

} // namespace corvane
