#include "fuzz/protocol/replyfuzz.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

// Every input the reply fuzzer kept runs through the same checks again.
TEST(ReplyFuzzRegressions, ReplayCleanly)
{
    const std::filesystem::path folder =
        std::filesystem::path(VEXO_TEST_SOURCE_DIR) / "fuzz/regressions/protocol";
    std::size_t replayed = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (!entry.is_regular_file()) {
            continue;
        }
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string bytes(std::istreambuf_iterator<char>(in), {});
        SCOPED_TRACE(entry.path().filename().string());
        vexofuzz::FuzzReplyOnce(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
        ++replayed;
    }
    EXPECT_GT(replayed, 0u);
}

} // namespace
