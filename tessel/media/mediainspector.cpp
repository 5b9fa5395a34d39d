/*
 * Answers one question about a file per call: its format words, its length or its picture size.
 * Each method opens the file for the length of the call, reads named values as text and lets the
 * classifier parse or judge them. A file that cannot be opened needs no branch of its own, because
 * its values are empty or an error text, which parse as 0 and match no codec.
 */
#include "tessel/media/mediainspector.h"

#include "tessel/media/mediaclassifier.h"
#include "tessel/media/mediafile.h"

#include <algorithm>
#include <limits>

namespace tessel {
namespace {

using Kind = MediaInfoLibrary::StreamKind;

// Without bit rates the three rate fields stay empty. Audio is read that way because typeOf
// collects the audio rates of every stream itself.
StreamFacts readStream(const MediaFile& file, Kind kind, bool withBitRate)
{
    StreamFacts facts;
    facts.format = file.get(kind, "Format");
    facts.formatVersion = file.get(kind, "Format_Version");
    facts.formatProfile = file.get(kind, "Format_Profile");
    facts.codecId = file.get(kind, "CodecID");
    if (withBitRate) {
        facts.bitRate = file.get(kind, "BitRate");
        facts.bitRateNominal = file.get(kind, "BitRate_Nominal");
        facts.bitRateMaximum = file.get(kind, "BitRate_Maximum");
    }
    return facts;
}

} // namespace

MediaType MediaInspector::typeOf(const std::string& path) const
{
    const MediaFile file(m_library, path);
    const StreamFacts video = readStream(file, Kind::Video, true);
    const StreamFacts audio = readStream(file, Kind::Audio, false);
    std::int64_t audioBitRates = 0;
    const std::int64_t audioCount =
        MediaClassifier::decimalValue(file.get(Kind::General, "AudioCount"));
    // The count comes from the file, so at most 64 streams are asked; a count of 0 or less skips
    // the loop.
    for (std::int64_t stream = 0; stream < std::min<std::int64_t>(audioCount, 64); ++stream) {
        // A missing or negative rate adds nothing. Streams with 192000 and an empty rate sum to
        // 192000, which videoBitRate may subtract from the overall rate.
        audioBitRates += std::max<std::int64_t>(
            0, MediaClassifier::decimalValue(
                   file.get(Kind::Audio, "BitRate", static_cast<std::size_t>(stream))));
    }
    const std::string bitRate = MediaClassifier::videoBitRate(
        video, file.get(Kind::General, "OverallBitRate"), audioBitRates);
    return {MediaClassifier::videoResult(MediaClassifier::videoCodec(video), bitRate),
            MediaClassifier::audioResult(MediaClassifier::audioCodec(audio))};
}

int MediaInspector::durationOf(const std::string& path) const
{
    const MediaFile file(m_library, path);
    const std::int64_t milliseconds =
        MediaClassifier::decimalValue(file.get(Kind::General, "Duration"));
    // Clamped while still 64 bits wide, so a longer duration becomes the largest int instead of
    // wrapping in the cast.
    return static_cast<int>(
        std::clamp<std::int64_t>(milliseconds, 0, std::numeric_limits<int>::max()));
}

FrameSize MediaInspector::frameSizeOf(const std::string& path) const
{
    const MediaFile file(m_library, path);
    const auto dimension = [&file](const char* parameter) {
        // Limits each side to 0 through 1048576 before narrowing to int; a missing value gives 0.
        return static_cast<int>(std::clamp<std::int64_t>(
            MediaClassifier::decimalValue(file.get(Kind::Video, parameter)), 0, 1 << 20));
    };
    return {dimension("Width"), dimension("Height")};
}

} // namespace tessel
