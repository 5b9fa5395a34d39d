/*
 * Checks the way from a line of text to rectangles on a screen and then to placed widgets. Fields
 * 1 to 12 of a line give x, y, width and height in percent for video, picture and message, in that
 * order, and the preview functions scale them to a given size. Small made-up tables cover short,
 * bare and out-of-range lines; a parameterised test then holds newProCon.ini to the same rules,
 * once from the source tree and once from the build tree. Those runs find the file through
 * VEXO_SOURCE_DIR and VEXO_BINARY_DIR.
 */
#include "halyard/programs/layouttable.h"

#include "corvane/controls/exchangelayout.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

#include <set>

using halyard::LayoutTable;

namespace {

QString SourceData(const QString& name)
{
    // If the variable is not set, QDir stands for the current directory and the file is looked for
    // under it.
    return QDir(qEnvironmentVariable("VEXO_SOURCE_DIR")).filePath("resources/" + name);
}

QString BuildData(const QString& name)
{
    return QDir(qEnvironmentVariable("VEXO_BINARY_DIR")).filePath("share/halyard/" + name);
}

TEST(LayoutTable, FieldsSplitAtSingleBlanks)
{
    // Two blanks enclose an empty field instead of counting as one gap, so a stray blank moves the
    // later numbers one field along. An empty line still gives one field.
    const struct
    {
        const char* line;
        QStringList fields;
    } cases[] = {
        {"a b c", {"a", "b", "c"}},
        {"a  b", {"a", "", "b"}},
        {"a b ", {"a", "b", ""}},
        {"", {""}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LayoutTable::Fields(c.line), c.fields) << c.line;
    }
}

TEST(LayoutTable, ValuesAndNumbers)
{
    // The value is what follows the first '=', and a field without one is its own value.
    EXPECT_EQ(LayoutTable::FieldValue("video_x=30"), "30");
    EXPECT_EQ(LayoutTable::FieldValue("k=v=w"), "v=w");
    EXPECT_EQ(LayoutTable::FieldValue("45"), "45");
    EXPECT_EQ(LayoutTable::FieldValue("k="), "");
    // A sign and leading digits are read and the rest is ignored. Unlike with atoi, a leading
    // blank is not skipped, so " 3" gives 0.
    const std::pair<const char*, int> numbers[] = {
        {"30", 30}, {"-5", -5}, {"+7", 7}, {"12abc", 12}, {"abc", 0}, {"", 0}, {" 3", 0},
    };
    for (const auto& [text, value] : numbers) {
        EXPECT_EQ(LayoutTable::Number(text), value) << text;
    }
}

TEST(LayoutTable, KeepsNonEmptyLinesInOrderAndDropsCarriageReturns)
{
    // The carriage return has to go before the test for emptiness, or "\r" would count as a line.
    // Two of the five strings remain.
    const LayoutTable table(QStringList{"one a=1\r", "", "\r", "two b=2", ""});
    ASSERT_EQ(table.Count(), 2);
    EXPECT_EQ(table.Line(0), "one a=1");
    EXPECT_EQ(table.Name(1), "two");
    // An index outside the table gives an empty string on both sides.
    EXPECT_EQ(table.Line(2), "");
    EXPECT_EQ(table.Name(-1), "");
}

TEST(LayoutTable, PercentagesNeedThirteenFieldsAndALayoutInTheTable)
{
    // A name and twelve values make thirteen fields. The second line ends at mw and has twelve, so
    // it is refused as a whole; the third has no keys and still counts, because values go by
    // position.
    const LayoutTable table(QStringList{
        "full vx=1 vy=2 vw=3 vh=4 px=5 py=6 pw=7 ph=8 mx=9 my=10 mw=11 mh=12",
        "short vx=1 vy=2 vw=3 vh=4 px=5 py=6 pw=7 ph=8 mx=9 my=10 mw=11",
        "bare 1 2 3 4 5 6 7 8 9 10 11 x12",
    });
    const auto full = table.PercentagesOf(0);
    ASSERT_TRUE(full.has_value());
    EXPECT_EQ(*full, (LayoutTable::Percentages{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    EXPECT_FALSE(table.PercentagesOf(1).has_value());
    const auto bare = table.PercentagesOf(2);
    ASSERT_TRUE(bare.has_value());
    EXPECT_EQ((*bare)[0], 1);
    EXPECT_EQ((*bare)[11], 0); // "x12" has no leading digits
    EXPECT_FALSE(table.PercentagesOf(3).has_value());
    EXPECT_FALSE(table.PercentagesOf(-1).has_value());
    EXPECT_FALSE(table.PreviewRectsOf(1, {100, 100}).has_value());
}

TEST(LayoutTable, MissingFileGivesAnEmptyTable)
{
    QTemporaryDir dir;
    EXPECT_EQ(LayoutTable::Load(dir.filePath("newProCon.ini")).Count(), 0);
    EXPECT_TRUE(LayoutTable().AllPreviewRects({200, 150}).empty());
}

TEST(LayoutTable, RegionsPerLayoutNumber)
{
    // The index is the layout number. Layouts 0 to 3 have all three regions, 4 and 6 lack the
    // picture, 5 and 7 the message, and 8 has video alone.
    const char* expected[] = {"vpm", "vpm", "vpm", "vpm", "vm", "vp", "vm", "vp", "v"};
    for (int layout = 0; layout < 9; ++layout) {
        std::string has;
        has += LayoutTable::HasRegion(layout, LayoutTable::Video) ? "v" : "";
        has += LayoutTable::HasRegion(layout, LayoutTable::Picture) ? "p" : "";
        has += LayoutTable::HasRegion(layout, LayoutTable::Message) ? "m" : "";
        EXPECT_EQ(has, expected[layout]) << layout;
    }
    EXPECT_FALSE(LayoutTable::HasRegion(9, LayoutTable::Video));
}

TEST(LayoutTable, PreviewRectsScaleAndClampThePercentages)
{
    const LayoutTable table(QStringList{
        "a v=0 v=0 v=70 v=90 p=70 p=0 p=30 p=90 m=0 m=90 m=100 m=10 x y",
        "b v=-20 v=50 v=300 v=80 p=0 p=0 p=0 p=0 m=0 m=0 m=0 m=0 x y",
    });
    const auto a = table.PreviewRectsOf(0, {200, 150});
    ASSERT_TRUE(a.has_value());
    // 70% of 200 is 140 and 90% of 150 is 135; the picture starts at that same 140.
    EXPECT_EQ((*a)[LayoutTable::VideoPreview], QRect(0, 0, 140, 135));
    EXPECT_EQ((*a)[LayoutTable::PicturePreview], QRect(140, 0, 60, 135));
    EXPECT_EQ((*a)[LayoutTable::MessagePreview], QRect(0, 135, 200, 15));
    // The fourth preview has the place of the picture.
    EXPECT_EQ((*a)[LayoutTable::ExtraPreview], QRect(140, 0, 60, 135));

    // Values outside 0..100 are kept on the screen.
    const auto b = table.PreviewRectsOf(1, {200, 150});
    ASSERT_TRUE(b.has_value());
    // x -20 becomes 0 and width 300 becomes 100, which is 200 pixels. y 50 is 75 pixels; 80% of
    // 150 would be 120 and end at 195, so the height is cut to the 75 that are left.
    EXPECT_EQ((*b)[LayoutTable::VideoPreview], QRect(0, 75, 200, 75));
    EXPECT_EQ((*b)[LayoutTable::PicturePreview], QRect(0, 0, 0, 0));
}

// The shipped file: nine layouts the console and its players agree on.
enum class Tree
{
    Source,
    Build
};

class ShippedLayouts : public ::testing::TestWithParam<Tree>
{};

TEST_P(ShippedLayouts, NineLayoutsWithTheirRegionsAndPictures)
{
    const QString path =
        GetParam() == Tree::Source ? SourceData("newProCon.ini") : BuildData("newProCon.ini");
    const LayoutTable table = LayoutTable::Load(path);
    ASSERT_EQ(table.Count(), 9) << path.toStdString();

    std::set<std::vector<int>> arrangements;
    for (int layout = 0; layout < table.Count(); ++layout) {
        SCOPED_TRACE(layout);
        EXPECT_GE(table.FieldCount(layout), LayoutTable::MinFields);
        EXPECT_FALSE(table.Name(layout).isEmpty());
        // PercentagesOf accepts bare numbers too, so the '=' has to be looked for in the raw
        // fields. The loop starts at 1 because field 0 is the name.
        const QStringList fields = LayoutTable::Fields(table.Line(layout));
        for (int i = 1; i <= 12; ++i) {
            EXPECT_TRUE(fields.at(i).contains(u'=')) << fields.at(i).toStdString();
        }
        const auto pct = table.PercentagesOf(layout);
        ASSERT_TRUE(pct.has_value());
        for (int region = 0; region < 3; ++region) {
            // Four values a region: region 1, for example, has its x, y, width and height at 4 to
            // 7.
            const int x = (*pct)[region * 4];
            const int y = (*pct)[region * 4 + 1];
            const int w = (*pct)[region * 4 + 2];
            const int h = (*pct)[region * 4 + 3];
            for (int v : {x, y, w, h}) {
                EXPECT_GE(v, 0);
                EXPECT_LE(v, 100);
            }
            EXPECT_LE(x + w, 100);
            EXPECT_LE(y + h, 100);
            const bool has = LayoutTable::HasRegion(layout, LayoutTable::Region(region));
            // HasRegion and the file state the same fact separately. A region that the layout
            // lacks must have no area, and one that it has must have some.
            EXPECT_EQ(w > 0 && h > 0, has) << "region " << region;
        }

        const auto rects = table.PreviewRectsOf(layout, {264, 200});
        ASSERT_TRUE(rects.has_value());
        std::vector<int> key;
        // Stops before the fourth preview, which shares the picture's place and would overlap it.
        for (int region = 0; region < 3; ++region) {
            const QRect r = (*rects)[region];
            key.insert(key.end(), {r.x(), r.y(), r.width(), r.height()});
            for (int other = region + 1; other < 3; ++other) {
                EXPECT_FALSE(r.intersects((*rects)[other])) << region << " " << other;
            }
        }
        arrangements.insert(key);

        // Layouts count from 0 and the pictures from 1, so layout 0 belongs to type1.bmp.
        const QString picture =
            QFileInfo(path).dir().filePath(QStringLiteral("type/type%1.bmp").arg(layout + 1));
        const QImage image(picture);
        ASSERT_FALSE(image.isNull()) << picture.toStdString();
        EXPECT_EQ(image.size(), QSize(132, 100));
    }
    EXPECT_EQ(arrangements.size(), 9u); // every layout has its own arrangement
    EXPECT_EQ(table.AllPreviewRects({264, 200}).size(), 9u);
}

// The names replace the parameter's index in the test names, so a failure shows which tree it came
// from.
INSTANTIATE_TEST_SUITE_P(Trees, ShippedLayouts, ::testing::Values(Tree::Source, Tree::Build),
                         [](const ::testing::TestParamInfo<Tree>& info) {
                             return info.param == Tree::Source ? "SourceTree" : "BuildTree";
                         });

} // namespace

namespace {

TEST(LayoutTable, ExChangeLayoutPlacesTheFourPreviewsOfEachLayout)
{
    const LayoutTable table(QStringList{
        "a v=0 v=0 v=70 v=90 p=70 p=0 p=30 p=90 m=0 m=90 m=100 m=10 x y",
        "b v=0 v=0 v=100 v=100 p=0 p=0 p=0 p=0 m=0 m=0 m=0 m=0 x y",
    });
    QWidget stage;
    stage.resize(600, 600);
    // The stage is declared first and so destroyed last; the children have left it by then and are
    // not deleted twice. As children, their geometry is relative to the stage.
    QWidget video(&stage), picture(&stage), message(&stage), extra(&stage);
    // The order must match the preview indexes, because window i gets rectangle i.
    QWidget* const windows[] = {&video, &picture, &message, &extra};
    const auto all = table.AllPreviewRects({200, 150});
    ASSERT_EQ(all.size(), 2u);

    corvane::ExChangeLayout(all[0].data(), windows, LayoutTable::PreviewCount, 30, 300);
    // The last two arguments, 30 and 300, are added to each position: the picture's x of 140
    // becomes 170 and the message's y of 135 becomes 435. Sizes stay as they are.
    EXPECT_EQ(video.geometry(), QRect(30, 300, 140, 135));
    EXPECT_EQ(picture.geometry(), QRect(170, 300, 60, 135));
    EXPECT_EQ(message.geometry(), QRect(30, 435, 200, 15));
    EXPECT_EQ(extra.geometry(), picture.geometry());

    // Another layout, another arrangement.
    corvane::ExChangeLayout(all[1].data(), windows, LayoutTable::PreviewCount, 30, 300);
    EXPECT_EQ(video.geometry(), QRect(30, 300, 200, 150));
}

} // namespace
