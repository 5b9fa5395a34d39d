/*
 * Asks a player for its update state and turns the answer into a state and three counts.
 * GetTranStatus sends the query and has AnalyzeTranStatus read the text, but only for the results
 * 0 and 3. The Ex functions wrap these for callers with int pointers, and cut the 64-bit counts to
 * int on the way out. TransferPercent works apart from them on two plain counts.
 */
#include "corvane/publish/transtatus.h"

#include "corvane/publish/transferplayer.h"
#include "tessel/config/consoleconfig.h"

#include <algorithm>
#include <climits>

namespace corvane {

namespace {

int ToInt(std::int64_t value)
{
    return static_cast<int>(std::clamp<std::int64_t>(value, INT_MIN, INT_MAX));
}

} // namespace

TranStatus AnalyzeTranStatus(std::string_view info)
{
    const std::size_t blank = info.find(' ');
    const std::size_t slash = info.find('/');
    const std::size_t lastBlank = info.rfind(' ');

    // A text without its blank and "/" is not finished: the caller waits.
    TranStatus status;
    // "3 5/12 7" gives done 5, total 12 and extra 7. If the first "/" stands before the first
    // blank, the defaults stay: state 3 and zero counts.
    if (blank != std::string_view::npos && slash != std::string_view::npos && slash > blank) {
        const std::string_view doneText = info.substr(blank + 1, slash - blank - 1);
        std::string_view totalText = info.substr(slash + 1);
        totalText = totalText.substr(0, totalText.find(' '));
        // Compares texts, not numbers: "12" and "12" give 0, while "5" and "05" give 3.
        status.state = doneText != totalText ? 3 : (doneText != "0" ? 0 : 3);
        status.done = tessel::CConsoleConfig::LeadingNumber64(doneText);
        status.total = tessel::CConsoleConfig::LeadingNumber64(totalText);
        // In "3 5/12" the last blank lies before the "/", so there is no extra and it stays 0.
        if (lastBlank != std::string_view::npos && lastBlank > slash) {
            status.extra = tessel::CConsoleConfig::LeadingNumber64(info.substr(lastBlank + 1));
        }
    }
    return status;
}

void ExAnalyzeInfo(const char* text, int* state, int* done, int* total, int* extra)
{
    const TranStatus status =
        AnalyzeTranStatus(text == nullptr ? std::string_view() : std::string_view(text));
    if (state != nullptr) {
        *state = status.state;
    }
    if (done != nullptr) {
        *done = ToInt(status.done);
    }
    if (total != nullptr) {
        *total = ToInt(status.total);
    }
    if (extra != nullptr) {
        *extra = ToInt(status.extra);
    }
}

bool GetTranStatus(TransferPlayer& player, tessel::DSP* handle, TranStatus& status)
{
    std::string text;
    const int result = player.GetMediaDBState(handle, text);
    // The result only decides that there is a text to read. The state comes from the text, so a
    // result of 3 can end as state 0.
    if (result == 0 || result == 3) {
        // The buffer is a C string: the text ends at its first zero byte.
        status = AnalyzeTranStatus(std::string_view(text.c_str()));
        return true;
    }
    status.state = result;
    return result == 1 || result == 2;
}

bool ExGetTranStatus(TransferPlayer& player, tessel::DSP* handle, int* state, int* done, int* total,
                     int* extra)
{
    TranStatus status;
    status.done = done != nullptr ? *done : 0;
    status.total = total != nullptr ? *total : 0;
    status.extra = extra != nullptr ? *extra : 0;
    // Keeps the caller's values: a count of 7 is still 7 after a result of 1 or a failure.
    const int before[] = {ToInt(status.done), ToInt(status.total), ToInt(status.extra)};
    const bool answered = GetTranStatus(player, handle, status);
    if (state != nullptr) {
        *state = status.state;
    }
    // Only a parsed text sets the counts; the other results leave them.
    const bool parsed = answered && (status.state == 0 || status.state == 3);
    if (done != nullptr) {
        *done = parsed ? ToInt(status.done) : before[0];
    }
    if (total != nullptr) {
        *total = parsed ? ToInt(status.total) : before[1];
    }
    if (extra != nullptr) {
        *extra = parsed ? ToInt(status.extra) : before[2];
    }
    return answered;
}

bool ExGetTranStatus(tessel::DSP* handle, int* state, int* done, int* total, int* extra)
{
    TesselPlayer player;
    return ExGetTranStatus(player, handle, state, done, total, extra);
}

std::optional<int> TransferPercent(std::int64_t done, std::int64_t total)
{
    // Tested first, so that 0 of 0 gives nothing and the division below cannot meet a zero total.
    if (total <= 0) {
        return std::nullopt;
    }
    if (done <= 0) {
        return 0;
    }
    // 100 is kept for a finished count: 199 of 200 gives 19900 / 200, cut down to 99.
    if (done >= total) {
        return 100;
    }
    // done < total here, so done x 100 fits in 128 bits and the result is below 100.
    return static_cast<int>(static_cast<__int128>(done) * 100 / total);
}

} // namespace corvane
