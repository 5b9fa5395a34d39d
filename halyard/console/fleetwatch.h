#pragma once

#include "halyard/console/clientstatus.h"

#include <cstdint>
#include <ctime>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace halyard {

// One player as the fleet watch keeps it between rounds.
struct WatchedPlayer
{
    std::string group;
    std::string client;
    std::string address;
    // As the status line names it ("Playing", "Key Error", ...);
    // "Disconnected" once down, "Unknown" before its first answer.
    std::string state;
    bool up = false;    // it answered, or has missed one round only
    bool known = false; // it answered once, or is down
    int misses = 0;     // rounds in a row without an answer
    std::string firmware;
    long long diskUsedKb = -1; // -1: the player gave no value
    long long diskTotalKb = -1;
    std::time_t lastSeen = 0; // time of the last answer, 0: never
    std::time_t since = 0;    // in its state since; when down, its first unanswered round
    std::time_t firstMiss = 0;
};

// A player going down or coming back.
struct WatchChange
{
    std::time_t time = 0;
    std::string group;
    std::string client;
    std::string address;
    std::string oldState;
    std::string newState;
    bool down = false;
};

// What a round leaves: every player in group and client order, the changes
// it found, and the round's own figures.
struct WatchRound
{
    std::vector<WatchedPlayer> players;
    std::vector<WatchChange> changes;
    std::uint64_t number = 0; // rounds run so far, this one included
    std::time_t finished = 0;
    double seconds = 0.0; // wall time of the round
};

// The fleet watch without a window: a round asks every client of every group
// of Group.dsp for its status, with the status request's probe and pool, and
// keeps each player's state between rounds. A player is down only after two
// rounds in a row without an answer. Rounds run on the caller's thread, one
// at a time; the console and halyardctl drive it alike.
class CFleetWatch
{
public:
    static constexpr const char* kUnknown = "Unknown";
    static constexpr const char* kDown = "Disconnected";
    static constexpr int kMissesForDown = 2;

    // root: the workspace prefix (ending "/"); securityKey: the console's key.
    CFleetWatch(std::string root, std::string securityKey,
                int maxWorkers = CClientStatus::kDefaultWorkers);

    // For the next round (the settings may change between rounds).
    void SetWorkspace(std::string root, std::string securityKey);

    WatchRound RunRound();
    const WatchRound& LastRound() const { return last_; }

    // The rule for one player and one round's report, at time now; gives
    // the change when the player went down or came back.
    static std::optional<WatchChange> Advance(WatchedPlayer& player, const PlayerReport& report,
                                              std::time_t now);

private:
    std::string root_;
    std::string securityKey_;
    int maxWorkers_;
    std::map<std::pair<std::string, std::string>, WatchedPlayer> players_; // (group, client)
    WatchRound last_;
};

} // namespace halyard
