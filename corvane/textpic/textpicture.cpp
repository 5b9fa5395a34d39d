#include "corvane/textpic/textpicture.h"

#include <QFileInfo>
#include <QFontMetrics>
#include <QImageWriter>
#include <QPainter>

#include <fstream>

namespace corvane {

std::optional<QString> TextPicture::ReadMessage(const std::string& textFile)
{
    std::ifstream in(textFile, std::ios::binary);
    std::string line;
    if (!in || !std::getline(in, line)) {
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
    if (PictureWidth(text, style.font) > MaxWidth) {
        return Result::TooWide;
    }
    const QByteArray suffix = QFileInfo(path).suffix().toLower().toLatin1();
    if (suffix.isEmpty() || !QImageWriter::supportedImageFormats().contains(suffix)) {
        return Result::NoEncoder;
    }
    return Paint(text, style).save(path, suffix.constData()) ? Result::Written : Result::Failed;
}

} // namespace corvane
