#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace halyard {

// One client of a group as the status request needs it: its address, the
// entry the list shows (its name or its address) and its name (the section
// of information.ini that holds its port).
struct StatusClient
{
    std::string ip;
    std::string display;
    std::string name;
};

// What a player said about itself, as it said it (before the console cuts it).
struct PlayerReport
{
    std::string status;
    std::string version;
    std::string used;
    std::string total;
};

// A report as the status line cuts it: the status with "playing" made
// "Playing", the version without its first two characters, and the disk
// values without their length prefix (kilobytes, decimal; empty when the
// player gave none).
struct StatusValues
{
    std::string status;
    std::string version;
    std::string used;
    std::string total;
};

// What the panel's line shows of a report: the status and version as cut,
// and the disk space in megabytes when the line has it.
struct ShownState
{
    std::string status;
    std::string version;
    std::optional<long long> usedMb;
    std::optional<long long> totalMb;
};

// The status request of the client panel, without a window: asks each
// player of a group for its status, version and disk space and builds the
// line the panel shows. Usable from any thread; each probe has its own link.
class CClientStatus
{
public:
    static constexpr const char* kConnecting = "Connecting......";
    static constexpr int kDefaultWorkers = 64;

    // informationFile: the group's information.ini (each client's port);
    // securityKey: the console's key.
    CClientStatus(std::string informationFile, std::string securityKey);

    // Ping, up to three connection attempts, then the three questions.
    PlayerReport Probe(const std::string& ip, const std::string& name) const;
    // The values the line shows.
    static StatusValues Cut(const PlayerReport& report);
    // The cut values as the line shows them.
    static ShownState Shown(const PlayerReport& report);
    // False for the report of a player that gave no answer at all (no echo,
    // no connection); a refused key is an answer.
    static bool Answered(const PlayerReport& report);
    // The cut values and the line in one of its three forms.
    static std::string Line(const std::string& display, const PlayerReport& report);
    // The value of a disk text: two decimal digits give the length of what
    // follows; no number gives an empty value.
    static std::string DiskValue(const std::string& text);

    // One client after the other, as the panel always did.
    std::vector<std::string> Run(const std::vector<StatusClient>& clients) const;

    // Called on the calling thread for each line as it is ready (in the order
    // they come), with its client's position.
    using LineReady = std::function<void(std::size_t index, const std::string& line)>;
    // Every client at once on at most maxWorkers threads; the calling thread
    // pumps the console's events while it waits. Gives the same lines in the
    // same order as Run.
    // The reports themselves, with the same pool, order and event pumping.
    using ReportReady = std::function<void(std::size_t index, const PlayerReport& report)>;
    std::vector<PlayerReport> ProbeParallel(const std::vector<StatusClient>& clients,
                                            int maxWorkers = kDefaultWorkers,
                                            const ReportReady& onReport = {}) const;
    std::vector<std::string> RunParallel(const std::vector<StatusClient>& clients,
                                         int maxWorkers = kDefaultWorkers,
                                         const LineReady& onLine = {}) const;

private:
    std::string informationFile_;
    std::string securityKey_;
};

} // namespace halyard
