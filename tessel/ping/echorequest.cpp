/*
 * Lays out a 45-byte echo request field by field in a zeroed array, then puts in the checksum,
 * which is the complement of foldedSum over all of its bytes.
 */
#include "tessel/ping/echorequest.h"

namespace tessel {
namespace {

constexpr std::size_t kChecksumAt = 2;
constexpr std::size_t kIdentifierAt = 4;
constexpr std::size_t kSequenceAt = 6;
constexpr std::size_t kTimeAt = 9;
constexpr std::size_t kDataAt = 13;
constexpr std::size_t kDataSize = 32;
constexpr std::uint8_t kFirstDataByte = 0x20;

void putLe16(EchoRequest::Bytes& bytes, std::size_t at, std::uint16_t value)
{
    bytes[at] = static_cast<std::uint8_t>(value & 0xFF);
    bytes[at + 1] = static_cast<std::uint8_t>(value >> 8);
}

} // namespace

EchoRequest::Bytes EchoRequest::build(std::uint16_t identifier, std::uint16_t sequence,
                                      std::uint32_t timeMs)
{
    Bytes bytes{};
    bytes[0] = kTypeEchoRequest;
    bytes[1] = 0; // code
    putLe16(bytes, kIdentifierAt, identifier);
    putLe16(bytes, kSequenceAt, sequence);
    bytes[8] = 0; // pad
    for (std::size_t i = 0; i < 4; ++i) {
        bytes[kTimeAt + i] = static_cast<std::uint8_t>((timeMs >> (8 * i)) & 0xFF);
    }
    for (std::size_t i = 0; i < kDataSize; ++i) {
        bytes[kDataAt + i] = static_cast<std::uint8_t>(kFirstDataByte + i);
    }
    // Must come last, with the checksum field itself still zero; a field changed afterwards would
    // no longer match.
    putLe16(bytes, kChecksumAt, checksum(bytes.data(), bytes.size()));
    return bytes;
}

std::uint16_t EchoRequest::foldedSum(const std::uint8_t* data, std::size_t size)
{
    std::uint32_t sum = 0;
    std::size_t i = 0;
    for (; i + 1 < size; i += 2) {
        sum += static_cast<std::uint32_t>(data[i]) | (static_cast<std::uint32_t>(data[i + 1]) << 8);
    }
    // With 45 bytes the last one has no partner and is added as a low byte.
    if (i < size) {
        sum += data[i];
    }
    // The second fold takes in the carry the first can leave: 0x1FFFF becomes 0x10000, then
    // 0x10001, and the low 16 bits give 1.
    sum = (sum >> 16) + (sum & 0xFFFF);
    sum += sum >> 16;
    return static_cast<std::uint16_t>(sum & 0xFFFF);
}

std::uint16_t EchoRequest::checksum(const std::uint8_t* data, std::size_t size)
{
    return static_cast<std::uint16_t>(~foldedSum(data, size) & 0xFFFF);
}

} // namespace tessel
