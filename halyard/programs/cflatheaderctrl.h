#pragma once

#include <QColor>
#include <QFont>
#include <QHeaderView>

namespace halyard {

// A flat column header: one face colour, a thin raised frame per column
// and a sunken one under the pressed column.
class CFlatHeaderCtrl : public QHeaderView
{
    Q_OBJECT
public:
    explicit CFlatHeaderCtrl(QWidget* parent = nullptr);
    ~CFlatHeaderCtrl() override;

    void SetFaceColor(const QColor& colour);
    void SetTextColor(const QColor& colour);
    QColor FaceColor() const { return face_; }
    QColor TextColor() const { return text_; }
    const QFont& CaptionFont() const { return font_; }
    bool Pressed() const { return pressed_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void drawItem(QPainter& painter, const QRect& rect, const QString& caption,
                  Qt::Alignment alignment, bool pressed) const;

    QColor face_;
    QColor shadow_;
    QColor highlight_;
    QColor text_;
    QFont font_;
    bool pressed_ = false;
};

} // namespace halyard
