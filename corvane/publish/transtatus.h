#pragma once

#include "corvane/corvane_export.h"
#include "tessel/protocol/dsp.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace corvane {

class TransferPlayer;

// A player's update state, its counts read as 64-bit numbers (a player may
// report anything there).
struct CORVANE_API TranStatus
{
    int state = 3;
    std::int64_t done = 0;
    std::int64_t total = 0;
    std::int64_t extra = 0;

    bool operator==(const TranStatus&) const = default;
};

// Parses a player's update-state text "S D/T X": done D, total T, extra X.
// The state is 0 exactly when D and T are the same text and not "0", else 3
// (the state character itself is not trusted). Numbers beyond 64 bits stop
// at the largest (or smallest) one.
CORVANE_API TranStatus AnalyzeTranStatus(std::string_view text);
// The same with int results (counts beyond int stop at its limits). Any out
// argument may be null.
CORVANE_API void ExAnalyzeInfo(const char* text, int* state, int* done, int* total, int* extra);

// One update-state query. True with the parsed values for the states 0 and
// 3, true with only the state for 1 and 2; false (state set to the result)
// for anything else.
CORVANE_API bool GetTranStatus(TransferPlayer& player, tessel::DSP* handle, TranStatus& status);
CORVANE_API bool ExGetTranStatus(tessel::DSP* handle, int* state, int* done, int* total,
                                 int* extra);
CORVANE_API bool ExGetTranStatus(TransferPlayer& player, tessel::DSP* handle, int* state, int* done,
                                 int* total, int* extra);

// done of total in percent, 0 to 100; nothing while the total is not known
// (zero or negative).
CORVANE_API std::optional<int> TransferPercent(std::int64_t done, std::int64_t total);

} // namespace corvane
