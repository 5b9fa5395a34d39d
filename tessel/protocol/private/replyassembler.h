#pragma once

#include <chrono>
#include <cstddef>
#include <string>
#include <vector>

// Gathers the bytes a player sends into whole replies and ties each reply to
// the request it answers. Pure logic over byte strings: the socket side
// feeds it and asks it for the reply it waits for.

namespace tessel {

// What a request expects back: its two-character code and how many data
// fields follow the status when the player does not report a failure (a
// status beginning with "-" carries none).
struct ReplyShape
{
    char code[3] = {};
    int dataFields = 0;
};

ReplyShape MakeReplyShape(const char* code, int dataFields);

class ReplyAssembler
{
public:
    using TimePoint = std::chrono::steady_clock::time_point;

    // The longest reply taken; longer ones are cut to it.
    static constexpr std::size_t kReplyLimit = 4096;

    enum class Outcome
    {
        Incomplete, // wait for more bytes
        Reply,      // the expected reply was copied out
        Foreign,    // the player answered something else: no reply
    };

    void Feed(const char* bytes, std::size_t count);

    // Drops late replies that are owed to earlier requests, then looks for
    // the expected reply at the front. On Reply copies up to size bytes of it
    // to destination (if given) and stores its length in length.
    Outcome Take(const ReplyShape& expected, TimePoint now, char* destination, int size,
                 int& length);

    // At the deadline: a reply with the expected code that has not come
    // whole is taken as it stands (a player may send fewer fields).
    bool TakePartial(const ReplyShape& expected, char* destination, int size, int& length);

    // The front holds the start of the expected reply.
    bool Begun(const ReplyShape& expected) const;

    // The request of shape went unanswered in time; its reply, should it
    // still come before expiry, belongs to nobody.
    void Owe(const ReplyShape& shape, TimePoint expiry);

    // Before a request goes out, nothing gathered can answer it: owed late
    // replies are dropped, the start of one is kept, anything else goes.
    void BeforeRequest(TimePoint now);

    std::size_t Pending() const { return m_stream.size(); }
    std::size_t Owed() const { return m_owed.size(); }

private:
    struct Owing
    {
        ReplyShape shape;
        TimePoint expiry;
    };
    enum class Front
    {
        Empty,
        Garbage,
        Partial,
        Whole
    };

    // How the front of the stream reads as a reply of dataFields fields:
    // Whole sets length to its byte count (cut at kReplyLimit).
    Front Examine(int dataFields, std::size_t& length) const;
    bool FrontHasCode(const char* code) const;
    // The owed entry for the front's code, -1 if none.
    int OwedIndexForFront() const;
    void Expire(TimePoint now);
    int CopyOut(std::size_t length, char* destination, int size);

    std::string m_stream;
    std::vector<Owing> m_owed;
};

} // namespace tessel
