#pragma once

#include <QLabel>
#include <QPushButton>
#include <QString>

#include <utility>

// A control with its number (dynamic property ctrlId) and a readable object
// name, so tests and the console find it by either.

namespace corvane {

template <class W> W* Numbered(W* widget, int id, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    widget->setProperty("ctrlId", id);
    return widget;
}

template <class W, class... Args> W* MakeNumbered(int id, const char* name, Args&&... args)
{
    return Numbered(new W(std::forward<Args>(args)...), id, name);
}

// A control without a number of its own: object name only.
template <class W, class... Args> W* MakeNamed(const char* name, Args&&... args)
{
    auto* widget = new W(std::forward<Args>(args)...);
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// A dialog button that Enter does not press by accident.
inline QPushButton* NumberedButton(int id, const char* name, const QString& text)
{
    auto* button = MakeNumbered<QPushButton>(id, name, text);
    button->setAutoDefault(false);
    return button;
}

// A caption tied to its field: a screen reader names the field by it.
inline QLabel* LabelFor(const QString& text, QWidget* field)
{
    auto* label = new QLabel(text);
    label->setBuddy(field);
    return label;
}

} // namespace corvane
