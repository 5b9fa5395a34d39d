#include "tessel/ping/echocounters.h"
#include "tessel/ping/echorequest.h"

#include <gtest/gtest.h>

#include <vector>

using tessel::EchoCounters;
using tessel::EchoRequest;

namespace {

std::vector<std::uint8_t> expectedRequest(std::uint16_t id, std::uint16_t seq, std::uint32_t time,
                                          std::uint16_t checksum)
{
    std::vector<std::uint8_t> bytes = {
        8,
        0,
        static_cast<std::uint8_t>(checksum & 0xFF),
        static_cast<std::uint8_t>(checksum >> 8),
        static_cast<std::uint8_t>(id & 0xFF),
        static_cast<std::uint8_t>(id >> 8),
        static_cast<std::uint8_t>(seq & 0xFF),
        static_cast<std::uint8_t>(seq >> 8),
        0,
        static_cast<std::uint8_t>(time & 0xFF),
        static_cast<std::uint8_t>((time >> 8) & 0xFF),
        static_cast<std::uint8_t>((time >> 16) & 0xFF),
        static_cast<std::uint8_t>(time >> 24),
    };
    for (int i = 0; i < 32; ++i) {
        bytes.push_back(static_cast<std::uint8_t>(0x20 + i));
    }
    return bytes;
}

struct RequestCase
{
    std::uint16_t id;
    std::uint16_t seq;
    std::uint32_t time;
};

TEST(EchoRequest, BytesAndChecksum)
{
    const RequestCase cases[] = {
        {1, 1, 0},
        {2, 2, 0},
        {1, 1, 0x12345678},
        {0xFFFF, 0xFFFF, 0xFFFFFFFF},
    };
    for (const auto& c : cases) {
        const EchoRequest::Bytes bytes = EchoRequest::build(c.id, c.seq, c.time);
        ASSERT_EQ(bytes.size(), 45U);
        const std::uint16_t stored = static_cast<std::uint16_t>(bytes[2] | (bytes[3] << 8));
        EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin(), bytes.end()),
                  expectedRequest(c.id, c.seq, c.time, stored));
        // Over the bytes as sent, the folded sum is all ones.
        EXPECT_EQ(EchoRequest::foldedSum(bytes.data(), bytes.size()), 0xFFFF);
        // And the stored value is the complement of the sum with a zero field.
        auto zeroed = bytes;
        zeroed[2] = zeroed[3] = 0;
        EXPECT_EQ(stored, EchoRequest::checksum(zeroed.data(), zeroed.size()));
    }
}

TEST(EchoRequest, ChecksumKnownVectors)
{
    struct Case
    {
        std::vector<std::uint8_t> data;
        std::uint16_t checksum;
    };
    const Case cases[] = {
        {{}, 0xFFFF},
        {{0x01}, 0xFFFE},             // a trailing odd byte counts as a low byte
        {{0x01, 0x02}, 0xFDFE},       // little-endian word 0x0201
        {{0x01, 0x02, 0x03}, 0xFDFB}, // 0x0201 + 0x03
        {{0xFF, 0xFF, 0xFF, 0xFF}, 0x0000},
        {{0xFF, 0xFF, 0x01, 0x00}, 0xFFFE}, // carry folded back in
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EchoRequest::checksum(c.data.data(), c.data.size()), c.checksum);
    }
}

TEST(EchoRequest, FirstRequestChecksumByHand)
{
    // Type 8, identifier 1, sequence 1, time 0: words 0x0008, 0x0001,
    // 0x0001, then byte 8 (pad) with the time's low byte, ... and the data.
    std::uint32_t sum = 0x0008 + 0x0001 + 0x0001;
    // bytes 8..12: pad 0, time 0,0,0,0; bytes 12,13 form the word (0x20<<8)|0
    sum += 0x2000;
    for (int i = 14; i + 1 < 45; i += 2) {
        sum += static_cast<std::uint32_t>((0x20 + i - 13) | ((0x20 + i - 12) << 8));
    }
    sum += 0x20 + 31; // byte 44, the last data byte, on its own
    sum = (sum >> 16) + (sum & 0xFFFF);
    sum += sum >> 16;
    const auto expected = static_cast<std::uint16_t>(~sum & 0xFFFF);
    const auto bytes = EchoRequest::build(1, 1, 0);
    EXPECT_EQ(bytes[2] | (bytes[3] << 8), expected);
}

TEST(EchoCounters, StartAtOneAndMoveTogether)
{
    EchoCounters counters;
    const auto first = counters.take();
    const auto second = counters.take();
    EXPECT_EQ(first.identifier, 1);
    EXPECT_EQ(first.sequence, 1);
    EXPECT_EQ(second.identifier, 2);
    EXPECT_EQ(second.sequence, 2);
}

TEST(EchoCounters, KeepTheLow16Bits)
{
    EchoCounters counters;
    EchoCounters::Pair last{};
    for (int i = 0; i < 65536; ++i) {
        last = counters.take();
    }
    EXPECT_EQ(last.identifier, 0); // the 65536th request
    EXPECT_EQ(counters.take().identifier, 1);
}

} // namespace
