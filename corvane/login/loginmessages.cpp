/*
 * Gives the English text for a message id, answering kMsgPasswordNotSaved itself and never
 * returning a null pointer.
 */
#include "corvane/login/loginmessages.h"

#include "corvane/strings/stringtable.h"

#include <QCoreApplication>

namespace corvane {

const char* LoginMessageText(int id)
{
    if (id == kMsgPasswordNotSaved) {
        return QT_TRANSLATE_NOOP("corvane", "The new password could not be saved.");
    }
    const char* text = StringTable::Has(id) ? StringTable::Source(id) : nullptr;
    return text != nullptr ? text : "";
}

} // namespace corvane
