#pragma once

#include <QColor>
#include <QString>

class QLabel;
class QPushButton;

namespace corvane {
class CSkinButton;
}

// The controls that give the main window's panels one look: the flat bitmap
// buttons, the plain buttons and the grey captions.
namespace halyard {

// A flat, light bitmap button with a hover edge, numbered with id.
corvane::CSkinButton* SkinButton(int id, const char* name, const QString& text,
                                 const QColor& face = QColor(0xf6, 0xfa, 0xff));
// The small bitmap buttons of the panels' own commands.
corvane::CSkinButton* SmallButton(int id, const char* name, const QString& text);
QPushButton* PlainButton(int id, const char* name, const QString& text);
QLabel* Caption(const QString& text);

} // namespace halyard
