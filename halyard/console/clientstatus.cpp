/*
 * Asks players for their state over the network and turns each answer into a line of text. Probe
 * makes the raw PlayerReport, Cut strips the leading characters of its fields, Shown converts the
 * disk figures and Line joins the parts. Run does this one client after another; RunParallel goes
 * through ProbeParallel and a worker pool, yet returns its lines in client order too. The object
 * holds only the file name and the key, and Probe changes neither.
 */
#include "halyard/console/clientstatus.h"

#include "halyard/console/probepool.h"
#include "halyard/shell/clientinformation.h"
#include "tessel/core/seams.h"
#include "tessel/ping/ping.h"
#include "tessel/protocol/commands.h"
#include "tessel/protocol/link.h"

#include <cstdlib>
#include <utility>

namespace halyard {

namespace {

constexpr int kTextSize = 128;
constexpr int kConnectAttempts = 3;
// The two leading spaces matter: Cut drops two characters and leaves "Null" as the version, while
// DiskValue reads them as length 0 and gives an empty value.
const char* const kNull = "  Null";

PlayerReport disconnected()
{
    return {"Disconnected", kNull, kNull, kNull};
}

long long decimal(const std::string& text)
{
    return std::strtoll(text.c_str(), nullptr, 10);
}

} // namespace

CClientStatus::CClientStatus(std::string informationFile, std::string securityKey)
    : informationFile_(std::move(informationFile)), securityKey_(std::move(securityKey))
{}

PlayerReport CClientStatus::Probe(const std::string& ip, const std::string& name) const
{
    if (!tessel::Ping(3, ip)) {
        return disconnected();
    }
    tessel::DSP* handle = nullptr;
    // A refused key comes back as a non-null handle too, so it ends the retries at once.
    for (int attempt = 0; attempt < kConnectAttempts && handle == nullptr; ++attempt) {
        // The port is read again for each attempt, as the panel always did.
        const int port = ReadSocketPort(informationFile_, name);
        handle =
            tessel::Connect(ip.c_str(), static_cast<std::uint16_t>(port), securityKey_.c_str());
    }
    if (handle == nullptr) {
        return disconnected();
    }
    if (handle == tessel::KeyRefusedHandle()) {
        return {"Key Error", "", "", ""};
    }
    // Zeroed so that a call which writes nothing leaves an empty string.
    char status[kTextSize] = {};
    char version[kTextSize] = {};
    char used[kTextSize] = {};
    char total[kTextSize] = {};
    tessel::GetStatus(handle, status, kTextSize);
    tessel::Get_Version(handle, version, kTextSize);
    tessel::Get_DiskSpace(handle, used, total, kTextSize);
    tessel::Disconnect(handle);
    return {status, version, used, total};
}

std::string CClientStatus::DiskValue(const std::string& text)
{
    // The first two characters give the length of the value: "071234567" gives 7 and then
    // "1234567". Base 10 is needed, as a leading 0 must not mean octal.
    const std::string prefix = text.substr(0, 2);
    const long long length = std::strtoll(prefix.c_str(), nullptr, 10);
    if (text.size() <= 2 || length <= 0) {
        return {};
    }
    return text.substr(2, static_cast<std::size_t>(length));
}

StatusValues CClientStatus::Cut(const PlayerReport& report)
{
    return {report.status == "playing" ? "Playing" : report.status,
            report.version.size() <= 2 ? "" : report.version.substr(2), DiskValue(report.used),
            DiskValue(report.total)};
}

bool CClientStatus::Answered(const PlayerReport& report)
{
    // Both fields are tested, since a player could itself send "Disconnected" as its status. A
    // refused key counts as an answer.
    return !(report.status == "Disconnected" && report.version == kNull);
}

ShownState CClientStatus::Shown(const PlayerReport& report)
{
    const auto [status, version, used, total] = Cut(report);
    ShownState shown{status, version, std::nullopt, std::nullopt};
    // The disk figures are set together or not at all, so Line tests only usedMb. Division rounds
    // down: 1234567 becomes 1205.
    if (!version.empty() && !used.empty() && !total.empty()) {
        // The player reports kilobytes; the line shows megabytes.
        shown.usedMb = decimal(used) / 1024;
        shown.totalMb = decimal(total) / 1024;
    }
    return shown;
}

std::string CClientStatus::Line(const std::string& display, const PlayerReport& report)
{
    const ShownState shown = Shown(report);
    std::string line = "Name/IP:[" + display + "]  Status:[" + shown.status + "]";
    if (shown.version.empty()) {
        return line;
    }
    // An unreachable player ends here: its version reads "Null" but it has no disk values, so only
    // status and version are shown.
    if (!shown.usedMb) {
        return line + "  FW Version:[" + shown.version + "]";
    }
    return line + "  Used Disk Space:[" + std::to_string(*shown.usedMb) + "M]/Total Disk Space:[" +
           std::to_string(*shown.totalMb) + "M]  FW Version:[" + shown.version + "]";
}

std::vector<std::string> CClientStatus::Run(const std::vector<StatusClient>& clients) const
{
    std::vector<std::string> lines;
    lines.reserve(clients.size());
    for (const StatusClient& client : clients) {
        lines.push_back(Line(client.display, Probe(client.ip, client.name)));
    }
    return lines;
}

std::vector<PlayerReport> CClientStatus::ProbeParallel(const std::vector<StatusClient>& clients,
                                                       int maxWorkers,
                                                       const ReportReady& onReport) const
{
    // Sized up front: each worker writes only its own slot, and nothing may resize the vector
    // while the pool runs.
    std::vector<PlayerReport> reports(clients.size());
    CProbePool::Run(
        clients.size(), maxWorkers,
        [&](std::size_t i) { reports[i] = Probe(clients[i].ip, clients[i].name); },
        [&](std::size_t i) {
            if (onReport) {
                onReport(i, reports[i]);
            }
        },
        [] { tessel::PumpEvents(); });
    return reports;
}

std::vector<std::string> CClientStatus::RunParallel(const std::vector<StatusClient>& clients,
                                                    int maxWorkers, const LineReady& onLine) const
{
    std::vector<std::string> lines(clients.size());
    ProbeParallel(clients, maxWorkers, [&](std::size_t i, const PlayerReport& report) {
        lines[i] = Line(clients[i].display, report);
        if (onLine) {
            onLine(i, lines[i]);
        }
    });
    return lines;
}

} // namespace halyard
