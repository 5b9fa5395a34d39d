#pragma once

#include <QColor>
#include <QPixmap>
#include <QString>

namespace corvane {
class CSkinButton;
}

namespace halyard {

// The small line drawings of the main window's command bar, and its buttons.
class CommandGlyph
{
public:
    enum Kind
    {
        Plus,
        Key,
        Gear,
        Disk,
        Upload,
        Power
    };

    static const QColor& TextColour();
    static QPixmap Draw(Kind kind, const QColor& colour);
    // A command bar button: its glyph left of its text.
    static corvane::CSkinButton* Button(int id, const char* name, const QString& text, Kind kind,
                                        const QColor& colour = TextColour());
};

} // namespace halyard
