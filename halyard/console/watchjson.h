#pragma once

#include "halyard/console/fleetwatch.h"

#include <QByteArray>
#include <QJsonObject>

namespace halyard {

// A round of the fleet watch as one JSON object (halyardctl watch --json
// prints one per line):
//
//   {"round": 3, "finished": 1797637200, "duration_seconds": 0.41,
//    "players": [{"group": "Hall", "client": "Lobby1", "address": "10.0.0.5",
//                 "state": "Playing", "up": true, "disk_used_bytes": 2097152,
//                 "disk_total_bytes": 4194304, "firmware": "V1.09",
//                 "last_seen": 1797637200, "since": 1797636000}, ...],
//    "changes": [{"time": ..., "group": ..., "client": ..., "address": ...,
//                 "old_state": ..., "new_state": ..., "down": false}, ...]}
//
// Times are seconds since 1970 (UTC). "up" is null before the player's
// first answer; disk values, "last_seen" and "since" are null when unknown,
// "firmware" is empty then.
class CWatchJson
{
public:
    static QJsonObject Round(const WatchRound& round);
    // One line of compact JSON, with its line feed.
    static QByteArray Line(const WatchRound& round);
};

} // namespace halyard
