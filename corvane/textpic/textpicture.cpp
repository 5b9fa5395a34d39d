/*
 * Turns one line of text into a picture file of fixed height. ReadMessage supplies the line from a
 * text file and DefaultFont a starting font; Render then checks width and encoder, has Paint draw
 * the image and saves it. TextExtent is the shared measure, so the width Render tests is the width
 * Paint allocates.
 */
#include "corvane/textpic/textpicture.h"

#include "tessel/config/atomicfile.h"

#include <QFileInfo>
#include <QFontMetrics>
#include <QImageWriter>
#include <QPainter>

#include <cerrno>
#include <string_view>
#include <unistd.h>

namespace corvane {

std::optional<QString> TextPicture::ReadMessage(const std::string& textFile)
{
    // A link or a FIFO is not read: a FIFO would block, a link could put
    // any file's first line on the players' screens.
    const tessel::UniqueFd fd = tessel::OpenRegularFile(textFile);
    if (!fd.valid()) {
        return std::nullopt;
    }
    std::string line;
    // Tells an empty file, which gives nullopt, from one that starts with a newline, which gives
    // an empty message.
    bool any = false;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            return std::nullopt;
        }
        if (n == 0) {
            break;
        }
        any = true;
        const std::string_view piece(buffer, static_cast<std::size_t>(n));
        const std::size_t end = piece.find('\n');
        // Without a newline in the piece, end is npos and substr takes it whole, so a line longer
        // than the buffer is joined over several reads.
        line.append(piece.substr(0, end));
        if (end != std::string_view::npos) {
            break;
        }
    }
    if (!any) {
        return std::nullopt;
    }
    if (!line.empty() && line.back() == '\r') {
        line.pop_back();
    }
    return QString::fromStdString(line);
}

QFont TextPicture::DefaultFont(const QFont& base)
{
    QFont font(base);
    font.setPixelSize(32);
    font.setWeight(QFont::Bold);
    return font;
}

QSize TextPicture::TextExtent(const QString& text, const QFont& font)
{
    const QFontMetrics metrics(font);
    return {metrics.horizontalAdvance(text), metrics.height()};
}

int TextPicture::PictureWidth(const QString& text, const QFont& font)
{
    return TextExtent(text, font).width() + Padding;
}

QImage TextPicture::Paint(const QString& text, const Style& style)
{
    const QSize extent = TextExtent(text, style.font);
    const int width = extent.width() + Padding;
    QImage image(width, Height, QImage::Format_RGB32);
    image.fill(style.background);
    // A text height of 40 gives t = 30 * 40 / 200 = 6, so the area runs from y = -2 to 59 and the
    // centred line sits just above the middle.
    const int t = (100 - VerticalFactor) * extent.height() / 200;
    const QRect area(QPoint(40, t - 8), QPoint(width - 1, Height - 1));
    QPainter painter(&image);
    painter.setFont(style.font);
    painter.setPen(style.text);
    painter.setBackgroundMode(Qt::OpaqueMode);
    painter.setBackground(style.background);
    painter.setClipRect(area);
    painter.drawText(area, Qt::AlignCenter | Qt::TextSingleLine,
                     QStringLiteral("   ") + text + QStringLiteral("     "));
    return image;
}

TextPicture::Result TextPicture::Render(const QString& text, const Style& style,
                                        const QString& path)
{
    // Tested before painting, so an overlong text never allocates an image; 7910 pixels of text
    // plus 90 still pass.
    if (PictureWidth(text, style.font) > MaxWidth) {
        return Result::TooWide;
    }
    // Qt lists its formats in lower case, so "photo.PNG" must become "png" to match.
    const QByteArray suffix = QFileInfo(path).suffix().toLower().toLatin1();
    if (suffix.isEmpty() || !QImageWriter::supportedImageFormats().contains(suffix)) {
        return Result::NoEncoder;
    }
    return Paint(text, style).save(path, suffix.constData()) ? Result::Written : Result::Failed;
}

} // namespace corvane
