/*
 * Checks that CColorLabel uses the palette's button colours until it is given its own, and goes
 * back to them on an invalid colour. Colours are read through the getters and, where painting
 * matters, from a grabbed image of the shown label.
 */
#include "halyard/programs/ccolorlabel.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace {

// Pending show and resize events are handled before the grab. RGB32 makes each pixel opaque, so it
// compares directly with qRgb values.
QImage Grab(QWidget& w)
{
    QApplication::processEvents();
    return w.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The match is exact: blended edge pixels of smoothed text do not count.
bool HasPixel(const QImage& img, QRgb colour)
{
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            if (img.pixel(x, y) == colour) {
                return true;
            }
        }
    }
    return false;
}

TEST(CColorLabel, StartsWithTheSystemColours)
{
    halyard::CColorLabel label(QStringLiteral("Program Dir:"));
    EXPECT_EQ(label.TextColor(), label.palette().color(QPalette::ButtonText));
    EXPECT_EQ(label.BkColor(), label.palette().color(QPalette::Button));
    label.resize(120, 20);
    label.show();
    EXPECT_EQ(Grab(label).pixel(119, 0), label.palette().color(QPalette::Button).rgb());
}

TEST(CColorLabel, PaintsTheColoursItIsGivenAndAnInvalidColourRestoresTheDefault)
{
    halyard::CColorLabel label(QStringLiteral("WWWW"));
    label.resize(120, 24);
    label.show();
    label.SetBkColor(QColor(0, 0, 128));
    label.SetTextColor(QColor(255, 255, 0));
    QImage img = Grab(label);
    EXPECT_EQ(img.pixel(119, 23), qRgb(0, 0, 128));
    EXPECT_TRUE(HasPixel(img, qRgb(255, 255, 0)));

    label.SetBkColor(QColor());
    label.SetTextColor(QColor());
    EXPECT_EQ(label.BkColor(), label.palette().color(QPalette::Button));
    EXPECT_EQ(label.TextColor(), label.palette().color(QPalette::ButtonText));
    img = Grab(label);
    // The bottom right corner of the 120 x 24 label shows background, not text.
    EXPECT_EQ(img.pixel(119, 23), label.palette().color(QPalette::Button).rgb());
    EXPECT_FALSE(HasPixel(img, qRgb(255, 255, 0)));
}

TEST(CColorLabel, DefaultFollowsAPaletteChange)
{
    halyard::CColorLabel label(QStringLiteral("x"));
    QPalette pal = label.palette();
    pal.setColor(QPalette::Button, QColor(1, 2, 3));
    label.setPalette(pal);
    EXPECT_EQ(label.BkColor(), QColor(1, 2, 3));
    // A colour set explicitly wins over the palette.
    label.SetBkColor(QColor(9, 9, 9));
    EXPECT_EQ(label.BkColor(), QColor(9, 9, 9));
}

} // namespace
