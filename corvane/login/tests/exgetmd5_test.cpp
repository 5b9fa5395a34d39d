/*
 * Checks ExGetMd5 against known digests and counts how often it pumps events. The second test
 * replaces the process-wide event pump and has to put it back.
 */
#include "corvane/login/exgetmd5.h"

#include "tessel/core/seams.h"

#include <gtest/gtest.h>

namespace {

// The last text has 80 characters and so is fed in as 64 and 16, which shows that splitting the
// input leaves the digest unchanged.
TEST(ExGetMd5, ReproducesTheRfc1321Suite)
{
    const struct
    {
        std::string text;
        const char* digest;
    } suite[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
         "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const auto& c : suite) {
        EXPECT_EQ(corvane::ExGetMd5(c.text, "", ""), c.digest) << c.text;
    }
    // The three texts are hashed as one.
    EXPECT_EQ(corvane::ExGetMd5("mess", "age dig", "est"), "f96b697d7cb7938d525a2f31aaf161d0");
    EXPECT_EQ(corvane::ExGetMd5("", "", "abc"), "900150983cd24fb0d6963f7d28e17f72");
}

TEST(ExGetMd5, PumpsEventsBeforeEachBlock)
{
    int pumped = 0;
    tessel::SetEventPump([&pumped] { ++pumped; });
    const struct
    {
        // The count is the size divided by 64, rounded up: 64 needs one pump, 65 two and an empty
        // text none.
        std::size_t size;
        int pumps;
    } cases[] = {{0, 0}, {1, 1}, {64, 1}, {65, 2}, {80, 2}, {64 * 1000, 1000}};
    for (const auto& c : cases) {
        pumped = 0;
        corvane::ExGetMd5(std::string(c.size, 'x'), "", "");
        EXPECT_EQ(pumped, c.pumps) << c.size;
    }
    // The installed pump refers to the local counter and must not outlive this test.
    tessel::SetEventPump({});
}

} // namespace
