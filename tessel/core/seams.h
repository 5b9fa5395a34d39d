#pragma once

#include "tessel/tessel_export.h"

#include <ctime>
#include <functional>
#include <string>

// Process-wide seams that let the console plug in its event loop, its message
// boxes and its clock, and let tests replace each of them.

namespace tessel {

// --- Event pump: called between the short waits of a player command. ---
// The pump belongs to the thread that set it: PumpEvents on any other thread
// (a worker with its own player link) does nothing.
using EventPump = std::function<void()>;
TESSEL_API void SetEventPump(EventPump pump); // empty: no pump
TESSEL_API void PumpEvents();

// --- Message boxes ---
enum class PromptKind
{
    Tell,
    AskOkCancel,
    AskYesNo
};
enum class PromptAnswer
{
    Ok,
    Cancel,
    Yes,
    No
};

// Shows a message with its caption and gives the operator's answer.
using MessageSink = std::function<PromptAnswer(PromptKind kind, const std::string& caption,
                                               const std::string& text)>;
// Empty restores the default, which writes "caption: text" to standard error
// and answers Ok (Tell, AskOkCancel) or Yes (AskYesNo).
TESSEL_API void SetMessageSink(MessageSink sink);
TESSEL_API PromptAnswer ShowMessage(PromptKind kind, const std::string& caption,
                                    const std::string& text);

// --- Clock: "now" for everything that stamps or formats the current time. ---
using Clock = std::function<std::time_t()>;
TESSEL_API void SetClock(Clock clock); // empty: the system clock
TESSEL_API std::time_t Now();

} // namespace tessel
