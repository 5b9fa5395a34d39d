#pragma once

#include "corvane/corvane_export.h"
#include "corvane/textpic/textpicture.h"

#include <QDialog>

namespace corvane {

class CMyLable;
class CSkinButton;

// "Add Text" (dialog 9000): the message in a preview, its font, text colour
// and background colour; "Ok" renders it into the output picture.
class CORVANE_API CExAddText : public QDialog
{
    Q_OBJECT
public:
    CExAddText(const QString& text, const QString& outputPath, QWidget* parent = nullptr);
    ~CExAddText() override;

    const TextPicture::Style& Style() const { return style_; }
    void SetStyle(const TextPicture::Style& style);
    QSize TextSize() const { return extent_; }

    void OnSetFont();
    void OnSetBgColor();
    void OnOk();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void measure();

    QString text_;
    QString output_;
    TextPicture::Style style_;
    bool fontMade_ = false;
    QSize extent_;
    CMyLable* preview_ = nullptr;
};

} // namespace corvane
