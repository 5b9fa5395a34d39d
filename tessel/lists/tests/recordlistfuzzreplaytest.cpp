#include "fuzz/recordlistfuzz.h"

#include "testsupport/fuzzreplay.h"

#include <gtest/gtest.h>

namespace {

// Every input the record-list fuzzer kept runs through the same checks again.
TEST(RecordListFuzzRegressions, ReplayCleanly)
{
    EXPECT_GT(vexotest::ReplayFuzzRegressions("recordlist", vexofuzz::FuzzRecordListOnce), 0u);
}

} // namespace
