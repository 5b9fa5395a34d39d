#pragma once

#include "corvane/corvane_export.h"
#include "tessel/protocol/dsp.h"

#include <string>

namespace corvane {

class TransferPlayer;

// Parses a player's update-state text "S D/T X": done D, total T, extra X.
// The state is 0 exactly when D and T are the same text and not "0", else 3
// (the state character itself is not trusted). Any out argument may be null.
CORVANE_API void ExAnalyzeInfo(const char* text, int* state, int* done, int* total, int* extra);

// One update-state query. True with the parsed values for the states 0 and
// 3, true with only the state for 1 and 2; false (state set to the result)
// for anything else.
CORVANE_API bool ExGetTranStatus(tessel::DSP* handle, int* state, int* done, int* total,
                                 int* extra);
CORVANE_API bool ExGetTranStatus(TransferPlayer& player, tessel::DSP* handle, int* state, int* done,
                                 int* total, int* extra);

} // namespace corvane
