/*
 * Keeps the console's numbered messages as English source texts and answers lookups through a
 * corvane::TextTable laid over them. A message's number follows from its place in the array, so
 * the order of the entries is part of what callers depend on: number 15 is index 14. The array and
 * the table are compile-time constants, so lookups need no set-up call.
 */
#include "halyard/shell/stringtable.h"

#include "corvane/strings/texttable.h"

#include <QCoreApplication>

#include <iterator>

namespace halyard {
namespace {

// Index = number - First. Texts are kept exactly as the console shows them,
// spelling and spacing included.
constexpr const char* kTexts[] = {
    QT_TRANSLATE_NOOP("halyard", "Vexodesk"),                                                // 1
    QT_TRANSLATE_NOOP("halyard", "Vexo"),                                                    // 2
    QT_TRANSLATE_NOOP("halyard", "Warning"),                                                 // 3
    QT_TRANSLATE_NOOP("halyard", "Message"),                                                 // 4
    QT_TRANSLATE_NOOP("halyard", "The file can not be opened!"),                             // 5
    QT_TRANSLATE_NOOP("halyard", "Start WEB Server at port %s with root is  %s false!"),     // 6
    QT_TRANSLATE_NOOP("halyard", "Will you delete this file?"),                              // 7
    QT_TRANSLATE_NOOP("halyard", "Will you delete this group?"),                             // 8
    QT_TRANSLATE_NOOP("halyard", "File type not support"),                                   // 9
    QT_TRANSLATE_NOOP("halyard", "The file is already in the library!"),                     // 10
    QT_TRANSLATE_NOOP("halyard", "Please open or create a program first"),                   // 11
    QT_TRANSLATE_NOOP("halyard", "The program is not exist"),                                // 12
    QT_TRANSLATE_NOOP("halyard", "The Program is already exist,do you  cover it?"),          // 13
    QT_TRANSLATE_NOOP("halyard", "Config failed"),                                           // 14
    QT_TRANSLATE_NOOP("halyard", "Please enter corect IP format"),                           // 15
    QT_TRANSLATE_NOOP("halyard", "Please enter a name"),                                     // 16
    QT_TRANSLATE_NOOP("halyard", "Please select a group"),                                   // 17
    QT_TRANSLATE_NOOP("halyard", "Please select a client"),                                  // 18
    QT_TRANSLATE_NOOP("halyard", "There are no items in the Event slot!!"),                  // 19
    QT_TRANSLATE_NOOP("halyard", "Save OK!"),                                                // 20
    QT_TRANSLATE_NOOP("halyard", "Create the program name file error"),                      // 21
    QT_TRANSLATE_NOOP("halyard", "The program has been changed.Would you like to save it?"), // 22
};
// Stops the build when an entry is added or removed without changing Last: 22 - 1 + 1 = 22
// entries. It checks the count alone, so two swapped entries still compile and exchange their
// numbers.
static_assert(std::size(kTexts) == StringTable::Last - StringTable::First + 1);

// Context has to equal the "halyard" in the QT_TRANSLATE_NOOP marks. Qt finds a translation by
// context and source text, so rewording an entry also cuts it off from its existing translation.
constexpr corvane::TextTable kTable(StringTable::Context, StringTable::First, kTexts,
                                    static_cast<int>(std::size(kTexts)));

} // namespace

bool StringTable::Has(int id)
{
    return kTable.Has(id);
}

// Unlike Text, this can give a null pointer, so check the number or the result before using it as
// a string.
const char* StringTable::Source(int id)
{
    return kTable.Source(id);
}

QString StringTable::Text(int id)
{
    return kTable.Text(id);
}

// The values go in by position: message 6 takes the port first and the root second.
QString StringTable::Text(int id, const QStringList& values)
{
    return kTable.Text(id, values);
}

} // namespace halyard
