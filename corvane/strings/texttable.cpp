/*
 * Looks a message up by number, translates it with the stored English as the key, and fills its
 * places in one pass.
 */
#include "corvane/strings/texttable.h"

#include <QCoreApplication>

namespace corvane {

const char* TextTable::Source(int id) const
{
    return Has(id) ? texts_[id - first_] : nullptr;
}

QString TextTable::Text(int id) const
{
    const char* source = Source(id);
    return source != nullptr ? QCoreApplication::translate(context_, source) : QString();
}

QString TextTable::Text(int id, const QStringList& values) const
{
    return Fill(Text(id), values);
}

// Values go straight to the output and are not scanned again, so a "%s" inside a value survives.
// Values left over are ignored.
QString TextTable::Fill(const QString& text, const QStringList& values)
{
    QString out;
    out.reserve(text.size());
    qsizetype next = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c != u'%' || i + 1 >= text.size()) {
            out.append(c);
            continue;
        }
        const QChar kind = text.at(i + 1);
        if (kind == u'%') {
            out.append(u'%');
            ++i;
        } else if (kind == u's' || kind == u'd') {
            if (next < values.size()) {
                out.append(values.at(next));
            }
            ++next;
            ++i;
        } else {
            // Copies only the percent sign; the next round copies the character after it, so "%x"
            // comes out unchanged.
            out.append(c);
        }
    }
    return out;
}

} // namespace corvane
