/*
 * Sends the media-update command with one mode word after another until the player answers 0. Both
 * senders use FirstTaken for this; the group one stops there with yes or no, while the
 * single-client one repeats the last word up to twice to find out which failure to return.
 */
#include "corvane/publish/mediaupdate.h"

#include "corvane/publish/transferplayer.h"

#include <initializer_list>

namespace corvane {

namespace {

bool FirstTaken(TransferPlayer& player, tessel::DSP* handle, const std::string& address,
                std::initializer_list<const char*> modes)
{
    for (const char* mode : modes) {
        if (player.UpdateMediaDB_RunTime(handle, address, mode) == 0) {
            return true;
        }
    }
    return false;
}

} // namespace

MediaUpdateResult SendSingleMediaUpdate(TransferPlayer& player, tessel::DSP* handle,
                                        const std::string& programAddress, bool forceClear)
{
    // Must stay the same as the final word of the list used below.
    const char* last = forceClear ? "NOKEEP" : "NOPLAY";
    const bool taken = forceClear
                           ? FirstTaken(player, handle, programAddress, {"NOKEEP"})
                           : FirstTaken(player, handle, programAddress, {"KEEP", "PLAY", "NOPLAY"});
    if (taken) {
        return MediaUpdateResult::Accepted;
    }
    const int again = player.UpdateMediaDB_RunTime(handle, programAddress, last);
    if (again == 0) {
        // Taken at the second asking after all.
        return MediaUpdateResult::Accepted;
    }
    if (again == -1) {
        return MediaUpdateResult::ConnectingFail;
    }
    // An earlier -2 is not final; this answer decides. -2 followed by -2 gives DiskFull, -2
    // followed by -1 gives ConnectingFail.
    const int once = player.UpdateMediaDB_RunTime(handle, programAddress, last);
    if (once == 0) {
        return MediaUpdateResult::Accepted;
    }
    return once == -2 ? MediaUpdateResult::DiskFull : MediaUpdateResult::ConnectingFail;
}

bool SendGroupMediaUpdate(TransferPlayer& player, tessel::DSP* handle,
                          const std::string& programAddress, bool forceClear)
{
    return forceClear ? FirstTaken(player, handle, programAddress, {"NOKEEP"})
                      : FirstTaken(player, handle, programAddress, {"KEEP", "PLAY", "NOPLAY"});
}

} // namespace corvane
