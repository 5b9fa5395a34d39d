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
    std::string bitRateNominal; // what variable-rate streams may say instead
    std::string bitRateMaximum;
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

    // The video bit rate the ceilings are held against. A variable-rate
    // MPEG-1 program stream often has no BitRate: then its nominal or
    // maximum rate counts, and failing those the file's overall rate less
    // its audio streams' rates, so a stream players cannot play is not
    // passed for want of a number.
    static std::string videoBitRate(const StreamFacts& video, const std::string& overallBitRate,
                                    std::int64_t audioBitRates);
    static std::string videoResult(const std::string& codec, const std::string& bitRate);
    static std::string audioResult(const std::string& codec);

    // Leading decimal integer of text, as atoi reads it; 0 when there is none.
    static std::int64_t decimalValue(const std::string& text);
};

} // namespace tessel
