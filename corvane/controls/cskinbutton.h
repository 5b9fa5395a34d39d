#pragma once

#include "corvane/corvane_export.h"

#include <QColor>
#include <QCursor>
#include <QPixmap>
#include <QPushButton>

#include <optional>

class QMenu;

namespace corvane {

// A push button that paints itself: its own face colour, a flat look with a
// hover edge, an optional check mode that toggles on every click, up to two
// images (normal and hover), a tooltip, a pop-up menu, a link opened on
// click and sound cues for entering and clicking.
class CORVANE_API CSkinButton : public QPushButton
{
    Q_OBJECT

public:
    enum Align
    {
        ImageLeft = 0,
        ImageTop = 1,
        ImageRight = 2
    };
    enum class ColorState
    {
        In,
        Out,
        Focus
    };
    // In place of a second image: a grey copy of the first.
    enum GreyMarker
    {
        Grey = -2
    };
    static constexpr int MaxLinkLength = 260;

    explicit CSkinButton(QWidget* parent = nullptr);
    explicit CSkinButton(const QString& text, QWidget* parent = nullptr);
    ~CSkinButton() override;

    void SetFaceColor(const QColor& colour, bool repaint = true);
    QColor FaceColor() const;
    // Flat: no edge while idle; the hover edge shows while the mouse is over it.
    void SetFlat(bool flat, bool repaint = true);
    bool IsFlat() const { return flat_; }
    void SetDrawBorder(bool draw, bool repaint = true);
    void SetFlatFocus(bool draw, bool repaint = true);
    void SetTrackAlways(bool always) { trackAlways_ = always; }
    // Copies nothing and fills nothing: the parent shows through.
    void SetTransparent(bool repaint = true);

    // Check mode: the button toggles on every click and looks pressed while
    // checked (it is a checkable button underneath).
    void SetCheckMode(bool checkMode);
    bool CheckMode() const { return isCheckable(); }
    // Checked for Qt::Checked and Qt::PartiallyChecked; only in check mode.
    void SetCheck(Qt::CheckState state);
    bool GetCheck() const { return isCheckable() && isChecked(); }

    void SetAlign(Align align, bool repaint = true);
    void SetImageMargins(int x, int y, bool repaint = true);
    void SetPressedOffset(int dx, int dy, bool repaint = true);
    // Background and text colour of a state: In = hovered or pressed,
    // Out = normal, Focus = has the focus.
    void SetColor(ColorState state, const QColor& background, const QColor& text,
                  bool repaint = true);
    QColor TextColor(ColorState state) const;
    // Back to the palette's button colours.
    void ResetColors(bool repaint = true);

    // Images: the first shows while hovered or pressed, the second otherwise;
    // a single image always shows. Results: 0 done, 1 an image could not be
    // read (all images are dropped then).
    int SetIconImages(const QPixmap& first, const QPixmap& second = QPixmap());
    int SetIconImages(const QPixmap& first, GreyMarker);
    int LoadIconImages(const QString& firstPath, const QString& secondPath = QString());
    int LoadIconImages(const QString& firstPath, GreyMarker);
    // Bitmaps drawn through a mask: pixels of the transparent colour let the
    // background show. An invalid colour keeps every pixel.
    int SetBitmapImages(const QImage& first, const QColor& firstTransparent,
                        const QImage& second = QImage(), const QColor& secondTransparent = {});
    int LoadBitmapImages(const QString& firstPath, const QColor& firstTransparent,
                         const QString& secondPath = QString(),
                         const QColor& secondTransparent = {});
    // 0 done, 1 the cursor picture could not be read; an empty path removes it.
    int SetButtonCursor(const QString& path, bool repaint = false);
    void SetButtonCursor(Qt::CursorShape shape);

    void SetTooltipText(const QString& text);
    // The menu pops up below the button on click; its actions report the choice.
    void SetButtonMenu(QMenu* menu);
    // Opened with the desktop's handler on click (cut to MaxLinkLength).
    void SetURL(const QString& link);
    QString URL() const { return link_; }
    // Names of the sounds for entering and clicking, told through soundCue().
    void SetSounds(const QString& enter, const QString& click);

    bool IsHovered() const { return hover_; }
    // Whether the button is drawn pressed now.
    bool LooksPressed() const;

    // A grey copy of an image: g = 0.587 G + 0.114 B + 0.299 R per pixel,
    // black stays black, transparency is kept.
    static QImage GreyCopy(const QImage& image);
    // The image with the pixels of the transparent colour made see-through.
    static QImage MaskedCopy(const QImage& image, const QColor& transparent);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void soundCue(const QString& name);

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool event(QEvent* event) override;

private:
    struct Colours
    {
        QColor background;
        QColor text;
    };

    void Init();
    void SetHover(bool hover);
    void OnClicked();
    void Repaint(bool repaint);
    // Of a pair of images, the one to show.
    static const QPixmap* Pick(const QPixmap* pair, bool hotOrPressed);
    QSize ImageSize() const;

    std::optional<QColor> face_;
    bool flat_ = true;
    bool hover_ = false;
    bool trackAlways_ = true;
    bool drawBorder_ = true;
    bool flatFocus_ = false;
    bool transparent_ = false;
    Align align_ = ImageLeft;
    int marginX_ = 3;
    int marginY_ = 3;
    int pressedDx_ = 1;
    int pressedDy_ = 1;
    Colours in_;
    Colours out_;
    Colours focus_;
    QPixmap icons_[2];
    QPixmap bitmaps_[2];
    QString link_;
    QString enterSound_;
    QString clickSound_;
};

} // namespace corvane
