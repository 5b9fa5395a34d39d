/*
 * Drives the controls with synthetic mouse, enter and leave events, then checks their getters and
 * single pixels of a grabbed image. The button tests, bar the palette one, start from MakeButton,
 * change some state and read the result through Grab. Fixed sizes give fixed sample points: a 100
 * by 30 button has its last pixel at (99, 29) and its middle at (50, 15). Some drawing and
 * geometry helpers of the combo box and the slider are called directly, without a widget. The
 * tests share one application, so a change to its palette has to be put back.
 */
#include "corvane/corvane.h"

#include <QApplication>
#include <QEnterEvent>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

using corvane::CKMComboBox;
using corvane::CLLSliderCtrl;
using corvane::CMyLable;
using corvane::CSkinButton;

namespace {

// The result has alpha 255, as pixels read from a Grab image do, so the two compare equal when the
// colours match.
QRgb Rgb(const QColor& c)
{
    return c.rgb();
}

// Pending events run first so that the picture shows the current state. Converting to RGB32 makes
// pixel() report alpha 255, which lets tests compare with qRgb values directly.
QImage Grab(QWidget& w)
{
    QApplication::processEvents();
    return w.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// sendEvent delivers at once, so the hover state can be checked on the next line. The real pointer
// does not move.
void Enter(QWidget& w)
{
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(&w, &enter);
}

void Leave(QWidget& w)
{
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&w, &leave);
}

// A shown top-level button on a known palette.
std::unique_ptr<CSkinButton> MakeButton(const QString& text = QStringLiteral("Update"))
{
    QCursor::setPos(5000, 5000); // keep the pointer off the window
    auto b = std::make_unique<CSkinButton>(text);
    b->resize(100, 30);
    b->SetFaceColor(QColor(208, 225, 255));
    b->show();
    QApplication::processEvents();
    // Clears a hover that showing the window may have started, so that tests begin from the idle
    // look.
    Leave(*b);
    return b;
}

TEST(CSkinButton, CheckModeTogglesOnEveryClickAndDrawsPressedWhileChecked)
{
    auto b = MakeButton();
    b->SetCheckMode(true);
    QSignalSpy clicked(b.get(), &QAbstractButton::clicked);
    // The corner pixel lies on the edge, so it changes as soon as the button is drawn sunken.
    const QRgb idle = Grab(*b).pixel(0, 0);

    QTest::mouseClick(b.get(), Qt::LeftButton);
    EXPECT_TRUE(b->GetCheck());
    EXPECT_TRUE(b->LooksPressed());
    EXPECT_NE(Grab(*b).pixel(0, 0), idle); // the sunken edge
    QTest::mouseClick(b.get(), Qt::LeftButton);
    EXPECT_FALSE(b->GetCheck());
    EXPECT_FALSE(b->LooksPressed());
    // A double click is one more click.
    QTest::mousePress(b.get(), Qt::LeftButton);
    QTest::mouseRelease(b.get(), Qt::LeftButton);
    QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(5, 5), QPointF(5, 5), QPointF(5, 5),
                    Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(b.get(), &dbl);
    QTest::mouseRelease(b.get(), Qt::LeftButton);
    // Two single clicks, then press and release, then double click and release, make four. An even
    // number of toggles ends unchecked.
    EXPECT_EQ(clicked.count(), 4);
    EXPECT_FALSE(b->GetCheck());
    // Clicking with the mouse must also have given the button the keyboard focus.
    EXPECT_TRUE(b->hasFocus());
}

TEST(CSkinButton, SetCheckCountsIndeterminateAsCheckedAndIsIgnoredOutsideCheckMode)
{
    auto b = MakeButton();
    b->SetCheck(Qt::Checked);
    // Check mode is still off here, so the call before it must leave no trace.
    EXPECT_FALSE(b->GetCheck());
    b->SetCheckMode(true);
    b->SetCheck(Qt::PartiallyChecked);
    EXPECT_TRUE(b->GetCheck());
    b->SetCheck(Qt::Unchecked);
    EXPECT_FALSE(b->GetCheck());
}

TEST(CSkinButton, FlatButtonShowsItsEdgeOnlyWhileHovered)
{
    auto b = MakeButton();
    const QColor face(208, 225, 255);
    // With no hover, both opposite corners show the bare face colour: the flat button has no edge
    // yet.
    const QImage idle = Grab(*b);
    EXPECT_EQ(QColor(idle.pixel(0, 0)), face);
    EXPECT_EQ(QColor(idle.pixel(99, 29)), face);

    Enter(*b);
    ASSERT_TRUE(b->IsHovered());
    const QImage hovered = Grab(*b);
    EXPECT_EQ(hovered.pixel(0, 0), Rgb(b->palette().color(QPalette::Light)));
    EXPECT_EQ(hovered.pixel(99, 29), Rgb(b->palette().color(QPalette::Mid)));
    // A point two pixels below the top lies inside the edge, so it proves that hovering leaves the
    // face itself unchanged.
    EXPECT_EQ(QColor(hovered.pixel(50, 2)), face);

    Leave(*b);
    EXPECT_FALSE(b->IsHovered());
    EXPECT_EQ(QColor(Grab(*b).pixel(99, 29)), face);

    // With the border switched off, even a hovered flat button must keep the face colour in its
    // corner.
    b->SetDrawBorder(false);
    Enter(*b);
    EXPECT_EQ(QColor(Grab(*b).pixel(99, 29)), face);
}

TEST(CSkinButton, HoverEndsWhenDisabledOrFocusLeavesAndNeverStartsWhenNotFlat)
{
    auto b = MakeButton();
    Enter(*b);
    ASSERT_TRUE(b->IsHovered());
    b->setEnabled(false);
    EXPECT_FALSE(b->IsHovered());
    // Enabled again so that the button can take part in the focus step that follows.
    b->setEnabled(true);

    Enter(*b);
    // Focus has to be gained before it can be lost, and the loss is what ends the hover.
    b->setFocus();
    b->clearFocus();
    EXPECT_FALSE(b->IsHovered());

    // The hover is already off at this point, so the next check shows that a raised button refuses
    // to start one.
    b->SetFlat(false);
    Enter(*b);
    EXPECT_FALSE(b->IsHovered());
}

TEST(CSkinButton, HoverEndsWhenTheWindowIsDeactivated)
{
    auto b = MakeButton();
    QWidget other;
    other.show();
    b->activateWindow();
    // Activation depends on the window system and arrives later, so the test waits for it. Without
    // an active window to begin with, the deactivation below would prove nothing.
    ASSERT_TRUE(QTest::qWaitForWindowActive(b.get()));
    Enter(*b);
    ASSERT_TRUE(b->IsHovered());
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    EXPECT_FALSE(b->isActiveWindow());
    EXPECT_FALSE(b->IsHovered());
}

TEST(CSkinButton, OwnColoursGoOnlyWithASystemColourChange)
{
    QWidget owner;
    // The owner deletes the button, so the raw pointer must not outlive it.
    auto* b = new CSkinButton(QStringLiteral("Update"), &owner);
    owner.show();
    QApplication::processEvents();
    b->SetColor(CSkinButton::ColorState::In, Qt::red, Qt::white);
    // Changes a colour on the parent alone. The button sees its palette change, but its own In
    // colours must survive that.
    QPalette own = owner.palette();
    own.setColor(QPalette::Window, QColor(1, 2, 3));
    owner.setPalette(own); // reaches the button as a palette change
    QApplication::processEvents();
    EXPECT_EQ(b->TextColor(CSkinButton::ColorState::In), QColor(Qt::white)) << "a palette change";

    const QPalette system = QApplication::palette();
    QPalette changed = system;
    // A distinct blue, so the later check can tell the system text colour from the white set for
    // the In state.
    changed.setColor(QPalette::ButtonText, QColor(0, 0, 200));
    QApplication::setPalette(changed);
    // What a running application sends its widgets once the system's colours
    // changed (no event loop runs here, so the test sends it).
    for (QWidget* widget : {&owner, static_cast<QWidget*>(b)}) {
        QEvent systemColours(QEvent::ApplicationPaletteChange);
        QApplication::sendEvent(widget, &systemColours);
    }
    EXPECT_EQ(b->TextColor(CSkinButton::ColorState::In), QColor(0, 0, 200));
    // The application palette is shared by the tests that follow. The checks above are EXPECT and
    // not ASSERT, so a failed one does not skip this line.
    QApplication::setPalette(system);
}

TEST(CSkinButton, RaisedButtonAlwaysShowsItsEdgeAndABlackFrameWhenDefault)
{
    auto b = MakeButton();
    b->SetFlat(false);
    // Focus would draw the same black frame as the default state, so it is removed before the
    // plain edge is sampled.
    b->clearFocus();
    QImage img = Grab(*b);
    EXPECT_EQ(img.pixel(0, 0), Rgb(b->palette().color(QPalette::Light)));
    // The raised edge uses the Dark role at the lower right, where the hovered flat edge uses the
    // lighter Mid.
    EXPECT_EQ(img.pixel(99, 29), Rgb(b->palette().color(QPalette::Dark)));
    b->setDefault(true);
    img = Grab(*b);
    EXPECT_EQ(QColor(img.pixel(0, 0)), QColor(Qt::black));
    EXPECT_EQ(QColor(img.pixel(99, 29)), QColor(Qt::black));
    // The black frame takes the outermost pixel, which moves the light edge one pixel inwards,
    // from (0, 0) to (1, 1).
    EXPECT_EQ(img.pixel(1, 1), Rgb(b->palette().color(QPalette::Light)));
    // Focus frames a raised button too.
    b->setDefault(false);
    b->setFocus();
    EXPECT_EQ(Grab(*b).pixel(0, 0), qRgb(0, 0, 0));
}

QPixmap Solid(const QColor& c)
{
    QPixmap p(12, 12);
    p.fill(c);
    return p;
}

TEST(CSkinButton, FirstImageShowsWhileHoveredSecondOtherwise)
{
    // An empty caption leaves nothing but the image in the middle, where the pixels are read.
    auto b = MakeButton(QString());
    ASSERT_EQ(b->SetIconImages(Solid(Qt::red), Solid(Qt::blue)), 0);
    const QPoint centre(50, 15);
    EXPECT_EQ(QColor(Grab(*b).pixel(centre)), QColor(Qt::blue));
    Enter(*b);
    EXPECT_EQ(QColor(Grab(*b).pixel(centre)), QColor(Qt::red));

    // One image: shown in every state.
    Leave(*b);
    b->SetIconImages(Solid(Qt::green));
    EXPECT_EQ(QColor(Grab(*b).pixel(centre)), QColor(Qt::green));
    // No first image: no image at all.
    b->SetIconImages(QPixmap(), Solid(Qt::blue));
    // A second image alone is not used, so the centre falls back to the face colour set in
    // MakeButton.
    EXPECT_EQ(QColor(Grab(*b).pixel(centre)), QColor(208, 225, 255));
}

TEST(CSkinButton, GreyMarkerGivesAGreyCopyForTheIdleState)
{
    auto b = MakeButton(QString());
    b->SetIconImages(Solid(QColor(200, 100, 50)), CSkinButton::Grey);
    // 0.587 * 100 + 0.114 * 50 + 0.299 * 200 = 124.2
    EXPECT_EQ(QColor(Grab(*b).pixel(50, 15)), QColor(124, 124, 124));
    Enter(*b);
    EXPECT_EQ(QColor(Grab(*b).pixel(50, 15)), QColor(200, 100, 50));

    // Tests the grey conversion on its own: opaque black must stay opaque black, and a fully
    // transparent pixel must stay transparent whatever colour it carries.
    QImage black(2, 1, QImage::Format_ARGB32);
    black.setPixel(0, 0, qRgba(0, 0, 0, 255));
    black.setPixel(1, 0, qRgba(10, 20, 30, 0));
    const QImage grey = CSkinButton::GreyCopy(black);
    EXPECT_EQ(grey.pixel(0, 0), qRgba(0, 0, 0, 255));
    EXPECT_EQ(qAlpha(grey.pixel(1, 0)), 0);
}

TEST(CSkinButton, BitmapTransparentColourLetsTheFaceShow)
{
    QImage bmp(12, 12, QImage::Format_RGB32);
    bmp.fill(QColor(255, 0, 255));
    // One pixel in another colour marks where the image lands and shows that it is not made
    // transparent with the rest.
    bmp.setPixel(6, 6, qRgb(0, 128, 0));
    auto b = MakeButton(QString());
    ASSERT_EQ(b->SetBitmapImages(bmp, QColor(255, 0, 255)), 0);
    const QImage img = Grab(*b);
    // The 12 by 12 image is centred, so it starts at (100 - 12) / 2 = 44 and (30 - 12) / 2 = 9.
    // Point (45, 10) is its pixel (1, 1), which has the transparent colour, and (50, 15) is the
    // green pixel (6, 6).
    EXPECT_EQ(QColor(img.pixel(45, 10)), QColor(208, 225, 255));
    EXPECT_EQ(QColor(img.pixel(50, 15)), QColor(0, 128, 0));

    // The loaders report failure as 1 and success as 0, so the result must not be read as a bool
    // meaning success.
    EXPECT_EQ(b->LoadBitmapImages(QStringLiteral("/nonexistent/a.bmp"), Qt::black), 1);
    EXPECT_EQ(b->LoadIconImages(QStringLiteral("/nonexistent/a.png"), CSkinButton::Grey), 1);
    EXPECT_EQ(b->SetButtonCursor(QStringLiteral("/nonexistent/c.png")), 1);
    EXPECT_EQ(b->SetButtonCursor(QString()), 0);
}

TEST(CSkinButton, SoundCuesOnEnterAndClickAndLinkIsCut)
{
    auto b = MakeButton();
    b->SetSounds(QStringLiteral("enter"), QStringLiteral("click"));
    QSignalSpy cues(b.get(), &CSkinButton::soundCue);
    Enter(*b);
    Enter(*b); // still inside: no second cue
    QTest::mouseClick(b.get(), Qt::LeftButton);
    // One cue comes from the first enter and one from the click. The repeated enter adds none
    // because the hover has already begun.
    ASSERT_EQ(cues.count(), 2);
    EXPECT_EQ(cues.at(0).at(0).toString(), "enter");
    EXPECT_EQ(cues.at(1).at(0).toString(), "click");

    // The text must be longer than MaxLinkLength, or nothing would be cut and the sizes would
    // differ.
    b->SetURL(QString(300, u'a'));
    EXPECT_EQ(b->URL().size(), CSkinButton::MaxLinkLength);
}

TEST(CSkinButton, DisabledTextIsEmbossed)
{
    auto b = MakeButton(QStringLiteral("WWWW"));
    b->setEnabled(false);
    const QImage img = Grab(*b);
    // Where the glyphs fall depends on the font, so the whole image is searched for both emboss
    // colours. A flat button without hover draws no edge that could supply them instead.
    bool light = false;
    bool shadow = false;
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            light |= img.pixel(x, y) == Rgb(b->palette().color(QPalette::Light));
            shadow |= img.pixel(x, y) == Rgb(b->palette().color(QPalette::Mid));
        }
    }
    EXPECT_TRUE(light);
    EXPECT_TRUE(shadow);
}

TEST(CKMComboBox, DropDownButtonOfFifteenPixelsHasASevenByFourArrow)
{
    const QRect button(0, 0, 15, 15);
    EXPECT_EQ(CKMComboBox::ArrowRect(button).size(), QSize(7, 4));

    QImage img(15, 15, QImage::Format_RGB32);
    img.fill(Qt::white);
    {
        QPainter p(&img);
        CKMComboBox::DrawDDBtn(p, button, false, Qt::black);
    }
    // Grows into the bounding box of the black pixels. It starts null, and uniting a null
    // rectangle with another gives that other one, so the first hit sets the box.
    QRect arrow;
    for (int y = 0; y < 15; ++y) {
        for (int x = 0; x < 15; ++x) {
            if (img.pixel(x, y) == qRgb(0, 0, 0)) {
                arrow |= QRect(x, y, 1, 1);
            }
        }
    }
    EXPECT_EQ(arrow.size(), QSize(7, 4));
    EXPECT_EQ(img.pixel(0, 0), qRgb(220, 220, 220));
    EXPECT_EQ(img.pixel(14, 14), qRgb(172, 172, 172));
    EXPECT_EQ(img.pixel(1, 1), qRgb(255, 255, 255));
    EXPECT_EQ(img.pixel(3, 3), qRgb(239, 239, 239));

    QPainter p(&img);
    CKMComboBox::DrawDDBtn(p, button, true, Qt::black);
    p.end();
    // Pressing turns the shading round: the outer top-left corner takes the 172 that the
    // bottom-right had, and the 220 moves one pixel inwards.
    EXPECT_EQ(img.pixel(0, 0), qRgb(172, 172, 172));
    EXPECT_EQ(img.pixel(1, 1), qRgb(220, 220, 220));
}

TEST(CKMComboBox, PaintsAWhiteFieldInAFrame)
{
    CKMComboBox combo;
    combo.addItems({QStringLiteral("DVI"), QStringLiteral("S VIDEO")});
    combo.resize(140, 24);
    combo.show();
    const QImage img = Grab(combo);
    EXPECT_EQ(img.pixel(0, 0), qRgb(0, 0, 0));
    EXPECT_EQ(img.pixel(139, 23), qRgb(0, 0, 0));
    EXPECT_EQ(img.pixel(2, 2), qRgb(255, 255, 255));
    const QRect button = CKMComboBox::ButtonRect(combo.rect());
    EXPECT_EQ(button.width(), 19);
    // The field is 140 wide, so its frame is at x 139 and the button ends just inside, at 138.
    // With a width of 19 it starts at 138 - 19 + 1 = 120.
    EXPECT_EQ(button.right(), 138);
    EXPECT_EQ(img.pixel(button.left() + 3, button.top() + 3), qRgb(239, 239, 239));
}

TEST(CKMComboBox, ShowsItsPlaceholderInItsOwnColourUntilAnItemIsChosen)
{
    CKMComboBox combo;
    combo.resize(160, 24);
    QPalette palette = combo.palette();
    // Pure red and pure blue keep the two text colours apart in the pixel counts below.
    palette.setColor(QPalette::PlaceholderText, QColor(255, 0, 0));
    palette.setColor(QPalette::Text, QColor(0, 0, 255));
    combo.setPalette(palette);
    combo.setPlaceholderText(QStringLiteral("Select a group"));
    combo.addItem(QStringLiteral("Lobby"));
    // Makes sure that nothing is chosen, whatever addItem did to the current index.
    combo.setCurrentIndex(-1);
    combo.show();
    const auto inks = [](const QImage& img) {
        std::pair<int, int> count{0, 0}; // placeholder ink, text ink
        for (int y = 0; y < img.height(); ++y) {
            for (int x = 0; x < img.width(); ++x) {
                const QColor c = img.pixelColor(x, y);
                // The limits accept near-pure ink and drop pale smoothed glyph edges: red at half
                // strength on white is about (255, 128, 128) and does not count. Each true
                // condition adds one.
                count.first += c.red() > 150 && c.green() < 120 && c.blue() < 120;
                count.second += c.blue() > 150 && c.red() < 120 && c.green() < 120;
            }
        }
        return count;
    };
    const auto unchosen = inks(Grab(combo));
    EXPECT_GT(unchosen.first, 0);
    // The blue count must be zero, not just smaller: the placeholder may not use the normal text
    // colour at all.
    EXPECT_EQ(unchosen.second, 0);
    combo.setCurrentIndex(0);
    const auto chosen = inks(Grab(combo));
    EXPECT_EQ(chosen.first, 0);
    EXPECT_GT(chosen.second, 0);
}

TEST(CLLSliderCtrl, TickPositions)
{
    // The step is span / (n - 1) in whole numbers, so a remainder is lost at the right end: with
    // left 5, span 100 and 7 ticks the step is 100 / 6 = 16, and the last tick is at 5 + 6 * 16 =
    // 101, not 105. A single tick has no gap to divide, and zero ticks give an empty list.
    const struct
    {
        int left;
        int span;
        int n;
        std::vector<int> xs;
    } cases[] = {
        {0, 100, 11, {0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100}},
        {5, 100, 7, {5, 21, 37, 53, 69, 85, 101}}, // spacing truncated to 16
        {5, 100, 1, {5}},                          // one tick: at the left edge
        {5, 100, 0, {}},
        {0, 3, 2, {0, 3}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CLLSliderCtrl::TickPositions(c.left, c.span, c.n), c.xs) << c.n;
    }
}

TEST(CLLSliderCtrl, DrawsElevenTicksTenPixelsApartEndingAtTheRightEdge)
{
    QImage img(120, 10, QImage::Format_RGB32);
    img.fill(Qt::white);
    {
        QPainter p(&img);
        // The rectangle covers x 10 to 110, since 101 pixels have 100 steps between them. Eleven
        // ticks then stand 100 / 10 = 10 apart and the last one meets the right edge.
        CLLSliderCtrl::DrawTics(QRect(10, 2, 101, 5), p, 11);
    }
    std::vector<int> columns;
    for (int x = 0; x < img.width(); ++x) {
        // Row 4 lies inside the tick height, rows 2 to 6, so each tick adds one column.
        if (img.pixel(x, 4) == qRgb(0, 0, 0)) {
            columns.push_back(x);
        }
    }
    EXPECT_EQ(columns, (std::vector<int>{10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110}));
    // Row 1 is just above the rectangle and must stay white, while row 6 is its last row and must
    // be black.
    EXPECT_EQ(img.pixel(10, 1), qRgb(255, 255, 255));
    EXPECT_EQ(img.pixel(10, 6), qRgb(0, 0, 0));
}

TEST(CLLSliderCtrl, ThumbPentagonAndItsInnerOutline)
{
    // The points run from the top right over the top left and down to the tip at the middle, x 5,
    // then back up the right side. The rectangle's last pixel is (10, 19), so the tip touches its
    // bottom.
    auto pt = CLLSliderCtrl::ThumbPoints(QRect(0, 0, 11, 20));
    EXPECT_EQ(pt[0], QPoint(10, 0));
    EXPECT_EQ(pt[1], QPoint(0, 0));
    EXPECT_EQ(pt[2], QPoint(0, 15));
    EXPECT_EQ(pt[3], QPoint(5, 19));
    EXPECT_EQ(pt[4], QPoint(10, 15));
    // Works in place and moves the points one pixel inwards. The tip only rises, from (5, 19) to
    // (5, 18), because it already lies on the centre line.
    CLLSliderCtrl::Deflate5(pt);
    EXPECT_EQ(pt[0], QPoint(9, 1));
    EXPECT_EQ(pt[1], QPoint(1, 1));
    EXPECT_EQ(pt[2], QPoint(1, 14));
    EXPECT_EQ(pt[3], QPoint(5, 18));
    EXPECT_EQ(pt[4], QPoint(9, 14));
}

TEST(CLLSliderCtrl, PaintsItsBackgroundThumbAndTicks)
{
    CLLSliderCtrl slider;
    slider.setRange(0, 10);
    slider.setTickPosition(QSlider::TicksBelow);
    slider.setTickInterval(1);
    // Both ends of the range get a tick: (10 - 0) / 1 + 1 = 11.
    EXPECT_EQ(slider.TickCount(), 11);
    slider.setTickPosition(QSlider::NoTicks);
    EXPECT_EQ(slider.TickCount(), 0);
    slider.setTickPosition(QSlider::TicksBelow);
    slider.resize(200, 44);
    slider.show();
    const QImage img = Grab(slider);
    // Grabbed pixels have alpha 255, so the constant is given the same alpha before the
    // comparison.
    EXPECT_EQ(img.pixel(0, 0), CLLSliderCtrl::BackgroundColor | 0xff000000);
    int dark = 0;
    int ticks = 0;
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            dark += img.pixel(x, y) == CLLSliderCtrl::DarkEdgeColor;
        }
    }
    const int tickRow = img.height() - 1;
    for (int y = 0; y < img.height(); ++y) {
        int row = 0;
        for (int x = 0; x < img.width(); ++x) {
            row += img.pixel(x, y) == qRgb(0, 0, 0);
        }
        // Keeps the highest count of black pixels found in one row, so the test need not know at
        // which height the ticks are drawn.
        ticks = std::max(ticks, row);
    }
    (void)tickRow;
    EXPECT_GT(dark, 0);
    EXPECT_EQ(ticks, 11); // one row crosses every tick once
}

TEST(CMyLable, FillsItsColoursAndFollowsChanges)
{
    CMyLable label(QStringLiteral("Resolution:"));
    label.resize(120, 20);
    label.show();
    // The last pixel lies clear of the text. BKCOLOR is compared as it is, so it has to include
    // alpha 255.
    EXPECT_EQ(Grab(label).pixel(119, 19), CMyLable::BKCOLOR);
    EXPECT_EQ(label.TextColor(), QColor::fromRgb(CMyLable::TXTCOLOR));
    // Set while the label is shown, so the next grab proves that the colours take effect without
    // creating it anew.
    label.SetBkColor(QColor(10, 20, 30));
    label.SetTextColor(QColor(250, 0, 0));
    const QImage img = Grab(label);
    EXPECT_EQ(img.pixel(119, 19), qRgb(10, 20, 30));
    bool red = false;
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            // The limits allow for smoothed glyph edges, and the background (10, 20, 30) is far
            // from meeting them.
            red |= qRed(img.pixel(x, y)) > 200 && qGreen(img.pixel(x, y)) < 60;
        }
    }
    EXPECT_TRUE(red);
}

TEST(ExChangeLayout, MovesEachWindowToItsRectangleShifted)
{
    QWidget parent;
    parent.resize(800, 600);
    // The children are declared after the parent and so are destroyed first. In the other order
    // the parent would delete objects that live on the stack.
    QWidget a(&parent);
    QWidget b(&parent);
    const QRect rects[] = {QRect(0, 0, 100, 80), QRect(100, 10, 50, 40)};
    QWidget* const windows[] = {&a, &b};
    corvane::ExChangeLayout(rects, windows, 2, 30, 300);
    EXPECT_EQ(a.geometry(), QRect(30, 300, 100, 80));
    // The shift is added to the position alone: (100 + 30, 10 + 300) gives (130, 310), and the
    // size stays 50 by 40.
    EXPECT_EQ(b.geometry(), QRect(130, 310, 50, 40));

    // Only the first count windows move.
    const QRect others[] = {QRect(1, 1, 10, 10), QRect(2, 2, 20, 20)};
    corvane::ExChangeLayout(others, windows, 1, 0, 0);
    EXPECT_EQ(a.geometry(), QRect(1, 1, 10, 10));
    // The second window keeps the place from the first call, although others holds a rectangle for
    // it.
    EXPECT_EQ(b.geometry(), QRect(130, 310, 50, 40));
}

TEST(ExChangeLayout, DoesNothingOnAbsentArraysOrNoCount)
{
    QWidget a;
    // Values that differ from the rectangle below, so that any move would show.
    a.setGeometry(5, 6, 7, 8);
    const QRect rects[] = {QRect(0, 0, 100, 80)};
    QWidget* const windows[] = {&a};
    // Each call breaks one condition and keeps the others valid, so every guard is tested by
    // itself.
    corvane::ExChangeLayout(nullptr, windows, 1, 0, 0);
    corvane::ExChangeLayout(rects, nullptr, 1, 0, 0);
    corvane::ExChangeLayout(rects, windows, 0, 0, 0);
    corvane::ExChangeLayout(rects, windows, -3, 0, 0);
    EXPECT_EQ(a.geometry(), QRect(5, 6, 7, 8));
}

} // namespace
