/*
 * Paints the command bar's icons from lines and arcs and puts them on flat buttons. Draw makes a
 * new pixmap at each call; Button sets it beside the text and leaves placing the button and
 * handling its clicks to the caller.
 */
#include "halyard/console/commandglyph.h"

#include "corvane/controls/cskinbutton.h"
#include "halyard/console/consolecontrols.h"

#include <QPainter>

namespace halyard {

const QColor& CommandGlyph::TextColour()
{
    static const QColor colour(0x1f, 0x29, 0x37);
    return colour;
}

QPixmap CommandGlyph::Draw(Kind kind, const QColor& colour)
{
    const qreal ratio = 2.0;
    // The bitmap is 36 by 36 real pixels, but with the ratio set before the painter starts, the
    // drawing below uses coordinates from 0 to 18.
    QPixmap pixmap(QSize(18, 18) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(colour, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    switch (kind) {
    case Plus:
        p.drawEllipse(QRectF(2, 2, 14, 14));
        p.drawLine(QPointF(9, 5.5), QPointF(9, 12.5));
        p.drawLine(QPointF(5.5, 9), QPointF(12.5, 9));
        break;
    case Key:
        p.drawEllipse(QRectF(2, 5, 7, 7));
        p.drawLine(QPointF(9, 8.5), QPointF(16, 8.5));
        p.drawLine(QPointF(13.5, 8.5), QPointF(13.5, 12));
        p.drawLine(QPointF(16, 8.5), QPointF(16, 11));
        break;
    case Gear:
        p.drawEllipse(QRectF(5.5, 5.5, 7, 7));
        for (int i = 0; i < 8; ++i) {
            // Saving and restoring makes each tooth turn from the same centre; the third, with i
            // at 2, stands at 90 degrees.
            p.save();
            p.translate(9, 9);
            p.rotate(45.0 * i);
            p.drawLine(QPointF(0, -5.5), QPointF(0, -7.5));
            p.restore();
        }
        break;
    case Disk:
        p.drawRoundedRect(QRectF(2.5, 2.5, 13, 13), 2, 2);
        p.drawRect(QRectF(5.5, 2.5, 7, 4));
        p.drawRect(QRectF(5, 10, 8, 5.5));
        break;
    case Upload:
        p.drawLine(QPointF(9, 3), QPointF(9, 12));
        p.drawLine(QPointF(5, 7), QPointF(9, 3));
        p.drawLine(QPointF(13, 7), QPointF(9, 3));
        p.drawLine(QPointF(3, 15), QPointF(15, 15));
        break;
    case Power:
        // Qt counts arcs in sixteenths of a degree, counter-clockwise. From 120 degrees the arc
        // runs 300 to 60, leaving a gap of 60 degrees at the top for the stroke.
        p.drawArc(QRectF(3, 3.5, 12, 12), 120 * 16, 300 * 16);
        p.drawLine(QPointF(9, 2), QPointF(9, 8.5));
        break;
    }
    return pixmap;
}

corvane::CSkinButton* CommandGlyph::Button(int id, const char* name, const QString& text, Kind kind,
                                           const QColor& colour)
{
    auto* button = SkinButton(id, name, text, Qt::white);
    button->SetIconImages(Draw(kind, colour));
    button->SetAlign(corvane::CSkinButton::ImageLeft);
    button->SetImageMargins(10, 0);
    button->setMinimumSize(118, 36);
    return button;
}

} // namespace halyard
