#pragma once

#include "tessel/core/uniquefd.h"

#include <cstddef>
#include <string>

// A download written piece by piece under a hidden temporary name beside its
// destination and put in place by one rename, so that a failed or refused
// download leaves the previous file as it was and nothing half-written.

namespace tessel {

class StreamedFile
{
public:
    // Creates the temporary file; IsOpen() tells whether that worked.
    explicit StreamedFile(const std::string& destination);
    // Removes the temporary file unless Commit put it in place.
    ~StreamedFile();
    StreamedFile(const StreamedFile&) = delete;
    StreamedFile& operator=(const StreamedFile&) = delete;

    bool IsOpen() const { return m_fd.valid(); }
    // False when the bytes could not all be written (a full disk, a limit).
    bool Write(const char* bytes, std::size_t count);
    // Flushes the file to disk and renames it over the destination.
    bool Commit();

private:
    void Discard();

    std::string m_destination;
    std::string m_temporary;
    UniqueFd m_fd;
};

} // namespace tessel
