#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace tessel {

// The ICMP echo request the console sends, byte for byte: type, code,
// checksum, identifier, sequence, a pad byte, a 32-bit time stamp and 32
// bytes of data, multi-byte fields little-endian.
class EchoRequest
{
public:
    static constexpr std::size_t kSize = 45;
    static constexpr std::uint8_t kTypeEchoRequest = 8;
    static constexpr std::uint8_t kTypeEchoReply = 0;
    using Bytes = std::array<std::uint8_t, kSize>;

    static Bytes build(std::uint16_t identifier, std::uint16_t sequence, std::uint32_t timeMs);

    // Internet checksum over data as stored: little-endian 16-bit words, a
    // trailing odd byte as a value of its own, carries folded twice, then
    // the one's complement.
    static std::uint16_t checksum(const std::uint8_t* data, std::size_t size);

    // The folded sum before the complement; 0xFFFF over a request whose
    // checksum is right.
    static std::uint16_t foldedSum(const std::uint8_t* data, std::size_t size);
};

} // namespace tessel
