/*
 * Passes each player command on to the tessel function of the same name. Strings go over as C
 * strings where the link wants them, and results come back unchanged. The object keeps no state:
 * the handle from Connect stays with the caller, who gives it to the later commands and at the end
 * to Disconnect.
 */
#include "corvane/publish/transferplayer.h"

#include "tessel/ping/ping.h"
#include "tessel/protocol/commands.h"
#include "tessel/protocol/link.h"

namespace corvane {

namespace {
// The size of the status buffer the players' answer is read into.
constexpr int kStatusBuffer = 4096;
} // namespace

bool TesselPlayer::Ping(const std::string& address)
{
    return tessel::Ping(1, address);
}

tessel::DSP* TesselPlayer::Connect(const std::string& address, std::uint16_t port,
                                   const std::string& key)
{
    return tessel::Connect(address.c_str(), port, key.c_str());
}

void TesselPlayer::Disconnect(tessel::DSP* handle)
{
    if (tessel::IsConnected(handle)) {
        tessel::Disconnect(handle);
    }
}

int TesselPlayer::UpdateMediaDB_RunTime(tessel::DSP* handle, const std::string& address,
                                        const std::string& mode)
{
    return tessel::UpdateMediaDB_RunTime(handle, address.c_str(), mode.c_str());
}

int TesselPlayer::UpdateSchedule(tessel::DSP* handle, const std::string& address)
{
    return tessel::UpdateSchedule(handle, address.c_str());
}

int TesselPlayer::UpdateInstMsg(tessel::DSP* handle, const std::string& address)
{
    return tessel::UpdateInstMsg(handle, address.c_str());
}

int TesselPlayer::GetMediaDBState(tessel::DSP* handle, std::string& out)
{
    // The zero fill makes out an empty text when the command writes nothing.
    char buffer[kStatusBuffer] = {};
    const int result = tessel::GetMediaDBState(handle, buffer, kStatusBuffer);
    // Done for failure results too, so out never keeps the text of an earlier query.
    out = buffer;
    return result;
}

int TesselPlayer::SetsystemTime(tessel::DSP* handle, std::int32_t seconds)
{
    return tessel::SetsystemTime(handle, seconds);
}

int TesselPlayer::Reboot(tessel::DSP* handle)
{
    return tessel::Reboot(handle);
}

} // namespace corvane
