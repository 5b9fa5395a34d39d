/*
 * Turns the latest round of the fleet watch into Prometheus metrics. Update stores a copy of the
 * round; Collect builds the metric families from that copy under the same mutex, and Text
 * serialises what Collect returns. Nothing accumulates between rounds, so a player missing from
 * the new round vanishes from the output.
 */
#include "halyard/console/watchmetrics.h"

#include <prometheus/text_serializer.h>

#include <algorithm>
#include <sstream>

namespace halyard {

namespace {

using prometheus::ClientMetric;
using prometheus::MetricFamily;
using prometheus::MetricType;

std::vector<ClientMetric::Label> playerLabels(const WatchedPlayer& player)
{
    return {{"group", player.group}, {"client", player.client}, {"address", player.address}};
}

ClientMetric gauge(std::vector<ClientMetric::Label> labels, double value)
{
    ClientMetric metric;
    metric.label = std::move(labels);
    metric.gauge.value = value;
    return metric;
}

MetricFamily family(const char* name, const char* help, MetricType type = MetricType::Gauge)
{
    MetricFamily f;
    f.name = name;
    f.help = help;
    f.type = type;
    return f;
}

} // namespace

// These states get a series for each player even when no player is in them, so a query finds a 0
// and not a gap.
const std::vector<std::string>& CWatchMetrics::KnownStates()
{
    static const std::vector<std::string> states{"Playing", "Stopped", CFleetWatch::kDown,
                                                 "Key Error", CFleetWatch::kUnknown};
    return states;
}

std::vector<MetricFamily> CWatchMetrics::Families(const WatchRound& round)
{
    MetricFamily up = family("vexodesk_player_up",
                             "1 when the player answered (or missed one round only), 0 when down");
    MetricFamily state =
        family("vexodesk_player_state", "1 for the state the player is in, 0 for the others");
    MetricFamily used = family("vexodesk_player_disk_used_bytes", "disk space the player uses");
    MetricFamily total = family("vexodesk_player_disk_total_bytes", "disk space of the player");
    MetricFamily info = family("vexodesk_player_info", "the player's firmware version");
    MetricFamily seen =
        family("vexodesk_player_last_seen_timestamp_seconds", "time of the player's last answer");

    // A state outside the known ones is added once for the whole round. All players must be looked
    // at before any series is made, so that each player gets the same set: one player in a sixth
    // state gives every player six series.
    std::vector<std::string> states = KnownStates();
    for (const WatchedPlayer& player : round.players) {
        if (std::find(states.begin(), states.end(), player.state) == states.end()) {
            states.push_back(player.state);
        }
    }
    for (const WatchedPlayer& player : round.players) {
        const auto labels = playerLabels(player);
        // Before the first answer it is open whether the player is up, so the series is left out;
        // a 0 would read as down.
        if (player.known) {
            up.metric.push_back(gauge(labels, player.up ? 1 : 0));
        }
        for (const std::string& name : states) {
            auto withState = labels;
            withState.push_back({"state", name});
            // Exactly one series per player is 1. With the five known states, a "Stopped" player
            // yields a 1 for "Stopped" and four zeros.
            state.metric.push_back(gauge(std::move(withState), name == player.state ? 1 : 0));
        }
        if (player.diskUsedKb >= 0) {
            // Negative means unknown and gives no sample. The value is converted before the
            // multiplication, which therefore runs in floating point and cannot overflow an
            // integer.
            used.metric.push_back(gauge(labels, static_cast<double>(player.diskUsedKb) * 1024));
        }
        if (player.diskTotalKb >= 0) {
            total.metric.push_back(gauge(labels, static_cast<double>(player.diskTotalKb) * 1024));
        }
        if (!player.firmware.empty()) {
            auto withFirmware = labels;
            withFirmware.push_back({"firmware", player.firmware});
            // The version is text and a sample value is a number, so the version travels as a
            // label on a constant 1.
            info.metric.push_back(gauge(std::move(withFirmware), 1));
        }
        if (player.lastSeen != 0) {
            seen.metric.push_back(gauge(labels, static_cast<double>(player.lastSeen)));
        }
    }

    MetricFamily duration = family("vexodesk_watch_round_duration_seconds",
                                   "wall time of the last round of the fleet watch");
    MetricFamily rounds =
        family("vexodesk_watch_rounds_total", "rounds the fleet watch ran", MetricType::Counter);
    MetricFamily last = family("vexodesk_watch_last_round_timestamp_seconds",
                               "time the last round of the fleet watch ended");
    // Round number 0 means that no round has ended yet, so there is no duration or end time to
    // give. The counter below is still reported, as 0.
    if (round.number > 0) {
        duration.metric.push_back(gauge({}, round.seconds));
        last.metric.push_back(gauge({}, static_cast<double>(round.finished)));
    }
    // Filled by hand because gauge() sets the gauge value, while a family of type Counter is read
    // from the counter value.
    ClientMetric count;
    count.counter.value = static_cast<double>(round.number);
    rounds.metric.push_back(count);

    return {up, state, used, total, info, seen, duration, rounds, last};
}

void CWatchMetrics::Update(const WatchRound& round)
{
    std::lock_guard lock(mutex_);
    round_ = round;
}

std::vector<MetricFamily> CWatchMetrics::Collect() const
{
    // The lock is held while the families are built, so a concurrent Update cannot mix two rounds
    // in one answer. The result is a copy, so Text can serialise it after the lock is released.
    std::lock_guard lock(mutex_);
    return Families(round_);
}

std::string CWatchMetrics::Text() const
{
    std::ostringstream out;
    prometheus::TextSerializer().Serialize(out, Collect());
    return out.str();
}

} // namespace halyard
