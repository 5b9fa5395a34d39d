/*
 * Collects the addresses of failed clients by kind of failure and joins them into one text. Add
 * and List use the enumerator's value as the index into m_lists, while Summary walks kOrder and
 * takes the words from Phrase. A new kind of failure therefore needs a longer array, an entry in
 * kOrder and a phrase.
 */
#include "corvane/publish/transferfailures.h"

namespace corvane {

namespace {
// A kind left out here would still be stored by Add and seen by Empty, but Summary would not name
// it.
constexpr TransferFailure kOrder[] = {
    TransferFailure::ConnectionFailed,
    TransferFailure::MediaUpdateFailed,
    TransferFailure::ScheduleUpdateFailed,
    TransferFailure::StatusFailed,
    TransferFailure::DiskFull,
    TransferFailure::KeyMismatch,
    TransferFailure::Stalled,
};
} // namespace

void TransferFailures::Add(TransferFailure failure, const std::string& address)
{
    m_lists[static_cast<int>(failure)].push_back(address);
}

const std::vector<std::string>& TransferFailures::List(TransferFailure failure) const
{
    return m_lists[static_cast<int>(failure)];
}

bool TransferFailures::Empty() const
{
    for (const auto& list : m_lists) {
        if (!list.empty()) {
            return false;
        }
    }
    return true;
}

const char* TransferFailures::Phrase(TransferFailure failure)
{
    switch (failure) {
    case TransferFailure::ConnectionFailed:
        return " connection failed.\n";
    case TransferFailure::MediaUpdateFailed:
    case TransferFailure::ScheduleUpdateFailed:
    case TransferFailure::StatusFailed:
        // The players' own wording for all three.
        return " updated schedule failed.\n";
    case TransferFailure::DiskFull:
        return " disk space not enough.\n";
    case TransferFailure::KeyMismatch:
        return " Security key mismatch.\n";
    case TransferFailure::Stalled:
        return " made no progress.\n";
    }
    // Reached only by a value outside the enumeration.
    return "";
}

std::string TransferFailures::Summary() const
{
    std::string text;
    for (const TransferFailure failure : kOrder) {
        const auto& list = List(failure);
        if (list.empty()) {
            continue;
        }
        for (std::size_t i = 0; i < list.size(); ++i) {
            // Two addresses a and b under DiskFull give "a,b disk space not enough.\n".
            text += (i == 0 ? "" : ",") + list[i];
        }
        text += Phrase(failure);
    }
    return text + "The Transfer Completed!\n";
}

} // namespace corvane
