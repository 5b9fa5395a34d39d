/*
 * Keeps the library's numbered messages in one constant array and wraps it in a constexpr
 * TextTable, which does the work. StringTable's calls go straight to that table: a number becomes
 * an array index, the stored English is looked up through the Qt translator, and the result may
 * then have its places filled. The stored English is also the key for translations, so editing a
 * text, even its spelling, detaches the translations made for it.
 */
#include "corvane/strings/stringtable.h"

#include "corvane/strings/texttable.h"

#include <QCoreApplication>

#include <iterator>

namespace corvane {
namespace {

// Index = number - First. Texts are kept exactly as the dialogs show them,
// spelling and spacing included.
constexpr const char* kTexts[] = {
    QT_TRANSLATE_NOOP("corvane", "Error: File or directory is not found!"),        // 9006
    QT_TRANSLATE_NOOP("corvane", "Error: The file can not be created!"),           // 9007
    QT_TRANSLATE_NOOP("corvane", "Error:The file of \"%s\"  can not be opened !"), // 9008
    QT_TRANSLATE_NOOP("corvane", "Error: The file can not be written!"),           // 9009
    QT_TRANSLATE_NOOP("corvane",
                      "A client named \"%s\" has been found in this group. Create it "
                      "anyway?"), // 9010
    QT_TRANSLATE_NOOP("corvane",
                      "The IP of a client is found to be the same. Create it anyway?"), // 9011
    QT_TRANSLATE_NOOP("corvane", "Error: Such a  group doesn't exist !"),               // 9012
    QT_TRANSLATE_NOOP("corvane", "The file of \"slist\"  can not be opened!"),          // 9013
    QT_TRANSLATE_NOOP("corvane", "The file of slist's format is wrong!"),               // 9014
    QT_TRANSLATE_NOOP("corvane", "Can not add the time slot!"),                         // 9015
    QT_TRANSLATE_NOOP("corvane", "The time your selected is not correct!"),             // 9016
    QT_TRANSLATE_NOOP("corvane", "Can not delete the time slot!"),                      // 9017
    QT_TRANSLATE_NOOP("corvane", "Vexodesk"),                                           // 9018
    QT_TRANSLATE_NOOP("corvane", "The value of %s is wrong!"),                          // 9019
    QT_TRANSLATE_NOOP("corvane", "Setting successful!"),                                // 9020
    QT_TRANSLATE_NOOP("corvane", "The vaule of %s could not be empty!"),                // 9021
    QT_TRANSLATE_NOOP("corvane", "Please input your password."),                        // 9022
    QT_TRANSLATE_NOOP("corvane",
                      "The length of the password should be 6 characters at least!"), // 9023
    QT_TRANSLATE_NOOP("corvane", "Please input new password."),                       // 9024
    QT_TRANSLATE_NOOP("corvane", "The new password should be the same!"),             // 9025
    QT_TRANSLATE_NOOP("corvane", "The Old password is wrong!"),                       // 9026
    QT_TRANSLATE_NOOP("corvane", "The last time you logged onto the system is"),      // 9027
    QT_TRANSLATE_NOOP("corvane", "File transfer complete!"),                          // 9028
    QT_TRANSLATE_NOOP("corvane", "Can not connect to client %s !"),                   // 9029
    QT_TRANSLATE_NOOP("corvane", "Setting false!"),                                   // 9030
    QT_TRANSLATE_NOOP("corvane", "The Clinet is rebooting!"),                         // 9031
    QT_TRANSLATE_NOOP("corvane", "The client time is   : %s\n"),                      // 9032
    QT_TRANSLATE_NOOP("corvane", "The server time is : %s\n"),                        // 9033
    QT_TRANSLATE_NOOP("corvane", "To synchronize the client time and server time?"),  // 9034
    QT_TRANSLATE_NOOP("corvane", "Set Time"),                                         // 9035
    QT_TRANSLATE_NOOP("corvane", "The client time has been successfully set!"),       // 9036
    QT_TRANSLATE_NOOP("corvane", "The time of the client can not be changed!"),       // 9037
    QT_TRANSLATE_NOOP("corvane", "The client can not be rebooted!"),                  // 9038
    QT_TRANSLATE_NOOP("corvane", "The password is wrong!!"),                          // 9039
    QT_TRANSLATE_NOOP("corvane", "Please keyin the destination file or folder!"),     // 9040
    QT_TRANSLATE_NOOP("corvane", "Operation failed!"),                                // 9041
};

// Checks the count alone: 9041 - 9006 + 1 = 36 texts. A missing or extra entry stops the build,
// but two swapped entries still pass, so the order must be kept by hand.
static_assert(std::size(kTexts) == StringTable::Last - StringTable::First + 1);

// Holds a pointer to kTexts, not a copy, and takes the same context that the QT_TRANSLATE_NOOP
// marks name; if the two differed, lookups would find no translation and fall back to English.
constexpr TextTable kTable(StringTable::Context, StringTable::First, kTexts,
                           static_cast<int>(std::size(kTexts)));

} // namespace

bool StringTable::Has(int id)
{
    return kTable.Has(id);
}

// The index is the number less First, so 9008 reads kTexts[2]. The pointer is to a literal: it
// stays valid and must not be freed.
const char* StringTable::Source(int id)
{
    return kTable.Source(id);
}

// Leaves the places unfilled: the text for 9008 still contains its "%s".
QString StringTable::Text(int id)
{
    return kTable.Text(id);
}

// Translates first and fills afterwards, so the translator sees the text with its places and the
// values are not translated. A number outside the table gives an empty string whatever the values.
QString StringTable::Text(int id, const QStringList& values)
{
    return kTable.Text(id, values);
}

// Works on any text, not just those in the table, since it reads nothing from kTable.
QString StringTable::Fill(const QString& text, const QStringList& values)
{
    return TextTable::Fill(text, values);
}

} // namespace corvane
