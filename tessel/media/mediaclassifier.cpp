/*
 * Maps the text values reported for a stream to a short codec name, and that name to a format
 * word. The two steps share their strings: a codec name produced by the first has to be spelled
 * the same in the second, or the result falls through to "null". Video also needs a bit rate,
 * which is chosen from several sources and compared with a ceiling. The functions keep no state,
 * and numbers arrive as text that is parsed leniently.
 */
#include "tessel/media/mediaclassifier.h"

#include <cctype>
#include <charconv>
#include <limits>

namespace tessel {
namespace {

// Bits per second. The comparison is strict, so exactly 4000000 still gives "divx" and 4000001
// does not.
constexpr std::int64_t kDivxCeiling = 4000000;
constexpr std::int64_t kMpeg1Ceiling = 10000000;

} // namespace

std::string MediaClassifier::videoCodec(const StreamFacts& video)
{
    // The codec identifier is the four-character code of AVI files.
    if (video.codecId == "DX50" || video.codecId == "XVID" || video.codecId == "DIVX") {
        return video.codecId;
    }
    if (video.format == "MPEG Video") {
        if (video.formatVersion == "Version 1") {
            return "MPEG-1V";
        }
        if (video.formatVersion == "Version 2") {
            return "MPEG-2V";
        }
    }
    // Also reached by MPEG Video of another or no version. The result then matches no known name
    // unless the identifier itself is one, and ends as "null".
    return video.codecId.empty() ? video.format : video.codecId;
}

std::string MediaClassifier::audioCodec(const StreamFacts& audio)
{
    if (audio.format == "AAC") {
        return "AAC";
    }
    if (audio.format == "AC-3") {
        return "AC3";
    }
    // Another version falls through to the identifier, so a layer 3 stream with identifier 55
    // still ends as "mpeg".
    if (audio.format == "MPEG Audio" && audio.formatProfile == "Layer 3") {
        if (audio.formatVersion == "Version 1") {
            return "MPEG-1 L3";
        }
        if (audio.formatVersion == "Version 2") {
            return "MPEG-2 L3";
        }
    }
    // Wave format tags of AVI and Wave files: 0x55 MPEG layer 3, 1 PCM.
    if (audio.codecId == "55" || audio.codecId == "1") {
        return audio.codecId;
    }
    // Integer PCM outside AVI (Wave, MPEG, QuickTime); float PCM is not tag 1.
    if (audio.format == "PCM" && audio.formatProfile != "Float") {
        return "1";
    }
    return audio.codecId.empty() ? audio.format : audio.codecId;
}

std::string MediaClassifier::videoBitRate(const StreamFacts& video,
                                          const std::string& overallBitRate,
                                          std::int64_t audioBitRates)
{
    // The order is the preference: the first rate above zero wins and is returned as the original
    // text, not reformatted.
    for (const std::string* rate : {&video.bitRate, &video.bitRateNominal, &video.bitRateMaximum}) {
        if (decimalValue(*rate) > 0) {
            return *rate;
        }
    }
    const std::int64_t overall = decimalValue(overallBitRate);
    if (overall <= 0) {
        return video.bitRate;
    }
    // With an overall rate of 5000000 and audio of 192000 this gives 4808000, which is over the
    // DivX ceiling. Audio rates that reach or exceed the overall rate give 0, never a negative
    // rate.
    return std::to_string(overall > audioBitRates ? overall - audioBitRates : 0);
}

std::string MediaClassifier::videoResult(const std::string& codec, const std::string& bitRate)
{
    const std::int64_t rate = decimalValue(bitRate);
    if (codec == "DX50" || codec == "XVID" || codec == "DIVX") {
        return rate > kDivxCeiling ? "bitrate over 4MBPS" : "divx";
    }
    if (codec == "MPEG-1V") {
        return rate > kMpeg1Ceiling ? "bitrate over 10MBPS" : "mpeg1";
    }
    if (codec == "MPEG-2V") {
        return "mpeg2";
    }
    return "null";
}

std::string MediaClassifier::audioResult(const std::string& codec)
{
    if (codec == "AAC") {
        return "aac1";
    }
    if (codec == "AC3") {
        return "ac3";
    }
    if (codec == "MPEG-2 L3" || codec == "MPEG-1 L3" || codec == "55") {
        return "mpeg";
    }
    if (codec == "1") {
        return "pcm";
    }
    return "null";
}

std::int64_t MediaClassifier::decimalValue(const std::string& text)
{
    std::size_t at = 0;
    while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at])) != 0) {
        ++at;
    }
    // from_chars accepts a minus sign but neither leading spaces nor a plus sign, so both are
    // skipped by hand.
    if (at < text.size() && text[at] == '+') {
        ++at;
    }
    std::int64_t value = 0;
    const char* first = text.data() + at;
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(first, last, value);
    // Saturating keeps an oversized rate above every ceiling; falling back to 0 would let it pass
    // as a small one.
    if (error == std::errc::result_out_of_range) {
        return (first != last && *first == '-') ? std::numeric_limits<std::int64_t>::min()
                                                : std::numeric_limits<std::int64_t>::max();
    }
    // Parsing stops at the first character that is not a digit, so "192000 / 1" reads as 192000,
    // and text without a leading number gives 0.
    return error == std::errc() ? value : 0;
}

} // namespace tessel
