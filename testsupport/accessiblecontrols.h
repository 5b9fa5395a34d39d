#pragma once

#include <QAccessible>
#include <QAccessibleInterface>
#include <QBoxLayout>
#include <QDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QLayout>
#include <QPushButton>
#include <QString>
#include <QWidget>

#include <algorithm>
#include <string>
#include <vector>

// A window as a screen reader and a keyboard user meet it: the accessible
// names and descriptions of its controls, and its Tab order.
namespace vexotest::accessible {

inline bool Interactive(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::PushButton:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::EditableText:
    case QAccessible::List:
    case QAccessible::Table:
    case QAccessible::Tree:
    case QAccessible::Slider:
    case QAccessible::SpinBox:
    case QAccessible::PageTabList:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
    case QAccessible::Dial:
    case QAccessible::HotkeyField:
    case QAccessible::Link:
        return true;
    default:
        return false;
    }
}

inline std::string Describe(const QWidget* widget)
{
    std::string text = widget->metaObject()->className();
    if (!widget->objectName().isEmpty()) {
        text += " '" + widget->objectName().toStdString() + "'";
    }
    return text;
}

inline std::string Describe(QAccessibleInterface* item)
{
    auto* widget = qobject_cast<QWidget*>(item->object());
    return (widget != nullptr ? Describe(widget) : std::string("?")) + " role " +
           std::to_string(static_cast<int>(item->role()));
}

// A field takes its name from its own accessible name or from the label
// tied to it; a combo box (on Linux) and a tab bar would otherwise be named
// by their current text, and a field in a group box by the box's title,
// which names none of the fields apart.
inline bool HasOwnLabel(QAccessibleInterface* item)
{
    auto* widget = qobject_cast<QWidget*>(item->object());
    if (widget != nullptr && !widget->accessibleName().isEmpty()) {
        return true;
    }
    for (const auto& relation : item->relations(QAccessible::Label)) {
        if (relation.first != nullptr && relation.first->role() == QAccessible::StaticText) {
            return true;
        }
    }
    return false;
}

inline bool NamedByItsLabel(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::ComboBox:
    case QAccessible::PageTabList:
    case QAccessible::EditableText:
    case QAccessible::SpinBox:
    case QAccessible::Slider:
        return true;
    default:
        return false;
    }
}

// The controls under item that take input and have no name. The items of a
// list, table or combo box are what it holds, not controls of their own.
inline void CollectUnnamed(QAccessibleInterface* item, std::vector<std::string>& out)
{
    if (item == nullptr) {
        return;
    }
    const QAccessible::Role role = item->role();
    if (role == QAccessible::ScrollBar) {
        return;
    }
    auto* widget = qobject_cast<QWidget*>(item->object());
    const bool takesFocus =
        widget != nullptr && (widget->focusPolicy() & Qt::TabFocus) != 0 && !widget->isWindow();
    if (Interactive(role) || takesFocus) {
        const bool named = NamedByItsLabel(role)
                               ? HasOwnLabel(item)
                               : !item->text(QAccessible::Name).trimmed().isEmpty();
        if (!named) {
            out.push_back(Describe(item));
        }
    }
    if (role == QAccessible::List || role == QAccessible::Table || role == QAccessible::Tree ||
        role == QAccessible::ComboBox) {
        return;
    }
    for (int i = 0; i < item->childCount(); ++i) {
        CollectUnnamed(item->child(i), out);
    }
}

inline std::vector<std::string> Unnamed(QWidget& window)
{
    std::vector<std::string> out;
    CollectUnnamed(QAccessible::queryAccessibleInterface(&window), out);
    return out;
}

// The widgets whose tooltip is not their accessible description.
inline std::vector<std::string> WithoutDescription(QWidget& window)
{
    std::vector<std::string> out;
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        if (widget->toolTip().isEmpty()) {
            continue;
        }
        QAccessibleInterface* item = QAccessible::queryAccessibleInterface(widget);
        if (item == nullptr || item->text(QAccessible::Description) != widget->toolTip()) {
            out.push_back(Describe(widget));
        }
    }
    return out;
}

// The widgets Tab stops at in the shown window, in the window's focus chain.
inline std::vector<QWidget*> TabChain(QWidget& window)
{
    std::vector<QWidget*> chain;
    QWidget* widget = &window;
    for (int guard = 0; guard < 1000; ++guard) {
        widget = widget->nextInFocusChain();
        if (widget == &window) {
            break;
        }
        if (widget->window() == &window && (widget->focusPolicy() & Qt::TabFocus) != 0 &&
            widget->isVisible() && widget->isEnabled() && widget->focusProxy() == nullptr) {
            chain.push_back(widget);
        }
    }
    return chain;
}

// A widget's place in one layout: its row and column there, in reading
// order (a horizontal box is one row, a vertical box one column).
struct Place
{
    const QLayout* layout = nullptr;
    int row = 0;
    int column = 0;
    bool operator==(const Place&) const = default;
};

inline Place PlaceOf(const QLayout* layout, int index)
{
    Place place{layout, index, 0};
    if (auto* grid = qobject_cast<const QGridLayout*>(layout)) {
        int rowSpan = 0;
        int columnSpan = 0;
        grid->getItemPosition(index, &place.row, &place.column, &rowSpan, &columnSpan);
    } else if (auto* form = qobject_cast<const QFormLayout*>(layout)) {
        QFormLayout::ItemRole role = QFormLayout::LabelRole;
        form->getItemPosition(index, &place.row, &role);
        place.column = role == QFormLayout::FieldRole ? 1 : 0;
    } else if (auto* box = qobject_cast<const QBoxLayout*>(layout)) {
        const bool reversed = box->direction() == QBoxLayout::RightToLeft ||
                              box->direction() == QBoxLayout::BottomToTop;
        const int at = reversed ? box->count() - 1 - index : index;
        const bool horizontal = box->direction() == QBoxLayout::LeftToRight ||
                                box->direction() == QBoxLayout::RightToLeft;
        place.row = horizontal ? 0 : at;
        place.column = horizontal ? at : 0;
    }
    return place;
}

// The places of target in layout and its nested layouts, outermost first.
inline bool FindInLayout(const QLayout* layout, const QWidget* target, std::vector<Place>& path)
{
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        path.push_back(PlaceOf(layout, i));
        if (item->widget() == target ||
            (item->layout() != nullptr && FindInLayout(item->layout(), target, path))) {
            return true;
        }
        path.pop_back();
    }
    return false;
}

// Where widget sits in the layouts from window down to it; false when some
// widget on the way is placed by hand.
inline bool LayoutPath(const QWidget* widget, const QWidget* window, std::vector<Place>& path)
{
    std::vector<const QWidget*> chain;
    for (const QWidget* at = widget; at != nullptr && at != window; at = at->parentWidget()) {
        chain.push_back(at);
    }
    path.clear();
    for (auto child = chain.rbegin(); child != chain.rend(); ++child) {
        const QWidget* parent = (*child)->parentWidget();
        if (parent == nullptr || parent->layout() == nullptr ||
            !FindInLayout(parent->layout(), *child, path)) {
            return false;
        }
    }
    return true;
}

// b follows a on the screen: below it, or on the same line to its right.
inline bool FollowsOnScreen(const QWidget* a, const QWidget* b, const QWidget* window)
{
    const QRect ra(a->mapTo(window, QPoint(0, 0)), a->size());
    const QRect rb(b->mapTo(window, QPoint(0, 0)), b->size());
    const int overlap = std::min(ra.bottom(), rb.bottom()) - std::max(ra.top(), rb.top());
    const bool sameLine = overlap * 2 >= std::min(ra.height(), rb.height());
    return sameLine ? rb.left() >= ra.left() : rb.top() > ra.top();
}

// b follows a in the window's layout: where their places in the layouts
// part, b's row is below a's, or the same row and b's column to the right.
// Controls placed by hand are compared by where they stand on the screen.
inline bool FollowsInLayout(const QWidget* a, const QWidget* b, const QWidget* window)
{
    std::vector<Place> pa;
    std::vector<Place> pb;
    if (LayoutPath(a, window, pa) && LayoutPath(b, window, pb)) {
        std::size_t k = 0;
        while (k < pa.size() && k < pb.size() && pa[k] == pb[k]) {
            ++k;
        }
        if (k < pa.size() && k < pb.size() && pa[k].layout == pb[k].layout) {
            return pb[k].row != pa[k].row ? pb[k].row > pa[k].row : pb[k].column > pa[k].column;
        }
    }
    return FollowsOnScreen(a, b, window);
}

// The steps of Tab that go against the layout, each as "from -> to".
inline std::vector<std::string> TabOrderFaults(QWidget& window)
{
    const std::vector<QWidget*> stops = TabChain(window);
    std::vector<std::string> faults;
    for (std::size_t i = 1; i < stops.size(); ++i) {
        if (!FollowsInLayout(stops[i - 1], stops[i], &window)) {
            faults.push_back(Describe(stops[i - 1]) + " -> " + Describe(stops[i]));
        }
    }
    return faults;
}

// The button Enter presses in the shown dialog: its default push button.
inline QPushButton* DefaultButton(QDialog& dialog)
{
    for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
        if (button->isDefault() && button->isVisible()) {
            return button;
        }
    }
    return nullptr;
}

} // namespace vexotest::accessible
