#include "fuzz/protocol/replyfuzz.h"

#include "testsupport/fuzzreplay.h"

#include <gtest/gtest.h>

namespace {

// Every input the reply fuzzer kept runs through the same checks again.
TEST(ReplyFuzzRegressions, ReplayCleanly)
{
    EXPECT_GT(vexotest::ReplayFuzzRegressions("protocol", vexofuzz::FuzzReplyOnce), 0u);
}

} // namespace
