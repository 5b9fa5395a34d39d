/*
 * Runs the halyardctl program as a child process and checks the exit status and output of its md5
 * command.
 */
#include <string>
#include <vector>

#include "testsupport/childprocess.h"

#include <gtest/gtest.h>

namespace {

using Outcome = vexotest::ChildOutcome;

// Runs halyardctl with the arguments as given (no shell in between).
Outcome halyardctl(std::vector<std::string> args)
{
    // HALYARDCTL_PATH is a macro that the build has to define.
    return vexotest::RunChild(HALYARDCTL_PATH, std::move(args));
}

// The first case passes an empty argument, which counts as a text and succeeds.
TEST(HalyardctlMd5, PrintsTheDigestOfItsArgument)
{
    const struct
    {
        std::string text;
        std::string line;
    } cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e\n"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72\n"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0\n"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a\n"},
    };
    for (const auto& c : cases) {
        const Outcome run = halyardctl({"md5", c.text});
        EXPECT_EQ(run.status, 0) << c.text;
        EXPECT_EQ(run.out, c.line) << c.text;
    }
}

// Leaving the text out altogether, unlike passing an empty one, gives status 64, and so does a
// second text. The refused call prints no digest.
TEST(HalyardctlMd5, WantsExactlyOneText)
{
    EXPECT_EQ(halyardctl({"md5"}).status, 64);
    EXPECT_EQ(halyardctl({"md5", "a", "b"}).status, 64);
    EXPECT_EQ(halyardctl({"md5", "a", "b"}).out, "");
}

} // namespace
