/*
 * Asks the clients of all groups for their status and works out which went down or came back.
 * RunRound reads the group file into a flat list of targets, probes them through the pool, then
 * passes each report to Advance in list order, after the pool call. Advance alone decides a
 * player's state and needs nothing but its arguments, so the rule can be tried without a network.
 * What carries over between rounds is players_ and the number in last_.
 */
#include "halyard/console/fleetwatch.h"

#include "corvane/groups/cdspgroup.h"
#include "halyard/console/clientactions.h"
#include "halyard/console/probepool.h"
#include "tessel/core/seams.h"

#include <chrono>
#include <cstdlib>

namespace halyard {

namespace {

// An empty value gives -1, the mark for "no value"; text that does not begin with a number gives
// 0.
long long kilobytes(const std::string& value)
{
    return value.empty() ? -1 : std::strtoll(value.c_str(), nullptr, 10);
}

struct Target
{
    std::string group;
    std::string informationFile;
    StatusClient client;
};

} // namespace

CFleetWatch::CFleetWatch(std::string root, std::string securityKey, int maxWorkers)
    : root_(std::move(root)), securityKey_(std::move(securityKey)), maxWorkers_(maxWorkers)
{}

void CFleetWatch::SetWorkspace(std::string root, std::string securityKey)
{
    root_ = std::move(root);
    securityKey_ = std::move(securityKey);
}

// With rounds at 100, 160 and 220 and only the first answered, 160 sets firstMiss and returns
// nothing; 220 makes the second miss, returns a change stamped 220 and sets since to 160.
std::optional<WatchChange> CFleetWatch::Advance(WatchedPlayer& player, const PlayerReport& report,
                                                std::time_t now)
{
    if (player.state.empty() && !player.known) {
        player.state = kUnknown;
    }
    const bool wasDown = player.known && !player.up;
    // Filled before the state is touched, so the fifth value keeps the old state.
    WatchChange change{now, player.group, player.client, player.address, player.state, {}, false};
    if (CClientStatus::Answered(report)) {
        const StatusValues values = CClientStatus::Cut(report);
        // The time moves only with a new status, a return or the first answer; a repeated
        // "Playing" leaves it alone.
        if (values.status != player.state || wasDown || player.since == 0) {
            player.since = now;
        }
        player.state = values.status;
        player.up = true;
        player.known = true;
        player.misses = 0;
        player.firstMiss = 0;
        player.lastSeen = now;
        player.firmware = values.version;
        player.diskUsedKb = kilobytes(values.used);
        player.diskTotalKb = kilobytes(values.total);
        // Only a return from down is a change to report. A first answer, or one status following
        // another, just updates the player.
        if (!wasDown) {
            return std::nullopt;
        }
        change.newState = player.state;
        return change;
    }
    if (player.misses++ == 0) {
        player.firstMiss = now;
    }
    // A player already down stays silent on further misses. One that never answered can go down
    // too, with "Unknown" as its old state.
    if (wasDown || player.misses < kMissesForDown) {
        return std::nullopt; // one lost answer raises no alarm
    }
    player.state = kDown;
    player.up = false;
    player.known = true;
    // The screen went dark at the first round it missed.
    player.since = player.firstMiss;
    change.newState = player.state;
    change.down = true;
    return change;
}

WatchRound CFleetWatch::RunRound()
{
    // The steady clock measures the duration, so setting the system time during a round does not
    // distort it.
    const auto start = std::chrono::steady_clock::now();
    CDspGroup groups;
    groups.SetFileName(root_ + "Group.dsp");
    groups.LoadFromFile();
    std::vector<std::string> names;
    groups.GetGroups(names);
    const CClientActions actions(groups, root_);
    std::vector<Target> targets;
    for (const std::string& group : names) {
        const std::string file = actions.InformationFileOf(group);
        for (StatusClient& client : actions.StatusClients(group, 0)) {
            targets.push_back({group, file, std::move(client)});
        }
    }

    // Sized in advance so that each call writes only its own element and the vectors never grow
    // while workers use them.
    std::vector<PlayerReport> reports(targets.size());
    std::vector<std::time_t> answered(targets.size());
    CProbePool::Run(targets.size(), maxWorkers_, [&](std::size_t i) {
        const Target& target = targets[i];
        reports[i] = CClientStatus(target.informationFile, securityKey_)
                         .Probe(target.client.ip, target.client.name);
        answered[i] = tessel::Now();
    });

    // Players no longer in the store are forgotten; new ones start unknown.
    std::map<std::pair<std::string, std::string>, WatchedPlayer> players;
    WatchRound round;
    for (std::size_t i = 0; i < targets.size(); ++i) {
        const Target& target = targets[i];
        // The address is not part of the key: a client keeps its state when its address changes,
        // but starts anew when renamed or moved to another group.
        const auto key = std::make_pair(target.group, target.client.name);
        WatchedPlayer player;
        if (const auto found = players_.find(key); found != players_.end()) {
            player = found->second;
        }
        player.group = target.group;
        player.client = target.client.name;
        player.address = target.client.ip;
        if (auto change = Advance(player, reports[i], answered[i])) {
            round.changes.push_back(std::move(*change));
        }
        // Copied into the round first, since the next line moves the player away.
        round.players.push_back(player);
        players.emplace(key, std::move(player));
    }
    players_ = std::move(players);
    round.number = last_.number + 1;
    round.finished = tessel::Now();
    round.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    last_ = round;
    return round;
}

} // namespace halyard
