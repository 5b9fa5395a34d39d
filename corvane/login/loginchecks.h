#pragma once

#include "corvane/corvane_export.h"
#include "corvane/login/passwordfile.h"

#include <array>
#include <string>

namespace corvane {

// What the login dialog (CDspPassLogin) and the change-password dialog
// (CChangePasswdDlg) decide, without any widget. The dialogs only collect
// the fields, show the message a check names and end as it says.
//
// Login dialog:
//   OnInitDialog: fill the language box with kLanguages, select "English";
//     if NeedsFirstRun(): run the change dialog with firstRun = true; on OK
//     put its new password into the password field and stay open, else
//     apply FirstRunCancelled().
//   Enter (9053): apply Enter(password); on End::Ok also call
//     SaveLanguage(text of the language box).
//   Esc / close box: apply Cancel().
// Change-password dialog:
//   OK (9055): apply ChangePassword(old, new, confirm, firstRun).
//   Cancel (9056): end as cancelled, no message.
//
// "Apply" means: if message != kMsgNone, show LoginMessageText(message)
// (for kMsgLastLogin followed by "\n" and lastLogin); the login dialog's
// boxes carry kLoginCaption, the change dialog's the application title;
// then end the dialog with OK, end it cancelled, or stay open.
class CORVANE_API LoginChecks
{
public:
    enum class End
    {
        Stay,
        Ok,
        Cancel
    };

    struct Result
    {
        End end = End::Stay;
        int message = 0;       // a LoginMessage; 0: none
        std::string lastLogin; // with kMsgLastLogin: the time the file held
    };

    static constexpr std::array<const char*, 4> kLanguages = {
        "English", "Japan", "Chinese (Simplified)", "Chinese (Traditional)"};
    static constexpr std::size_t kMinimumLength = 6;

    // Dsp.ini and config.ini of the console folder.
    LoginChecks();
    // Dsp.ini and config.ini of the given folder (ends with "/").
    explicit LoginChecks(std::string consoleFolder);

    bool NeedsFirstRun() const;
    Result Enter(const std::string& password) const;
    static Result Cancel();
    static Result FirstRunCancelled() { return Cancel(); }
    Result ChangePassword(const std::string& oldPassword, const std::string& newPassword,
                          const std::string& confirmation, bool firstRun) const;
    // Local / Language of config.ini; false if it could not be written.
    bool SaveLanguage(const std::string& language) const;

    const PasswordFile& File() const { return m_file; }

private:
    std::string m_folder;
    PasswordFile m_file;
};

} // namespace corvane
