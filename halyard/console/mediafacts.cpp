/*
 * Collects what is known about a media file and words it for a tooltip. FromRecord reads the facts
 * out of an index record, Find first looks that record up by stored name, and InspectVideo adds
 * what has to be read from the video itself. Missing facts keep a value that ToolTip recognises
 * and leaves out, so a short record still gives a usable text.
 */
#include "halyard/console/mediafacts.h"

#include "halyard/console/mediarecord.h"

#include "tessel/media/mediainspection.h"

#include <QLocale>
#include <QStringList>

namespace halyard {

namespace {

// Field numbers of the index records: a video's size sits before its
// date, a picture's after its width, height and source.
struct Layout
{
    // Positions count from 0 in the split record.
    std::size_t source;
    std::size_t size;
    int width; // -1: not in the record
    int height;
};
constexpr Layout kVideo{3, 4, -1, -1};
// Also used for messages, since FromRecord tells only videos apart.
constexpr Layout kPicture{5, 6, 3, 4};

// Anything but a whole number from 0 up gives -1: "12a", "-5" and an empty field alike.
qint64 numberOf(const std::string& text)
{
    bool ok = false;
    const qint64 value = QString::fromStdString(text).toLongLong(&ok);
    return ok && value >= 0 ? value : -1;
}

} // namespace

MediaFacts MediaFacts::FromRecord(MediaLibraryStore::Kind kind, const std::string& record)
{
    const std::vector<std::string> fields = MediaLibraryStore::SplitRecord(record);
    const Layout& layout = kind == MediaLibraryStore::Video ? kVideo : kPicture;
    MediaFacts facts;
    facts.kind = kind;
    if (fields.size() > 1) {
        facts.storedName = QString::fromStdString(fields[1]);
    }
    // Each field is tested against the record's length on its own, so a record that ends early
    // still yields the fields before the cut.
    if (fields.size() > layout.source) {
        facts.originalName = QString::fromStdString(MediaRecord::SourceName(fields[layout.source]));
    }
    if (fields.size() > layout.size) {
        facts.bytes = numberOf(fields[layout.size]);
    }
    // Height is the later of the two fields, so a record long enough for it also has the width.
    // Videos have -1 here and skip the step.
    if (layout.width >= 0 && fields.size() > static_cast<std::size_t>(layout.height)) {
        const qint64 width = numberOf(fields[static_cast<std::size_t>(layout.width)]);
        const qint64 height = numberOf(fields[static_cast<std::size_t>(layout.height)]);
        // Both sides must be positive; one bad number drops the whole resolution.
        if (width > 0 && height > 0) {
            facts.resolution = QSize(static_cast<int>(width), static_cast<int>(height));
        }
    }
    return facts;
}

std::optional<MediaFacts> MediaFacts::Find(const MediaLibraryStore& store,
                                           const std::string& storedName)
{
    // The stored name tells the kind, so only that kind's records are searched. A negative result
    // means no kind and ends the search at once.
    const int kind = MediaLibraryStore::KindOfStoredName(storedName);
    if (kind < 0) {
        return std::nullopt;
    }
    const auto kindValue = static_cast<MediaLibraryStore::Kind>(kind);
    for (const std::string& record : store.Records(kindValue)) {
        const std::vector<std::string> fields = MediaLibraryStore::SplitRecord(record);
        if (fields.size() > 1 && fields[1] == storedName) {
            return FromRecord(kindValue, record);
        }
    }
    return std::nullopt;
}

void MediaFacts::InspectVideo(const std::string& storedPath)
{
    int width = 0;
    int height = 0;
    // The resolution is replaced only on a result of 1, while the duration below is overwritten in
    // any case.
    if (tessel::GetMediaFrameSize(storedPath.c_str(), &width, &height) == 1) {
        resolution = QSize(width, height);
    }
    durationMs = tessel::GetMediaDuration(storedPath.c_str());
}

QString MediaFacts::KindText() const
{
    switch (kind) {
    case MediaLibraryStore::Picture:
        return tr("Picture");
    case MediaLibraryStore::Message:
        return tr("Message");
    default:
        return tr("Video");
    }
}

QString MediaFacts::SizeText(qint64 bytes)
{
    if (bytes < 1024) {
        return tr("%1 bytes").arg(bytes);
    }
    // The C locale keeps a decimal point whatever the user's language, and units step by 1024:
    // 1536 bytes read "1.5 kB".
    return QLocale::c().formattedDataSize(bytes, 1, QLocale::DataSizeTraditionalFormat);
}

QString MediaFacts::DurationText(int milliseconds)
{
    // Adding 500 rounds to the nearest second before splitting, so 59500 ms becomes 60 s and reads
    // "1:00", never "0:60". Hours appear only when needed: 3725000 ms reads "1:02:05".
    const int seconds = (milliseconds + 500) / 1000;
    const int h = seconds / 3600;
    const int m = seconds / 60 % 60;
    const int s = seconds % 60;
    if (h > 0) {
        return QStringLiteral("%1:%2:%3")
            .arg(h)
            .arg(m, 2, 10, QLatin1Char('0'))
            .arg(s, 2, 10, QLatin1Char('0'));
    }
    return QStringLiteral("%1:%2").arg(m).arg(s, 2, 10, QLatin1Char('0'));
}

QString MediaFacts::ToolTip() const
{
    QStringList lines;
    if (!originalName.isEmpty()) {
        lines << tr("Original name: %1").arg(originalName);
    }
    if (!storedName.isEmpty()) {
        lines << tr("Stored as: %1").arg(storedName);
    }
    lines << tr("Kind: %1").arg(KindText());
    // An empty file, 0 bytes, is still a known size and gets its line; a duration of 0 below does
    // not.
    if (bytes >= 0) {
        lines << tr("Size: %1").arg(SizeText(bytes));
    }
    if (resolution.isValid()) {
        lines << tr("Resolution: %1 × %2").arg(resolution.width()).arg(resolution.height());
    }
    if (durationMs > 0) {
        lines << tr("Duration: %1").arg(DurationText(durationMs));
    }
    return lines.join(QLatin1Char('\n'));
}

} // namespace halyard
