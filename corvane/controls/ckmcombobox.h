#pragma once

#include "corvane/corvane_export.h"

#include <QColor>
#include <QComboBox>
#include <QRect>

namespace corvane {

// A combo box drawn flat: white field, thin frame, a light drop-down button
// with a filled arrow.
class CORVANE_API CKMComboBox : public QComboBox
{
    Q_OBJECT

public:
    static constexpr QRgb BackgroundColor = 0xffffffff; // RGB(255,255,255)
    static constexpr QRgb FrameColor = 0xff000000;      // RGB(0,0,0)
    static constexpr int ButtonWidth = 19;
    static constexpr int TextInsetX = 4;
    static constexpr int TextInsetY = 2;

    explicit CKMComboBox(QWidget* parent = nullptr);
    ~CKMComboBox() override;

    bool IsDroppedDown() const { return droppedDown_; }

    // Paints the drop-down button into rect: two one-pixel edges, a light
    // fill and the arrow; the edges swap their colours while pressed.
    static void DrawDDBtn(QPainter& painter, const QRect& rect, bool pressed,
                          const QColor& arrow = QColor::fromRgb(FrameColor));
    // The bounds of the button's arrow: width = inner width * 7 / 10,
    // height = width / 2 + 1, centred in the rect less its 2-pixel edges.
    static QRect ArrowRect(const QRect& rect);
    // The button's place in a client rectangle: its rightmost 19 pixels
    // inside the one-pixel frame.
    static QRect ButtonRect(const QRect& client);

    void showPopup() override;
    void hidePopup() override;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool droppedDown_ = false;
};

} // namespace corvane
