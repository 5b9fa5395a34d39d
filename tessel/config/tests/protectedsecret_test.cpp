/*
 * Proves that a secret stored by ProtectSecret comes back through RevealSecret, and that altered,
 * truncated or foreign values are refused with an empty result. The fixture points HOME and
 * XDG_CONFIG_HOME into a temporary folder, so the key file is made there and vanishes with it.
 * Tests store something first, because that call creates the key file whose path, mode and size
 * they then inspect or disturb.
 */
#include "tessel/config/protectedsecret.h"

#include "tessel/config/tests/testfiles.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

using configtest::bytesOf;
using configtest::ScopedEnv;
using configtest::TempDir;

namespace {

// The mask keeps the set-id and sticky bits too. The failure value 0xffff lies outside 07777, so a
// missing file cannot match an expected mode.
unsigned modeOf(const std::string& path)
{
    struct stat st
    {};
    return ::stat(path.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0xffff;
}

class ProtectedSecret : public ::testing::Test
{
protected:
    // Must stay the first member: both guards build their values from it, and reverse destruction
    // restores the environment before the folder is removed.
    TempDir dir;
    ScopedEnv home{"HOME", dir / "home"};
    ScopedEnv config{"XDG_CONFIG_HOME", dir / "xdg"};
};

TEST_F(ProtectedSecret, RoundTripWithAPrivateKeyFile)
{
    std::string stored;
    ASSERT_TRUE(tessel::ProtectSecret("s3cret", stored));
    EXPECT_TRUE(tessel::IsProtectedSecret(stored));
    EXPECT_EQ(stored.rfind("enc1:", 0), 0u);
    EXPECT_EQ(stored.find("s3cret"), std::string::npos);
    EXPECT_LE(stored.size(), 63u); // fits the 64-byte buffer of older readers

    const std::string keyFile = dir / "xdg/halyard/secret.key";
    EXPECT_EQ(tessel::SecretKeyFilePath(), keyFile);
    EXPECT_EQ(modeOf(keyFile), 0600u);
    EXPECT_EQ(modeOf(dir / "xdg/halyard"), 0700u);
    EXPECT_EQ(bytesOf(keyFile).size(), 32u);

    std::string again;
    ASSERT_TRUE(tessel::ProtectSecret("s3cret", again));
    EXPECT_NE(again, stored); // a fresh nonce each time

    for (const auto& value : {stored, again}) {
        std::string plain;
        ASSERT_TRUE(tessel::RevealSecret(value, plain));
        EXPECT_EQ(plain, "s3cret");
    }
    std::string empty;
    ASSERT_TRUE(tessel::ProtectSecret("", empty));
    // Starts non-empty, so the check shows that the output is overwritten even when the secret is
    // empty.
    std::string plain = "x";
    ASSERT_TRUE(tessel::RevealSecret(empty, plain));
    EXPECT_EQ(plain, "");
}

TEST_F(ProtectedSecret, PlainValuesPassThrough)
{
    for (const std::string value : {"", "abc", "enc", "enc2:abc"}) {
        std::string plain;
        ASSERT_TRUE(tessel::RevealSecret(value, plain));
        EXPECT_EQ(plain, value);
    }
}

TEST_F(ProtectedSecret, WithoutHomeNothingIsStored)
{
    ScopedEnv noXdg("XDG_CONFIG_HOME", "");
    ScopedEnv noHome("HOME", "");
    std::string stored = "x";
    EXPECT_FALSE(tessel::ProtectSecret("key", stored));
    EXPECT_EQ(stored, "");
}

TEST_F(ProtectedSecret, AlteredOrForeignValuesDoNotOpen)
{
    std::string stored;
    ASSERT_TRUE(tessel::ProtectSecret("12345678", stored));
    std::string flipped = stored;
    // The prefix takes indices 0 to 4, so index 10 is the sixth character of the payload; choosing
    // between two letters guarantees a real change.
    flipped[10] = flipped[10] == 'A' ? 'B' : 'A';
    const std::string cases[] = {
        flipped,         stored.substr(0, stored.size() - 4), "enc1:", "enc1:!!!!",
        "enc1:QUJD", // decodes, but far too short
        stored + "====",
    };
    for (const auto& value : cases) {
        std::string plain = "stale";
        EXPECT_FALSE(tessel::RevealSecret(value, plain)) << value;
        EXPECT_EQ(plain, "");
    }

    // Another key (another user, a lost key file) cannot open it.
    const std::string keyFile = tessel::SecretKeyFilePath();
    ASSERT_EQ(::unlink(keyFile.c_str()), 0);
    std::string plain;
    EXPECT_FALSE(tessel::RevealSecret(stored, plain));
    std::string other;
    // This creates a new key file, so the next refusal comes from a different key and not, like
    // the one before, from a missing one.
    ASSERT_TRUE(tessel::ProtectSecret("x", other));
    EXPECT_FALSE(tessel::RevealSecret(stored, plain));
}

TEST_F(ProtectedSecret, KeyFileIsKeptPrivateAndChecked)
{
    std::string stored;
    ASSERT_TRUE(tessel::ProtectSecret("k", stored));
    const std::string keyFile = tessel::SecretKeyFilePath();
    ASSERT_EQ(::chmod(keyFile.c_str(), 0644), 0);
    std::string plain;
    ASSERT_TRUE(tessel::RevealSecret(stored, plain));
    EXPECT_EQ(modeOf(keyFile), 0600u);

    // Five bytes where a key has 32.
    ASSERT_TRUE(tessel::WriteFileAtomic(keyFile, "short"));
    EXPECT_FALSE(tessel::ProtectSecret("k", stored)); // never replaced behind the user's back
    EXPECT_EQ(bytesOf(keyFile), "short");
}

} // namespace
