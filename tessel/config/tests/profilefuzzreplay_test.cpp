#include "fuzz/profilefuzz.h"

#include "tessel/config/tests/testfiles.h"

#include <filesystem>

#include <gtest/gtest.h>

namespace {

// Every input the profile fuzzer kept runs through the same checks again.
TEST(ProfileFuzzRegressions, ReplayCleanly)
{
    const std::filesystem::path folder = configtest::sourceDir() + "/fuzz/regressions/profile";
    std::size_t replayed = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (!entry.is_regular_file()) {
            continue;
        }
        const std::string bytes = configtest::bytesOf(entry.path().string());
        SCOPED_TRACE(entry.path().filename().string());
        vexofuzz::FuzzProfileOnce(reinterpret_cast<const std::uint8_t*>(bytes.data()),
                                  bytes.size());
        ++replayed;
    }
    EXPECT_GT(replayed, 0u);
}

} // namespace
