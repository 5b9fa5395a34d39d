#pragma once

#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

namespace halyard {

// The layout lines of newProCon.ini: one layout per non-empty line, layout i
// being the i-th such line. A line is a list of fields separated by single
// blanks; field 0 is the layout's name and fields 1 to 12 hold, as
// key=value, the percentages of the screen of the video, picture and text
// regions (x, y, w, h each). From them the table computes where the preview
// windows go for each layout.
class LayoutTable
{
public:
    static constexpr int MinFields = 15;    // what the set-up dialog requires
    static constexpr int RegionFields = 13; // name and the 12 percentages
    static constexpr int MaxPreviewLayouts = 20;

    enum Region
    {
        Video = 0,
        Picture = 1,
        Message = 2
    };
    // The order of the preview windows handed to ExChangeLayout.
    // The fourth is the second picture view, which shares the picture's place.
    enum Preview
    {
        VideoPreview = 0,
        PicturePreview = 1,
        MessagePreview = 2,
        ExtraPreview = 3
    };
    static constexpr int PreviewCount = 4;
    using Percentages = std::array<int, 12>;
    using PreviewRects = std::array<QRect, PreviewCount>;

    LayoutTable() = default;
    // Keeps the non-empty lines, in order; a trailing CR is dropped.
    explicit LayoutTable(const QStringList& lines);
    // A missing or unreadable file gives an empty table.
    static LayoutTable Load(const QString& path);

    int Count() const { return static_cast<int>(lines_.size()); }
    const QStringList& Lines() const { return lines_; }
    // Empty outside the table.
    QString Line(int layout) const;
    QString Name(int layout) const;
    int FieldCount(int layout) const;

    // Split at single blanks: two blanks in a row make an empty field.
    static QStringList Fields(const QString& line);
    // The text after the first "=", or the whole field without one.
    static QString FieldValue(const QString& field);
    // Leading decimal digits after an optional sign; no digits give 0.
    static int Number(const QString& text);

    // Fields 1 to 12 as numbers; none for a layout outside the table or a
    // line with fewer than 13 fields.
    std::optional<Percentages> PercentagesOf(int layout) const;
    // Which regions a layout number has: 0-3 all three, 4 and 6 video and
    // text, 5 and 7 video and picture, 8 video only.
    static bool HasRegion(int layout, Region region);

    // The preview windows of a layout in a preview area of the given size:
    // each region at its percentages (kept within 0..100), a region the
    // layout lacks as an empty rectangle, the extra view where the picture
    // is. None when the layout has no usable line.
    std::optional<PreviewRects> PreviewRectsOf(int layout, const QSize& area) const;
    // The preview windows of every layout (at most MaxPreviewLayouts), in
    // order; a layout without a usable line gets empty rectangles.
    std::vector<PreviewRects> AllPreviewRects(const QSize& area) const;

private:
    QStringList lines_;
};

} // namespace halyard
