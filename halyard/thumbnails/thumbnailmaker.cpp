/*
 * Draws small pictures from image or video files without keeping any state. Make picks the path:
 * images are shrunk while Qt decodes them, and videos go through libffmpegthumbnailer, tried at
 * one second and then at the library's own position. A null image is the sole sign of failure on
 * both paths.
 */
#include "halyard/thumbnails/thumbnailmaker.h"

#include <QFile>
#include <QImageReader>

#include <libffmpegthumbnailer/videothumbnailerc.h>

#include <memory>

namespace halyard {

namespace {

struct ThumbnailerDeleter
{
    void operator()(video_thumbnailer* thumbnailer) const
    {
        video_thumbnailer_destroy(thumbnailer);
    }
};
struct ImageDataDeleter
{
    void operator()(image_data* data) const { video_thumbnailer_destroy_image_data(data); }
};

QImage grab(const QByteArray& path, int size, char* seekTime)
{
    std::unique_ptr<video_thumbnailer, ThumbnailerDeleter> thumbnailer(video_thumbnailer_create());
    std::unique_ptr<image_data, ImageDataDeleter> data(video_thumbnailer_create_image_data());
    if (!thumbnailer || !data) {
        return {};
    }
    // Zero leaves the height to follow the aspect ratio.
    video_thumbnailer_set_size(thumbnailer.get(), size, 0);
    thumbnailer->thumbnail_image_type = Rgb;
    thumbnailer->maintain_aspect_ratio = 1;
    thumbnailer->seek_time = seekTime;
    const int failed = video_thumbnailer_generate_thumbnail_to_buffer(thumbnailer.get(),
                                                                      path.constData(), data.get());
    thumbnailer->seek_time = nullptr; // not the library's to free
    const int width = data->image_data_width;
    const int height = data->image_data_height;
    // RGB takes three bytes a pixel, so 128x96 needs 36864; a smaller buffer would be read past
    // its end.
    if (failed != 0 || width <= 0 || height <= 0 || data->image_data_ptr == nullptr ||
        data->image_data_size < width * height * 3) {
        return {};
    }
    // The copy must be deep, as data frees the pixels on return. Rows are packed: at width 127 one
    // takes 381 bytes, where QImage would assume 384.
    return QImage(data->image_data_ptr, width, height, width * 3, QImage::Format_RGB888).copy();
}

} // namespace

QImage ThumbnailMaker::Make(const QString& file, Source source, int size)
{
    return source == Source::Video ? FromVideo(file, size) : FromPicture(file, size);
}

QImage ThumbnailMaker::FromPicture(const QString& file, int size)
{
    QImageReader reader(file);
    reader.setAutoTransform(true);
    const QSize full = reader.size();
    // Known from the header before decoding. Smaller pictures are never enlarged, and an unknown
    // size means a full-size read.
    if (full.isValid() && (full.width() > size || full.height() > size)) {
        reader.setScaledSize(full.scaled(size, size, Qt::KeepAspectRatio));
    }
    return reader.read();
}

QImage ThumbnailMaker::FromVideo(const QString& file, int size)
{
    const QByteArray path = QFile::encodeName(file);
    // A second in skips the black first frame of most clips; a shorter clip
    // falls back to the library's own choice (a tenth of the way in).
    char oneSecond[] = "00:00:01";
    QImage frame = grab(path, size, oneSecond);
    if (frame.isNull()) {
        frame = grab(path, size, nullptr);
    }
    return frame;
}

} // namespace halyard
