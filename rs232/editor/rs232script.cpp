/*
 * Turns index rows into script lines and back. Each line is a run of key=value tokens parted by
 * blanks; Load splits the file, passes over lines that do not start with "index" and has readRow
 * fill a row through FindTokenValue, while Save joins what FormatLine gives. One column table
 * holds the keys and limits for both readRow and CheckRow, so a value is held to the same column
 * limit when read and when added.
 */
#include "rs232/editor/rs232script.h"

#include "tessel/config/atomicfile.h"

#include <array>

namespace rs232 {
namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

// Ties a token's key, its equals sign included, to the row member it fills and the longest value
// allowed there.
struct Column
{
    const char* key;
    std::string RS232Row::*member;
    std::size_t limit;
};

// The order decides which problem is reported first when a row has several. FormatLine spells out
// the same keys itself, so a new column has to be added in both places.
const std::array<Column, 7>& columns()
{
    static const std::array<Column, 7> all = {{
        {"index=", &RS232Row::index, RS232Script::kIndexLimit},
        {"f=", &RS232Row::file, RS232Script::kFileLimit},
        {"x=", &RS232Row::x, RS232Script::kNumberLimit},
        {"y=", &RS232Row::y, RS232Script::kNumberLimit},
        {"w=", &RS232Row::w, RS232Script::kNumberLimit},
        {"h=", &RS232Row::h, RS232Script::kNumberLimit},
        {"a=", &RS232Row::a, RS232Script::kNumberLimit},
    }};
    return all;
}

std::string tooLong(const char* key, std::size_t limit)
{
    return std::string("the value of ") + key + " is longer than " + std::to_string(limit) +
           " characters";
}

// The row of one script line, or the reason it is refused.
std::string readRow(const std::string& line, RS232Row& row)
{
    if (line.size() > RS232Script::kLineLimit) {
        return "the line is longer than " + std::to_string(RS232Script::kLineLimit) + " characters";
    }
    for (const Column& column : columns()) {
        std::string value;
        if (RS232Script::FindTokenValue(line, column.key, value) == RS232Script::Token::TooLong) {
            return std::string("a token is longer than ") +
                   std::to_string(RS232Script::kTokenLimit) + " characters";
        }
        // The line end belongs to the last token; it is no part of a value.
        while (!value.empty() && (value.back() == '\n' || value.back() == '\r')) {
            value.pop_back();
        }
        // Measured after the line end is gone, so a last value of exactly the limit still passes.
        if (value.size() > column.limit) {
            return tooLong(column.key, column.limit);
        }
        // A key that is missing from the line leaves an empty value and is no error.
        row.*column.member = std::move(value);
    }
    return {};
}

} // namespace

bool RS232Script::LineStartsWith(const std::string& line, const std::string& key)
{
    std::size_t start = 0;
    while (start < line.size() && isBlank(line[start])) {
        ++start;
    }
    if (start == line.size()) {
        return false;
    }
    // compare stops at the end of the line, so a line shorter than the key is simply unequal.
    return line.compare(start, key.size(), key) == 0;
}

RS232Script::Token RS232Script::FindTokenValue(const std::string& line, const std::string& key,
                                               std::string& value, std::size_t tokenLimit)
{
    value.clear();
    std::size_t at = 0;
    while (at < line.size()) {
        while (at < line.size() && isBlank(line[at])) {
            ++at;
        }
        std::size_t end = at;
        while (end < line.size() && !isBlank(line[end])) {
            ++end;
        }
        // The key is compared at the start of a token alone: "index=3" contains "x=", yet must not
        // answer a search for it. For "x=10" the value starts 2 characters in and is 2 long,
        // giving "10". The first matching token wins, and the token limit counts the key too.
        if (end > at && line.compare(at, key.size(), key) == 0) {
            if (end - at > tokenLimit) {
                return Token::TooLong;
            }
            value = line.substr(at + key.size(), end - at - key.size());
            return Token::Found;
        }
        at = end;
    }
    return Token::Missing;
}

std::string RS232Script::FormatLine(const RS232Row& row)
{
    // The blank before the line end keeps "\r\n" out of the token for a. The fixed parts take 27
    // characters, which count towards the line limit.
    return "index=" + row.index + " f=" + row.file + " x=" + row.x + " y=" + row.y + " w=" + row.w +
           " h=" + row.h + " a=" + row.a + " \r\n";
}

std::string RS232Script::CheckRow(const RS232Row& row)
{
    for (const Column& column : columns()) {
        const std::string& value = row.*column.member;
        if (value.size() > column.limit) {
            return tooLong(column.key, column.limit);
        }
        // A blank would split the value on reading: "10 20" for x would come back as "10". A line
        // break would end the row early.
        if (value.find_first_of(" \t\r\n") != std::string::npos) {
            return std::string("the value of ") + column.key + " holds a blank";
        }
    }
    if (FormatLine(row).size() > kLineLimit) {
        return "the line would be longer than " + std::to_string(kLineLimit) + " characters";
    }
    return {};
}

bool RS232Script::Load(const std::string& path, std::vector<RS232Row>& rows,
                       std::vector<std::string>* problems)
{
    rows.clear();
    std::string bytes;
    if (!tessel::ReadWholeFile(path, bytes)) {
        return false;
    }
    std::size_t start = 0;
    int number = 0;
    while (start < bytes.size()) {
        const std::size_t lf = bytes.find('\n', start);
        // The line keeps its "\n"; a last line without one runs to the end of the bytes. For
        // "a\nb" the lines are "a\n" and "b".
        const std::size_t end = lf == std::string::npos ? bytes.size() : lf + 1;
        const std::string line = bytes.substr(start, end - start);
        start = end;
        // Counted before the test below, so the number in a message matches the line seen in a
        // text editor.
        ++number;
        if (!LineStartsWith(line, "index")) {
            continue;
        }
        RS232Row row;
        const std::string problem = readRow(line, row);
        if (!problem.empty()) {
            if (problems != nullptr) {
                problems->push_back("RS232Script line " + std::to_string(number) + ": " + problem +
                                    "; the line is skipped.");
            }
            continue;
        }
        rows.push_back(std::move(row));
    }
    return true;
}

bool RS232Script::Save(const std::string& path, const std::vector<RS232Row>& rows)
{
    // The whole text is built before the file is touched; an empty list writes an empty script.
    // Rows are not checked here, so they must have passed CheckRow or readRow before.
    std::string bytes;
    for (const RS232Row& row : rows) {
        bytes += FormatLine(row);
    }
    return tessel::WriteFileAtomic(path, bytes);
}

} // namespace rs232
