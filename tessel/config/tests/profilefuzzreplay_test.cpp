#include "fuzz/profilefuzz.h"

#include "testsupport/fuzzreplay.h"

#include <gtest/gtest.h>

namespace {

// Every input the profile fuzzer kept runs through the same checks again.
TEST(ProfileFuzzRegressions, ReplayCleanly)
{
    EXPECT_GT(vexotest::ReplayFuzzRegressions("profile", vexofuzz::FuzzProfileOnce), 0u);
}

} // namespace
