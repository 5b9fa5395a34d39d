#pragma once

#include "corvane/corvane_export.h"

namespace corvane {

// The login's entries of corvane's string table, and the caption of the
// login dialog's message boxes.
enum LoginMessage : int
{
    kMsgNone = 0,
    kMsgInputPassword = 9022,      // "Please input your password."
    kMsgPasswordTooShort = 9023,   // "The length of the password should be 6 characters at least!"
    kMsgInputNewPassword = 9024,   // "Please input new password."
    kMsgNewPasswordDiffers = 9025, // "The new password should be the same!"
    kMsgOldPasswordWrong = 9026,   // "The Old password is wrong!"
    kMsgLastLogin = 9027,          // "The last time you logged onto the system is"
    kMsgPasswordWrong = 9039,      // "The password is wrong!!"
    // Not in the string table: a new password that could not be saved.
    kMsgPasswordNotSaved = -1,
};

inline constexpr const char* kLoginCaption = "Vexo";

// The English text of a login message as the string table stores it; empty
// for kMsgNone or an unknown id. Dialogs show StringTable::Text(id) (the
// translated text) for the table's ids and this text for the others.
CORVANE_API const char* LoginMessageText(int id);

} // namespace corvane
