/*
 * Checks that the module state starts empty and then returns exactly what was stored. The state is
 * shared by the whole process, so the first test holds only if nothing has set a value before it.
 */
#include "rs232/state/rs232state.h"

#include <gtest/gtest.h>

namespace {

// One process per test case, so the first test sees the initial state.
TEST(Rs232State, StartsEmpty)
{
    EXPECT_EQ(rs232::GetRootPath(), "");
    EXPECT_EQ(rs232::GetRS232ProgramName(), "");
    EXPECT_EQ(rs232::GetRS232ProgramPath(), "");
    EXPECT_EQ(rs232::GetRS232MediaPath(), "");
    EXPECT_EQ(rs232::GetItemCount(), 0);
}

TEST(Rs232State, KeepsWhatItIsGiven)
{
    rs232::SetRootPath("/srv/ws/");
    rs232::SetRS232ProgramName("Lobby");
    rs232::SetRS232ProgramPath("/srv/ws/programs/Lobby");
    rs232::SetRS232MediaPath("/srv/ws/media_db/pic/");
    EXPECT_EQ(rs232::GetRootPath(), "/srv/ws/");
    EXPECT_EQ(rs232::GetRS232ProgramName(), "Lobby");
    EXPECT_EQ(rs232::GetRS232ProgramPath(), "/srv/ws/programs/Lobby");
    EXPECT_EQ(rs232::GetRS232MediaPath(), "/srv/ws/media_db/pic/");
    EXPECT_EQ(rs232::SetItemIndex(5), 5);
    EXPECT_EQ(rs232::GetItemCount(), 5);
    // An empty text is a value like others and replaces the old root.
    rs232::SetRootPath("");
    EXPECT_EQ(rs232::GetRootPath(), "");
}

} // namespace
