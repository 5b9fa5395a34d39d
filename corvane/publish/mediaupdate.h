#pragma once

#include "corvane/corvane_export.h"
#include "tessel/protocol/dsp.h"

#include <string>

// The media-update command with the mode words tried in turn: whether the
// player keeps its old content, and what it does when it cannot.

namespace corvane {

class TransferPlayer;

enum class MediaUpdateResult
{
    Accepted,       // a mode word was taken
    ConnectingFail, // "Connecting Fail!"
    DiskFull,       // "Notice: Disk space not enough!"
};

// The single-client sequence: force-clear sends NOKEEP; otherwise KEEP,
// PLAY, NOPLAY. When the player refuses them, the last word is sent again to
// learn why: -1 is a plain refusal, and a further try that gives -2 means the
// player has no room.
CORVANE_API MediaUpdateResult SendSingleMediaUpdate(TransferPlayer& player, tessel::DSP* handle,
                                                    const std::string& programAddress,
                                                    bool forceClear);

// The group sequence, without reports: NOKEEP once, or KEEP, PLAY, NOPLAY.
// True when a word was taken.
CORVANE_API bool SendGroupMediaUpdate(TransferPlayer& player, tessel::DSP* handle,
                                      const std::string& programAddress, bool forceClear);

} // namespace corvane
