#include "halyard/console/clientstatus.h"

#include "halyard/shell/clientinformation.h"
#include "tessel/core/seams.h"
#include "tessel/ping/ping.h"
#include "tessel/protocol/commands.h"
#include "tessel/protocol/link.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

namespace halyard {

namespace {

constexpr int kTextSize = 128;
constexpr int kConnectAttempts = 3;
const char* const kNull = "  Null";
// The caller's events run at about this rate while workers probe.
constexpr auto kPumpSlice = std::chrono::milliseconds(10);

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
    const std::string prefix = text.substr(0, 2);
    const long long length = std::strtoll(prefix.c_str(), nullptr, 10);
    if (text.size() <= 2 || length <= 0) {
        return {};
    }
    return text.substr(2, static_cast<std::size_t>(length));
}

ShownState CClientStatus::Shown(const PlayerReport& report)
{
    ShownState shown;
    shown.status = report.status == "playing" ? "Playing" : report.status;
    shown.version = report.version.size() <= 2 ? "" : report.version.substr(2);
    const std::string used = DiskValue(report.used);
    const std::string total = DiskValue(report.total);
    if (!shown.version.empty() && !used.empty() && !total.empty()) {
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
    const std::size_t count = clients.size();
    std::vector<std::optional<PlayerReport>> done(count);
    std::vector<std::size_t> ready; // finished, not yet handed to onReport
    std::mutex mutex;
    std::condition_variable changed;
    std::atomic<std::size_t> next{0};

    const std::size_t workers =
        std::min<std::size_t>(count, static_cast<std::size_t>(std::max(1, maxWorkers)));
    std::vector<std::thread> pool;
    pool.reserve(workers);
    for (std::size_t w = 0; w < workers; ++w) {
        pool.emplace_back([&] {
            for (std::size_t i = next++; i < count; i = next++) {
                PlayerReport report = Probe(clients[i].ip, clients[i].name);
                {
                    std::lock_guard lock(mutex);
                    done[i] = std::move(report);
                    ready.push_back(i);
                }
                changed.notify_one();
            }
        });
    }

    std::size_t delivered = 0;
    while (delivered < count) {
        std::vector<std::size_t> batch;
        {
            std::unique_lock lock(mutex);
            changed.wait_for(lock, kPumpSlice, [&] { return !ready.empty(); });
            batch.swap(ready);
        }
        for (const std::size_t i : batch) {
            if (onReport) {
                onReport(i, *done[i]);
            }
        }
        delivered += batch.size();
        tessel::PumpEvents();
    }
    for (std::thread& thread : pool) {
        thread.join();
    }
    std::vector<PlayerReport> reports;
    reports.reserve(count);
    for (auto& report : done) {
        reports.push_back(std::move(*report));
    }
    return reports;
}

std::vector<std::string> CClientStatus::RunParallel(const std::vector<StatusClient>& clients,
                                                    int maxWorkers, const LineReady& onLine) const
{
    ReportReady onReport;
    if (onLine) {
        onReport = [&](std::size_t index, const PlayerReport& report) {
            onLine(index, Line(clients[index].display, report));
        };
    }
    const std::vector<PlayerReport> reports = ProbeParallel(clients, maxWorkers, onReport);
    std::vector<std::string> lines;
    lines.reserve(reports.size());
    for (std::size_t i = 0; i < reports.size(); ++i) {
        lines.push_back(Line(clients[i].display, reports[i]));
    }
    return lines;
}

} // namespace halyard
