/*
 * Paints a column header entirely by itself, without the style's section drawing. paintEvent goes
 * through the visible sections, takes captions and alignment from the model and has drawItem draw
 * each one into a buffer. The mouse handlers only record whether the left button is down and pass
 * the event on to QHeaderView, which still does the resizing and clicking.
 */
#include "halyard/programs/cflatheaderctrl.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

namespace halyard {

CFlatHeaderCtrl::CFlatHeaderCtrl(QWidget* parent) : QHeaderView(Qt::Horizontal, parent)
{
    setObjectName(QStringLiteral("flatHeader"));
    // Colours are read from the palette once, here; later palette changes do not reach them.
    face_ = palette().color(QPalette::Button);
    shadow_ = palette().color(QPalette::Dark);
    highlight_ = palette().color(QPalette::Light);
    text_ = palette().color(QPalette::ButtonText);
    // Captions in the menu font.
    font_ = QApplication::font("QMenu");
    setSectionsClickable(true);
}

CFlatHeaderCtrl::~CFlatHeaderCtrl() = default;

void CFlatHeaderCtrl::SetFaceColor(const QColor& colour)
{
    face_ = colour;
    viewport()->update();
}

void CFlatHeaderCtrl::SetTextColor(const QColor& colour)
{
    text_ = colour;
    viewport()->update();
}

void CFlatHeaderCtrl::drawItem(QPainter& painter, const QRect& rect, const QString& caption,
                               Qt::Alignment alignment, bool pressed) const
{
    const QRect edge = rect.adjusted(0, 0, -1, -1);
    if (pressed) {
        painter.setPen(shadow_);
        // drawRect with a one-pixel pen covers one pixel more than the rectangle's size, so the
        // reduced edge of a 100 pixel section fills exactly 100.
        painter.drawRect(edge);
    } else {
        painter.setPen(highlight_);
        painter.drawLine(edge.topLeft(), edge.topRight());
        painter.drawLine(edge.topLeft(), edge.bottomLeft());
        painter.setPen(shadow_);
        painter.drawLine(edge.bottomLeft(), edge.bottomRight());
        painter.drawLine(edge.topRight(), edge.bottomRight());
    }
    if (caption.isEmpty()) {
        return;
    }
    QRect textRect = rect.adjusted(5, 0, -5, 0);
    if (pressed) {
        // The caption shifts with the sunken frame, as if pushed in.
        textRect.translate(1, 1);
    }
    // Only centre and right are taken over; any other alignment, such as a purely vertical one,
    // becomes left.
    const Qt::Alignment horizontal = alignment & (Qt::AlignHCenter | Qt::AlignRight)
                                         ? alignment & Qt::AlignHorizontal_Mask
                                         : Qt::AlignLeft;
    painter.setPen(text_);
    painter.drawText(textRect, int(horizontal | Qt::AlignVCenter | Qt::TextSingleLine),
                     painter.fontMetrics().elidedText(caption, Qt::ElideRight, textRect.width()));
}

void CFlatHeaderCtrl::paintEvent(QPaintEvent*)
{
    // Drawn off screen first, so the header appears in one step without flicker.
    QPixmap buffer(viewport()->size());
    QPainter painter(&buffer);
    painter.fillRect(buffer.rect(), face_);
    painter.setFont(font_);
    const QPoint pointer = viewport()->mapFromGlobal(QCursor::pos());
    int right = 0;
    for (int visual = 0; visual < count(); ++visual) {
        // Columns may have been moved: painting follows the visual order, but the model and the
        // size queries use the logical index.
        const int section = logicalIndex(visual);
        if (isSectionHidden(section)) {
            continue;
        }
        const QRect rect(sectionViewportPosition(section), 0, sectionSize(section), height());
        // Only the section under the pointer is sunken, and only while the button is held.
        const bool pressed = pressed_ && rect.contains(pointer);
        painter.save();
        painter.setClipRect(rect);
        const QVariant alignment =
            model() ? model()->headerData(section, orientation(), Qt::TextAlignmentRole)
                    : QVariant();
        drawItem(painter, rect,
                 model() ? model()->headerData(section, orientation()).toString() : QString(),
                 alignment.isValid() ? Qt::Alignment(alignment.toInt()) : Qt::AlignLeft, pressed);
        painter.restore();
        // QRect::right is the last pixel inside, hence the + 1: a section at 0 with width 100
        // gives 100. In a 300 pixel header the strip is then 201 wide, which puts its right frame
        // line on pixel 299, the last one.
        right = std::max(right, rect.right() + 1);
    }
    // The strip beyond the last column, one pixel wider.
    drawItem(painter, QRect(right, 0, width() - right + 1, height()), QString(), Qt::AlignLeft,
             false);
    // The painter must let go of the buffer before the buffer is drawn to the viewport.
    painter.end();
    QPainter(viewport()).drawPixmap(0, 0, buffer);
}

void CFlatHeaderCtrl::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        pressed_ = true;
    }
    QHeaderView::mousePressEvent(event);
}

void CFlatHeaderCtrl::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        pressed_ = false;
    }
    QHeaderView::mouseReleaseEvent(event);
}

} // namespace halyard
