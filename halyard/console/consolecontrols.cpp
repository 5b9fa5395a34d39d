/*
 * Makes the buttons and captions shared by the main window's panels, so that colours and keyboard
 * behaviour are set in one place. SmallButton builds on SkinButton, and the numbered controls can
 * be found again by their id.
 */
#include "halyard/console/consolecontrols.h"

#include "corvane/controls/cskinbutton.h"
#include "corvane/controls/numberedcontrol.h"
#include "halyard/programs/ccolorlabel.h"

#include <QPushButton>

namespace halyard {

corvane::CSkinButton* SkinButton(int id, const char* name, const QString& text, const QColor& face)
{
    const QColor hover(0xe3, 0xec, 0xfd);
    const QColor textColour(0x1f, 0x29, 0x37);
    auto* button = corvane::MakeNumbered<corvane::CSkinButton>(id, name, text);
    button->SetFlat(true);
    button->SetFaceColor(face);
    // The resting and focused states get the same colours, so only the pointer over the button
    // changes its face.
    button->SetColor(corvane::CSkinButton::ColorState::Out, face, textColour);
    button->SetColor(corvane::CSkinButton::ColorState::In, hover, textColour);
    button->SetColor(corvane::CSkinButton::ColorState::Focus, face, textColour);
    // In a dialog a push button may become the default by itself, and Enter would then press it.
    button->setAutoDefault(false);
    return button;
}

corvane::CSkinButton* SmallButton(int id, const char* name, const QString& text)
{
    auto* button = SkinButton(id, name, text, QColor(0xee, 0xf2, 0xf7));
    button->setMinimumSize(58, 26);
    return button;
}

QPushButton* PlainButton(int id, const char* name, const QString& text)
{
    auto* button = corvane::MakeNumbered<QPushButton>(id, name, text);
    button->setAutoDefault(false);
    button->setProperty("role", "plain");
    return button;
}

QLabel* Caption(const QString& text)
{
    auto* label = new CColorLabel(text);
    label->SetTextColor(QColor(0x6b, 0x72, 0x80));
    label->SetBkColor(Qt::white);
    // A dynamic property, which a style sheet can select on.
    label->setProperty("role", "caption");
    return label;
}

} // namespace halyard
