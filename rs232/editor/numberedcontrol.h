#pragma once

#include <QString>

// A control of the editor's windows with its number (dynamic property
// ctrlId) and a readable object name.

namespace rs232 {

template <class W> W* Numbered(W* widget, int id, const char* name)
{
    widget->setProperty("ctrlId", id);
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

} // namespace rs232
