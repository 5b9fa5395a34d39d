#pragma once

#include "rs232/rs232_export.h"

#include <string>
#include <vector>

// The script file RS232Script of a program: one line per index row,
// "index=%s f=%s x=%s y=%s w=%s h=%s a=%s " and CR LF. Written byte for byte
// and whole (atomically); read key by key, so the order of the keys within
// a line does not matter.

namespace rs232 {

// One row of the index table, its seven columns as texts.
struct RS232_API RS232Row
{
    std::string index;
    std::string file; // the stored picture name
    std::string x;
    std::string y;
    std::string w;
    std::string h;
    std::string a;

    bool operator==(const RS232Row&) const = default;
};

class RS232_API RS232Script
{
public:
    // Limits of the reader. A value longer than its limit is refused (the
    // row is not taken and the problem is named), never cut or overrun.
    static constexpr std::size_t kLineLimit = 127;  // characters, the line end included
    static constexpr std::size_t kTokenLimit = 63;  // characters of one token
    static constexpr std::size_t kIndexLimit = 31;  // the value of index=
    static constexpr std::size_t kFileLimit = 47;   // the value of f=
    static constexpr std::size_t kNumberLimit = 15; // x=, y=, w=, h=, a=

    enum class Token
    {
        Found,   // value holds the rest of the token
        Missing, // no token begins with the key: an empty value
        TooLong, // the token is longer than limit: value stays empty
    };

    // False for a line of only blanks and tabs; else whether the line, after
    // its leading blanks and tabs, begins with key (exact, case-sensitive).
    static bool LineStartsWith(const std::string& line, const std::string& key);

    // Splits line into tokens at blanks and tabs (a line end stays part of
    // the last token); the first token that begins with key gives the rest
    // of it as value. A token longer than tokenLimit is refused.
    static Token FindTokenValue(const std::string& line, const std::string& key, std::string& value,
                                std::size_t tokenLimit = kTokenLimit);

    // The line of one row, CR LF included.
    static std::string FormatLine(const RS232Row& row);

    // Why row could not be read back as written (a value over its limit or a
    // line over kLineLimit); empty when it can.
    static std::string CheckRow(const RS232Row& row);

    // Reads the rows of the file at path. False when it cannot be opened.
    // Lines that break the reader's limits are skipped; each such line is
    // named in problems.
    static bool Load(const std::string& path, std::vector<RS232Row>& rows,
                     std::vector<std::string>* problems = nullptr);

    // Replaces the file at path with the rows, in order, through the atomic
    // writer; false (old file kept) when it cannot be written.
    static bool Save(const std::string& path, const std::vector<RS232Row>& rows);
};

} // namespace rs232
