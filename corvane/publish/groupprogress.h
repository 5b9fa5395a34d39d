#pragma once

#include "corvane/corvane_export.h"
#include "corvane/publish/groupclients.h"
#include "corvane/publish/stallwatch.h"
#include "corvane/publish/transferfailures.h"
#include "tessel/protocol/dsp.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace corvane {

class TransferPlayer;

// The transfer of a program to every player of one or more groups, driven by
// a 1-second tick (title, animation) and a 2-second tick that does the work:
// the first tick connects the first group's clients and sends them the media
// update; every tick then polls the connected clients, moves each from media
// to schedule to completed, and starts the next group when all of one group's
// clients completed or failed. After the last group the summary is told once.
//
// Each client keeps its connection for the whole transfer, and a tick
// connects and polls clients round-robin for at most its budget, so that
// hundreds of players (or unreachable ones, whose probe takes a second) do
// not hold the window for long; a client not polled in a tick keeps its last
// figures in the bars.
class CORVANE_API GroupProgress
{
public:
    using MonotonicClock = std::function<std::chrono::milliseconds()>;
    // caption, text: a message box for the operator.
    using Tell = std::function<void(const std::string& caption, const std::string& text)>;

    static constexpr int kSecondTickMs = 1000;
    static constexpr int kPollTickMs = 2000;
    static constexpr std::size_t kMaxClients = 256;
    static constexpr int kStatusQueries = 3;
    static constexpr int kScheduleAttempts = 5;
    static constexpr std::chrono::milliseconds kDefaultBudget{400};

    enum class ClientPhase
    {
        Waiting,   // its group has not started
        Media,     // fetching media
        Schedule,  // fetching the schedule
        Completed, // done, clock set, restarted
        Failed,    // see failure
    };

    struct ClientView
    {
        std::string group;
        std::string address;
        std::string name;
        ClientPhase phase = ClientPhase::Waiting;
        TransferFailure failure = TransferFailure::ConnectionFailed; // when Failed
        std::int64_t done = 0;
        std::int64_t total = 0;
        // Media or Schedule, but its state has not moved for the stall limit
        // (when a stall does not end the client's transfer).
        bool stalled = false;
    };

    struct Settings
    {
        std::string programsAddress; // players fetch group G from this + "/" + G
        std::string programsFolder;  // ends with "/": the information files
        std::string key;             // security key
        bool forceClear = false;
        std::chrono::milliseconds budget = kDefaultBudget;
        StallRule stall;
    };

    // groups: the selected groups in order, with their clients (a group of
    // more than kMaxClients is cut there). clock empty: the steady clock.
    GroupProgress(TransferPlayer& player, std::vector<GroupMembers> groups, Settings settings,
                  Tell tell, MonotonicClock clock = {});
    ~GroupProgress();
    GroupProgress(const GroupProgress&) = delete;
    GroupProgress& operator=(const GroupProgress&) = delete;

    void SecondTick();
    void PollTick();
    // The operator closed the window: the next poll tick disconnects every
    // client and ends without a summary.
    void Terminate() { m_terminate = true; }

    bool Finished() const { return m_finished; }
    bool Terminated() const { return m_finished && m_terminate; }
    // True when every client of the run completed.
    bool AllCompleted() const;
    const std::string& Title() const { return m_title; }
    bool FirstPicture() const { return m_firstPicture; }
    int MediaPercent() const { return m_mediaPercent; }
    int SchedulePercent() const { return m_schedulePercent; }
    int TotalPercent() const { return m_totalPercent; }
    static std::string PercentText(int percent);
    const TransferFailures& Failures() const { return m_failures; }
    std::string Summary() const { return m_failures.Summary(); }
    // Every client of the run, group by group.
    std::vector<ClientView> Clients() const;
    // The clients of one selected group (index into the selection).
    std::vector<ClientView> Clients(int group) const;
    int GroupCount() const { return static_cast<int>(m_groups.size()); }
    // The group being transferred (index into the selection): -1 before the
    // first tick, GroupCount() once the run has ended.
    int CurrentGroup() const { return m_current; }
    const StallRule& Stall() const { return m_settings.stall; }

private:
    struct Client
    {
        ClientView view;
        tessel::DSP* handle = nullptr;
        bool mediaDone = false;
        bool scheduleDone = false;
        StallWatch watch;
        // What the client last added to the bars, and in which tick.
        std::int64_t mediaTotal = 0, mediaDoneSum = 0, scheduleTotal = 0, scheduleDoneSum = 0;
        std::uint64_t mediaTick = 0, scheduleTick = 0;
    };

    void startNextGroup(std::chrono::milliseconds started);
    // The tick that began at started has used its budget (0: no limit).
    bool overBudget(std::chrono::milliseconds started) const;
    // Connects and sends the media update to the next clients of the group.
    void connectSome(std::chrono::milliseconds started);
    void poll(Client& client);
    void fail(Client& client, TransferFailure failure);
    void updateBars();
    bool groupFinished() const;
    void disconnectAll();
    void end(bool summary);

    TransferPlayer& m_player;
    std::vector<GroupMembers> m_groups;
    Settings m_settings;
    Tell m_tell;
    MonotonicClock m_clock;

    std::vector<std::vector<Client>> m_clients; // per selected group
    int m_current = -1;
    std::size_t m_cursor = 0;    // round-robin position in the current group
    std::size_t m_connected = 0; // clients of the current group tried so far
    std::uint64_t m_tick = 0;
    std::int64_t m_mediaFinishedTotal = 0;    // M
    std::int64_t m_scheduleFinishedTotal = 0; // S
    int m_finishedGroups = 0;
    int m_seconds = 0;
    int m_mediaPercent = 0;
    int m_schedulePercent = 0;
    int m_totalPercent = 0;
    bool m_busy = false;
    bool m_started = false;
    bool m_finished = false;
    bool m_terminate = false;
    bool m_firstPicture = true;
    std::string m_title;
    TransferFailures m_failures;
};

} // namespace corvane
