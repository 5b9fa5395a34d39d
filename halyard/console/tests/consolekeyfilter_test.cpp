#include "halyard/console/consolekeyfilter.h"

#include <gtest/gtest.h>

using halyard::CConsoleKeyFilter;

namespace {

struct KeyCase
{
    int key;
    bool numeric;
    bool sendDelete;
    bool swallow;
};

TEST(ConsoleKeyRules, DecideByKeyAndField)
{
    const KeyCase cases[] = {
        {Qt::Key_Return, false, false, true},    {Qt::Key_Enter, false, false, true},
        {Qt::Key_Escape, false, false, true},    {Qt::Key_A, false, false, false},
        {Qt::Key_Delete, false, true, false},    {Qt::Key_Tab, false, false, false},
        {Qt::Key_0, true, false, false},         {Qt::Key_9, true, false, false},
        {Qt::Key_Backspace, true, false, false}, {Qt::Key_A, true, false, true},
        {Qt::Key_Minus, true, false, true},      {Qt::Key_Period, true, false, true},
        {Qt::Key_Delete, true, true, true},      {Qt::Key_Return, true, false, true},
        {Qt::Key_Escape, true, false, true},
    };
    for (const KeyCase& c : cases) {
        const auto decision = CConsoleKeyFilter::Decide(c.key, c.numeric);
        EXPECT_EQ(decision.sendDelete, c.sendDelete) << std::hex << c.key << " " << c.numeric;
        EXPECT_EQ(decision.swallow, c.swallow) << std::hex << c.key << " " << c.numeric;
    }
}

} // namespace
