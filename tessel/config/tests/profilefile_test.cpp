/*
 * Checks the INI reader and writer, both on files and on text in memory. Reads run against a
 * deliberately messy fixture; writes are compared byte for byte with an expected file, because a
 * change to one key must leave the other lines as they were. The rest covers input that must be
 * refused, very long lines, byte order marks and paths that cannot be read.
 */
#include "tessel/config/profilefile.h"

#include "tessel/config/tests/testfiles.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

using configtest::bytesOf;
using configtest::fixture;
using configtest::TempDir;
using tessel::ProfileFile;

namespace {

// buffer counts a place for a closing NUL, so a size of 3 returns at most 2 characters, and sizes
// 1 and 0 return none. expected is a std::string so that it can hold an embedded NUL.
struct ReadCase
{
    const char* section;
    const char* key;
    std::size_t buffer;
    std::string expected;
};

TEST(ProfileFile, ReadsEveryLineOfAMessyFile)
{
    const std::string path = fixture("mixed.ini");
    const ReadCase cases[] = {
        {"Local", "WEB_PORT", 64, "8080"},  // CR LF line
        {"local", "web_port", 64, "8080"},  // names ignore letter case
        {"LOCAL", "later", 64, ""},         // only the first [Local] counts
        {"Local", "security", 64, "ab cd"}, // blanks trimmed, quotes removed
        {"Local", "quoted", 64, "single"},
        {"Local", "half", 64, "\"open"}, // one quote stays
        {"Local", "", 64, ""},           // the lone "="
        {"Local", "empty", 64, ""},
        {"Local", "nul", 64, std::string("a\0b", 3)},
        {"Local", "utf8", 64, "caf\xc3"}, // truncated sequence kept as is
        {"Local", "noequals line", 64, ""},
        {"Local", "top", 64, ""},                // before any section: nowhere
        {"Dir", "ROOTDIR", 64, "/srv/halyard/"}, // "[ dir ]" names Dir
        {"Tail", "last", 64, "no line end"},
        {"Local", "WEB_PORT", 3, "80"}, // buffer less one
        {"Local", "WEB_PORT", 1, ""},
        {"Local", "WEB_PORT", 0, ""},
        {"Nowhere", "WEB_PORT", 64, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ProfileFile::Read(path, c.section, c.key, c.buffer), c.expected)
            << c.section << "/" << c.key << " buffer " << c.buffer;
    }
}

TEST(ProfileFile, MissingGivesTheDefaultCutToTheBuffer)
{
    EXPECT_EQ(ProfileFile::Read("/nonexistent/config.ini", "Local", "WEB_PORT", 64), "");
    EXPECT_EQ(
        ProfileFile::Read("/nonexistent/config.ini", "Server_IP", "Server_IP_MODE", 64, "Default"),
        "Default");
    // The default obeys the same limit as a stored value: a buffer of 4 leaves "Def".
    EXPECT_EQ(ProfileFile::Read(fixture("mixed.ini"), "Local", "absent", 4, "Default"), "Def");
    // A present but empty value is not missing.
    EXPECT_EQ(ProfileFile::Read(fixture("mixed.ini"), "Local", "empty", 64, "Default"), "");
}

struct WriteCase
{
    const char* name; // fixture name_before.ini -> name_after.ini; no before: new file
    bool before;
    const char* section;
    const char* key;
    const char* value;
};

// Names match without regard to letter case, so "LOCAL" and "web_port" must find the existing
// entry rather than add a second one.
TEST(ProfileFile, WritesChangeOnlyWhatTheyMust)
{
    const WriteCase cases[] = {
        {"replace", true, "LOCAL", "web_port", "8080"},
        {"addkey", true, "local", "Language", "Japan"},
        {"addsection", true, "Server_IP", "ServerIP", "127.0.0.1"},
        {"lastline", true, "Dir", "ROOTDIR", "/data/"},
        {"create", false, "Dir", "ROOTDIR", "/data/"},
        {"keepline", true, "Local", "SECURITY", "new"},
        {"lonecr", true, "Dir", "ROOTDIR", "/data/"}, // a last line ending in a lone CR
    };
    for (const auto& c : cases) {
        TempDir dir;
        const std::string path = dir / "config.ini";
        if (c.before) {
            // The write works on a copy, so the fixture stays as it is for the next run.
            ASSERT_TRUE(tessel::WriteFileAtomic(
                path, bytesOf(fixture(std::string(c.name) + "_before.ini"))));
        }
        ASSERT_TRUE(ProfileFile::Write(path, c.section, c.key, c.value)) << c.name;
        EXPECT_EQ(bytesOf(path), bytesOf(fixture(std::string(c.name) + "_after.ini"))) << c.name;
        EXPECT_EQ(ProfileFile::Read(path, c.section, c.key, 64), c.value) << c.name;
    }
}

TEST(ProfileFile, ByteOrderMarkIsSkippedAndKept)
{
    // The mark stands before the first "[". Unless it is skipped, that line would not be seen as a
    // section header and [Local] would not be found.
    const std::string bom = "\xEF\xBB\xBF";
    std::string text = bom + "[Local]\r\nWEB_PORT=8000\r\n";
    EXPECT_EQ(ProfileFile::ReadValue(text, "Local", "WEB_PORT", 64), "8000");
    ASSERT_TRUE(ProfileFile::WriteValue(text, "Local", "Language", "English"));
    EXPECT_EQ(text, bom + "[Local]\r\nWEB_PORT=8000\r\nLanguage=English\r\n");
    // A text of nothing but the mark counts as empty and gives the default.
    EXPECT_EQ(ProfileFile::ReadValue(bom, "Local", "WEB_PORT", 64, "none"), "none");
}

// A line end in a value would start lines of its own: the first case would otherwise set ROOTDIR
// through SECURITY. An "=" in a key or a "]" in a section name would move the point where the name
// ends, and a key such as "[Dir]" would read back as a header.
TEST(ProfileFile, RefusesWhatWouldAddLines)
{
    TempDir dir;
    const std::string path = dir / "config.ini";
    ASSERT_TRUE(ProfileFile::Write(path, "Local", "SECURITY", "old"));
    const std::string before = bytesOf(path);
    const struct
    {
        std::string section, key, value;
    } refused[] = {
        {"Local", "SECURITY", "x\r\n[Dir]\r\nROOTDIR=/etc/"},
        {"Local", "SECURITY", "x\ny"},
        {"Local", "SECURITY", std::string("x\0y", 3)},
        {"Local", "KEY=1", "v"},
        {"Local", "[Dir]", "v"},
        {"Local", "", "v"},
        {"Lo]cal", "KEY", "v"},
        {"Lo\ncal", "KEY", "v"},
    };
    for (const auto& r : refused) {
        EXPECT_FALSE(ProfileFile::Write(path, r.section, r.key, r.value)) << r.key;
    }
    // Each refusal has to come before any change to the file, so after all of them its bytes are
    // the same.
    EXPECT_EQ(bytesOf(path), before);
}

TEST(ProfileFile, SurvivesHugeLines)
{
    // The value is 3 << 20 = 3145728 characters long. The key after it must still be found, which
    // fails if long lines are split or cut while scanning.
    std::string text = "[Local]\r\nbig=" + std::string(3 << 20, 'x') + "\nWEB_PORT=1\n";
    EXPECT_EQ(ProfileFile::ReadValue(text, "Local", "big", 64), std::string(63, 'x'));
    EXPECT_EQ(ProfileFile::ReadValue(text, "Local", "WEB_PORT", 64), "1");
    ASSERT_TRUE(ProfileFile::WriteValue(text, "Local", "WEB_PORT", "2"));
    // A buffer of 1 << 23 is larger than the value, so the full size shows that rewriting WEB_PORT
    // did not shorten the line before it.
    EXPECT_EQ(ProfileFile::ReadValue(text, "Local", "big", 1 << 23).size(), 3u << 20);
    EXPECT_EQ(ProfileFile::ReadValue(text, "Local", "WEB_PORT", 64), "2");
}

TEST(ProfileFile, EnsureSectionAddsOnlyWhenMissing)
{
    TempDir dir;
    const std::string path = dir / "registry.ini";
    ASSERT_TRUE(ProfileFile::EnsureSectionInFile(path, "Vexo"));
    EXPECT_EQ(bytesOf(path), "[Vexo]\r\n");
    // The header differs in letter case and the last line has no line end. The section still
    // counts as present, so not one byte may change.
    ASSERT_TRUE(tessel::WriteFileAtomic(path, "[vexo]\nMessageMode=1"));
    ASSERT_TRUE(ProfileFile::EnsureSectionInFile(path, "Vexo"));
    EXPECT_EQ(bytesOf(path), "[vexo]\nMessageMode=1");
}

// A missing file is simply created, as the tests above show. A path that exists but cannot be read
// as a file must be told apart from that, or the write would discard what is there.
TEST(ProfileFile, UnreadableFileIsNotReplaced)
{
    TempDir dir;
    // A folder where the file should be: nothing may be written over it.
    const std::string path = dir / "config.ini";
    ASSERT_EQ(::mkdir(path.c_str(), 0700), 0);
    EXPECT_FALSE(ProfileFile::Write(path, "Local", "WEB_PORT", "1"));
    EXPECT_FALSE(ProfileFile::EnsureSectionInFile(path, "Vexo"));
}

} // namespace
