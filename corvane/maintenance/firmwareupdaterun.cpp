/*
 * Drives players through format, download and reboot over a tessel connection, either one player
 * or a list, and can send the separate FDISK command. Each run pings first, then connects, and
 * gives up on a player at its first failed step. The list run collects failures by kind into a
 * report instead of stopping, while the single runs tell the outcome through status texts. The two
 * path helpers agree on the programs folder layout, so a file copied by one is found at the
 * location composed by the other.
 */
#include "corvane/maintenance/firmwareupdaterun.h"

#include "corvane/maintenance/clientsocketport.h"
#include "tessel/config/consoleconfig.h"
#include "tessel/core/seams.h"
#include "tessel/ping/ping.h"
#include "tessel/protocol/commands.h"
#include "tessel/protocol/link.h"

#include <cstdint>
#include <filesystem>

namespace corvane {

namespace {

void tell(const std::string& caption, const std::string& text)
{
    tessel::ShowMessage(tessel::PromptKind::Tell, caption, text);
}

// Both ends are allowed: 1999 fails, 2000 and 65535 pass. The upper bound also keeps the 16-bit
// cast in connect from wrapping. The port is written even when the result is false, so callers
// must test the result before using it.
bool portInRange(const std::string& text, int& port)
{
    port = tessel::CConsoleConfig::LeadingNumber(text);
    return port >= 2000 && port <= 65535;
}

tessel::DSP* connect(const std::string& address, int port, const std::string& key)
{
    return tessel::Connect(address.c_str(), static_cast<std::uint16_t>(port), key.c_str());
}

// Writes one block of the report. With one name "A" under "Format Error:" it adds "A " on its own
// line; an empty list gives "No Client" instead, so a block is never just a title.
void section(std::string& out, const char* title, const std::vector<std::string>& names)
{
    out += title;
    if (names.empty()) {
        out += "No Client\n";
    }
    for (const std::string& name : names) {
        out += name + " \n";
    }
}

} // namespace

// Events are pumped even when no callback is set, because the player commands between two status
// calls hold up this thread. Handlers may therefore run in the middle of an update.
void FirmwareUpdateRun::status(const std::string& text)
{
    if (onStatus) {
        onStatus(text);
    }
    tessel::PumpEvents();
}

void FirmwareUpdateRun::progress(int value)
{
    if (onProgress) {
        onProgress(value);
    }
}

// The result speaks only of the port, not of success: a failed connection, format or transfer
// still returns true. As the ping comes first, an unanswered address returns true before the port
// text is even looked at.
bool FirmwareUpdateRun::RunSingle(const std::string& address, const std::string& portText,
                                  const Options& options)
{
    if (!tessel::Ping(3, address)) {
        status(address + " cannot connect");
        return true;
    }
    int port = 0;
    if (!portInRange(portText, port)) {
        tell("Vexodesk", "The Socket Port input value is out of range!");
        status(address + " cannot connect");
        return false;
    }
    tessel::DSP* handle = connect(address, port, options.securityKey);
    if (handle == tessel::KeyRefusedHandle()) {
        status(address + " Security Key Mismatch");
        return true;
    }
    if (handle == nullptr) {
        status(address + " cannot connect");
        return true;
    }
    // Zero means success for the player commands. A failed format ends the sequence before any
    // firmware is sent, and the connection is closed on that path too.
    if (options.format) {
        status("FORMAT now...");
        if (tessel::ExDSPUpdateFW(handle, "FORMAT", nullptr) != 0) {
            status("FORMAT Error -- Action terminated");
            tessel::Disconnect(handle);
            return true;
        }
        status("FORMAT Complete!!");
        progress(100);
    }
    status("Update now...");
    // The bar shows fixed steps, not measured transfer: after a format it falls back from 100 to
    // 50, and reaches 100 again only when the download succeeded.
    progress(50);
    const int result = tessel::ExDSPUpdateFW2(handle, "DOWNLOAD", options.location.c_str(),
                                              options.keepPanel ? "KEEP" : "NOKEEP");
    status("Transfer FW file...");
    if (result != 0) {
        tessel::Disconnect(handle);
        status("Transfer Error -- Action terminated");
        return true;
    }
    status("Transfer Complete!!");
    progress(100);
    // The reboot travels over the same connection, so it must come before Disconnect. It is
    // reached only after a successful download.
    tessel::Reboot(handle);
    tessel::Disconnect(handle);
    tell("Completed", kWaitMessage);
    return true;
}

// Works in two passes: the first connects to all the players it can and keeps those handles open,
// the second formats and updates them one after another. A failing player is noted by name in one
// list of the report and the rest carry on.
FirmwareUpdateRun::GroupReport
FirmwareUpdateRun::RunGroup(const std::vector<std::string>& addresses,
                            const std::vector<std::string>& names,
                            const std::string& informationFile, const Options& options)
{
    GroupReport report;
    struct Held
    {
        std::string name;
        tessel::DSP* handle;
    };
    std::vector<Held> held;
    // Addresses and names are paired by index; entries beyond the shorter list are ignored.
    const std::size_t count = std::min(addresses.size(), names.size());
    for (std::size_t i = 0; i < count; ++i) {
        const std::string& name = names[i];
        if (!tessel::Ping(3, addresses[i])) {
            status(name + " cannot connect!!");
            report.connectErrors.push_back(name);
            continue;
        }
        const int port = ReadClientSocketPort(informationFile, name);
        // This check is wider than portInRange: a port from 1 to 1999 is tried here. A port
        // outside 1 to 65535 leaves the handle null and so counts as a connect error.
        tessel::DSP* handle =
            port > 0 && port <= 65535 ? connect(addresses[i], port, options.securityKey) : nullptr;
        if (handle == tessel::KeyRefusedHandle()) {
            report.keyErrors.push_back(name);
        } else if (handle == nullptr) {
            report.connectErrors.push_back(name);
        } else {
            held.push_back({name, handle});
        }
    }
    for (std::size_t i = 0; i < held.size(); ++i) {
        const Held& client = held[i];
        status(client.name + "--Format");
        // With format off, the condition stops before the command is sent and the download follows
        // at once. Either branch disconnects the handle, so each held connection is closed exactly
        // once.
        if (options.format && tessel::ExDSPUpdateFW(client.handle, "FORMAT", nullptr) != 0) {
            report.formatErrors.push_back(client.name);
            tessel::Disconnect(client.handle);
        } else {
            status(client.name + "--Download");
            const int result =
                tessel::ExDSPUpdateFW2(client.handle, "DOWNLOAD", options.location.c_str(),
                                       options.keepPanel ? "KEEP" : "NOKEEP");
            if (result == 0) {
                tessel::Reboot(client.handle);
            } else {
                report.updateErrors.push_back(client.name);
            }
            tessel::Disconnect(client.handle);
        }
        // Counts only connected players, failed updates included: with three held the values are
        // 33, 66 and 100. With none held the loop is skipped, so there is no division by zero.
        progress(static_cast<int>((i + 1) * 100 / held.size()));
    }
    tell("Update Firmware", ReportText(report));
    tell("Completed", kWaitMessage);
    return report;
}

void FirmwareUpdateRun::RunFdisk(const std::string& address, const std::string& portText,
                                 const std::string& securityKey)
{
    int port = 0;
    // The checks run in the same order as in RunSingle, but a bad port is reported only by message
    // and status, since nothing is returned.
    if (!tessel::Ping(3, address)) {
        status(address + " cannot connect!!");
        return;
    }
    if (!portInRange(portText, port)) {
        tell("Vexodesk", "The Socket Port input value is out of range!");
        status(address + " cannot connect!!");
        return;
    }
    tessel::DSP* handle = connect(address, port, securityKey);
    if (handle == tessel::KeyRefusedHandle()) {
        status("Security Key Mismatch");
        return;
    }
    if (handle == nullptr) {
        status(address + " cannot connect!!");
        return;
    }
    status("FDISK now...");
    if (tessel::ExDSPUpdateFW(handle, "FDISK", nullptr) != 0) {
        status("Fdisk Error -- Action terminated");
        tessel::Disconnect(handle);
        return;
    }
    status("Reboot now...Please wait until it reboot up");
    tessel::Reboot(handle);
    tessel::Disconnect(handle);
}

std::string FirmwareUpdateRun::ReportText(const GroupReport& report)
{
    std::string text = "Update completed!!\n";
    section(text, "Connect Error:\n", report.connectErrors);
    section(text, "Format Error:\n", report.formatErrors);
    section(text, "Update Firmware Error:\n", report.updateErrors);
    section(text, "Security Key error:\n", report.keyErrors);
    return text;
}

std::string FirmwareUpdateRun::FirmwareLocation(const std::string& serverAddress, int webPort,
                                                const std::string& group,
                                                const std::string& fileName)
{
    // For host "console", port 8080, group "Lobby" and file "fw.bin" the result is
    // "console:8080/programs/Lobby/fw.bin", without a scheme in front.
    const std::string address =
        serverAddress.empty() ? tessel::CConsoleConfig::LocalHostIp() : serverAddress;
    return address + ":" + std::to_string(webPort) + "/programs/" + group + "/" + fileName;
}

std::string FirmwareUpdateRun::CopyIntoProgramFolder(const std::string& source,
                                                     const std::string& root,
                                                     const std::string& group)
{
    namespace fs = std::filesystem;
    const fs::path from(source);
    const std::string target = root + "programs/" + group + "/" + from.filename().string();
    std::error_code error;
    // Copying a file onto itself is an error for copy_file, so a file chosen from the program
    // folder itself would otherwise end as a failed copy. When the target does not exist yet,
    // equivalent yields false and the copy goes ahead.
    if (fs::equivalent(from, target, error)) {
        return target; // already where the file server serves it
    }
    error.clear();
    if (!fs::copy_file(from, target, fs::copy_options::overwrite_existing, error)) {
        return {};
    }
    return target;
}

} // namespace corvane
