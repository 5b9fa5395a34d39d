#include "tessel/media/mediainspector.h"

#include "tessel/media/mediaclassifier.h"
#include "tessel/media/mediafile.h"

#include <algorithm>
#include <limits>

namespace tessel {
namespace {

using Kind = MediaInfoLibrary::StreamKind;

StreamFacts readStream(const MediaFile& file, Kind kind, bool withBitRate)
{
    StreamFacts facts;
    facts.format = file.get(kind, "Format");
    facts.formatVersion = file.get(kind, "Format_Version");
    facts.formatProfile = file.get(kind, "Format_Profile");
    facts.codecId = file.get(kind, "CodecID");
    if (withBitRate) {
        facts.bitRate = file.get(kind, "BitRate");
    }
    return facts;
}

} // namespace

MediaType MediaInspector::typeOf(const std::string& path) const
{
    const MediaFile file(m_library, path);
    const StreamFacts video = readStream(file, Kind::Video, true);
    const StreamFacts audio = readStream(file, Kind::Audio, false);
    return {MediaClassifier::videoResult(MediaClassifier::videoCodec(video), video.bitRate),
            MediaClassifier::audioResult(MediaClassifier::audioCodec(audio))};
}

int MediaInspector::durationOf(const std::string& path) const
{
    const MediaFile file(m_library, path);
    const std::int64_t milliseconds =
        MediaClassifier::decimalValue(file.get(Kind::General, "Duration"));
    return static_cast<int>(
        std::clamp<std::int64_t>(milliseconds, 0, std::numeric_limits<int>::max()));
}

} // namespace tessel
