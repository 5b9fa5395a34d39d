/*
 * Exercises the preview widget on small pictures written to a temporary folder. Turning and saving
 * are checked by reading the file back, the ticker by calling its step directly, and painting by
 * grabbing the widget and sampling single pixels. The sample points are chosen from the widget's
 * size and the picture's coloured areas, so changing a size or an area means working out the
 * points again.
 */
#include "corvane/textpic/cmovetxt.h"
#include "tessel/lists/tests/tempfolder.h"

#include <QImageReader>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

using corvane::CMoveTxt;

// A picture whose corners differ, so a wrong turn shows.
QImage cornerPicture()
{
    // Red fills the top-left 16x16 pixels and blue the bottom-right ones; the other two corners
    // stay white.
    QImage image(64, 32, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.fillRect(0, 0, 16, 16, Qt::red);
    p.fillRect(48, 16, 16, 16, Qt::blue);
    return image;
}

// Gives the largest difference found in a single colour channel. It walks a's size and reads b at
// the same points, so both pictures must be equally large; the caller asserts that first.
int difference(const QImage& a, const QImage& b)
{
    int worst = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QColor p = a.pixelColor(x, y);
            const QColor q = b.pixelColor(x, y);
            worst = std::max({worst, std::abs(p.red() - q.red()), std::abs(p.green() - q.green()),
                              std::abs(p.blue() - q.blue())});
        }
    }
    return worst;
}

TEST(CMoveTxt, FourClockwiseTurnsAndSaveGiveTheOriginalAsJpeg)
{
    TempFolder dir;
    const QString path = QString::fromStdString(dir.file("02060101000000.jpg"));
    ASSERT_TRUE(cornerPicture().save(path, "JPEG", 100));
    // Read back from the file, not taken from cornerPicture(), so the loss of the first JPEG
    // encoding is already in it and only the one made by savePic counts below.
    const QImage original = QImage(path);
    CMoveTxt preview;
    preview.LoadImageA(path, QStringLiteral("pic"));
    preview.clockwiseRotate();
    // Source pixel (2, 3), in the red square, lands on (28, 2). A turn the other way would bring
    // (61, 28) there, which is blue and has almost no red.
    EXPECT_EQ(preview.Picture().size(), QSize(32, 64));
    // A quarter turn clockwise takes the top-left corner to the top-right.
    EXPECT_GT(preview.Picture().pixelColor(28, 2).red(), 200);
    // With the turn above this makes four, a full circle, so the size is 64x32 again.
    for (int i = 0; i < 3; ++i) {
        preview.clockwiseRotate();
    }
    EXPECT_TRUE(preview.savePic());
    QImageReader reader(path);
    EXPECT_EQ(reader.format(), "jpeg");
    const QImage saved = reader.read();
    ASSERT_EQ(saved.size(), original.size());
    EXPECT_LT(difference(saved.convertToFormat(QImage::Format_RGB32),
                         original.convertToFormat(QImage::Format_RGB32)),
              40);
    EXPECT_EQ(preview.Kind(), QStringLiteral("pic"));
    // Nothing but the picture is left in its folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()),
                            std::filesystem::directory_iterator()),
              1);
}

TEST(CMoveTxt, ClockwiseThenCounterclockwiseIsNoTurn)
{
    TempFolder dir;
    const QString path = QString::fromStdString(dir.file("p.png"));
    ASSERT_TRUE(cornerPicture().save(path));
    CMoveTxt preview;
    preview.LoadImageA(path, QStringLiteral("pic"));
    const QImage before = preview.Picture();
    preview.clockwiseRotate();
    preview.anticlockwise();
    // Compared exactly, without a tolerance: quarter turns only move pixels, and this picture
    // never passes through JPEG.
    EXPECT_EQ(preview.Picture(), before);
}

TEST(CMoveTxt, SaveWithoutPictureWritesNothing)
{
    TempFolder dir;
    CMoveTxt preview;
    // The file does not exist, so the picture stays null and savePic returns at its first check,
    // before it touches the path.
    preview.LoadImageA(QString::fromStdString(dir.file("none.jpg")), QStringLiteral("pic"));
    EXPECT_TRUE(preview.Picture().isNull());
    EXPECT_FALSE(preview.savePic());
    EXPECT_FALSE(std::filesystem::exists(dir.file("none.jpg")));
}

TEST(CMoveTxt, TickerStepsAndWrapsAround)
{
    CMoveTxt preview;
    preview.resize(100, 60);
    // A step of 0 returns before the timer starts. The next call passes an interval of 0 and gets
    // the default of 100.
    preview.RunTxt(0, 100);
    EXPECT_FALSE(preview.Running());
    preview.RunTxt(30, 0);
    EXPECT_TRUE(preview.Running());
    EXPECT_EQ(preview.Interval(), 100);
    EXPECT_EQ(preview.X(), 100);
    // Each step takes 30 from the position: 100 gives 70, 40 and 10, then -20 wraps to the width,
    // 100, and the count starts over.
    const int expected[] = {70, 40, 10, 100, 70};
    for (int x : expected) {
        preview.MoveLeft();
        EXPECT_EQ(preview.X(), x);
    }
    preview.Stop();
    EXPECT_FALSE(preview.Running());
}

TEST(CMoveTxt, TextPicturesShowTheirMiddleUnscaledOthersStretched)
{
    TempFolder dir;
    QImage banded(500, 60, QImage::Format_RGB32);
    banded.fill(Qt::blue);
    // The temporary painter ends with the statement, so the image is free to be saved. Rows 0 to
    // 15 are red, just the rows that the text view skips.
    QPainter(&banded).fillRect(0, 0, 500, 16, Qt::red);
    const QString path = QString::fromStdString(dir.file("band.png"));
    ASSERT_TRUE(banded.save(path));
    CMoveTxt preview;
    preview.resize(250, 120);
    preview.LoadImageA(path, QStringLiteral("txt"));
    QImage shown = preview.grab().toImage();
    // From source row 16 on: no red at the top, and nothing below 60 pixels.
    EXPECT_EQ(QColor(shown.pixel(5, 2)), QColor(Qt::blue));
    // Only 44 rows remain from row 16 on, so row 100 shows the window background.
    EXPECT_NE(QColor(shown.pixel(5, 100)), QColor(Qt::blue));
    // The same file as an ordinary picture is stretched from 60 rows to 120: row 2 comes from the
    // red top, row 100 from about source row 50, which is blue.
    preview.LoadImageA(path, QStringLiteral("pic"));
    shown = preview.grab().toImage();
    EXPECT_EQ(QColor(shown.pixel(5, 2)), QColor(Qt::red));
    EXPECT_EQ(QColor(shown.pixel(5, 100)), QColor(Qt::blue));
}

TEST(CMoveTxt, TextPictureInAStripLowerThanItsBandIsScaledWhole)
{
    TempFolder dir;
    // 60 rows: red on top, blue in the middle, green at the bottom.
    QImage banded(600, 60, QImage::Format_RGB32);
    banded.fill(Qt::blue);
    QPainter painter(&banded);
    painter.fillRect(0, 0, 600, 20, Qt::red);
    painter.fillRect(0, 40, 600, 20, Qt::green);
    painter.end();
    const QString path = QString::fromStdString(dir.file("message.png"));
    ASSERT_TRUE(banded.save(path));
    CMoveTxt preview;
    // A height of 20 is below the band's 60, so the whole picture is scaled by 20 / 60.
    preview.resize(300, 20);
    preview.LoadImageA(path, QStringLiteral("txt"));
    const QImage shown = preview.grab().toImage();
    // A third of the size: every band shows, at a third of its height, and
    // the picture is 200 pixels wide.
    EXPECT_EQ(QColor(shown.pixel(5, 2)), QColor(Qt::red));
    // Rows 2, 10 and 17 lie well inside their bands, away from the edges where smooth scaling
    // mixes two colours.
    EXPECT_EQ(QColor(shown.pixel(5, 10)), QColor(Qt::blue));
    EXPECT_EQ(QColor(shown.pixel(5, 17)), QColor(Qt::green));
    EXPECT_EQ(QColor(shown.pixel(190, 17)), QColor(Qt::green));
    EXPECT_NE(QColor(shown.pixel(210, 17)), QColor(Qt::green));
}

TEST(CMoveTxt, JpegEncoderIsFoundByMimeType)
{
    // The index depends on the image writers installed, so only its sign is checked.
    EXPECT_GE(CMoveTxt::GetEncoderClsid(QStringLiteral("image/jpeg")), 0);
    EXPECT_EQ(CMoveTxt::GetEncoderClsid(QStringLiteral("image/none")), -1);
}

} // namespace
