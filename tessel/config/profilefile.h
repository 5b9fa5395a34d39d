#pragma once

#include "tessel/config/atomicfile.h"
#include "tessel/tessel_export.h"

#include <cstddef>
#include <string>
#include <string_view>

// Profile files ("ini" files) with the semantics the console has always had:
//
// - Section and key names match without regard to ASCII letter case; the
//   first matching section and, in it, the first matching key count.
// - Blanks around section names, keys and values are ignored; a value wholly
//   enclosed in a pair of matching quotes (" or ') loses them.
// - A value is read into a buffer of bufferSize bytes, so at most
//   bufferSize - 1 bytes come back. A missing file, section or key gives the
//   default (cut the same way), which is empty unless given.
// - A write replaces the line of the key, or adds the key at the end of its
//   section, or adds the section at the end of the file; every other line
//   keeps its bytes and its line end. New lines end with CR LF. Lines may end
//   with LF or CR LF; the last line needs no line end. A UTF-8 byte-order
//   mark at the start is skipped (and kept).
// - Names and values that would break the line structure (a line end or NUL
//   anywhere; "=" in a key; a key starting with "["; "]" in a section) are
//   refused, so no write can add lines nobody asked for.
//
// The text functions work on the file's bytes and are what the file
// functions use; the file functions rewrite the whole file atomically and
// report false when it could not be written (the old file then stays).

namespace tessel {

class TESSEL_API ProfileFile
{
public:
    // --- on the bytes of a file ---
    static std::string ReadValue(std::string_view text, std::string_view section,
                                 std::string_view key, std::size_t bufferSize,
                                 std::string_view defaultValue = {});
    static bool HasKey(std::string_view text, std::string_view section, std::string_view key);
    static bool HasSection(std::string_view text, std::string_view section);
    // False (text unchanged) when a name or the value is refused.
    static bool WriteValue(std::string& text, std::string_view section, std::string_view key,
                           std::string_view value);
    static bool EnsureSection(std::string& text, std::string_view section);

    // --- on a file ---
    static std::string Read(const std::string& path, std::string_view section, std::string_view key,
                            std::size_t bufferSize, std::string_view defaultValue = {});
    // Creates the file when missing; false if it cannot be written. access:
    // as for WriteFileAtomic (the console's own files are private).
    static bool Write(const std::string& path, std::string_view section, std::string_view key,
                      std::string_view value, FileAccess access = FileAccess::Shared);
    // Adds an empty section when the file (created if missing) has none of
    // that name; true when the section exists afterwards.
    static bool EnsureSectionInFile(const std::string& path, std::string_view section,
                                    FileAccess access = FileAccess::Shared);
};

} // namespace tessel
