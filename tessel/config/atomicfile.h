#pragma once

#include "tessel/core/uniquefd.h"
#include "tessel/tessel_export.h"

#include <sys/types.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Whole-file reads and crash-safe whole-file rewrites.
//
// WriteFileAtomic writes the bytes to a temporary file beside the target (a
// hidden name no one can guess, so a server on the folder never offers it),
// flushes it to disk and renames it over the target, so a reader sees either
// the old file or the new one, never a part. An existing target keeps its
// permission bits, and its owner and group where the process may set them. A
// target the user could not open for writing (read-only for them, say) is
// refused like a file in a folder without rights. On any failure (no room, no
// rights, the target is a folder, ...) the temporary file is removed, the
// previous file is left exactly as it was and the result is false. A symbolic link is followed: the
// file it names is replaced and the link kept (an operator who keeps config.ini elsewhere and links
// it keeps that arrangement). A link that names nothing is refused rather than guessed at.

namespace tessel {

enum class FileAccess
{
    Shared, // a new file gets what the umask allows
    Private // the console's own files (digests, keys): 0600, an existing file loses its
            // group and other bits
};

TESSEL_API bool WriteFileAtomic(const std::string& path, std::string_view bytes,
                                FileAccess access = FileAccess::Shared);

// The permission bits a new file gets: 0666 less the process's umask, or
// 0600 for the console's own files.
TESSEL_API mode_t NewFileMode(FileAccess access = FileAccess::Shared);

// Opens path for reading only when it is a regular file itself: a symbolic
// link is not followed and a FIFO or a device never makes the caller wait.
// size, when given, gets the file's length as seen now. An invalid
// descriptor when the path names anything else or cannot be opened.
TESSEL_API UniqueFd OpenRegularFile(const std::string& path, std::uint64_t* size = nullptr);

// Reads the whole file into out (bytes as stored, NUL bytes included).
// False, with out emptied, when the file cannot be opened or read.
TESSEL_API bool ReadWholeFile(const std::string& path, std::string& out);

// The lines of a text, each without its LF or CR LF; the empty ones too
// unless skipEmpty.
TESSEL_API std::vector<std::string> SplitLines(const std::string& bytes, bool skipEmpty);

} // namespace tessel
