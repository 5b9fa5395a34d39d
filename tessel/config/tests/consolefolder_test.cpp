/*
 * Checks how ConsoleFolder chooses the console folder and where it looks for shipped files.
 * SetHome wins over HALYARD_HOME, then comes XDG_DATA_HOME, then the default below HOME, and
 * asking for the path also creates the folder. What SetHome and SetDataFolder set outlives a test,
 * so each test clears it with an empty string at its end.
 */
#include "tessel/config/consolefolder.h"

#include "tessel/config/tests/testfiles.h"

#include <filesystem>

#include <gtest/gtest.h>

using configtest::ScopedEnv;
using configtest::TempDir;
using tessel::ConsoleFolder;

namespace {

TEST(ConsoleFolder, TakesHomeThenEnvironmentThenXdg)
{
    TempDir dir;
    ScopedEnv home("HOME", dir / "user");
    {
        // An empty variable counts as not set, so the choice falls through to HOME.
        ScopedEnv xdg("XDG_DATA_HOME", "");
        ScopedEnv env("HALYARD_HOME", "");
        EXPECT_EQ(ConsoleFolder::Path(), dir / "user/.local/share/halyard/");
        EXPECT_TRUE(std::filesystem::is_directory(dir / "user/.local/share/halyard"));
    }
    {
        ScopedEnv xdg("XDG_DATA_HOME", dir / "data");
        ScopedEnv env("HALYARD_HOME", "");
        EXPECT_EQ(ConsoleFolder::Path(), dir / "data/halyard/");
        ScopedEnv relative("XDG_DATA_HOME", "relative/data"); // ignored, as XDG says
        EXPECT_EQ(ConsoleFolder::Path(), dir / "user/.local/share/halyard/");
    }
    ScopedEnv env("HALYARD_HOME", dir / "env");
    EXPECT_EQ(ConsoleFolder::Path(), dir / "env/");
    EXPECT_EQ(ConsoleFolder::PathWithoutSlash(), dir / "env");
    ConsoleFolder::SetHome(dir / "given/deeper");
    EXPECT_EQ(ConsoleFolder::Path(), dir / "given/deeper/");
    EXPECT_TRUE(std::filesystem::is_directory(dir / "given/deeper"));
    // Clearing the given home brings the environment's choice back; nothing of the earlier path is
    // kept.
    ConsoleFolder::SetHome("");
    EXPECT_EQ(ConsoleFolder::Path(), dir / "env/");
}

TEST(ConsoleFolder, ShippedFilesPreferTheConsoleCopy)
{
    TempDir home;
    TempDir data;
    ConsoleFolder::SetHome(home.path());
    ConsoleFolder::SetDataFolder(data.path());
    ASSERT_TRUE(tessel::WriteFileAtomic(data / "newProCon.ini", "shipped"));
    EXPECT_EQ(ConsoleFolder::FindShippedFile("newProCon.ini"), data / "newProCon.ini");
    ASSERT_TRUE(tessel::WriteFileAtomic(home / "newProCon.ini", "own"));
    // Both copies exist now, so this shows the order of the search and not just that a file was
    // found.
    EXPECT_EQ(ConsoleFolder::FindShippedFile("newProCon.ini"), home / "newProCon.ini");
    EXPECT_EQ(ConsoleFolder::FindShippedFile("no-such-file.ini"), "");
    ConsoleFolder::SetDataFolder("");
    ConsoleFolder::SetHome("");
}

} // namespace
