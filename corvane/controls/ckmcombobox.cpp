/*
 * Paints a combo box entirely by itself: the field with its frame, the button at the right end,
 * then the text in the space that is left. ButtonRect and ArrowRect supply the geometry. showPopup
 * and hidePopup switch droppedDown_ around the base class calls and ask for a repaint, and
 * paintEvent turns that flag into the button's pressed look.
 */
#include "corvane/controls/ckmcombobox.h"

#include "corvane/controls/edgepainter.h"

#include <QPainter>

namespace corvane {

CKMComboBox::CKMComboBox(QWidget* parent) : QComboBox(parent)
{
    // Qt does not clear the background of an opaque widget, so paintEvent has to cover the whole
    // rectangle.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

CKMComboBox::~CKMComboBox() = default;

QRect CKMComboBox::ButtonRect(const QRect& client)
{
    const QRect inner = client.adjusted(1, 1, -1, -1);
    // QRect::right() is the last column inside, hence the + 1. A client of 100 by 24 gives columns
    // 80 to 98 and 22 rows.
    return {inner.right() - ButtonWidth + 1, inner.top(), ButtonWidth, inner.height()};
}

QRect CKMComboBox::ArrowRect(const QRect& rect)
{
    const QRect inner = rect.adjusted(2, 2, -2, -2);
    // A 19 by 22 button leaves 15 by 18 inside: w = 105 / 10 = 10 and h = 6, placed 2 pixels in
    // and 6 down.
    const int w = inner.width() * 7 / 10;
    const int h = w / 2 + 1;
    return {inner.left() + (inner.width() - w) / 2, inner.top() + (inner.height() - h) / 2, w, h};
}

void CKMComboBox::DrawDDBtn(QPainter& p, const QRect& rect, bool pressed, const QColor& arrow)
{
    QColor outerTl(220, 220, 220);
    QColor outerBr(172, 172, 172);
    QColor innerTl(255, 255, 255);
    QColor innerBr(220, 220, 220);
    if (pressed) {
        std::swap(outerTl, outerBr);
        std::swap(innerTl, innerBr);
    }
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    EdgePainter::Draw(p, rect, outerTl, outerBr);
    EdgePainter::Draw(p, rect.adjusted(1, 1, -1, -1), innerTl, innerBr);
    p.fillRect(rect.adjusted(2, 2, -2, -2), QColor(239, 239, 239));

    // Filled row by row so that the size is exact at every scale.
    const QRect bounds = ArrowRect(rect);
    const int left = bounds.left();
    const int top = bounds.top();
    const int w = bounds.width();
    const int h = bounds.height();
    // Each row loses a pixel at both ends. With w = 10, row 4 covers offsets 4 to 5 and in row 5
    // the ends have crossed; with w = 9 the last row is a single pixel.
    for (int row = 0; row < h; ++row) {
        const int l = left + row;
        const int r = left + w - 1 - row;
        if (l > r) {
            // The tip of an even width is the two middle pixels.
            p.fillRect(QRect(QPoint(r, top + row), QPoint(l, top + row)), arrow);
        } else {
            p.fillRect(QRect(QPoint(l, top + row), QPoint(r, top + row)), arrow);
        }
    }
    p.restore();
}

void CKMComboBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QRect client = rect();
    p.fillRect(client, QColor::fromRgb(BackgroundColor));
    p.setPen(QColor::fromRgb(FrameColor));
    p.drawRect(client.adjusted(0, 0, -1, -1));

    const QRect button = ButtonRect(client);
    DrawDDBtn(p, button, droppedDown_, QColor::fromRgb(FrameColor));

    QRect textRect = client.adjusted(1, 1, -1, -1);
    textRect.setRight(button.left() - 1);
    textRect.adjust(TextInsetX, TextInsetY, -TextInsetX, -TextInsetY);
    QFont f = font();
    f.setWeight(QFont::Normal);
    p.setFont(f);
    // Nothing chosen yet: the placeholder, in its own colour.
    const bool placeholder = currentIndex() < 0 && !placeholderText().isEmpty();
    if (placeholder) {
        p.setPen(palette().color(QPalette::PlaceholderText));
    } else {
        p.setPen(isEnabled() ? palette().color(QPalette::Text)
                             : palette().color(QPalette::Disabled, QPalette::Text));
    }
    // Measured with the font the painter uses, so that the cut fits the text as drawn.
    const QString shown = QFontMetrics(f).elidedText(
        placeholder ? placeholderText() : currentText(), Qt::ElideRight, textRect.width());
    p.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, shown);
}

void CKMComboBox::showPopup()
{
    droppedDown_ = true;
    update();
    QComboBox::showPopup();
}

void CKMComboBox::hidePopup()
{
    QComboBox::hidePopup();
    droppedDown_ = false;
    update();
}

QSize CKMComboBox::sizeHint() const
{
    QSize size = QComboBox::sizeHint();
    // Leaves at least 12 pixels beyond the font height, 28 for a 16-pixel font; a taller base
    // class hint wins.
    size.setHeight(qMax(size.height(), fontMetrics().height() + 2 * TextInsetY + 8));
    return size;
}

} // namespace corvane
