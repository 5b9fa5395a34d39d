#pragma once

#include "corvane/corvane_export.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QSize>
#include <QString>

#include <optional>
#include <string>

namespace corvane {

// A message line rendered into a picture one line high: the look the
// "Add Text" dialog chooses and the rules by which it draws and saves.
class CORVANE_API TextPicture
{
public:
    static constexpr int Height = 60;
    static constexpr int MaxWidth = 8000;
    // Room the picture keeps beside the text.
    static constexpr int Padding = 90;
    // Where the text sits vertically, in percent.
    static constexpr int VerticalFactor = 70;

    struct Style
    {
        QFont font;
        QColor text = QColor(0, 0, 0);
        QColor background = QColor(204, 204, 204);
    };

    enum class Result
    {
        Written,
        TooWide,   // wider than MaxWidth: nothing written
        NoEncoder, // no image format for the path's extension
        Failed     // the file could not be written
    };

    // The message of a text file: its first line without the line end;
    // nothing when the file cannot be read or is empty.
    static std::optional<QString> ReadMessage(const std::string& textFile);
    // The dialog's first font: the base font at 32 pixels, bold.
    static QFont DefaultFont(const QFont& base);
    // The text's width and height in the font, pixels.
    static QSize TextExtent(const QString& text, const QFont& font);
    // The picture's width for the text: its width plus Padding.
    static int PictureWidth(const QString& text, const QFont& font);
    // The picture itself, width x Height.
    static QImage Paint(const QString& text, const Style& style);
    // Paints and saves in the format of the path's extension.
    static Result Render(const QString& text, const Style& style, const QString& path);
};

} // namespace corvane
