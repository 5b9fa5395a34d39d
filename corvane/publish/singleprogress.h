#pragma once

#include "corvane/corvane_export.h"
#include "corvane/publish/stallwatch.h"
#include "tessel/protocol/dsp.h"

#include <chrono>
#include <functional>
#include <string>

namespace corvane {

class TransferPlayer;

// The progress of one player's transfer, driven by two timers: a 1-second
// tick for the title and the animation, a 1.5-second tick that polls the
// player. Media first (phase 0), then the schedule (phase 1), then the
// player's clock is set, it restarts and the connection closes.
//
// The progress dialog only shows what this holds; tests drive it tick by
// tick with their own clock.
class CORVANE_API SingleProgress
{
public:
    using MonotonicClock = std::function<std::chrono::milliseconds()>;

    enum class Outcome
    {
        Running,
        Completed,       // "The Transfer Complete!"
        Terminated,      // "Terminate"
        DiskFull,        // "Disk space not enough" ("Warning")
        ScheduleTimeout, // "Update schedule Timeout!!"
        Stalled,         // the state did not move for the stall limit
    };

    static constexpr int kSecondTickMs = 1000;
    static constexpr int kPollTickMs = 1500;
    static constexpr int kQueriesPerTick = 20;
    // The player needs a moment after taking the schedule before its state
    // describes the new update.
    static constexpr std::chrono::milliseconds kSchedulePause{5000};

    // handle: the connection that took the media update; closed by this
    // object when the transfer ends. clock empty: the steady clock. stall:
    // when a player that does not move is shown as failed, and whether that
    // ends the transfer.
    SingleProgress(TransferPlayer& player, tessel::DSP* handle, std::string programAddress,
                   MonotonicClock clock = {}, StallRule stall = {});
    ~SingleProgress();
    SingleProgress(const SingleProgress&) = delete;
    SingleProgress& operator=(const SingleProgress&) = delete;

    void SecondTick();
    void PollTick();
    // The operator closed the window; the next poll tick ends the transfer.
    void Terminate() { m_terminate = true; }

    Outcome Result() const { return m_outcome; }
    bool Finished() const { return m_outcome != Outcome::Running; }
    int Phase() const { return m_phase; }
    int Percent() const { return m_percent; }
    // The player's state has not moved for the stall limit (it may move
    // again while the transfer goes on).
    bool Stalled() const { return m_watch.Stalled(); }
    // "no progress for N s"
    std::string StallReason() const { return StallWatch::Reason(m_stall.limit); }
    // "%d%c" with the percent and "%".
    std::string PercentText() const;
    const std::string& Title() const { return m_title; }
    bool FirstPicture() const { return m_firstPicture; }
    // The closing message and its caption (empty: the application's title).
    static std::string Message(Outcome outcome);
    static std::string Caption(Outcome outcome);

private:
    void finish(Outcome outcome);

    TransferPlayer& m_player;
    tessel::DSP* m_handle;
    std::string m_address;
    MonotonicClock m_clock;
    StallRule m_stall;
    StallWatch m_watch;
    int m_phase = 0;
    int m_seconds = 0;
    int m_percent = 0;
    bool m_busy = false;
    bool m_terminate = false;
    bool m_firstPicture = true;
    std::chrono::milliseconds m_resumeAt{0};
    std::string m_title;
    Outcome m_outcome = Outcome::Running;
};

} // namespace corvane
