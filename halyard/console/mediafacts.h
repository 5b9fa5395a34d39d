#pragma once

#include "halyard/console/medialibrarystore.h"

#include <QCoreApplication>
#include <QSize>
#include <QString>

#include <string>
#include <vector>

namespace halyard {

// What the library knows of one stored file beyond its columns, for the
// tooltips of library rows and play-list entries: the name the operator
// added it under, its kind, size, resolution and length.
class MediaFacts
{
    Q_DECLARE_TR_FUNCTIONS(halyard::MediaFacts)

public:
    MediaLibraryStore::Kind kind = MediaLibraryStore::Video;
    QString storedName;
    QString originalName; // file name of the record's source path
    qint64 bytes = -1;
    QSize resolution;
    int durationMs = 0;

    // From a whole record of the kind's index.
    static MediaFacts FromRecord(MediaLibraryStore::Kind kind, const std::string& record);
    // The record of a stored name in the store's memory; kind from the name.
    static std::optional<MediaFacts> Find(const MediaLibraryStore& store,
                                          const std::string& storedName);
    // A video's resolution and length, read from its stored file.
    void InspectVideo(const std::string& storedPath);

    QString KindText() const;
    // "1.4 MB", "512 bytes".
    static QString SizeText(qint64 bytes);
    // "0:05", "1:02:03".
    static QString DurationText(int milliseconds);
    // One line per fact known, the original name first.
    QString ToolTip() const;
};

} // namespace halyard
