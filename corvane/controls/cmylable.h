#pragma once

#include "corvane/corvane_export.h"

#include <QColor>
#include <QLabel>

namespace corvane {

// A one-line label with its own background and text colours.
class CORVANE_API CMyLable : public QLabel
{
    Q_OBJECT

public:
    static constexpr QRgb BKCOLOR = 0xfff6faff;  // RGB(246,250,255)
    static constexpr QRgb TXTCOLOR = 0xff000000; // RGB(0,0,0)

    explicit CMyLable(QWidget* parent = nullptr);
    explicit CMyLable(const QString& text, QWidget* parent = nullptr);
    ~CMyLable() override;

    void SetBkColor(const QColor& colour);
    void SetTextColor(const QColor& colour);
    QColor BkColor() const { return background_; }
    QColor TextColor() const { return text_; }
    // How the text sits in the label (initially left and top).
    void SetFormat(Qt::Alignment flags);
    Qt::Alignment Format() const { return format_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor background_ = QColor::fromRgb(BKCOLOR);
    QColor text_ = QColor::fromRgb(TXTCOLOR);
    Qt::Alignment format_ = Qt::AlignLeft | Qt::AlignTop;
};

} // namespace corvane
