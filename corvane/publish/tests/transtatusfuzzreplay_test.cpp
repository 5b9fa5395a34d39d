#include "fuzz/transtatus/transtatusfuzz.h"

#include "testsupport/fuzzreplay.h"

#include <gtest/gtest.h>

namespace {

// Every input the update-state fuzzer kept runs through the same checks again.
TEST(TranStatusFuzzRegressions, ReplayCleanly)
{
    EXPECT_GT(vexotest::ReplayFuzzRegressions("transtatus", vexofuzz::FuzzStatusOnce), 0u);
}

} // namespace
