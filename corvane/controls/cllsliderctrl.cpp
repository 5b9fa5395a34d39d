/*
 * Paints a horizontal slider while QSlider keeps the value and the mouse handling. A shared proxy
 * style fixes the thumb's size, and paintEvent asks that style for the groove and thumb
 * rectangles, then draws channel, thumb and ticks from them. The static helpers compute points and
 * tick positions separately from the drawing, so they need no widget.
 */
#include "corvane/controls/cllsliderctrl.h"

#include "corvane/controls/edgepainter.h"

#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOptionSlider>

namespace corvane {
namespace {

// Gives the thumb its size, so that the drawn thumb and the one the mouse
// grabs are the same.
class SliderStyle : public QProxyStyle
{
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override
    {
        switch (metric) {
        case PM_SliderLength:
            return 11;
        case PM_SliderThickness:
        case PM_SliderControlThickness:
            return 18;
        default:
            return QProxyStyle::pixelMetric(metric, option, widget);
        }
    }
};

QStyle* SharedSliderStyle()
{
    // setStyle() does not take ownership, so the single shared instance is parented to the
    // application. The QPointer turns null when that instance is destroyed, and the next call
    // makes a new one.
    static QPointer<SliderStyle> style;
    if (style.isNull()) {
        style = new SliderStyle; // owned by the application
        style->setParent(qApp);
    }
    return style;
}

} // namespace

CLLSliderCtrl::CLLSliderCtrl(QWidget* parent) : QSlider(Qt::Horizontal, parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setStyle(SharedSliderStyle());
}

CLLSliderCtrl::~CLLSliderCtrl() = default;

int CLLSliderCtrl::TickCount() const
{
    if (tickPosition() == QSlider::NoTicks) {
        return 0;
    }
    // Without a tick interval the page step is used, raised to at least 1 so that the division is
    // valid. A range of 0 to 100 at 10 gives 11 ticks.
    const int interval = tickInterval() > 0 ? tickInterval() : qMax(1, pageStep());
    return (maximum() - minimum()) / interval + 1;
}

std::vector<int> CLLSliderCtrl::TickPositions(int left, int span, int n)
{
    std::vector<int> xs;
    if (n <= 0) {
        return xs;
    }
    if (n == 1) {
        xs.push_back(left); // no spacing to divide: the single tick at the left edge
        return xs;
    }
    // Integer division keeps the spacing equal and leaves the remainder at the right: a span of
    // 100 with n = 4 gives steps of 33, the last tick 99 from left.
    const int step = span / (n - 1);
    for (int i = 0; i < n; ++i) {
        xs.push_back(left + i * step);
    }
    return xs;
}

std::array<QPoint, 5> CLLSliderCtrl::ThumbPoints(const QRect& r)
{
    // An 11 by 18 rect at the origin gives (10,0), (0,0), (0,13), (5,17), (10,13). DrawThumb and
    // Deflate5 both depend on this order.
    const int threeQuarters = r.top() + r.height() * 3 / 4;
    return {QPoint(r.right(), r.top()), QPoint(r.left(), r.top()), QPoint(r.left(), threeQuarters),
            QPoint(r.left() + r.width() / 2, r.bottom()), QPoint(r.right(), threeQuarters)};
}

void CLLSliderCtrl::Deflate5(std::array<QPoint, 5>& pt)
{
    pt[0] += QPoint(-1, 1);
    pt[1] += QPoint(1, 1);
    pt[2] += QPoint(1, -1);
    pt[3] += QPoint(0, -1);
    pt[4] += QPoint(-1, -1);
}

void CLLSliderCtrl::DrawThumb(const QRect& rect, QPainter& p)
{
    std::array<QPoint, 5> pt = ThumbPoints(rect);
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromRgb(BackgroundColor));
    p.drawPolygon(pt.data(), static_cast<int>(pt.size()));
    for (int pass = 0; pass < BorderWidth; ++pass) {
        p.setPen(QColor::fromRgb(LightEdgeColor));
        // The top, the left side and both slopes are light; the right side, from pt[4] back to
        // pt[0], is dark.
        for (int i = 0; i < 4; ++i) {
            p.drawLine(pt[i], pt[i + 1]);
        }
        p.setPen(QColor::fromRgb(DarkEdgeColor));
        p.drawLine(pt[4], pt[0]);
        Deflate5(pt);
    }
    p.restore();
}

void CLLSliderCtrl::DrawTics(const QRect& rect, QPainter& p, int n)
{
    p.save();
    p.setPen(QColor::fromRgb(TickColor));
    // With width - 1 as the span, the last tick lands on rect.right() when the span divides
    // evenly.
    for (int x : TickPositions(rect.left(), rect.width() - 1, n)) {
        p.drawLine(x, rect.top(), x, rect.bottom());
    }
    p.restore();
}

void CLLSliderCtrl::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), QColor::fromRgb(BackgroundColor));

    QStyleOptionSlider opt;
    initStyleOption(&opt);
    const QRect groove =
        style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderGroove, this);
    const QRect thumb =
        style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderHandle, this);

    // The channel runs where the thumb's centre can go, two pixels beyond.
    const int widen = 2 - thumb.width() / 2;
    QRect channel(groove.left() - widen, thumb.top() + thumb.height() * 3 / 8 - 2,
                  groove.width() + 2 * widen, 4);
    p.setPen(Qt::black);
    p.setBrush(Qt::white);
    p.drawRect(channel.adjusted(0, 0, -1, -1));
    QRect edge = channel;
    for (int i = 0; i < 2; ++i) {
        EdgePainter::Draw(p, edge, QColor::fromRgb(DarkEdgeColor), QColor::fromRgb(LightEdgeColor));
        edge.adjust(1, 1, -1, -1);
    }

    DrawThumb(thumb, p);

    QRect ticks(channel.left(), channel.top() + TickOffset, channel.width(), TickAreaHeight);
    // Keeps the middle third of the area: 12 rows become 4, starting 19 below the channel's top.
    const int third = ticks.height() / 3;
    ticks.adjust(0, third, 0, -third);
    DrawTics(ticks, p, TickCount());
}

QSize CLLSliderCtrl::sizeHint() const
{
    return {160, 44};
}

QSize CLLSliderCtrl::minimumSizeHint() const
{
    return {60, 40};
}

} // namespace corvane
