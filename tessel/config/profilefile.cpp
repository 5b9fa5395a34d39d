/*
 * Reads and edits ini text in place, so lines that are not the target keep their bytes. LineReader
 * cuts the text into Line records and find() searches them; reads use the entry it returns, while
 * WriteValue uses either that entry or the insertion point. The file functions load the whole
 * text, run the matching text function on it and, for updates, pass the result to WriteFileAtomic.
 * Offsets and views in Line and Found refer to the caller's text, so they must be used before that
 * text is changed.
 */
#include "tessel/config/profilefile.h"

#include "tessel/config/atomicfile.h"

#include <cerrno>
#include <optional>
#include <sys/stat.h>
#include <vector>

namespace tessel {
namespace {

constexpr std::string_view kLineEnd = "\r\n";

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

std::string_view trim(std::string_view s)
{
    while (!s.empty() && isBlank(s.front())) {
        s.remove_prefix(1);
    }
    while (!s.empty() && isBlank(s.back())) {
        s.remove_suffix(1);
    }
    return s;
}

// Folds ASCII only and ignores the locale; bytes of UTF-8 sequences compare exactly.
char lower(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool sameName(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (lower(a[i]) != lower(b[i])) {
            return false;
        }
    }
    return true;
}

enum class LineKind
{
    Other,
    Section,
    Entry
};

// Offsets count from the start of the whole text, not of the line, so they can be passed straight
// to replace() and insert(). The name and value are views into the same text and own nothing.
struct Line
{
    std::size_t begin = 0;  // first byte of the line
    std::size_t contentEnd; // end of the line without its line end
    std::size_t end;        // past the line end
    LineKind kind = LineKind::Other;
    std::string_view name;  // section name or key, trimmed
    std::string_view value; // entries only, trimmed
};

// Splits off the line at begin and classifies it. "a = 1\r\n" at 0 gives end 7, contentEnd 5, name
// "a" and value "1".
Line parseLine(std::string_view text, std::size_t begin)
{
    Line line;
    line.begin = begin;
    const auto newline = text.find('\n', begin);
    line.end = newline == std::string_view::npos ? text.size() : newline + 1;
    line.contentEnd = newline == std::string_view::npos ? text.size() : newline;
    if (line.contentEnd > begin && text[line.contentEnd - 1] == '\r') {
        --line.contentEnd;
    }
    const std::string_view content = trim(text.substr(begin, line.contentEnd - begin));
    // The bracket is tested before "=", so "[a=b]" is a section and not an entry.
    if (!content.empty() && content.front() == '[') {
        const auto close = content.find(']');
        line.kind = LineKind::Section;
        // Without a "]" the rest of the line is the name; with one, whatever follows it is
        // ignored.
        line.name = trim(content.substr(1, close == std::string_view::npos ? std::string_view::npos
                                                                           : close - 1));
        return line;
    }
    // The first "=" splits the line; later ones belong to the value, so "a=b=c" has the value
    // "b=c".
    const auto equals = content.find('=');
    if (equals != std::string_view::npos) {
        line.kind = LineKind::Entry;
        line.name = trim(content.substr(0, equals));
        line.value = trim(content.substr(equals + 1));
    }
    return line;
}

// Walks the lines of text one at a time, without copying them. A UTF-8
// byte-order mark at the start (some editors write one) is not part of the
// first line; it stays in the text when the file is written back.
class LineReader
{
public:
    explicit LineReader(std::string_view text)
        : m_text(text), m_pos(text.starts_with("\xEF\xBB\xBF") ? 3 : 0)
    {}
    std::optional<Line> next()
    {
        // A final line end does not produce an extra empty line, because the position then equals
        // the size.
        if (m_pos >= m_text.size()) {
            return std::nullopt;
        }
        Line line = parseLine(m_text, m_pos);
        m_pos = line.end;
        return line;
    }

private:
    std::string_view m_text;
    std::size_t m_pos = 0;
};

// Result of find(). If entry is set, that line is to be replaced; if only section is set, insertAt
// and insertLineEnd say how to add one; if neither is, the section has to be appended.
struct Found
{
    bool section = false;
    std::optional<Line> entry;
    // Where a new entry of the section goes: after its last non-blank line.
    std::size_t insertAt = 0;
    // What the line before insertAt lacks to be ended: nothing, "\n" after
    // a lone CR, or CR LF.
    std::string_view insertLineEnd;
};

// What completes the line end of the text's last line.
std::string_view missingLineEnd(std::string_view text)
{
    // Empty text needs nothing, so a new file does not start with a blank line.
    if (text.empty() || text.back() == '\n') {
        return {};
    }
    return text.back() == '\r' ? std::string_view("\n") : kLineEnd;
}

std::string_view missingLineEnd(std::string_view text, const Line& line)
{
    return missingLineEnd(text.substr(0, line.end));
}

// Looks for key in the first section with the given name and, on the way, notes where a new entry
// would go. Entries above the first header belong to no section and are passed over.
Found find(std::string_view text, std::string_view section, std::string_view key)
{
    Found found;
    bool inSection = false;
    LineReader reader(text);
    while (auto line = reader.next()) {
        if (line->kind == LineKind::Section) {
            if (inSection) {
                break; // only the first section of the name counts
            }
            if (sameName(line->name, section)) {
                inSection = true;
                found.section = true;
                // Starting right after the header gives an empty section a valid insertion point
                // too.
                found.insertAt = line->end;
                found.insertLineEnd = missingLineEnd(text, *line);
            }
            continue;
        }
        if (!inSection) {
            continue;
        }
        if (line->kind == LineKind::Entry && sameName(line->name, key)) {
            found.entry = *line;
            return found;
        }
        // Blank lines do not move the insertion point, so a new key lands before the gap that
        // separates sections. In "[A]\nx=1\n\n[B]\n" it stays at 8, just after "x=1\n".
        if (!trim(text.substr(line->begin, line->contentEnd - line->begin)).empty()) {
            found.insertAt = line->end;
            found.insertLineEnd = missingLineEnd(text, *line);
        }
    }
    return found;
}

std::string_view unquote(std::string_view value)
{
    // The length check keeps a single quote character from counting as both ends of a pair. Only
    // one pair is removed.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
        return value.substr(1, value.size() - 2);
    }
    return value;
}

std::string cut(std::string_view value, std::size_t bufferSize)
{
    // Zero needs its own case because bufferSize - 1 would wrap round and return the whole value.
    // A size of 4 cuts "hello" to "hel".
    if (bufferSize == 0) {
        return {};
    }
    return std::string(value.substr(0, bufferSize - 1));
}

bool breaksLines(std::string_view s)
{
    // The length is given explicitly because the set contains a NUL, which would otherwise end the
    // literal.
    return s.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

// Outer blanks are refused because parseLine trims them: such a name would be written but not
// found again, and each write would add another section.
bool sectionAllowed(std::string_view section)
{
    return !breaksLines(section) && section.find(']') == std::string_view::npos &&
           trim(section) == section;
}

bool keyAllowed(std::string_view key)
{
    // A key starting with "[" would be read back as a section header, and one containing "=" would
    // be split too early.
    return !key.empty() && !breaksLines(key) && key.find('=') == std::string_view::npos &&
           key.front() != '[' && trim(key) == key;
}

void endLastLine(std::string& text)
{
    text.append(missingLineEnd(text));
}

// Reads the file that is about to be rewritten. A missing file is an empty
// one; a file that exists but cannot be read must not be replaced.
bool loadForUpdate(const std::string& path, std::string& text, bool& existed)
{
    existed = ReadWholeFile(path, text);
    if (existed) {
        return true;
    }
    struct stat st
    {};
    // lstat looks at a symbolic link itself, so a link whose target is gone counts as existing and
    // the update is refused.
    return ::lstat(path.c_str(), &st) != 0 && errno == ENOENT;
}

} // namespace

std::string ProfileFile::ReadValue(std::string_view text, std::string_view section,
                                   std::string_view key, std::size_t bufferSize,
                                   std::string_view defaultValue)
{
    const Found found = find(text, section, key);
    if (!found.entry) {
        // The default is cut like a stored value but keeps its quotes.
        return cut(defaultValue, bufferSize);
    }
    return cut(unquote(found.entry->value), bufferSize);
}

bool ProfileFile::HasKey(std::string_view text, std::string_view section, std::string_view key)
{
    return find(text, section, key).entry.has_value();
}

bool ProfileFile::HasSection(std::string_view text, std::string_view section)
{
    // An empty key can match a line such as "=x" and end the search early, but section is already
    // true by then.
    return find(text, section, {}).section;
}

bool ProfileFile::WriteValue(std::string& text, std::string_view section, std::string_view key,
                             std::string_view value)
{
    // All checks come before the first change, which is what leaves the text untouched on refusal.
    if (!sectionAllowed(section) || !keyAllowed(key) || breaksLines(value)) {
        return false;
    }
    std::string entry;
    entry.reserve(key.size() + 1 + value.size() + kLineEnd.size());
    entry.append(key).append("=").append(value);

    const Found found = find(text, section, key);
    if (found.entry) {
        // Only the part before the line end is replaced, so LF or CR LF survives, while
        // indentation and blanks around "=" go: "x = 1\n" set to 2 becomes "x=2\n".
        text.replace(found.entry->begin, found.entry->contentEnd - found.entry->begin, entry);
        return true;
    }
    if (found.section) {
        entry.append(kLineEnd);
        // When the section ends the file without a line end, the missing one goes in front: "[A]"
        // becomes "[A]\r\nx=1\r\n".
        entry.insert(0, found.insertLineEnd);
        text.insert(found.insertAt, entry);
        return true;
    }
    endLastLine(text);
    text.append("[").append(section).append("]").append(kLineEnd);
    text.append(entry).append(kLineEnd);
    return true;
}

bool ProfileFile::EnsureSection(std::string& text, std::string_view section)
{
    if (!sectionAllowed(section)) {
        return false;
    }
    if (!HasSection(text, section)) {
        endLastLine(text);
        text.append("[").append(section).append("]").append(kLineEnd);
    }
    return true;
}

std::string ProfileFile::Read(const std::string& path, std::string_view section,
                              std::string_view key, std::size_t bufferSize,
                              std::string_view defaultValue)
{
    std::string text;
    ReadWholeFile(path, text); // missing or unreadable reads as empty
    return ReadValue(text, section, key, bufferSize, defaultValue);
}

bool ProfileFile::Write(const std::string& path, std::string_view section, std::string_view key,
                        std::string_view value, FileAccess access)
{
    std::string text;
    bool existed = false;
    if (!loadForUpdate(path, text, existed)) {
        return false;
    }
    if (!WriteValue(text, section, key, value)) {
        return false;
    }
    return WriteFileAtomic(path, text, access);
}

bool ProfileFile::EnsureSectionInFile(const std::string& path, std::string_view section,
                                      FileAccess access)
{
    std::string text;
    bool existed = false;
    if (!loadForUpdate(path, text, existed)) {
        return false;
    }
    const std::size_t size = text.size();
    if (!EnsureSection(text, section)) {
        return false;
    }
    // EnsureSection only appends, so an unchanged size means the section was already there and the
    // rewrite can be skipped. A file that did not exist is still written.
    if (existed && text.size() == size) {
        return true;
    }
    return WriteFileAtomic(path, text, access);
}

} // namespace tessel
