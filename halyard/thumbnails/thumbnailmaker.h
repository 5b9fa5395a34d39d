#pragma once

#include <QImage>
#include <QString>

namespace halyard {

// Draws the picture a thumbnail is made from: a picture scaled while it is
// read, or a frame of a video about a second in. A null picture when the
// file cannot be drawn.
class ThumbnailMaker
{
public:
    enum class Source
    {
        Picture,
        Video
    };

    static QImage Make(const QString& file, Source source, int size);
    static QImage FromPicture(const QString& file, int size);
    static QImage FromVideo(const QString& file, int size);
};

} // namespace halyard
