/*
 * Runs a table of key presses through CConsoleKeyFilter::Decide and checks the two answers it
 * gives, whether the key is swallowed and whether it asks for a delete. The answers are
 * independent, so each row states both. Whether the field is numeric changes the result for the
 * same key: A passes in a plain field and is swallowed in a numeric one, while Control with A
 * passes in both senses of editing.
 */
#include "halyard/console/consolekeyfilter.h"

#include <gtest/gtest.h>

using halyard::CConsoleKeyFilter;

namespace {

struct KeyCase
{
    int key;
    const char* text; // what the key types
    bool numeric;
    bool sendDelete;
    bool swallow;
    // Last and defaulted, so a row without a modifier can leave it out.
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

TEST(ConsoleKeyRules, DecideByKeyAndField)
{
    const KeyCase cases[] = {
        {Qt::Key_Return, "\r", false, false, true},
        {Qt::Key_Enter, "\r", false, false, true},
        {Qt::Key_Escape, "\x1b", false, false, true},
        {Qt::Key_A, "a", false, false, false},
        {Qt::Key_Delete, "\x7f", false, true, false},
        {Qt::Key_Tab, "\t", false, false, false},
        {Qt::Key_V, "\x16", false, false, false, Qt::ControlModifier},
        {Qt::Key_0, "0", true, false, false},
        {Qt::Key_9, "9", true, false, false},
        {Qt::Key_Backspace, "\b", true, false, false},
        {Qt::Key_A, "a", true, false, true},
        {Qt::Key_Minus, "-", true, false, true},
        {Qt::Key_Period, ".", true, false, true},
        {Qt::Key_Space, " ", true, false, true},
        {Qt::Key_Return, "\r", true, false, true},
        {Qt::Key_Escape, "\x1b", true, false, true},
        // Numeric fields refuse non-digit characters only: focus and editing
        // keys work there as anywhere.
        {Qt::Key_Delete, "\x7f", true, true, false},
        {Qt::Key_Tab, "\t", true, false, false},
        {Qt::Key_Backtab, "", true, false, false, Qt::ShiftModifier},
        {Qt::Key_Left, "", true, false, false},
        {Qt::Key_Right, "", true, false, false},
        {Qt::Key_Up, "", true, false, false},
        {Qt::Key_Down, "", true, false, false},
        {Qt::Key_Home, "", true, false, false},
        {Qt::Key_End, "", true, false, false},
        {Qt::Key_A, "\x01", true, false, false, Qt::ControlModifier}, // select all
        {Qt::Key_V, "\x16", true, false, true, Qt::ControlModifier},  // a paste could bring letters
        {Qt::Key_Insert, "", true, false, true, Qt::ShiftModifier},
    };
    // EXPECT lets the loop go on after a failing row, so one run shows all the rows that are
    // wrong.
    for (const KeyCase& c : cases) {
        const auto decision =
            CConsoleKeyFilter::Decide(c.key, c.modifiers, QString::fromLatin1(c.text), c.numeric);
        // The stream stays in hexadecimal after std::hex, so the key prints as in Qt's own table:
        // Key_Delete shows as 1000007.
        EXPECT_EQ(decision.sendDelete, c.sendDelete) << std::hex << c.key << " " << c.numeric;
        EXPECT_EQ(decision.swallow, c.swallow) << std::hex << c.key << " " << c.numeric;
    }
}

} // namespace
