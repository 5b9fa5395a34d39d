#pragma once

#include "halyard/console/fleetwatch.h"

#include <cstddef>
#include <string>

namespace halyard {

// The fleet watch's history file: one line per player going down or coming
// back, "time<TAB>group<TAB>client<TAB>address<TAB>old state<TAB>new state",
// the time in UTC as 2026-12-18T23:40:00Z. Each line is appended with one
// write to a file opened for appending, so a reader or a second watch never
// sees half a line. When the file would grow past its limit it is renamed to
// FILE.1 (replacing an older one) and a new file begun.
class CWatchHistory
{
public:
    static constexpr std::size_t kDefaultLimit = 1024 * 1024;
    // Hidden, so the file server, which serves the workspace to the players,
    // never hands out the fleet's names and addresses.
    static constexpr const char* kFileName = ".fleetwatch.log";

    explicit CWatchHistory(std::string path, std::size_t limit = kDefaultLimit);

    // The workspace's history file.
    static std::string InWorkspace(const std::string& root) { return root + kFileName; }

    const std::string& Path() const { return path_; }
    // False when the line could not be written (the reason in Error()).
    bool Append(const WatchChange& change);
    const std::string& Error() const { return error_; }

    // The line of a change, with its line feed. Tabs and control characters
    // a player put in its status become blanks, so a line stays one line.
    static std::string Line(const WatchChange& change);
    // The rotated file and then the current one.
    std::string ReadAll() const;

private:
    std::string path_;
    std::size_t limit_;
    std::string error_;
};

} // namespace halyard
