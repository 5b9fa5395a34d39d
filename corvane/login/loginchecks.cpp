/*
 * Decides logins and password changes by comparing the MD5 digest of the typed text with the one
 * in Dsp.ini. Each check returns a Result and stops at the first rule that fails, so the order of
 * the tests decides which message appears. A successful login or change rewrites the file with a
 * new time.
 */
#include "corvane/login/loginchecks.h"

#include "corvane/login/exgetmd5.h"
#include "corvane/login/loginmessages.h"
#include "tessel/config/consoleconfig.h"
#include "tessel/config/consolefolder.h"

namespace corvane {

LoginChecks::LoginChecks() : LoginChecks(tessel::ConsoleFolder::Path()) {}

// m_file is built from m_folder, so m_folder must stay declared first in the class.
LoginChecks::LoginChecks(std::string consoleFolder)
    : m_folder(std::move(consoleFolder)), m_file(m_folder + "Dsp.ini")
{}

bool LoginChecks::NeedsFirstRun() const
{
    return m_file.IsFirstRun();
}

LoginChecks::Result LoginChecks::Cancel()
{
    return {End::Cancel, kMsgPasswordWrong, {}};
}

LoginChecks::Result LoginChecks::Enter(const std::string& password) const
{
    if (password.empty()) {
        return {End::Stay, kMsgInputPassword, {}};
    }
    if (!m_file.Exists()) {
        return {End::Cancel, kMsgNone, {}};
    }
    const std::string digest = ExGetMd5(password, "", "");
    // Has to come before Write, which replaces the stored time that the result reports.
    const auto line = m_file.ReadLine();
    // Without a ";" the whole line lands in digest; such a line is refused even if it matches.
    if (!line || !line->hasSeparator || line->digest != digest) {
        return Cancel();
    }
    // Whether the new time stamp is written does not decide the login: the
    // password was right.
    m_file.Write(password);
    return {End::Ok, kMsgLastLogin, line->last};
}

LoginChecks::Result LoginChecks::ChangePassword(const std::string& oldPassword,
                                                const std::string& newPassword,
                                                const std::string& confirmation,
                                                bool firstRun) const
{
    if (oldPassword.empty() && !firstRun) {
        return {End::Stay, kMsgInputPassword, {}};
    }
    if (newPassword.empty()) {
        return {End::Stay, kMsgInputNewPassword, {}};
    }
    if (newPassword != confirmation) {
        return {End::Stay, kMsgNewPasswordDiffers, {}};
    }
    // "abcde" (5) is refused, "abcdef" (6) passes.
    if (newPassword.size() < kMinimumLength) {
        return {End::Stay, kMsgPasswordTooShort, {}};
    }
    // The first run has no old password to compare and may have no file, so both tests are
    // skipped.
    if (!firstRun) {
        if (!m_file.Exists()) {
            return {End::Cancel, kMsgNone, {}};
        }
        const auto line = m_file.ReadLine();
        if (!line || line->digest != ExGetMd5(oldPassword, "", "")) {
            return {End::Stay, kMsgOldPasswordWrong, {}};
        }
    }
    if (!m_file.Write(newPassword)) {
        // Ending with OK would tell the operator a password was set that
        // the next login does not know.
        return {End::Stay, kMsgPasswordNotSaved, {}};
    }
    return {End::Ok, kMsgNone, {}};
}

bool LoginChecks::SaveLanguage(const std::string& language) const
{
    return tessel::CConsoleConfig(m_folder).SaveLanguage(language);
}

} // namespace corvane
