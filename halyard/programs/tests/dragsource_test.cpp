/*
 * Checks when a mouse press and move become a drag, what image a dragged text gets, and how the
 * list's header is coloured. The manager tests feed points straight into its mouse handlers and
 * read the state back, so they need no window. The header test shows a real list and samples
 * pixels from it.
 */
#include "halyard/programs/cdragdropmgr.h"
#include "halyard/programs/cdragtext.h"
#include "halyard/programs/cflatheaderctrl.h"
#include "halyard/programs/cflatlistctrl.h"

#include <QApplication>
#include <QFontMetrics>
#include <gtest/gtest.h>

namespace {

using halyard::CDragDropMgr;

// The limit itself is inside: (300, 200) is taken, while one pixel more on either axis is refused
// and leaves the manager idle.
TEST(CDragDropMgr, PressesBelowOrRightOfTheLastRowAreNotTaken)
{
    CDragDropMgr manager;
    manager.SetPressLimit(300, 200);
    const struct
    {
        QPoint screen;
        bool taken;
    } cases[] = {{{300, 200}, true}, {{10, 10}, true}, {{301, 100}, false}, {{100, 201}, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(manager.OnLButtonDown(c.screen, QPoint(5, 5)), c.taken) << c.screen.x();
        EXPECT_EQ(manager.CurrentState() == CDragDropMgr::State::Captured, c.taken);
        manager.OnLButtonUp();
        EXPECT_EQ(manager.CurrentState(), CDragDropMgr::State::Idle);
    }
}

// Both axes must pass the threshold, in either direction. With d one above DragDistance(), a move
// of d on one axis starts nothing even with 500 on the other; d + 1 on both does.
TEST(CDragDropMgr, OnlyADiagonalMoveBeyondBothDistancesStartsADrag)
{
    CDragDropMgr manager;
    manager.SetPressLimit(1000, 1000);
    const int d = CDragDropMgr::DragDistance() + 1;
    const struct
    {
        QPoint move;
        bool starts;
    } cases[] = {{{500, 0}, false},      {{500, d}, false},       {{d, 500}, false},
                 {{d + 1, d + 1}, true}, {{-d - 1, d + 1}, true}, {{0, -500}, false}};
    for (const auto& c : cases) {
        manager.OnLButtonDown(QPoint(50, 50), QPoint(50, 50));
        EXPECT_EQ(manager.OnMouseMove(QPoint(50, 50) + c.move), c.starts)
            << c.move.x() << "," << c.move.y();
        // The release ends the capture, so each case starts from a fresh press.
        manager.OnLButtonUp();
    }
}

TEST(CDragDropMgr, AMoveBackToThePressPointEndsTheCapture)
{
    CDragDropMgr manager;
    manager.SetPressLimit(1000, 1000);
    manager.OnLButtonDown(QPoint(50, 50), QPoint(20, 20));
    // The move is measured from the second point of the press, (20, 20), not from the screen point
    // (50, 50).
    EXPECT_FALSE(manager.OnMouseMove(QPoint(20, 20)));
    EXPECT_EQ(manager.CurrentState(), CDragDropMgr::State::Idle);
    // An empty library takes no press at all.
    CDragDropMgr empty;
    // No press limit was set, and then even (0, 0) is refused.
    EXPECT_FALSE(empty.OnLButtonDown(QPoint(0, 0), QPoint(0, 0)));
}

// The short text keeps its own width and the long one is cut at 64 pixels. Only the image is
// limited; GetDragText still returns the full list of names.
TEST(CDragText, ImageIsAtMostSixtyFourPixelsWide)
{
    const QFont font = QApplication::font();
    const halyard::CDragText shortText(QStringLiteral("a|"));
    const halyard::CDragText longText(
        QStringLiteral("01061027082758.mpg|01061027082759.mpg|01061027082800.mpg|"));
    EXPECT_EQ(shortText.GetDragSize(font).width(),
              QFontMetrics(font).horizontalAdvance(QStringLiteral("a|")));
    EXPECT_EQ(longText.GetDragSize(font), QSize(64, QFontMetrics(font).height()));
    EXPECT_EQ(longText.CreateDragImage(font).size(), QSize(64, QFontMetrics(font).height()));
    EXPECT_EQ(longText.GetDragText(),
              QStringLiteral("01061027082758.mpg|01061027082759.mpg|01061027082800.mpg|"));
}

TEST(CFlatListCtrl, HeaderIsFlatInItsFaceColour)
{
    halyard::CFlatListCtrl list;
    list.setHeaderLabels({QStringLiteral("Index"), QStringLiteral("File Name")});
    list.setColumnWidth(0, 100);
    list.setColumnWidth(1, 150);
    list.resize(400, 200);
    list.show();
    QApplication::processEvents();
    // An ASSERT, since the lines below dereference the header.
    ASSERT_NE(list.FlatHeader(), nullptr);
    EXPECT_EQ(list.FlatHeader()->FaceColor(), QColor(206, 206, 222));
    // The columns take 100 + 150 = 250 of the 400 pixels, so x = 95 lies in the first column and x
    // = 380 past the last.
    const QImage image = list.FlatHeader()->grab().toImage();
    // Inside the first column, away from its frame and caption.
    EXPECT_EQ(QColor(image.pixel(95, 2)), QColor(206, 206, 222));
    // Beyond the last column the strip has the face colour too.
    EXPECT_EQ(QColor(image.pixel(380, image.height() / 2)), QColor(206, 206, 222));
}

} // namespace
