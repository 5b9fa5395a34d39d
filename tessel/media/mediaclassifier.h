#pragma once

#include <cstdint>
#include <string>

namespace tessel {

// What the MediaInfo library tells about one stream.
struct StreamFacts
{
    std::string format;
    std::string formatVersion;
    std::string formatProfile;
    std::string codecId;
    std::string bitRate;
};

// Turns stream facts into the console's codec names and those into the
// format words the players' limits allow.
class MediaClassifier
{
public:
    // "DX50", "XVID", "DIVX", "MPEG-1V", "MPEG-2V", or what the library named.
    static std::string videoCodec(const StreamFacts& video);
    // "AAC", "AC3", "MPEG-1 L3", "MPEG-2 L3", "55", "1", or what the library named.
    static std::string audioCodec(const StreamFacts& audio);

    static std::string videoResult(const std::string& codec, const std::string& bitRate);
    static std::string audioResult(const std::string& codec);

    // Leading decimal integer of text, as atoi reads it; 0 when there is none.
    static std::int64_t decimalValue(const std::string& text);
};

} // namespace tessel
