#pragma once

#include "corvane/corvane_export.h"

#include <QString>
#include <QStringList>

namespace corvane {

// A numbered table of English message texts, read through the translator
// under one context. The texts are string literals that outlive the table.
class CORVANE_API TextTable
{
public:
    // Constant-initialised, so a table is usable from any static initialiser.
    constexpr TextTable(const char* context, int first, const char* const* texts, int count)
        : context_(context), first_(first), texts_(texts), count_(count)
    {}

    int First() const { return first_; }
    int Last() const { return first_ + count_ - 1; }
    bool Has(int id) const { return id >= first_ && id <= Last(); }
    // The English text as it is stored; nullptr outside the table.
    const char* Source(int id) const;
    // The translated text; empty outside the table.
    QString Text(int id) const;
    // The text with its "%s" and "%d" places filled in order by values.
    QString Text(int id, const QStringList& values) const;

    // Fills the printf-style places "%s" and "%d" of text, left to right,
    // with values; "%%" stays a literal percent sign. Places without a value
    // become empty.
    static QString Fill(const QString& text, const QStringList& values);

private:
    const char* context_;
    int first_;
    const char* const* texts_;
    int count_;
};

} // namespace corvane
