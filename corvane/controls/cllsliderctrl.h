#pragma once

#include "corvane/corvane_export.h"

#include <QColor>
#include <QPoint>
#include <QSlider>

#include <array>
#include <vector>

namespace corvane {

// A horizontal slider drawn flat: a sunken channel, a pointed thumb and a
// row of ticks below.
class CORVANE_API CLLSliderCtrl : public QSlider
{
    Q_OBJECT

public:
    static constexpr QRgb BackgroundColor = 0xfff6faff; // RGB(246,250,255)
    static constexpr QRgb DarkEdgeColor = 0xff404040;   // RGB(64,64,64)
    static constexpr QRgb LightEdgeColor = 0xffd4d0c8;  // RGB(212,208,200)
    static constexpr QRgb TickColor = 0xff000000;       // RGB(0,0,0)
    static constexpr int BorderWidth = 2;
    static constexpr int TickOffset = 15;
    static constexpr int TickAreaHeight = 12;

    explicit CLLSliderCtrl(QWidget* parent = nullptr);
    ~CLLSliderCtrl() override;

    // The number of ticks the slider shows: none without tick marks, else one
    // per tick interval over the range, both ends included.
    int TickCount() const;

    // The thumb: a pentagon pointing down, outlined twice.
    static void DrawThumb(const QRect& rect, QPainter& painter);
    // n vertical ticks from the top to the bottom of rect.
    static void DrawTics(const QRect& rect, QPainter& painter, int n);
    // x of each tick: left + i * (span / (n - 1)); one tick sits at left.
    static std::vector<int> TickPositions(int left, int span, int n);
    // The pentagon of the thumb in rect: top right, top left, left at three
    // quarters, the point at the bottom middle, right at three quarters.
    static std::array<QPoint, 5> ThumbPoints(const QRect& rect);
    // The same pentagon one pixel further inside.
    static void Deflate5(std::array<QPoint, 5>& points);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace corvane
