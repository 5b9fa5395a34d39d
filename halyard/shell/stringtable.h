#pragma once

#include <QString>
#include <QStringList>

namespace halyard {

// The console's message texts, by number. Texts are read through the
// translator (context "halyard"), so the loaded language module applies.
class StringTable
{
public:
    static constexpr int First = 1;
    static constexpr int Last = 22;
    static constexpr const char* Context = "halyard";

    static bool Has(int id);
    // The translated text; empty for a number outside the table.
    static QString Text(int id);
    // The text with its "%s" and "%d" places filled in order by values.
    static QString Text(int id, const QStringList& values);
    // The English text as it is stored; nullptr outside the table.
    static const char* Source(int id);
};

} // namespace halyard
