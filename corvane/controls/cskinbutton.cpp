/*
 * Draws a push button in its own colours and tracks its own hover state, leaving pressing,
 * checking and the menu to QPushButton. The mouse, focus and change handlers all go through
 * SetHover, which emits the enter sound and schedules a repaint. paintEvent then combines hover_
 * with the pressed, checked, focused and enabled states to choose edge, image and text colour.
 * Setters that affect the size also call updateGeometry, because sizeHint is computed from the
 * text, images, margins and alignment. Sounds are only announced through soundCue; playing them is
 * left to whoever is connected.
 */
#include "corvane/controls/cskinbutton.h"

#include "corvane/controls/edgepainter.h"

#include <QApplication>
#include <QDesktopServices>
#include <QEnterEvent>
#include <QMenu>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QUrl>

namespace corvane {
CSkinButton::CSkinButton(QWidget* parent) : QPushButton(parent)
{
    Init();
}

CSkinButton::CSkinButton(const QString& text, QWidget* parent) : QPushButton(text, parent)
{
    Init();
}

CSkinButton::~CSkinButton() = default;

void CSkinButton::Init()
{
    // Hover is kept in hover_ and repainted by SetHover, so Qt's own hover repaints are switched
    // off.
    setAttribute(Qt::WA_Hover, false);
    // Without tracking, move events arrive only while a mouse button is held, and mouseMoveEvent
    // could not turn the hover on.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    // The three colour sets start out as invalid colours, so they are filled from the palette
    // before the first paint.
    ResetColors(false);
    connect(this, &QAbstractButton::clicked, this, &CSkinButton::OnClicked);
}

void CSkinButton::Repaint(bool repaint)
{
    if (repaint) {
        update();
    }
}

void CSkinButton::SetFaceColor(const QColor& colour, bool repaint)
{
    face_ = colour;
    Repaint(repaint);
}

QColor CSkinButton::FaceColor() const
{
    // With no face colour set, the palette is read at each call, so the face follows palette
    // changes.
    return face_.value_or(palette().color(QPalette::Button));
}

void CSkinButton::SetFlat(bool flat, bool repaint)
{
    flat_ = flat;
    if (!flat_) {
        // Hover is switched on only for flat buttons, so a leftover hover must not survive the
        // change to the raised look.
        hover_ = false;
    }
    Repaint(repaint);
}

void CSkinButton::SetDrawBorder(bool draw, bool repaint)
{
    drawBorder_ = draw;
    Repaint(repaint);
}

void CSkinButton::SetFlatFocus(bool draw, bool repaint)
{
    flatFocus_ = draw;
    Repaint(repaint);
}

void CSkinButton::SetTransparent(bool repaint)
{
    transparent_ = true;
    Repaint(repaint);
}

void CSkinButton::SetCheckMode(bool checkMode)
{
    setCheckable(checkMode);
    update();
}

void CSkinButton::SetCheck(Qt::CheckState state)
{
    if (isCheckable()) {
        // A partial check counts as checked, since the button itself has just two states.
        setChecked(state != Qt::Unchecked);
        update();
    }
}

void CSkinButton::SetAlign(Align align, bool repaint)
{
    align_ = align;
    updateGeometry();
    Repaint(repaint);
}

void CSkinButton::SetImageMargins(int x, int y, bool repaint)
{
    marginX_ = x;
    marginY_ = y;
    updateGeometry();
    Repaint(repaint);
}

void CSkinButton::SetPressedOffset(int dx, int dy, bool repaint)
{
    pressedDx_ = dx;
    pressedDy_ = dy;
    Repaint(repaint);
}

void CSkinButton::SetColor(ColorState state, const QColor& background, const QColor& text,
                           bool repaint)
{
    // Any state other than In and Out selects the focus colours; TextColor maps states the same
    // way.
    Colours& c = state == ColorState::In ? in_ : state == ColorState::Out ? out_ : focus_;
    c = {background, text};
    Repaint(repaint);
}

QColor CSkinButton::TextColor(ColorState state) const
{
    return (state == ColorState::In ? in_ : state == ColorState::Out ? out_ : focus_).text;
}

void CSkinButton::ResetColors(bool repaint)
{
    const Colours system{palette().color(QPalette::Button), palette().color(QPalette::ButtonText)};
    // Overwrites all three states, including colours given through SetColor, but leaves face_
    // alone.
    in_ = out_ = focus_ = system;
    Repaint(repaint);
}

int CSkinButton::SetIconImages(const QPixmap& first, const QPixmap& second)
{
    icons_[0] = first;
    // A second image is never kept without a first. Pick relies on this: it treats an empty first
    // slot as no image at all.
    icons_[1] = first.isNull() ? QPixmap() : second;
    updateGeometry();
    update();
    return 0;
}

int CSkinButton::SetIconImages(const QPixmap& first, GreyMarker)
{
    if (first.isNull()) {
        return SetIconImages(first);
    }
    return SetIconImages(first, QPixmap::fromImage(GreyCopy(first.toImage())));
}

int CSkinButton::LoadIconImages(const QString& firstPath, const QString& secondPath)
{
    QPixmap first;
    QPixmap second;
    // An empty second path is not an error and leaves the second image null. If either given file
    // cannot be read, both icon slots are cleared, so a failed load does not leave the earlier
    // icons showing.
    if (!first.load(firstPath) || (!secondPath.isEmpty() && !second.load(secondPath))) {
        SetIconImages(QPixmap());
        return 1;
    }
    return SetIconImages(first, second);
}

int CSkinButton::LoadIconImages(const QString& firstPath, GreyMarker)
{
    QPixmap first;
    if (!first.load(firstPath)) {
        SetIconImages(QPixmap());
        return 1;
    }
    return SetIconImages(first, Grey);
}

int CSkinButton::SetBitmapImages(const QImage& first, const QColor& firstTransparent,
                                 const QImage& second, const QColor& secondTransparent)
{
    // Both slots are cleared first, so a null first image removes the pair even when a second one
    // is passed.
    bitmaps_[0] = bitmaps_[1] = QPixmap();
    if (!first.isNull()) {
        bitmaps_[0] = QPixmap::fromImage(MaskedCopy(first, firstTransparent));
        if (!second.isNull()) {
            bitmaps_[1] = QPixmap::fromImage(MaskedCopy(second, secondTransparent));
        }
    }
    updateGeometry();
    update();
    return 0;
}

int CSkinButton::LoadBitmapImages(const QString& firstPath, const QColor& firstTransparent,
                                  const QString& secondPath, const QColor& secondTransparent)
{
    QImage first;
    QImage second;
    if (!first.load(firstPath) || (!secondPath.isEmpty() && !second.load(secondPath))) {
        // The colour is irrelevant here: a null first image just empties both bitmap slots.
        SetBitmapImages(QImage(), {});
        return 1;
    }
    return SetBitmapImages(first, firstTransparent, second, secondTransparent);
}

int CSkinButton::SetButtonCursor(const QString& path, bool repaint)
{
    if (path.isEmpty()) {
        unsetCursor();
        Repaint(repaint);
        return 0;
    }
    QPixmap picture;
    if (!picture.load(path)) {
        unsetCursor();
        return 1;
    }
    // With no hot spot given, QCursor uses the centre of the picture.
    setCursor(QCursor(picture));
    Repaint(repaint);
    return 0;
}

void CSkinButton::SetButtonCursor(Qt::CursorShape shape)
{
    setCursor(shape);
}

void CSkinButton::SetTooltipText(const QString& text)
{
    setToolTip(text);
}

void CSkinButton::SetButtonMenu(QMenu* menu)
{
    // QPushButton does not take ownership of the menu, so the caller must keep it alive or give it
    // a parent.
    setMenu(menu);
}

void CSkinButton::SetURL(const QString& link)
{
    link_ = link.left(MaxLinkLength);
}

void CSkinButton::SetSounds(const QString& enter, const QString& click)
{
    enterSound_ = enter;
    clickSound_ = click;
}

bool CSkinButton::LooksPressed() const
{
    return isDown() || (isCheckable() && isChecked());
}

QImage CSkinButton::GreyCopy(const QImage& image)
{
    // This format stores 32 bits per pixel with colour not multiplied by alpha, so the rows can be
    // read as QRgb and the weights apply to the true colour.
    QImage out = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            const QRgb px = line[x];
            if ((px & 0x00ffffffu) == 0) {
                continue; // black stays black
            }
            // The cast truncates: pure red gives 0.299 * 255 = 76.245, stored as 76 in all three
            // channels.
            const int g =
                static_cast<int>(0.587 * qGreen(px) + 0.114 * qBlue(px) + 0.299 * qRed(px));
            line[x] = qRgba(g, g, g, qAlpha(px));
        }
    }
    return out;
}

QImage CSkinButton::MaskedCopy(const QImage& image, const QColor& transparent)
{
    QImage out = image.convertToFormat(QImage::Format_ARGB32);
    if (!transparent.isValid()) {
        return out;
    }
    // Alpha is left out of the comparison and the match is exact: with a key of (255,0,255), a
    // pixel of (254,0,255) stays.
    const QRgb key = transparent.rgb() & 0x00ffffffu;
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            if ((line[x] & 0x00ffffffu) == key) {
                line[x] = 0;
            }
        }
    }
    return out;
}

void CSkinButton::SetHover(bool hover)
{
    // mouseMoveEvent calls this on every move, so returning when nothing changed keeps the enter
    // sound to once per entry and avoids needless repaints.
    if (hover_ == hover) {
        return;
    }
    hover_ = hover;
    if (hover_ && !enterSound_.isEmpty()) {
        emit soundCue(enterSound_);
    }
    update();
}

void CSkinButton::enterEvent(QEnterEvent* event)
{
    QPushButton::enterEvent(event);
    // A pointer dragged in with the left button down does not light the button. With trackAlways_
    // off, the window must also be active.
    if (flat_ && isEnabled() && !(QApplication::mouseButtons() & Qt::LeftButton) &&
        (trackAlways_ || isActiveWindow())) {
        SetHover(true);
    }
}

void CSkinButton::mouseMoveEvent(QMouseEvent* event)
{
    QPushButton::mouseMoveEvent(event);
    // Catches what enterEvent turned down, such as a pointer that came in with the left button
    // held and has since released it. The rect test matters because a widget that has grabbed the
    // mouse also gets moves from outside its bounds.
    if (flat_ && isEnabled() && !(event->buttons() & Qt::LeftButton) &&
        (trackAlways_ || isActiveWindow()) && rect().contains(event->position().toPoint())) {
        SetHover(true);
    }
}

void CSkinButton::leaveEvent(QEvent* event)
{
    QPushButton::leaveEvent(event);
    SetHover(false);
}

void CSkinButton::focusOutEvent(QFocusEvent* event)
{
    QPushButton::focusOutEvent(event);
    // The hover ends even if the pointer is still over the button; the next accepted mouse move
    // turns it on again.
    SetHover(false);
}

bool CSkinButton::event(QEvent* event)
{
    // The system's colours changed: the owner's colours follow them, once the
    // base class has taken the new palette. An ordinary palette change (a
    // parent's, the owner's own) keeps them.
    const bool systemColours =
        event->type() == QEvent::ApplicationPaletteChange || event->type() == QEvent::ThemeChange;
    const bool handled = QPushButton::event(event);
    if (systemColours) {
        ResetColors(true);
    }
    return handled;
}

void CSkinButton::changeEvent(QEvent* event)
{
    QPushButton::changeEvent(event);
    switch (event->type()) {
    case QEvent::EnabledChange:
        if (!isEnabled()) {
            SetHover(false);
        }
        break;
    case QEvent::ActivationChange:
        // The pointer may be over the button when another window takes the
        // keyboard; the edge must not stay lit behind it.
        if (!isActiveWindow()) {
            SetHover(false);
        }
        break;
    default:
        break;
    }
}

void CSkinButton::OnClicked()
{
    setFocus(Qt::MouseFocusReason);
    if (!clickSound_.isEmpty()) {
        emit soundCue(clickSound_);
    }
    // The link is opened only by a plain button: in check mode a click toggles, and with a menu it
    // belongs to the menu.
    if (!isCheckable() && menu() == nullptr && !link_.isEmpty()) {
        QDesktopServices::openUrl(QUrl::fromUserInput(link_));
    }
}

const QPixmap* CSkinButton::Pick(const QPixmap* pair, bool hotOrPressed)
{
    if (pair[0].isNull()) {
        return nullptr;
    }
    // A lone image serves every state. With two, the first is for hot or pressed and the second
    // for idle. The result points into the caller's array, so it is valid only as long as that
    // pair is unchanged.
    if (pair[1].isNull()) {
        return &pair[0];
    }
    return hotOrPressed ? &pair[0] : &pair[1];
}

QSize CSkinButton::ImageSize() const
{
    QSize size;
    for (const QPixmap* set : {icons_, bitmaps_}) {
        for (int i = 0; i < 2; ++i) {
            if (!set[i].isNull()) {
                // Takes the largest width and height over all four slots, so the layout does not
                // jump when hovering swaps images: 16 by 32 and 32 by 16 together reserve 32 by
                // 32. Sizes are in logical pixels, which keeps high-resolution images at their
                // intended size.
                size = size.expandedTo(set[i].deviceIndependentSize().toSize());
            }
        }
    }
    return size;
}

QSize CSkinButton::sizeHint() const
{
    const QFontMetrics fm = fontMetrics();
    const QSize textSize = text().isEmpty() ? QSize() : fm.size(Qt::TextShowMnemonic, text());
    const QSize image = ImageSize();
    int w = textSize.width() + 24;
    int h = qMax(textSize.height() + 12, 28);
    // For text of 60 by 16, a 32 by 32 image and margins of 3: beside the text the hint is 84 + 38
    // = 122 by 38; above it, 84 by 32 + 16 + 6 + 8 = 62.
    if (!image.isEmpty()) {
        if (align_ == ImageTop) {
            w = qMax(w, image.width() + 2 * marginX_);
            h = qMax(h, image.height() + textSize.height() + 2 * marginY_ + 8);
        } else {
            w += image.width() + 2 * marginX_;
            h = qMax(h, image.height() + 2 * marginY_);
        }
    }
    return {w, h};
}

QSize CSkinButton::minimumSizeHint() const
{
    return sizeHint().boundedTo(QSize(48, 24));
}

void CSkinButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QPalette& pal = palette();
    const bool pressed = LooksPressed();
    const bool focused = hasFocus();
    const bool disabled = !isEnabled();
    const bool checkMode = isCheckable();
    QRect r = rect();

    if (!transparent_) {
        if (!flat_ && (focused || isDefault())) {
            p.setPen(Qt::black);
            p.drawRect(r.adjusted(0, 0, -1, -1));
            // The black frame takes the outermost pixel on each side, so the face, edges and
            // contents move in by one.
            r.adjust(1, 1, -1, -1);
        }
        p.fillRect(r, FaceColor());
    }

    const QColor highlight = pal.color(QPalette::Light);
    const QColor light3d = pal.color(QPalette::Midlight);
    const QColor shadow = pal.color(QPalette::Mid);
    const QColor darkShadow = pal.color(QPalette::Dark);
    const QRect edge = r;
    // Pressed and flat swaps the two edge colours of the hover look; pressed and raised gets a
    // plain outline; idle and raised gets two nested edges. drawBorder_ matters only to the flat
    // button, which has no edge while idle.
    if (pressed && flat_) {
        if (drawBorder_) {
            EdgePainter::Draw(p, edge, shadow, highlight);
        }
    } else if (pressed) {
        p.setPen(shadow);
        p.drawRect(edge.adjusted(0, 0, -1, -1));
    } else if (!flat_) {
        EdgePainter::Draw(p, edge, highlight, darkShadow);
        EdgePainter::Draw(p, edge.adjusted(1, 1, -1, -1), light3d, shadow);
    } else if (hover_ && drawBorder_) {
        EdgePainter::Draw(p, edge, highlight, shadow);
    }

    // A checked button stays pressed for long, so in check mode the contents do not move.
    const bool shift = pressed && !checkMode;
    const QPoint offset = shift ? QPoint(pressedDx_, pressedDy_) : QPoint();
    // In check mode the image shows the checked or held state and ignores hover; the text colour
    // further down still reacts to it.
    const bool hot = checkMode ? pressed : (hover_ || pressed);
    const QSize imageSize = ImageSize();
    const bool hasText = !text().isEmpty();
    QRect textRect = r.adjusted(4, 2, -4, -2);

    if (!imageSize.isEmpty()) {
        QRect imageRect(QPoint(), imageSize);
        if (!hasText) {
            imageRect.moveCenter(r.center());
        } else if (align_ == ImageTop) {
            imageRect.moveTopLeft(
                {r.left() + (r.width() - imageSize.width()) / 2, r.top() + marginY_});
            textRect.setTop(imageRect.bottom() + 1);
        } else if (align_ == ImageRight) {
            // For r of columns 0 to 99, a 32-pixel image and a margin of 3, the left edge is 99 -
            // 3 - 32 + 1 = 65. The image fills 65 to 96, and the text ends at 64.
            imageRect.moveTopLeft({r.right() - marginX_ - imageSize.width() + 1,
                                   r.top() + (r.height() - imageSize.height()) / 2});
            textRect.setRight(imageRect.left() - 1);
        } else {
            imageRect.moveTopLeft(
                {r.left() + marginX_, r.top() + (r.height() - imageSize.height()) / 2});
            textRect.setLeft(imageRect.right() + 1);
        }
        // Shifted only after textRect was derived from it. The text adds the same offset itself,
        // so shifting earlier would move that boundary twice.
        imageRect.translate(offset);
        QStyleOption opt;
        opt.initFrom(this);
        // Icons are drawn first, so a bitmap covers the icon when both are set. Each is centred in
        // the shared box, whatever its own size.
        for (const QPixmap* set : {icons_, bitmaps_}) {
            const QPixmap* image = Pick(set, hot);
            if (image == nullptr) {
                continue;
            }
            QRect at(QPoint(), image->deviceIndependentSize().toSize());
            at.moveCenter(imageRect.center());
            if (disabled) {
                p.drawPixmap(at, style()->generatedIconPixmap(QIcon::Disabled, *image, &opt));
            } else {
                p.drawPixmap(at, *image);
            }
        }
    }

    if (hasText) {
        const int flags = Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic;
        const QRect at = textRect.translated(offset);
        if (disabled) {
            // The light copy, one pixel down and right, must come first; the darker text over it
            // then looks engraved.
            p.setPen(highlight);
            p.drawText(at.translated(1, 1), flags, text());
            p.setPen(shadow);
            p.drawText(at, flags, text());
        } else {
            // Hover or press wins over focus, and focus over the normal colour.
            const Colours& c = (hover_ || pressed) ? in_ : focused ? focus_ : out_;
            p.setPen(c.text);
            p.drawText(at, flags, text());
        }
    }

    if (focused && (!flat_ || flatFocus_)) {
        QPen pen(pal.color(QPalette::ButtonText), 1, Qt::DotLine);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        // Based on rect() rather than r, so the dotted line keeps its place whether or not the
        // black frame was drawn. The extra pixel at the right and bottom makes up for the pen's
        // width, leaving 3 pixels free on all sides.
        p.drawRect(rect().adjusted(3, 3, -4, -4));
    }
}

} // namespace corvane
