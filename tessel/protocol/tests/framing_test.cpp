// Frames built and replies taken apart, without any socket.

#include "tessel/core/stringtable.h"
#include "tessel/protocol/link.h"
#include "tessel/protocol/private/exchange.h"
#include "tessel/protocol/private/framing.h"
#include "tessel/protocol/private/replyassembler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace tessel;

namespace {

// AppendField returns the new length of the whole text, not of the field alone: "03;" is 3
// characters, "04PLAY;" adds 7, so the result is 10. A refused field gives -3 and leaves the text
// as it was.
TEST(Framing, AppendFieldPrefixesAndLimits)
{
    struct Case
    {
        std::string start;
        std::string field;
        bool withLength;
        int result;
        std::string text;
    };
    // At the limit, 6 + 4079 + 10 = 4095 still fits while one character more makes 4096 and is
    // refused. The accepted text is 6 + 2 + 4079 + 1 = 4088 long, and as 4079 is 0xFEF its prefix
    // is EF.
    const std::vector<Case> cases = {
        {"", "03", false, 3, "03;"},
        {"03;", "PLAY", true, 10, "03;04PLAY;"},
        {"", "", true, 3, "00;"},
        // The prefix is the length modulo 256.
        {"", std::string(300, 'x'), true, 303, "2C" + std::string(300, 'x') + ";"},
        // text + field + 10 must stay below the buffer size.
        {"30;01;", std::string(4079, 'a'), true, 4088, "30;01;EF" + std::string(4079, 'a') + ";"},
        {"30;01;", std::string(4080, 'a'), true, -3, "30;01;"},
    };
    for (const Case& c : cases) {
        // Zeroed and one byte longer than the size passed on, so that reading it back as a string
        // stays within the buffer.
        std::vector<char> buffer(kBufferSize + 1, '\0');
        c.start.copy(buffer.data(), c.start.size());
        EXPECT_EQ(AppendField(c.field.c_str(), buffer.data(), kBufferSize, c.withLength), c.result)
            << c.field.size();
        EXPECT_EQ(std::string(buffer.data()), c.text) << c.field.size();
    }
    char buffer[16] = {};
    EXPECT_EQ(AppendField(nullptr, buffer, sizeof buffer, true), -3);
    EXPECT_EQ(AppendField("x", nullptr, 16, true), -3);
    EXPECT_EQ(AppendNumberField(1, nullptr, 16, true, true), -3);
    // The last two arguments choose the length prefix and hexadecimal digits. 26 becomes "1A;"
    // with 3 characters; -5 in decimal is added behind it as "02-5;", which makes 8.
    EXPECT_EQ(AppendNumberField(26, buffer, sizeof buffer, false, true), 3);
    EXPECT_EQ(AppendNumberField(-5, buffer, sizeof buffer, true, false), 8);
    EXPECT_STREQ(buffer, "1A;02-5;");
}

// Positions count from 1, and a field is found only when a semicolon closes it. With the prefix
// dropped, "0412AB" yields "12AB" but still the result 6, the length before dropping.
TEST(Framing, GetReplyFieldPositions)
{
    struct Case
    {
        const char* reply;
        int size;
        int position;
        bool drop;
        int result;
        const char* out;
    };
    // With a size of 4 the result is 4, but the text holds three characters and the terminator:
    // "ABC", or "CDE" once two are dropped.
    const std::vector<Case> cases = {
        {"03;0;ABCDEFG;", 128, 3, false, 7, "ABCDEFG"},
        {"03;0;ABCDEFG;", 128, 1, false, 2, "03"},
        {"03;0;ABCDEFG;", 128, 2, false, 1, "0"},
        {"07;0;0412AB;04F00D;", 128, 3, true, 6, "12AB"},
        {"07;0;0412AB;04F00D;", 128, 4, true, 6, "F00D"},
        {"03;-1;", 128, 3, false, 0, "unchanged"},
        {"no separators at all", 128, 1, false, 0, "unchanged"},
        {"03;0;ABCDEFG", 128, 3, false, 0, "unchanged"}, // the last field is not closed
        {"03;0;;", 128, 3, false, 0, ""},
        // The count is taken before the prefix goes and is capped by size.
        {"03;0;ABCDEFG;", 4, 3, false, 4, "ABC"},
        {"03;0;ABCDEFG;", 4, 3, true, 4, "CDE"},
        {"03;0;X;", 128, 3, true, 1, ""},
    };
    for (const Case& c : cases) {
        // The starting text tells a field that was not found, which leaves the buffer alone, from
        // an empty one, which writes an empty string. Both return 0.
        char out[128] = "unchanged";
        EXPECT_EQ(GetReplyField(c.reply, out, c.size, c.position, c.drop), c.result)
            << c.reply << " @" << c.position;
        EXPECT_STREQ(out, c.out) << c.reply << " @" << c.position;
    }
    char out[8];
    EXPECT_EQ(GetReplyField(nullptr, out, 8, 1, false), 0);
    EXPECT_EQ(GetReplyField("a;", nullptr, 8, 1, false), 0);
    EXPECT_EQ(GetReplyField("a;", out, 0, 1, false), 0);
    EXPECT_EQ(GetReplyField("a;", out, 8, 0, false), 0);
}

// IntToHex keeps the low byte only, so 256 gives "00" and 300, which is 0x12C, gives "2C".
TEST(Framing, HexConversions)
{
    struct Case
    {
        int value;
        const char* hex;
    };
    for (const Case c :
         {Case{0, "00"}, Case{31, "1F"}, Case{255, "FF"}, Case{256, "00"}, Case{300, "2C"}}) {
        char out[3] = {};
        IntToHex(c.value, out);
        EXPECT_STREQ(out, c.hex) << c.value;
        // From 256 on the two digits no longer hold the value, so only smaller numbers can be
        // converted back.
        if (c.value < 256) {
            EXPECT_EQ(HexToInt(c.hex), c.value);
        }
    }
    EXPECT_EQ(HexToInt("1F"), 31);
    // The f adds nothing, which leaves 1 times 16.
    EXPECT_EQ(HexToInt("1f"), 16); // only uppercase digits count

    struct ParseCase
    {
        const char* text;
        unsigned value;
    };
    // Unlike HexToInt, ParseHex takes digits of either case. It stops at the first character that
    // is no digit, so "1A;" is 0x1A and "zz" is 0.
    for (const ParseCase c :
         {ParseCase{"", 0}, ParseCase{"12AB", 0x12AB}, ParseCase{"f00d", 0xF00D},
          ParseCase{"FFFF", 0xFFFF}, ParseCase{"1A;", 0x1A}, ParseCase{"zz", 0}}) {
        EXPECT_EQ(ParseHex(c.text), c.value) << c.text;
    }
}

TEST(Framing, MakeCommandFrames)
{
    unsigned char out[32];
    EXPECT_EQ(MakeCommand(out, 300, 0, nullptr), -1);
    EXPECT_EQ(MakeCommand(out, -1, 300, nullptr), -1); // the code is tested first
    EXPECT_EQ(MakeCommand(out, 5, 256, nullptr), -2);

    // The filler shows where writing stops: code, semicolon, count, semicolon and zero are five
    // bytes, and the sixth must still be 0xAA. With a count of 0 the text is not used.
    std::fill(std::begin(out), std::end(out), 0xAA);
    ASSERT_EQ(MakeCommand(out, 5, 0, "ignored"), 5);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(out), 6), std::string("\x05;\x00;\x00\xAA", 6));

    ASSERT_EQ(MakeCommand(out, 0x21, 2, "ab;cd;"), 11);
    // The lengths are given by hand because the expected frames contain zero bytes, at which a
    // plain literal would end. Here 4 bytes of head, 6 of text and the zero make 11.
    EXPECT_EQ(std::string(reinterpret_cast<char*>(out), 11), std::string("\x21;\x02;ab;cd;\0", 11));
}

// Replies gathered from pieces: each case feeds its pieces one by one and
// names after which piece the expected reply is whole (-1: never).
TEST(Framing, ReplyAssemblerGathersWholeReplies)
{
    struct Case
    {
        const char* name;
        const char* code;
        int fields;
        std::vector<std::string> pieces;
        int wholeAfter;
        std::string reply;
        // The outcome expected at the piece named by wholeAfter, or at the last piece when that is
        // -1. At the other pieces it has to be Incomplete.
        ReplyAssembler::Outcome last = ReplyAssembler::Outcome::Reply;
    };
    using O = ReplyAssembler::Outcome;
    const std::vector<Case> cases = {
        {"one piece", "03", 1, {"03;0;Playing;"}, 0, "03;0;Playing;"},
        {"split in the code", "03", 1, {"0", "3;0;Playing;"}, 1, "03;0;Playing;"},
        {"split in a field", "07", 2, {"07;0;0412", "AB;04F00D;"}, 1, "07;0;0412AB;04F00D;"},
        {"failure has no fields", "39", 1, {"39;-1;"}, 0, "39;-1;"},
        {"other status keeps its fields", "03", 1, {"03;1;", "Idle;"}, 1, "03;1;Idle;"},
        {"another code", "05", 0, {"06;0;"}, 0, "", O::Foreign},
        {"no separator", "05", 0, {"no separators"}, 0, "", O::Foreign},
        {"never whole", "24", 0, {"24;0"}, -1, "", O::Incomplete},
        {"cut at the limit",
         "03",
         1,
         {"03;0;" + std::string(5000, 'A')},
         0,
         "03;0;" + std::string(4091, 'A')},
    };
    // The assembler is handed the time and does not read a clock, so one moment serves all the
    // cases and nothing has to wait.
    const auto now = std::chrono::steady_clock::now();
    for (const Case& c : cases) {
        ReplyAssembler replies;
        std::string out(ReplyAssembler::kReplyLimit, '\0');
        int length = 0;
        for (std::size_t i = 0; i < c.pieces.size(); ++i) {
            replies.Feed(c.pieces[i].data(), c.pieces[i].size());
            // Asked after every piece and not only at the end, so that a reply reported too early
            // fails as well.
            const O outcome = replies.Take(MakeReplyShape(c.code, c.fields), now, out.data(),
                                           static_cast<int>(out.size()), length);
            const bool last = static_cast<int>(i) == c.wholeAfter ||
                              (c.wholeAfter < 0 && i + 1 == c.pieces.size());
            EXPECT_EQ(outcome, last ? c.last : O::Incomplete) << c.name << " piece " << i;
        }
        // The length is compared only for a whole reply. In the case cut at the limit it is 5 +
        // 4091 = 4096 characters.
        if (c.last == O::Reply) {
            EXPECT_EQ(out.substr(0, static_cast<std::size_t>(length)), c.reply) << c.name;
        }
    }
}

// A late reply and the awaited one, cut in three at every pair of places:
// the late one is dropped and the awaited one comes whole, however they came.
TEST(Framing, ReplyAssemblerAtEverySplit)
{
    const std::string late = "07;0;0412AB;04F00D;";
    const std::string mine = "26;0;3800MB;1200MB;";
    const std::string stream = late + mine;
    const auto now = std::chrono::steady_clock::now();
    for (std::size_t a = 0; a <= stream.size(); ++a) {
        // Starting b at a, and letting both run to the end, includes empty pieces. The stream has
        // 38 characters, so 780 pairs are tried.
        for (std::size_t b = a; b <= stream.size(); ++b) {
            ReplyAssembler replies;
            replies.Owe(MakeReplyShape("07", 2), now + std::chrono::seconds(5));
            char out[64] = {};
            int length = 0;
            ReplyAssembler::Outcome outcome = ReplyAssembler::Outcome::Incomplete;
            for (const std::string& piece :
                 {stream.substr(0, a), stream.substr(a, b - a), stream.substr(b)}) {
                // The awaited reply ends with the stream, so once it is out only empty pieces may
                // remain.
                if (outcome == ReplyAssembler::Outcome::Reply) {
                    EXPECT_TRUE(piece.empty())
                        << "a reply before all of it came: " << a << "/" << b;
                    continue;
                }
                ASSERT_EQ(outcome, ReplyAssembler::Outcome::Incomplete) << a << "/" << b;
                replies.Feed(piece.data(), piece.size());
                outcome = replies.Take(MakeReplyShape("26", 2), now, out, sizeof out, length);
            }
            ASSERT_EQ(outcome, ReplyAssembler::Outcome::Reply) << a << "/" << b;
            EXPECT_EQ(std::string(out, static_cast<std::size_t>(length)), mine) << a << "/" << b;
        }
    }
}

TEST(Framing, ReplyAssemblerDropsOwedLateReplies)
{
    const auto now = std::chrono::steady_clock::now();
    ReplyAssembler replies;
    replies.Owe(MakeReplyShape("03", 1), now + std::chrono::seconds(5));
    char out[64] = {};
    int length = 0;
    // The late status in two pieces, then the version asked for meanwhile.
    const std::string late = "03;0;Play";
    replies.Feed(late.data(), late.size());
    // Keeps these 9 characters because they begin a reply that is still owed. Dropping them would
    // leave "ing;" to be read as the start of the next reply.
    replies.BeforeRequest(now);
    EXPECT_EQ(replies.Pending(), late.size()) << "the start of an owed reply is kept";
    const std::string rest = "ing;43;0;1.0;";
    replies.Feed(rest.data(), rest.size());
    EXPECT_EQ(replies.Take(MakeReplyShape("43", 1), now, out, sizeof out, length),
              ReplyAssembler::Outcome::Reply);
    EXPECT_EQ(std::string(out, static_cast<std::size_t>(length)), "43;0;1.0;");
    EXPECT_EQ(replies.Owed(), 0u);
    // An owed reply past its expiry is no longer expected: it is foreign.
    replies.Owe(MakeReplyShape("03", 1), now);
    const std::string stale = "03;0;Idle;";
    replies.Feed(stale.data(), stale.size());
    EXPECT_EQ(replies.Take(MakeReplyShape("43", 1), now, out, sizeof out, length),
              ReplyAssembler::Outcome::Foreign);
    // Anything else gathered before a request is dropped.
    replies.Feed("junk", 4);
    replies.BeforeRequest(now);
    EXPECT_EQ(replies.Pending(), 0u);
}

// The accepted range is 1 to 100. The setter returns 1 when it takes a value and 0 when it refuses
// one.
TEST(Framing, WaitTimeRange)
{
    ASSERT_EQ(DspSetWaitTime(7), 1);
    EXPECT_EQ(DspSetWaitTime(0), 0);
    EXPECT_EQ(DspSetWaitTime(101), 0);
    EXPECT_EQ(ShortWait(), 7) << "a refused value keeps the previous wait";
    EXPECT_EQ(DspSetWaitTime(100), 1);
    EXPECT_EQ(ShortWait(), 100);
    // The setter takes no handle, so the value outlasts the test; this leaves a small one in force
    // and not 100.
    EXPECT_EQ(DspSetWaitTime(2), 1);
}

TEST(Framing, StringTable)
{
    EXPECT_STREQ(TesselString(7001), "The order list file's format is wrong!");
    // An unknown number gives an empty string and not a null pointer, so the result can be used as
    // text without a check.
    EXPECT_STREQ(TesselString(1), "");
}

} // namespace
