#pragma once

#include "corvane/corvane_export.h"

#include <string>
#include <vector>

namespace corvane {

// The ways a client of a group transfer fails, in the order the summary
// names them.
enum class TransferFailure
{
    ConnectionFailed,
    MediaUpdateFailed,
    ScheduleUpdateFailed,
    StatusFailed,
    DiskFull,
    KeyMismatch,
    // Its update state did not move for the stall limit (halyardctl only:
    // the dialogs go on until the operator closes them).
    Stalled,
};

// The failed clients' addresses, one list per way, and the summary text.
class CORVANE_API TransferFailures
{
public:
    void Add(TransferFailure failure, const std::string& address);
    const std::vector<std::string>& List(TransferFailure failure) const;
    bool Empty() const;

    // For each non-empty list in order its addresses joined by "," and its
    // phrase, then "The Transfer Completed!\n".
    std::string Summary() const;

    // The phrase a list adds to the summary.
    static const char* Phrase(TransferFailure failure);

private:
    std::vector<std::string> m_lists[7];
};

} // namespace corvane
