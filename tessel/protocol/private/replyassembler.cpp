/*
 * Cuts a continuous byte stream into replies and decides which request each one answers. Feed
 * appends to the stream and Take judges its front: frames that match an owed entry are discarded,
 * then the expected reply is copied out or the stream is dropped as foreign. Owe records a request
 * that timed out, and the entry lapses at its expiry. BeforeRequest clears leftovers so that old
 * bytes do not pass for the next answer.
 */
#include "tessel/protocol/private/replyassembler.h"

#include <algorithm>
#include <cstring>

namespace tessel {
namespace {

constexpr std::size_t kCodeLength = 2;

} // namespace

ReplyShape MakeReplyShape(const char* code, int dataFields)
{
    ReplyShape shape;
    if (code != nullptr) {
        // The shape's code is a zero-filled array of three, so copying at most two characters
        // leaves it terminated.
        std::strncpy(shape.code, code, kCodeLength);
    }
    shape.dataFields = dataFields;
    return shape;
}

void ReplyAssembler::Feed(const char* bytes, std::size_t count)
{
    if (bytes != nullptr && count > 0) {
        m_stream.append(bytes, count);
    }
}

// Counts separators: one after the code, one after the status, then one for each data field. With
// one data field, "01;0;box;" needs 2 + 1 = 3 and is whole at 9 bytes.
ReplyAssembler::Front ReplyAssembler::Examine(int dataFields, std::size_t& length) const
{
    if (m_stream.empty()) {
        return Front::Empty;
    }
    // A reply starts with a two-character code and its separator.
    for (std::size_t i = 0; i < kCodeLength && i < m_stream.size(); ++i) {
        if (m_stream[i] == ';') {
            return Front::Garbage;
        }
    }
    if (m_stream.size() <= kCodeLength) {
        return Front::Partial;
    }
    if (m_stream[kCodeLength] != ';') {
        return Front::Garbage;
    }
    const std::size_t scan = std::min(m_stream.size(), kReplyLimit);
    const std::size_t statusStart = kCodeLength + 1;
    int separators = 1;
    int needed = -1; // known once the status is complete
    for (std::size_t i = statusStart; i < scan; ++i) {
        if (m_stream[i] != ';') {
            continue;
        }
        ++separators;
        if (separators == 2) {
            // A failed status brings no data, so "52;-1;" is whole at its second separator
            // whatever dataFields asks for.
            const bool failure = i > statusStart && m_stream[statusStart] == '-';
            needed = 2 + (failure ? 0 : std::max(dataFields, 0));
        }
        if (needed >= 0 && separators >= needed) {
            length = i + 1;
            return Front::Whole;
        }
    }
    // No end was found within the limit: the cut counts as a whole reply, and bytes beyond it stay
    // in the stream.
    if (m_stream.size() >= kReplyLimit) {
        length = kReplyLimit;
        return Front::Whole;
    }
    return Front::Partial;
}

bool ReplyAssembler::FrontHasCode(const char* code) const
{
    return m_stream.size() > kCodeLength && m_stream.compare(0, kCodeLength, code) == 0 &&
           m_stream[kCodeLength] == ';';
}

// Two characters are enough for a match, even before the separator has come. The oldest entry with
// the code wins.
int ReplyAssembler::OwedIndexForFront() const
{
    for (std::size_t i = 0; i < m_owed.size(); ++i) {
        if (m_stream.size() >= kCodeLength &&
            m_stream.compare(0, kCodeLength, m_owed[i].shape.code) == 0) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void ReplyAssembler::Expire(TimePoint now)
{
    std::erase_if(m_owed, [now](const Owing& owing) { return owing.expiry <= now; });
}

int ReplyAssembler::CopyOut(std::size_t length, char* destination, int size)
{
    if (destination != nullptr && size > 0) {
        const std::size_t count = std::min(length, static_cast<std::size_t>(size));
        std::memcpy(destination, m_stream.data(), count);
    }
    m_stream.erase(0, length);
    // This is the length taken off the stream, which can exceed what destination had room for.
    return static_cast<int>(length);
}

ReplyAssembler::Outcome ReplyAssembler::Take(const ReplyShape& expected, TimePoint now,
                                             char* destination, int size, int& length)
{
    Expire(now);
    for (;;) {
        std::size_t frame = 0;
        const int owed = OwedIndexForFront();
        if (owed >= 0) {
            // Replies come in order: the first owed one with this code is
            // answered, those before it never will be.
            const Front front =
                Examine(m_owed[static_cast<std::size_t>(owed)].shape.dataFields, frame);
            // An owed reply that is still arriving holds back whatever follows it, since its end
            // is not yet known.
            if (front != Front::Whole) {
                return front == Front::Garbage ? (m_stream.clear(), Outcome::Foreign)
                                               : Outcome::Incomplete;
            }
            m_stream.erase(0, frame);
            // If 21, 30 and 21 are owed and a 30 comes, owed is 1 and the first two entries go;
            // the later 21 stays owed.
            m_owed.erase(m_owed.begin(), m_owed.begin() + owed + 1);
            continue;
        }
        const Front front = Examine(expected.dataFields, frame);
        // Below three bytes the code and its separator cannot be checked yet, so it waits. From
        // then on a wrong code is foreign at once, without waiting for its end.
        if (front == Front::Empty ||
            (front == Front::Partial &&
             (m_stream.size() < kCodeLength + 1 || FrontHasCode(expected.code)))) {
            return Outcome::Incomplete;
        }
        if (front == Front::Garbage || !FrontHasCode(expected.code)) {
            m_stream.clear();
            return Outcome::Foreign;
        }
        length = CopyOut(frame, destination, size);
        return Outcome::Reply;
    }
}

bool ReplyAssembler::TakePartial(const ReplyShape& expected, char* destination, int size,
                                 int& length)
{
    // While the same code is still owed, the front may be that late answer, so it is not handed
    // out as the new one.
    if (!FrontHasCode(expected.code) || OwedIndexForFront() >= 0) {
        return false;
    }
    length = CopyOut(std::min(m_stream.size(), kReplyLimit), destination, size);
    m_stream.clear();
    return true;
}

bool ReplyAssembler::Begun(const ReplyShape& expected) const
{
    // Without the owed check, a late reply would make WaitReply shorten its deadline for an answer
    // that has not begun.
    return FrontHasCode(expected.code) && OwedIndexForFront() < 0;
}

void ReplyAssembler::Owe(const ReplyShape& shape, TimePoint expiry)
{
    // Appending keeps the entries in the order the requests timed out, which the removal of
    // earlier entries relies on.
    m_owed.push_back(Owing{shape, expiry});
}

void ReplyAssembler::BeforeRequest(TimePoint now)
{
    Expire(now);
    for (;;) {
        const int owed = OwedIndexForFront();
        if (owed < 0) {
            m_stream.clear();
            return;
        }
        std::size_t frame = 0;
        const Front front = Examine(m_owed[static_cast<std::size_t>(owed)].shape.dataFields, frame);
        if (front == Front::Partial) {
            return; // the rest of it is still on its way
        }
        if (front != Front::Whole) {
            m_stream.clear();
            return;
        }
        // The loop then looks at the new front, because several late replies may have arrived back
        // to back.
        m_stream.erase(0, frame);
        m_owed.erase(m_owed.begin(), m_owed.begin() + owed + 1);
    }
}

} // namespace tessel
