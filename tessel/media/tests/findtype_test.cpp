/*
 * Checks tessel::FindType, which looks at a buffer's first bytes, writes a short type word to an
 * output buffer and returns 1 or 0. Hand-made buffers cover the signatures and the limits of the
 * scan, bad arguments must leave the output alone, and the heads of two generated files tie the
 * rules to real encoder output. In the hand-made cases the output is filled with 'x' beforehand,
 * which shows whether FindType wrote to it. The last test needs the shared media samples and stops
 * if they could not be made.
 */
#include "mediasamples.h"

#include "tessel/tessel.h"

#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

// Takes int values so that a row can mix characters and numbers such as 0xBA without narrowing
// errors. A padTo at or below the number of values adds nothing.
Bytes bytes(std::initializer_list<int> values, std::size_t padTo = 0)
{
    Bytes out;
    for (const int v : values) {
        out.push_back(static_cast<unsigned char>(v));
    }
    while (out.size() < padTo) {
        out.push_back(0xEE); // matches nothing
    }
    return out;
}

// With 24 bytes a signature may start at offsets 0 to 13, since 24 - 10 = 14 is already outside.
// The two window rows place the same start code at 13, where it is found, and at 14, where it is
// not.
constexpr std::size_t kPad = 24; // the scan stops ten bytes before the end

struct Row
{
    const char* what;
    Bytes buffer;
    int result;
    // Compared apart from the result, because the two can differ: the "other pack header" row
    // returns 0 and still leaves "mpeg1" in out.
    std::string type; // out, up to its first zero
};

TEST(FindType, StreamTypes)
{
    // The three-byte rows show that a frame header at the very start is recognised in buffers too
    // short for the scan. The layer sits in bits 1 and 2 of the second byte: 0xFB and 0xF3 give 01
    // for layer 3, 0xFD gives 10 for layer 2 and 0xFF gives 11 for layer 1. 0x1B lacks the upper
    // sync bits.
    const Row rows[] = {
        {"ID3 tag version 3", bytes({'I', 'D', '3', 3}, kPad), 1, "mp3"},
        {"ID3 tag version 4", bytes({'I', 'D', '3', 4}, kPad), 0, ""},
        {"ID3 at ten bytes is not scanned", bytes({'I', 'D', '3', 3}, 10), 0, ""},
        {"ID3 further in", bytes({0xEE, 0xEE, 'I', 'D', '3', 3}, kPad), 1, "mp3"},
        {"MPEG-2 pack header", bytes({0, 0, 1, 0xBA, 0x44}, kPad), 1, "mpeg2"},
        {"MPEG-1 pack header", bytes({0, 0, 1, 0xBA, 0x21}, kPad), 1, "mpeg1"},
        {"other pack header", bytes({0, 0, 1, 0xBA, 0x00}, kPad), 0, "mpeg1"},
        {"sequence header", bytes({0, 0, 1, 0xB3}, kPad), 1, "mpeg2"},
        {"MPEG-4 VOP", bytes({0, 0, 1, 0xB6}, kPad), 1, "mpeg4"},
        {"picture start with 18 00", bytes({0, 0, 1, 0, 0x18, 0, 'A', 'B', 'C', 'D'}, kPad), 1,
         "ABCD"},
        {"picture start without", bytes({0, 0, 1, 0, 0x17, 0, 0, 0, 1, 0xB6}, kPad), 1, "mpeg4"},
        {"unknown start code, then VOP", bytes({0, 0, 1, 0xB5, 0, 0, 1, 0xB6}, kPad), 1, "mpeg4"},
        {"start code inside the window",
         bytes({0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0, 0,
                1, 0xB6},
               kPad),
         1, "mpeg4"},
        {"start code past the window",
         bytes({0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE,
                0, 0, 1, 0xB6},
               kPad),
         0, ""},
        {"layer 3 frame header", bytes({0xFF, 0xFB, 0x90}), 1, "mp3"},
        {"layer 2 frame header", bytes({0xFF, 0xFD, 0x90}), 1, "mpeg2"},
        {"layer 1 frame header", bytes({0xFF, 0xFF, 0x90}), 0, ""},
        {"no frame sync", bytes({0xFF, 0x1B, 0x90}), 0, ""},
        {"frame header on a long buffer", bytes({0xFF, 0xF3}, kPad), 1, "mp3"},
        {"one byte", bytes({0xFF}), 0, ""},
        {"nothing known", bytes({}, 64), 0, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        std::array<unsigned char, 12> out{};
        // Any zero seen after the call must then have been written by FindType, as the array's own
        // zero start is gone.
        out.fill('x');
        EXPECT_EQ(tessel::FindType(row.buffer.data(), static_cast<int>(row.buffer.size()),
                                   out.data(), static_cast<int>(out.size())),
                  row.result);
        const std::string type(reinterpret_cast<const char*>(out.data()));
        EXPECT_EQ(type, row.type);
        // Starts at the end of the expected word, so for "mp3" bytes 3 to 11 must be zero, not
        // just the terminator.
        for (std::size_t i = row.type.size(); i < out.size(); ++i) {
            EXPECT_EQ(out[i], 0) << "out is cleared first, byte " << i;
        }
    }
}

// A refusal differs from finding nothing: an unknown buffer still clears out, while a bad argument
// must leave all twelve 'x' bytes in place.
TEST(FindType, RefusesWithoutTouchingOut)
{
    const Bytes mp3 = bytes({'I', 'D', '3', 3}, kPad);
    const int length = static_cast<int>(mp3.size());
    struct Case
    {
        const char* what;
        const unsigned char* buffer;
        int length;
        bool withOut;
        int outSize;
    };
    // Each case spoils one argument and keeps the others good. The ID3 buffer gives 1 when
    // accepted, so a 0 here comes from the refusal and not from unknown content.
    const Case cases[] = {
        {"out size 9", mp3.data(), length, true, 9},   {"no buffer", nullptr, length, true, 12},
        {"no out", mp3.data(), length, false, 12},     {"length 0", mp3.data(), 0, true, 12},
        {"negative length", mp3.data(), -5, true, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::array<unsigned char, 12> out{};
        out.fill('x');
        EXPECT_EQ(tessel::FindType(c.buffer, c.length, c.withOut ? out.data() : nullptr, c.outSize),
                  0);
        for (const unsigned char b : out) {
            EXPECT_EQ(b, 'x');
        }
    }
}

TEST(FindType, HeadsOfRealFiles)
{
    const MediaSamples& samples = MediaSamples::shared();
    ASSERT_EQ(samples.error(), "");
    struct Case
    {
        const char* file;
        int result;
        std::string type;
    };
    const Case cases[] = {
        {"mpeg1.mpg", 1, "mpeg1"}, {"tone.mp2", 1, "mpeg2"}, // a layer 2 frame right at the start
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        std::ifstream file(samples.path(c.file), std::ios::binary);
        Bytes head(4096);
        file.read(reinterpret_cast<char*>(head.data()), static_cast<std::streamsize>(head.size()));
        // A file shorter than 4096 bytes ends the read early. Cutting to gcount keeps the unused
        // zero bytes out of the scan, and a file that did not open leaves an empty head for the
        // assertion below to catch.
        head.resize(static_cast<std::size_t>(file.gcount()));
        ASSERT_FALSE(head.empty());
        std::array<unsigned char, 16> out{};
        EXPECT_EQ(tessel::FindType(head.data(), static_cast<int>(head.size()), out.data(),
                                   static_cast<int>(out.size())),
                  c.result);
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(out.data())), c.type);
    }
}

} // namespace
