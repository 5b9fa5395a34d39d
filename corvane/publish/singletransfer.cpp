/*
 * Takes one player from typed address and port text to an open connection, then sends it either an
 * instant message or the media update. Start stops at the first check that fails, so nothing is
 * pinged before the address has passed and nothing is connected before the ping is answered. An
 * accepted media update leaves the handle open and passes it out in the Outcome for the progress
 * to close; the other paths that reach a connection disconnect before returning.
 */
#include "corvane/publish/singletransfer.h"

#include "corvane/groups/cdspgroup.h"
#include "corvane/publish/mediaupdate.h"
#include "corvane/publish/transferplayer.h"
#include "corvane/strings/stringtable.h"
#include "tessel/config/consoleconfig.h"
#include "tessel/protocol/link.h"

#include <utility>

namespace corvane {

namespace {
constexpr int kCannotConnect = 9029;

std::string CannotConnect(const std::string& address)
{
    return StringTable::Text(kCannotConnect, {QString::fromStdString(address)}).toStdString();
}
} // namespace

SingleTransfer::SingleTransfer(TransferPlayer& player, std::string key)
    : m_player(player), m_key(std::move(key))
{}

std::string SingleTransfer::Trim(const std::string& text)
{
    const auto first = text.find_first_not_of(" \t\r\n");
    // Blank text has to leave here, because substr throws when its start is npos.
    if (first == std::string::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t\r\n");
    // For " 5001 " first is 1 and last is 4, so four characters are kept.
    return text.substr(first, last - first + 1);
}

SingleTransfer::Outcome SingleTransfer::Start(const std::string& addressText,
                                              const std::string& portText,
                                              const std::string& programAddress, bool forceClear,
                                              bool messageOnly)
{
    Outcome outcome;
    const std::string address = Trim(addressText);
    if (!StrIsIp(address)) {
        outcome.text = "IP format is wrong!";
        return outcome;
    }
    if (!m_player.Ping(address)) {
        outcome.text = CannotConnect(address);
        return outcome;
    }
    tessel::DSP* handle = nullptr;
    // Only a null handle is tried again. The key-refused handle is not null, so it ends the loop
    // after one attempt.
    for (int attempt = 0; attempt < kConnectAttempts && handle == nullptr; ++attempt) {
        const int port = tessel::CConsoleConfig::LeadingNumber(portText);
        if (port < kLowestPort || port > kHighestPort) {
            outcome.text = "The Socket Port input value is out of range!";
            outcome.resetPort = true;
            return outcome;
        }
        handle = m_player.Connect(address, static_cast<std::uint16_t>(port), m_key);
    }
    // This marker is no connection, so it must be caught before any command uses it and is not
    // disconnected.
    if (handle == tessel::KeyRefusedHandle()) {
        outcome.text = "Security Key Mismatch!!";
        return outcome;
    }
    if (handle == nullptr) {
        outcome.text = CannotConnect(address);
        return outcome;
    }
    outcome.connected = true;

    if (messageOnly) {
        outcome.succeeded = m_player.UpdateInstMsg(handle, programAddress) == 0;
        outcome.text = outcome.succeeded ? "Transfer OK !!" : "Transfer Error !!";
        outcome.caption = "Instant Message Transfer";
        m_player.Disconnect(handle);
        return outcome;
    }
    switch (SendSingleMediaUpdate(m_player, handle, programAddress, forceClear)) {
    case MediaUpdateResult::Accepted:
        outcome.handle = handle;
        outcome.succeeded = true;
        return outcome;
    case MediaUpdateResult::ConnectingFail:
        outcome.text = "Connecting Fail!";
        break;
    case MediaUpdateResult::DiskFull:
        outcome.text = "Notice: Disk space not enough!";
        break;
    }
    // Both failures arrive here with outcome.handle still null, which tells the caller that there
    // is no progress to run.
    outcome.closeDialog = true;
    m_player.Disconnect(handle);
    return outcome;
}

} // namespace corvane
