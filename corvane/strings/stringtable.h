#pragma once

#include "corvane/corvane_export.h"

#include <QString>
#include <QStringList>

namespace corvane {

// The message texts of the library, by number. Texts are read through the
// translator (context "corvane"), so a loaded translation applies.
class CORVANE_API StringTable
{
public:
    static constexpr int First = 9006;
    static constexpr int Last = 9041;
    static constexpr const char* Context = "corvane";

    static bool Has(int id);
    // The translated text; empty for a number outside the table.
    static QString Text(int id);
    // The text with its "%s" and "%d" places filled in order by values.
    static QString Text(int id, const QStringList& values);
    // The English text as it is stored; nullptr outside the table.
    static const char* Source(int id);

    // Fills the printf-style places "%s" and "%d" of text, left to right,
    // with values; "%%" stays a literal percent sign. Places without a value
    // become empty.
    static QString Fill(const QString& text, const QStringList& values);
};

} // namespace corvane
