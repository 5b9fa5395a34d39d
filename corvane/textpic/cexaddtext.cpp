/*
 * Runs the dialog that styles a message and renders it to a picture. Font, text colour and
 * background live in style_; changes to it are followed by measure(), which recomputes extent_ and
 * brings the preview into line. OnOk relies on that extent for its width check, so changing style_
 * without measure() would test a stale width.
 */
#include "corvane/textpic/cexaddtext.h"

#include "corvane/controls/cmylable.h"
#include "corvane/controls/cskinbutton.h"
#include "corvane/controls/numberedcontrol.h"
#include "corvane/controls/prompts.h"

#include <QColorDialog>
#include <QFontDialog>
#include <QGridLayout>
#include <QPainter>

#include <algorithm>

namespace corvane {

namespace {

CSkinButton* button(int id, const char* name, const QString& text)
{
    auto* b = MakeNumbered<CSkinButton>(id, name, text);
    b->SetFaceColor(QColor(208, 225, 255));
    b->SetFlat(false);
    // Qt makes push buttons in a dialog auto-default, so a focused one would take Enter; with this
    // off, Enter stays with the button marked as default.
    b->setAutoDefault(false);
    return b;
}

} // namespace

CExAddText::CExAddText(const QString& text, const QString& outputPath, QWidget* parent)
    : QDialog(parent), text_(text), output_(outputPath)
{
    setObjectName(QStringLiteral("addTextDlg"));
    setProperty("ctrlId", 9000);
    setWindowTitle(QStringLiteral("Vexodesk"));
    auto* grid = new QGridLayout(this);
    preview_ = new CMyLable;
    preview_->setObjectName(QStringLiteral("textPreview"));
    preview_->setProperty("ctrlId", 9007);
    preview_->setText(text_);
    preview_->SetFormat(Qt::AlignCenter);
    preview_->setMinimumSize(690, 73);
    grid->addWidget(preview_, 0, 0, 1, 3);
    auto* font = button(9001, "setFont", tr("Set Font"));
    auto* background = button(9008, "setBgColor", tr("Set BgColor"));
    auto* ok = button(9003, "ok", tr("Ok"));
    // Enter takes the picture as shown, as in every other dialog.
    ok->setDefault(true);
    grid->addWidget(font, 1, 0);
    grid->addWidget(background, 1, 1);
    grid->addWidget(ok, 1, 2);
    connect(font, &QPushButton::clicked, this, &CExAddText::OnSetFont);
    connect(background, &QPushButton::clicked, this, &CExAddText::OnSetBgColor);
    connect(ok, &QPushButton::clicked, this, &CExAddText::OnOk);
    measure();
}

CExAddText::~CExAddText() = default;

void CExAddText::SetStyle(const TextPicture::Style& style)
{
    style_ = style;
    // Keeps measure() from replacing the font just given with the default one.
    fontMade_ = true;
    measure();
}

void CExAddText::measure()
{
    // The default font is derived from the preview's own font, and only once, so preview_ must
    // exist before the first call and later choices are kept.
    if (!fontMade_) {
        style_.font = TextPicture::DefaultFont(preview_->font());
        fontMade_ = true;
    }
    extent_ = TextPicture::TextExtent(text_, style_.font);
    preview_->SetBkColor(style_.background);
    preview_->SetTextColor(style_.text);
    preview_->setFont(style_.font);
    update();
}

void CExAddText::paintEvent(QPaintEvent* event)
{
    // The temporary painter ends with this statement, so it is no longer active on the dialog when
    // the base class paints.
    QPainter(this).fillRect(rect(), QColor(246, 250, 255));
    QDialog::paintEvent(event);
}

void CExAddText::OnSetFont()
{
    bool ok = false;
    QFont font = QFontDialog::getFont(&ok, style_.font, this, tr("Set Font"));
    if (!ok) {
        return;
    }
    // The font sizes the dialog offers run from 8 to 40 points.
    if (font.pointSize() > 0) {
        // A font sized in pixels reports -1 points and is left alone; otherwise 6 becomes 8 and 72
        // becomes 40.
        font.setPointSize(std::clamp(font.pointSize(), 8, 40));
    }
    style_.font = font;
    // The text colour goes with the font, as the font's effects.
    const QColor colour = QColorDialog::getColor(style_.text, this, tr("Text colour"));
    // Cancelling here keeps the new font with the old colour, whereas cancelling the font dialog
    // returned before any change.
    if (colour.isValid()) {
        style_.text = colour;
    }
    measure();
}

void CExAddText::OnSetBgColor()
{
    const QColor colour = QColorDialog::getColor(style_.background, this, tr("Set BgColor"));
    if (colour.isValid()) {
        style_.background = colour;
        measure();
    }
}

void CExAddText::OnOk()
{
    // A width of exactly MaxWidth still passes. One pixel more leaves the dialog open with nothing
    // rendered, so a smaller font can be chosen.
    const int width = extent_.width() + TextPicture::Padding;
    if (width > TextPicture::MaxWidth) {
        Prompts::Tell(tr("The width %1 pixels is over the limitation %2 pixels!")
                          .arg(width)
                          .arg(TextPicture::MaxWidth),
                      tr("Warning"));
        return;
    }
    TextPicture::Render(text_, style_, output_);
    accept();
}

} // namespace corvane
