/*
 * Checks the numeric mode flags kept under [Vexo] in registry.ini. The functions find that file
 * through ConsoleFolder, so the fixture sets the home before each test and clears it afterwards.
 */
#include "tessel/config/modeflags.h"

#include "tessel/config/consolefolder.h"
#include "tessel/config/tests/testfiles.h"

#include <gtest/gtest.h>

using configtest::bytesOf;
using configtest::TempDir;

namespace {

class ModeFlags : public ::testing::Test
{
protected:
    void SetUp() override { tessel::ConsoleFolder::SetHome(home.path()); }
    void TearDown() override { tessel::ConsoleFolder::SetHome(""); }
    TempDir home;
};

TEST_F(ModeFlags, UnreadableMeansZero)
{
    EXPECT_EQ(tessel::ReadModeFlag(tessel::kMessageMode), 0u); // no file
    // The whole value must be a plain decimal number that fits 32 bits: 4294967295 is accepted,
    // one more gives 0. A sign, a trailing letter or a long run of leading zeros also gives 0, and
    // so does a key outside [Vexo].
    const struct
    {
        const char* file;
        std::uint32_t messageMode;
    } cases[] = {
        {"[Vexo]\r\nMessageMode=1\r\n", 1},
        {"[vexo]\nmessagemode = 7", 7},
        {"[Vexo]\r\nMessageMode=4294967295\r\n", 4294967295u},
        {"[Vexo]\r\nMessageMode=4294967296\r\n", 0}, // too big for 32 bits
        {"[Vexo]\r\nMessageMode=1x\r\n", 0},
        {"[Vexo]\r\nMessageMode=-1\r\n", 0},
        {"[Vexo]\r\nMessageMode=\r\n", 0},
        {"[Vexo]\r\nMessageMode=00000000000000000001\r\n", 0},
        {"[Other]\r\nMessageMode=1\r\n", 0},
        {"MessageMode=1\r\n", 0},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(tessel::WriteFileAtomic(home / "registry.ini", c.file));
        EXPECT_EQ(tessel::ReadModeFlag(tessel::kMessageMode), c.messageMode) << c.file;
    }
}

TEST_F(ModeFlags, WriteThenReadAndKeepTheOtherFlag)
{
    ASSERT_TRUE(tessel::EnsureModeKey());
    EXPECT_EQ(bytesOf(home / "registry.ini"), "[Vexo]\r\n");
    ASSERT_TRUE(tessel::WriteModeFlag(tessel::kEventMode, 1));
    ASSERT_TRUE(tessel::WriteModeFlag(tessel::kMessageMode, 1));
    ASSERT_TRUE(tessel::WriteModeFlag(tessel::kMessageMode, 0));
    EXPECT_EQ(tessel::ReadModeFlag(tessel::kMessageMode), 0u);
    EXPECT_EQ(tessel::ReadModeFlag(tessel::kEventMode), 1u);
    // Writing 0 keeps the key and changes its line in place, so EventMode, written first, stays
    // first.
    EXPECT_EQ(bytesOf(home / "registry.ini"), "[Vexo]\r\nEventMode=1\r\nMessageMode=0\r\n");
    // On an existing section this must succeed without touching the flags.
    ASSERT_TRUE(tessel::EnsureModeKey());
    EXPECT_EQ(tessel::ReadModeFlag(tessel::kEventMode), 1u);
}

} // namespace
