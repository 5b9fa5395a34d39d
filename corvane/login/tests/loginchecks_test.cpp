/*
 * Tests the login rules on real files in a temporary folder, without any dialog. The Login fixture
 * fixes the time zone and the clock, so the time stamps written can be compared as exact text.
 * Most tests put a Dsp.ini in place, call LoginChecks, and then look at both the Result and the
 * bytes left on disk.
 */
#include "corvane/login/loginchecks.h"

#include "corvane/login/exgetmd5.h"
#include "corvane/login/loginmessages.h"
#include "tessel/config/profilefile.h"
#include "tessel/config/tests/testfiles.h"
#include "tessel/core/seams.h"

#include <filesystem>
#include <sys/stat.h>

#include <gtest/gtest.h>

using configtest::bytesOf;
using configtest::ScopedEnv;
using configtest::TempDir;
using corvane::LoginChecks;
using End = corvane::LoginChecks::End;

namespace {

constexpr std::time_t kFixedNow = 1797584703;                   // 09:05:03 December 18,2026 UTC
// Expected at the start of Dsp.ini after each successful login in the table below.
const std::string kDigest = "e5e86212b9af265ceaa0d65f329d0f32"; // "secret1"

std::string loginFixture(const std::string& name)
{
    return configtest::sourceDir() + "/corvane/login/tests/data/" + name;
}

class Login : public ::testing::Test
{
protected:
    // The member tz has set TZ before this runs; tzset makes the C library take it up, so local
    // time is UTC on every machine.
    void SetUp() override
    {
        ::tzset();
        // Freezes tessel::Now, from which PasswordFile::Write takes its time stamp.
        tessel::SetClock([] { return kFixedNow; });
    }
    void TearDown() override
    {
        // The clock is shared by the whole process, so later tests need the replacement removed.
        tessel::SetClock({});
        ::tzset();
    }
    // Works on a copy, because a successful Enter rewrites Dsp.ini and the fixture must stay as it
    // is.
    void install(const std::string& fixtureName)
    {
        ASSERT_TRUE(tessel::WriteFileAtomic(dsp(), bytesOf(loginFixture(fixtureName))));
    }
    std::string dsp() const { return dir / "Dsp.ini"; }

    ScopedEnv tz{"TZ", "UTC"};
    TempDir dir;
    // Declared after dir, whose path it takes. That path has to end with "/", since LoginChecks
    // appends "Dsp.ini" directly.
    LoginChecks checks{dir.path()};
};

TEST_F(Login, TimeIsWrittenWithEnglishMonths)
{
    EXPECT_EQ(corvane::PasswordFile::FormatTime(kFixedNow), "09:05:03 December 18,2026");
    // The last second of a day, with a day of the month that needs its leading zero.
    EXPECT_EQ(corvane::PasswordFile::FormatTime(1803945599), "23:59:59 March 01,2027");
}

// Each row gives the file, whether it counts as a first run, the password typed and the expected
// result. No file ends the login silently, while a file of 9 bytes is read and fails as a wrong
// password. The "Secret1" and uppercase digest rows show that both the password and the stored
// digest are case-sensitive. The CRLF row expects a time without "\r", and the separator row a
// login with an empty time.
TEST_F(Login, EnterAgainstEveryKindOfFile)
{
    const struct
    {
        const char* fixture; // nullptr: no Dsp.ini
        bool firstRun;
        std::string password;
        End end;
        int message;
        std::string lastLogin;
    } cases[] = {
        {nullptr, true, "secret1", End::Cancel, corvane::kMsgNone, ""},
        {"valid.ini", false, "", End::Stay, corvane::kMsgInputPassword, ""},
        {"first_run_9_bytes.ini", true, "secret1", End::Cancel, corvane::kMsgPasswordWrong, ""},
        {"no_separator_10_bytes.ini", false, "1234567890", End::Cancel, corvane::kMsgPasswordWrong,
         ""},
        {"valid.ini", false, "secret2", End::Cancel, corvane::kMsgPasswordWrong, ""},
        {"valid.ini", false, "Secret1", End::Cancel, corvane::kMsgPasswordWrong, ""},
        {"uppercase_digest.ini", false, "secret1", End::Cancel, corvane::kMsgPasswordWrong, ""},
        {"valid.ini", false, "secret1", End::Ok, corvane::kMsgLastLogin,
         "09:05:03 December 18,2026"},
        {"crlf_second_line.ini", false, "secret1", End::Ok, corvane::kMsgLastLogin,
         "08:00:00 January 02,2026"},
        {"separator_only.ini", false, "secret1", End::Ok, corvane::kMsgLastLogin, ""},
    };
    for (const auto& c : cases) {
        // A row without a fixture needs the file of the row before it gone.
        std::filesystem::remove(dsp());
        if (c.fixture) {
            install(c.fixture);
        }
        const std::string label = c.fixture ? c.fixture : "no file";
        EXPECT_EQ(checks.NeedsFirstRun(), c.firstRun) << label;
        // Taken before Enter, so that a refused login can be shown to leave the same bytes.
        const std::string before = bytesOf(dsp());
        const LoginChecks::Result result = checks.Enter(c.password);
        EXPECT_EQ(result.end, c.end) << label << " " << c.password;
        EXPECT_EQ(result.message, c.message) << label << " " << c.password;
        EXPECT_EQ(result.lastLogin, c.lastLogin) << label;
        if (c.end == End::Ok) {
            // Whatever followed the digest before, a login leaves one line with the frozen time.
            EXPECT_EQ(bytesOf(dsp()), kDigest + ";09:05:03 December 18,2026") << label;
        } else {
            EXPECT_EQ(bytesOf(dsp()), before) << label; // a failed login changes nothing
        }
    }
}

TEST_F(Login, HugeOrBinaryFilesOnlyFail)
{
    // A zero byte, 2,097,152 times "x" and then a late ";": far above the 10 bytes of a first run,
    // and a digest part that cannot match.
    ASSERT_TRUE(
        tessel::WriteFileAtomic(dsp(), std::string(1, '\0') + std::string(2 << 20, 'x') + ";late"));
    EXPECT_FALSE(checks.NeedsFirstRun());
    EXPECT_EQ(checks.Enter("secret1").message, corvane::kMsgPasswordWrong);
    // The length 2 is needed, because a plain literal would end at its zero byte. The digest part
    // is then 20 right digits and a zero byte, which must not pass as a match.
    ASSERT_TRUE(tessel::WriteFileAtomic(dsp(), kDigest.substr(0, 20) + std::string("\0;", 2)));
    EXPECT_EQ(checks.Enter("secret1").message, corvane::kMsgPasswordWrong);
    // A Dsp.ini that exists but cannot be read fails like a malformed one.
    ASSERT_EQ(::mkdir((dir / "other").c_str(), 0700), 0);
    // A directory in the file's place: stat succeeds, so it exists and is no first run, but
    // reading it fails.
    ASSERT_EQ(::mkdir((dir / "other/Dsp.ini").c_str(), 0700), 0);
    const LoginChecks unreadable(dir / "other/");
    EXPECT_FALSE(unreadable.NeedsFirstRun());
    EXPECT_EQ(unreadable.Enter("secret1").end, End::Cancel);
    EXPECT_EQ(unreadable.Enter("secret1").message, corvane::kMsgPasswordWrong);
}

// Several rows break more than one rule, to show which one is reported. With "wrong", "abcde" and
// "abcdf" the old password is wrong and the new one too short, yet the differing confirmation is
// named. The old password is compared last.
TEST_F(Login, ChangeChecksRunInOrder)
{
    install("valid.ini");
    const struct
    {
        std::string oldPassword, newPassword, confirmation;
        // True only in the second row, where the empty old password is passed over and the empty
        // new one is reported.
        bool firstRun;
        End end;
        int message;
    } cases[] = {
        {"", "", "", false, End::Stay, corvane::kMsgInputPassword},
        {"", "", "", true, End::Stay, corvane::kMsgInputNewPassword},
        {"secret1", "", "abcdef", false, End::Stay, corvane::kMsgInputNewPassword},
        {"secret1", "abcdef", "abcdeF", false, End::Stay, corvane::kMsgNewPasswordDiffers},
        {"wrong", "abcde", "abcdf", false, End::Stay, corvane::kMsgNewPasswordDiffers},
        {"wrong", "abcde", "abcde", false, End::Stay, corvane::kMsgPasswordTooShort},
        {"wrong", "abcdef", "abcdef", false, End::Stay, corvane::kMsgOldPasswordWrong},
        {"SECRET1", "abcdef", "abcdef", false, End::Stay, corvane::kMsgOldPasswordWrong},
    };
    for (const auto& c : cases) {
        const LoginChecks::Result result =
            checks.ChangePassword(c.oldPassword, c.newPassword, c.confirmation, c.firstRun);
        EXPECT_EQ(result.end, c.end) << c.oldPassword << "/" << c.newPassword;
        EXPECT_EQ(result.message, c.message) << c.oldPassword << "/" << c.newPassword;
        // No refused change may touch the file.
        EXPECT_EQ(bytesOf(dsp()), bytesOf(loginFixture("valid.ini")));
    }

    // Exactly six characters is enough.
    const LoginChecks::Result changed = checks.ChangePassword("secret1", "abcdef", "abcdef", false);
    EXPECT_EQ(changed.end, End::Ok);
    EXPECT_EQ(changed.message, corvane::kMsgNone);
    EXPECT_EQ(bytesOf(dsp()), corvane::ExGetMd5("abcdef", "", "") + ";09:05:03 December 18,2026");
    // The new password now opens the login, and the old one no longer does.
    EXPECT_EQ(checks.Enter("abcdef").end, End::Ok);
    EXPECT_EQ(checks.Enter("secret1").end, End::Cancel);
}

// Starts in an empty folder and follows a first run from the missing file to the first login.
TEST_F(Login, FirstRunSetsThePasswordWithoutAnOldOne)
{
    ASSERT_TRUE(checks.NeedsFirstRun());
    // Outside the first run a missing file closes the dialog, silently.
    const LoginChecks::Result missing = checks.ChangePassword("x", "abcdef", "abcdef", false);
    EXPECT_EQ(missing.end, End::Cancel);
    EXPECT_EQ(missing.message, corvane::kMsgNone);
    EXPECT_FALSE(std::filesystem::exists(dsp()));

    // With firstRun set, the empty old password and the missing file are both accepted, and the
    // write creates Dsp.ini.
    EXPECT_EQ(checks.ChangePassword("", "first1", "first1", true).end, End::Ok);
    EXPECT_FALSE(checks.NeedsFirstRun());
    const LoginChecks::Result login = checks.Enter("first1");
    EXPECT_EQ(login.end, End::Ok);
    // This is the time ChangePassword stored; Enter reports it although nobody has logged in
    // before.
    EXPECT_EQ(login.lastLogin, "09:05:03 December 18,2026");

    const LoginChecks::Result cancelled = LoginChecks::FirstRunCancelled();
    EXPECT_EQ(cancelled.end, End::Cancel);
    EXPECT_EQ(cancelled.message, corvane::kMsgPasswordWrong);
}

TEST_F(Login, PasswordAndLanguageFilesAreTheUsersAlone)
{
    // Under this mask a file created with mode 0666 would end up as 0644, so finding 0600 shows
    // that the writing code narrows the mode itself. The old mask is put back because it applies
    // to the whole process.
    const mode_t previous = ::umask(022);
    ASSERT_EQ(checks.ChangePassword("", "first1", "first1", true).end, End::Ok);
    ASSERT_TRUE(checks.SaveLanguage(LoginChecks::kLanguages[0]));
    ::umask(previous);
    for (const std::string& file : {dsp(), dir / "config.ini"}) {
        struct stat st
        {};
        ASSERT_EQ(::stat(file.c_str(), &st), 0) << file;
        EXPECT_EQ(st.st_mode & 0777, 0600u) << file;
    }
}

// Passing firstRun as true skips the tests that need a readable file, so the call gets as far as
// Write and fails there. The dialog has to stay open with its own message.
TEST_F(Login, APasswordThatCannotBeSavedIsNotReportedAsSet)
{
    ASSERT_EQ(::mkdir(dsp().c_str(), 0700), 0); // Dsp.ini cannot be replaced
    const LoginChecks::Result result = checks.ChangePassword("", "abcdef", "abcdef", true);
    EXPECT_EQ(result.end, End::Stay);
    EXPECT_EQ(result.message, corvane::kMsgPasswordNotSaved);
    // The failed write must leave what stood at the path.
    EXPECT_TRUE(std::filesystem::is_directory(dsp()));
}

// The second save replaces the first value. Reading it back under lower-case names also shows that
// section and key are found regardless of case.
TEST_F(Login, LanguageGoesToTheConsoleConfiguration)
{
    ASSERT_TRUE(checks.SaveLanguage(LoginChecks::kLanguages[0]));
    EXPECT_EQ(bytesOf(dir / "config.ini"), "[Local]\r\nLanguage=English\r\n");
    ASSERT_TRUE(checks.SaveLanguage(LoginChecks::kLanguages[2]));
    EXPECT_EQ(tessel::ProfileFile::Read(dir / "config.ini", "local", "language", 40),
              "Chinese (Simplified)");
}

// Ids are given as numbers, so a changed enum value does not go unnoticed here.
TEST(LoginMessages, TextsAreTheStringTables)
{
    EXPECT_STREQ(corvane::LoginMessageText(9022), "Please input your password.");
    EXPECT_STREQ(corvane::LoginMessageText(9023),
                 "The length of the password should be 6 characters at least!");
    EXPECT_STREQ(corvane::LoginMessageText(9024), "Please input new password.");
    EXPECT_STREQ(corvane::LoginMessageText(9025), "The new password should be the same!");
    EXPECT_STREQ(corvane::LoginMessageText(9026), "The Old password is wrong!");
    EXPECT_STREQ(corvane::LoginMessageText(9027), "The last time you logged onto the system is");
    EXPECT_STREQ(corvane::LoginMessageText(9039), "The password is wrong!!");
    // Id 0 has to give an empty text and not a null pointer, which EXPECT_STREQ tells apart.
    EXPECT_STREQ(corvane::LoginMessageText(0), "");
}

} // namespace
