#pragma once

#include "tessel/tessel_export.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// A copy of what players may fetch from a workspace, kept in another folder
// that a standard web server serves: programs/ (without the console's own
// files), media_db/, logo.jpg and logo.ini.
//
// Each file is copied to a hidden temporary name beside its place and renamed
// over it, so a web server serving the copy never hands out half a file.
// Files that left the workspace leave the copy. A file counts as unchanged
// when its size and modification time match the workspace's (the copy takes
// the workspace file's time), so a second run with nothing changed copies
// nothing. Symbolic links are never copied.

namespace tessel {

struct MirrorChange
{
    enum class Kind
    {
        Added,
        Updated,
        Removed
    };
    Kind kind;
    std::string path; // relative to the workspace and the copy, "/"-separated
};

struct TESSEL_API MirrorResult
{
    bool ok = true; // the copy matches the workspace
    std::vector<MirrorChange> changes;
    std::vector<std::string> errors; // one line each: the path and the reason
    // Symbolic links among the player files, left out of the copy (a link,
    // even one that stays inside the workspace, could hand out under a
    // harmless name a file that players must not fetch).
    std::vector<std::string> links;
    // "skipped N symbolic links: ..." once for the run; empty without links.
    std::string LinksNote() const;
};

class TESSEL_API WorkspaceMirror
{
public:
    // root: the workspace (EffectiveRoot); destination: the copy.
    WorkspaceMirror(std::string root, std::string destination);

    // True when a path relative to the workspace is one that players may
    // fetch (the folder rules above; hidden names and information.ini are
    // not).
    static bool IsPlayerPath(std::string_view relative);

    // The workspace files that players may fetch, sorted.
    std::vector<std::string> PlayerFiles() const;

    // Brings the copy up to date; onChange hears of each change as it is done.
    MirrorResult Run(const std::function<void(const MirrorChange&)>& onChange = {}) const;

private:
    std::string m_root;
    std::string m_destination;
};

} // namespace tessel
