#pragma once

#include "halyard/console/fleetwatch.h"

#include <prometheus/collectable.h>
#include <prometheus/metric_family.h>

#include <mutex>
#include <string>
#include <vector>

namespace halyard {

// The fleet watch's figures for Prometheus: the last round's players and the
// watch's own counters, as metric families for an exposer to serve and as
// the text exposition format for node_exporter's textfile collector. Update
// and Collect may run on different threads. Player series carry the labels
// group, client and address only (the key never reaches a metric).
class CWatchMetrics : public prometheus::Collectable
{
public:
    // The states every player has a series for (1 for its own), besides the
    // ones players report.
    static const std::vector<std::string>& KnownStates();

    void Update(const WatchRound& round);
    std::vector<prometheus::MetricFamily> Collect() const override;
    std::string Text() const;

    static std::vector<prometheus::MetricFamily> Families(const WatchRound& round);

private:
    mutable std::mutex mutex_;
    WatchRound round_;
};

} // namespace halyard
