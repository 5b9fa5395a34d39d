#include "fuzz/recordlistfuzz.h"

#include "tessel/lists/tests/tempfolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// Every input the record-list fuzzer kept runs through the same checks again.
TEST(RecordListFuzzRegressions, ReplayCleanly)
{
    const std::filesystem::path folder =
        std::filesystem::path(VEXO_TEST_SOURCE_DIR) / "fuzz/regressions/recordlist";
    std::size_t replayed = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (!entry.is_regular_file()) {
            continue;
        }
        const std::string bytes = TempFolder::read(entry.path().string());
        SCOPED_TRACE(entry.path().filename().string());
        vexofuzz::FuzzRecordListOnce(reinterpret_cast<const std::uint8_t*>(bytes.data()),
                                     bytes.size());
        ++replayed;
    }
    EXPECT_GT(replayed, 0u);
}

} // namespace
