#include "corvane/login/loginmessages.h"

namespace corvane {

const char* LoginMessageText(int id)
{
    switch (id) {
    case kMsgInputPassword:
        return "Please input your password.";
    case kMsgPasswordTooShort:
        return "The length of the password should be 6 characters at least!";
    case kMsgInputNewPassword:
        return "Please input new password.";
    case kMsgNewPasswordDiffers:
        return "The new password should be the same!";
    case kMsgOldPasswordWrong:
        return "The Old password is wrong!";
    case kMsgLastLogin:
        return "The last time you logged onto the system is";
    case kMsgPasswordWrong:
        return "The password is wrong!!";
    case kMsgPasswordNotSaved:
        return "The new password could not be saved.";
    default:
        return "";
    }
}

} // namespace corvane
