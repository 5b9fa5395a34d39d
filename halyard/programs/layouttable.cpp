/*
 * Parses layout lines into names, percentages and preview rectangles. The lines are stored as text
 * and split again on each query, so a malformed line does no harm until its numbers are asked for,
 * and then gives no result. Numbers pass from Fields through FieldValue and Number into
 * PercentagesOf, from which PreviewRectsOf computes pixels for one layout and AllPreviewRects for
 * the whole list.
 */
#include "halyard/programs/layouttable.h"

#include <QFile>

#include <algorithm>

namespace halyard {

LayoutTable::LayoutTable(const QStringList& lines)
{
    for (QString line : lines) {
        // The CR goes before the test for emptiness; otherwise a blank line of a CR LF file would
        // count as a layout and shift the numbers of those after it.
        if (line.endsWith(u'\r')) {
            line.chop(1);
        }
        if (!line.isEmpty()) {
            lines_.append(line);
        }
    }
}

LayoutTable LayoutTable::Load(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return LayoutTable(QString::fromUtf8(file.readAll()).split(u'\n'));
}

QString LayoutTable::Line(int layout) const
{
    return layout >= 0 && layout < Count() ? lines_.at(layout) : QString();
}

QString LayoutTable::Name(int layout) const
{
    return layout >= 0 && layout < Count() ? Fields(lines_.at(layout)).value(0) : QString();
}

int LayoutTable::FieldCount(int layout) const
{
    return layout >= 0 && layout < Count() ? static_cast<int>(Fields(lines_.at(layout)).size()) : 0;
}

QStringList LayoutTable::Fields(const QString& line)
{
    return line.split(u' ', Qt::KeepEmptyParts);
}

QString LayoutTable::FieldValue(const QString& field)
{
    const qsizetype eq = field.indexOf(u'=');
    return eq < 0 ? field : field.mid(eq + 1);
}

int LayoutTable::Number(const QString& text)
{
    qsizetype i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) {
        negative = text[i] == u'-';
        ++i;
    }
    long long value = 0;
    // isDigit() also accepts digits of other scripts, whose codes would give wrong values here,
    // hence the ASCII limit.
    for (; i < text.size() && text[i].isDigit() && text[i].unicode() < 128; ++i) {
        // Capping at each step keeps long digit strings from overflowing and the result within
        // int: "-12ab" gives -12 and "99999999999" gives 1000000000.
        value = std::min<long long>(value * 10 + (text[i].unicode() - u'0'), 1'000'000'000);
    }
    return static_cast<int>(negative ? -value : value);
}

std::optional<LayoutTable::Percentages> LayoutTable::PercentagesOf(int layout) const
{
    if (layout < 0 || layout >= Count()) {
        return std::nullopt;
    }
    const QStringList fields = Fields(lines_.at(layout));
    // The loop below reads up to field 12, so 13 fields are needed.
    if (fields.size() < RegionFields) {
        return std::nullopt;
    }
    Percentages values{};
    for (int i = 0; i < 12; ++i) {
        values[static_cast<std::size_t>(i)] = Number(FieldValue(fields.at(i + 1)));
    }
    return values;
}

// Decided by the layout's number alone, whatever percentages its line holds. From layout 9 on
// there is no region, so all previews are empty.
bool LayoutTable::HasRegion(int layout, Region region)
{
    if (region == Video) {
        return layout >= 0 && layout <= 8;
    }
    if (region == Picture) {
        return (layout >= 0 && layout <= 3) || layout == 5 || layout == 7;
    }
    return (layout >= 0 && layout <= 3) || layout == 4 || layout == 6;
}

std::optional<LayoutTable::PreviewRects> LayoutTable::PreviewRectsOf(int layout,
                                                                     const QSize& area) const
{
    const std::optional<Percentages> pct = PercentagesOf(layout);
    if (!pct) {
        return std::nullopt;
    }
    const auto clamp = [](int v) { return std::clamp(v, 0, 100); };
    PreviewRects rects{};
    for (int region = Video; region <= Message; ++region) {
        if (!HasRegion(layout, static_cast<Region>(region))) {
            rects[static_cast<std::size_t>(region)] = QRect(0, 0, 0, 0);
            continue;
        }
        const auto at = [&](int k) {
            // The region's value serves as offset and as slot: Picture (1) reads percentages 4 to
            // 7 and fills rectangle 1. This needs Region and Preview to keep the same order.
            return clamp((*pct)[static_cast<std::size_t>(region * 4 + k)]);
        };
        const int x = at(0);
        const int y = at(1);
        // Cuts a region at the edge of the area: x = 70 with w = 50 leaves a width of 30.
        const int w = std::min(at(2), 100 - x);
        const int h = std::min(at(3), 100 - y);
        const int left = x * area.width() / 100;
        const int top = y * area.height() / 100;
        // The size is the difference of two rounded edges, so neighbours meet without a gap. In an
        // area 150 wide, x = 33 and w = 33 give left 49, right 99 and width 50, where scaling w
        // alone would give 49.
        rects[static_cast<std::size_t>(region)] = QRect(
            left, top, (x + w) * area.width() / 100 - left, (y + h) * area.height() / 100 - top);
    }
    rects[ExtraPreview] = rects[PicturePreview];
    return rects;
}

std::vector<LayoutTable::PreviewRects> LayoutTable::AllPreviewRects(const QSize& area) const
{
    std::vector<PreviewRects> all;
    const int n = std::min(Count(), MaxPreviewLayouts);
    for (int layout = 0; layout < n; ++layout) {
        // Empty rectangles stand in for an unusable line, so that the position in the list remains
        // the layout number.
        all.push_back(PreviewRectsOf(layout, area).value_or(PreviewRects{}));
    }
    return all;
}

} // namespace halyard
