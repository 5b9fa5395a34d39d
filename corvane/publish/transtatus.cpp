#include "corvane/publish/transtatus.h"

#include "corvane/publish/transferplayer.h"
#include "tessel/config/consoleconfig.h"

#include <string_view>

namespace corvane {

void ExAnalyzeInfo(const char* text, int* state, int* done, int* total, int* extra)
{
    const std::string_view info = text == nullptr ? std::string_view() : std::string_view(text);
    const std::size_t blank = info.find(' ');
    const std::size_t slash = info.find('/');
    const std::size_t lastBlank = info.rfind(' ');
    auto number = [](std::string_view part) {
        return tessel::CConsoleConfig::LeadingNumber(std::string(part));
    };

    // A text without its blank and "/" is not finished: the caller waits.
    int parsedState = 3;
    int parsedDone = 0;
    int parsedTotal = 0;
    int parsedExtra = 0;
    if (blank != std::string_view::npos && slash != std::string_view::npos && slash > blank) {
        const std::string_view doneText = info.substr(blank + 1, slash - blank - 1);
        std::string_view totalText = info.substr(slash + 1);
        totalText = totalText.substr(0, totalText.find(' '));
        parsedState = doneText != totalText ? 3 : (doneText != "0" ? 0 : 3);
        parsedDone = number(doneText);
        parsedTotal = number(totalText);
        if (lastBlank != std::string_view::npos && lastBlank > slash) {
            parsedExtra = number(info.substr(lastBlank + 1));
        }
    }
    if (state != nullptr) {
        *state = parsedState;
    }
    if (done != nullptr) {
        *done = parsedDone;
    }
    if (total != nullptr) {
        *total = parsedTotal;
    }
    if (extra != nullptr) {
        *extra = parsedExtra;
    }
}

bool ExGetTranStatus(TransferPlayer& player, tessel::DSP* handle, int* state, int* done, int* total,
                     int* extra)
{
    std::string text;
    const int result = player.GetMediaDBState(handle, text);
    if (result == 0 || result == 3) {
        ExAnalyzeInfo(text.c_str(), state, done, total, extra);
        return true;
    }
    if (state != nullptr) {
        *state = result;
    }
    return result == 1 || result == 2;
}

bool ExGetTranStatus(tessel::DSP* handle, int* state, int* done, int* total, int* extra)
{
    TesselPlayer player;
    return ExGetTranStatus(player, handle, state, done, total, extra);
}

} // namespace corvane
