/*
 * Runs a transfer group by group as a state machine advanced by PollTick. connectSome takes a
 * client from Waiting to Media, poll moves it on to Schedule and Completed, and fail can end it on
 * the way. One group is active at a time, and startNextGroup resets the group's counters and
 * passes over groups that finish at once. A non-null handle marks an open connection, which is
 * closed on completion, on failure or at the end of the run. The shared state has no lock, so the
 * calls must not come from several threads at once.
 */
#include "corvane/publish/groupprogress.h"

#include "corvane/publish/mediaupdate.h"
#include "corvane/publish/private/monotonicclock.h"
#include "corvane/publish/transferplayer.h"
#include "corvane/publish/transtatus.h"
#include "tessel/core/seams.h"

#include <limits>
#include <utility>

namespace corvane {

namespace {

// Counts come from the players as they are: the sums of the bars stop at
// the largest number instead of wrapping.
std::int64_t SaturatingAdd(std::int64_t a, std::int64_t b)
{
    std::int64_t sum = 0;
    // A sum can overflow only when both numbers have the same sign, so the sign of b picks the
    // limit.
    if (__builtin_add_overflow(a, b, &sum)) {
        return b > 0 ? std::numeric_limits<std::int64_t>::max()
                     : std::numeric_limits<std::int64_t>::min();
    }
    return sum;
}

} // namespace

// An empty tell or clock is replaced here, because calling an empty std::function throws and the
// later calls do not test for it. The player is held by reference and must outlive this object.
GroupProgress::GroupProgress(TransferPlayer& player, std::vector<GroupMembers> groups,
                             Settings settings, Tell tell, MonotonicClock clock)
    : m_player(player), m_groups(std::move(groups)), m_settings(std::move(settings)),
      m_tell(tell ? std::move(tell) : Tell([](const std::string&, const std::string&) {})),
      m_clock(clock ? std::move(clock) : MonotonicClock(corvane::SteadyNow))
{
    for (GroupMembers& group : m_groups) {
        if (group.addresses.size() > kMaxClients) {
            group.addresses.resize(kMaxClients);
        }
        // Makes names[i] valid for every address in the loop below, whatever lengths the caller
        // passed.
        group.names.resize(group.addresses.size());
        std::vector<Client> clients(group.addresses.size());
        for (std::size_t i = 0; i < clients.size(); ++i) {
            clients[i].view.group = group.group;
            clients[i].view.address = group.addresses[i];
            clients[i].view.name = group.names[i];
            clients[i].watch = StallWatch(m_settings.stall.limit);
        }
        m_clients.push_back(std::move(clients));
    }
}

GroupProgress::~GroupProgress()
{
    disconnectAll();
}

void GroupProgress::SecondTick()
{
    if (m_finished) {
        return;
    }
    m_firstPicture = !m_firstPicture;
    // The title takes the count before it is raised, so the first tick shows 0 Sec.
    m_title = "Group Export --" + std::to_string(m_seconds) + " Sec";
    ++m_seconds;
}

void GroupProgress::PollTick()
{
    // m_busy turns away a tick that arrives while another is running, for example if m_tell opens
    // a message box that keeps processing timers. Each return after it is set must clear it again.
    if (m_finished || m_busy) {
        return;
    }
    m_busy = true;
    // Ticks count from 1, so a client's tick of 0 means it has reported no figures yet; updateBars
    // relies on this.
    ++m_tick;
    const auto started = m_clock();
    // The connections are closed only here, at the start of a tick. The loops further down merely
    // stop early when they see the flag.
    if (m_terminate) {
        end(false);
        m_busy = false;
        return;
    }
    if (!m_started) {
        m_started = true;
        // Told once, at the start; the run goes on with the other groups.
        for (const GroupMembers& group : m_groups) {
            if (group.addresses.empty()) {
                m_tell("Warning", "Group " + group.group + " no clients.");
            }
        }
        startNextGroup(started);
        // When no group has work, the run is already over and m_current equals the group count,
        // which must not be used as an index below.
        if (m_finished) {
            m_busy = false;
            return;
        }
    }

    std::vector<Client>& clients = m_clients[static_cast<std::size_t>(m_current)];
    // A group too big for one tick goes on connecting at the next.
    if (m_connected < clients.size()) {
        connectSome(started);
    }
    // At most one pass over the group. m_cursor outlives the tick, so a pass that runs out of
    // budget before client 40 resumes with client 40.
    for (std::size_t n = 0; n < clients.size() && !m_terminate; ++n) {
        if (overBudget(started)) {
            break;
        }
        Client& client = clients[m_cursor % clients.size()];
        m_cursor = (m_cursor + 1) % clients.size();
        if (client.handle != nullptr) {
            poll(client);
        }
    }
    // The bars come first, because startNextGroup resets the totals they are computed from.
    updateBars();
    if (groupFinished()) {
        ++m_finishedGroups;
        // Only whole groups count, rounded down: 1 of 3 gives 33.
        m_totalPercent = m_finishedGroups * 100 / static_cast<int>(m_groups.size());
        startNextGroup(started);
    }
    m_busy = false;
}

void GroupProgress::startNextGroup(std::chrono::milliseconds started)
{
    while (true) {
        ++m_current;
        if (m_current >= static_cast<int>(m_groups.size())) {
            end(true);
            return;
        }
        m_cursor = 0;
        m_connected = 0;
        m_mediaFinishedTotal = 0;
        m_scheduleFinishedTotal = 0;
        m_mediaPercent = 0;
        m_schedulePercent = 0;
        if (!m_clients[static_cast<std::size_t>(m_current)].empty()) {
            connectSome(started);
            // Clients left untried because the budget ran out also keep the group current.
            if (!groupFinished()) {
                return;
            }
        }
        // Empty, or every client failed at once: on with the next group.
        ++m_finishedGroups;
        m_totalPercent = m_finishedGroups * 100 / static_cast<int>(m_groups.size());
    }
}

void GroupProgress::connectSome(std::chrono::milliseconds started)
{
    const GroupMembers& group = m_groups[static_cast<std::size_t>(m_current)];
    std::vector<Client>& clients = m_clients[static_cast<std::size_t>(m_current)];
    const std::string address = m_settings.programsAddress + "/" + group.group;
    // Each unreachable client costs a probe of up to a second, so a tick
    // connects what its budget allows.
    while (m_connected < clients.size() && !m_terminate && !overBudget(started)) {
        // Counted before the attempt, so a client that fails is not tried again.
        Client& client = clients[m_connected++];
        const int port = ReadClientPort(m_settings.programsFolder, group.group, client.view.name);
        const ClientConnection connection =
            ConnectClient(m_player, client.view.address, port, m_settings.key);
        if (connection.failure) {
            fail(client, *connection.failure);
        } else {
            client.handle = connection.handle;
            client.view.phase = ClientPhase::Media;
            client.watch.Restart();
            // A refused update goes through fail, which also closes the connection just opened.
            if (!SendGroupMediaUpdate(m_player, client.handle, address, m_settings.forceClear)) {
                fail(client, TransferFailure::MediaUpdateFailed);
            }
        }
    }
}

bool GroupProgress::overBudget(std::chrono::milliseconds started) const
{
    // started is taken once per tick, so connecting and polling share one budget. The loops test
    // it before each client, so a single slow call can still run past it.
    return m_settings.budget > std::chrono::milliseconds(0) &&
           m_clock() - started >= m_settings.budget;
}

void GroupProgress::poll(Client& client)
{
    TranStatus status;
    bool answered = false;
    // One missed answer does not fail the client: up to kStatusQueries queries are made in the
    // same tick, each with a fresh status.
    for (int i = 0; i < kStatusQueries && !answered; ++i) {
        status = TranStatus();
        answered = GetTranStatus(m_player, client.handle, status);
    }
    if (!answered) {
        fail(client, TransferFailure::StatusFailed);
        return;
    }
    // Observed before the total is tested, so a player that never reports a total can stall too.
    // If a stall does not end the transfer, the client is only flagged and polling goes on.
    client.view.stalled = client.watch.Observe(status, m_clock());
    if (client.view.stalled && m_settings.stall.endsTransfer) {
        fail(client, TransferFailure::Stalled);
        return;
    }
    const int state = status.state;
    const std::int64_t done = status.done;
    const std::int64_t total = status.total;
    // Zero or negative: the player does not know its total yet.
    if (total <= 0) {
        return;
    }
    client.view.done = done;
    client.view.total = total;
    if (client.view.phase == ClientPhase::Media) {
        // The client's figures are stacked on those of the clients already finished: with 100
        // finished, a client at 30 of 50 adds 130 of 150.
        client.mediaTotal = SaturatingAdd(m_mediaFinishedTotal, total);
        client.mediaDoneSum = SaturatingAdd(m_mediaFinishedTotal, done);
        client.mediaTick = m_tick;
        // Once a total is known, state 0 ends the stage; any other state leaves the client in it.
        if (state != 0) {
            return;
        }
        m_mediaFinishedTotal = SaturatingAdd(m_mediaFinishedTotal, total);
        client.mediaDone = true;
        client.view.phase = ClientPhase::Schedule;
        // Cleared so that the media counts are not shown as schedule progress.
        client.view.done = client.view.total = 0;
        client.view.stalled = false;
        client.watch.Restart();
        const std::string address =
            m_settings.programsAddress + "/" + m_groups[static_cast<std::size_t>(m_current)].group;
        for (int i = 0; i < kScheduleAttempts; ++i) {
            const int result = m_player.UpdateSchedule(client.handle, address);
            if (result == 0) {
                return;
            }
            // -2 is final and reported as a full disk. Other non-zero results are retried at once,
            // up to kScheduleAttempts calls.
            if (result == -2) {
                fail(client, TransferFailure::DiskFull);
                return;
            }
        }
        fail(client, TransferFailure::ScheduleUpdateFailed);
    } else if (client.view.phase == ClientPhase::Schedule) {
        client.scheduleTotal = SaturatingAdd(m_scheduleFinishedTotal, total);
        client.scheduleDoneSum = SaturatingAdd(m_scheduleFinishedTotal, done);
        client.scheduleTick = m_tick;
        if (state != 0) {
            return;
        }
        m_scheduleFinishedTotal = SaturatingAdd(m_scheduleFinishedTotal, total);
        client.scheduleDone = true;
        client.view.phase = ClientPhase::Completed;
        client.view.stalled = false;
        // Clock and restart both need the open connection, so Disconnect comes last. The null
        // handle then keeps later ticks from polling this client.
        m_player.SetsystemTime(client.handle, static_cast<std::int32_t>(tessel::Now()));
        m_player.Reboot(client.handle);
        m_player.Disconnect(client.handle);
        client.handle = nullptr;
    }
}

void GroupProgress::fail(Client& client, TransferFailure failure)
{
    m_failures.Add(failure, client.view.address);
    // connectSome also calls this for clients that never got a handle.
    if (client.handle != nullptr) {
        m_player.Disconnect(client.handle);
        client.handle = nullptr;
    }
    client.view.phase = ClientPhase::Failed;
    client.view.failure = failure;
    client.view.stalled = false;
}

void GroupProgress::updateBars()
{
    std::int64_t mediaTotal = 0;
    std::int64_t mediaDone = 0;
    std::int64_t scheduleTotal = 0;
    std::int64_t scheduleDone = 0;
    for (const Client& client : m_clients[static_cast<std::size_t>(m_current)]) {
        // A client that finished its media in this tick is already in Schedule, but its mediaTick
        // still brings its last media figures into the sum.
        const bool active = client.handle != nullptr;
        // This tick's figures, or the last ones of a client still at it.
        if (client.mediaTick != 0 &&
            (client.mediaTick == m_tick || (active && client.view.phase == ClientPhase::Media))) {
            mediaTotal = SaturatingAdd(mediaTotal, client.mediaTotal);
            mediaDone = SaturatingAdd(mediaDone, client.mediaDoneSum);
        }
        if (client.scheduleTick != 0 && (client.scheduleTick == m_tick ||
                                         (active && client.view.phase == ClientPhase::Schedule))) {
            scheduleTotal = SaturatingAdd(scheduleTotal, client.scheduleTotal);
            scheduleDone = SaturatingAdd(scheduleDone, client.scheduleDoneSum);
        }
    }
    // Without a value from TransferPercent the bar keeps its last figure.
    if (const auto percent = TransferPercent(mediaDone, mediaTotal)) {
        m_mediaPercent = *percent;
    }
    // If no client adds schedule figures in this tick, the finished total stands for both sides:
    // with 80 finished the bar is computed from 80 of 80.
    std::int64_t u = scheduleTotal;
    if (u == 0) {
        u = m_scheduleFinishedTotal;
    }
    if (u == m_scheduleFinishedTotal && m_scheduleFinishedTotal != 0) {
        scheduleDone = m_scheduleFinishedTotal;
    }
    if (const auto percent = TransferPercent(scheduleDone, u)) {
        m_schedulePercent = *percent;
    }
}

bool GroupProgress::groupFinished() const
{
    if (m_connected < m_clients[static_cast<std::size_t>(m_current)].size()) {
        return false;
    }
    // A client that is merely flagged as stalled is neither completed nor failed, so it keeps its
    // group open.
    for (const Client& client : m_clients[static_cast<std::size_t>(m_current)]) {
        if (client.view.phase != ClientPhase::Completed &&
            client.view.phase != ClientPhase::Failed) {
            return false;
        }
    }
    return true;
}

void GroupProgress::disconnectAll()
{
    for (auto& clients : m_clients) {
        for (Client& client : clients) {
            if (client.handle != nullptr) {
                m_player.Disconnect(client.handle);
                // Cleared so that the destructor, running after end, does not disconnect the same
                // handle twice.
                client.handle = nullptr;
            }
        }
    }
}

void GroupProgress::end(bool summary)
{
    // Set before m_tell, so ticks that arrive while the message is open return at once.
    m_finished = true;
    disconnectAll();
    if (summary) {
        m_tell("Information", m_failures.Summary());
    }
}

bool GroupProgress::AllCompleted() const
{
    // A run without clients gives false, and so does one with clients still waiting when it was
    // terminated.
    bool any = false;
    for (const auto& clients : m_clients) {
        for (const Client& client : clients) {
            if (client.view.phase != ClientPhase::Completed) {
                return false;
            }
            any = true;
        }
    }
    return any;
}

std::vector<GroupProgress::ClientView> GroupProgress::Clients(int group) const
{
    std::vector<ClientView> views;
    // CurrentGroup() may be passed directly: -1 and the group count give an empty list.
    if (group >= 0 && group < static_cast<int>(m_clients.size())) {
        for (const Client& client : m_clients[static_cast<std::size_t>(group)]) {
            views.push_back(client.view);
        }
    }
    return views;
}

std::string GroupProgress::PercentText(int percent)
{
    return std::to_string(percent) + "%";
}

std::vector<GroupProgress::ClientView> GroupProgress::Clients() const
{
    std::vector<ClientView> views;
    for (const auto& clients : m_clients) {
        for (const Client& client : clients) {
            views.push_back(client.view);
        }
    }
    return views;
}

} // namespace corvane
