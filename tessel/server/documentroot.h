#pragma once

#include "tessel/core/uniquefd.h"

#include <sys/types.h>

#include <atomic>
#include <ctime>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace tessel::server {

// A regular file opened for an answer.
struct ServedFile
{
    UniqueFd fd;
    off_t size = 0;
    std::time_t modified = 0;
};

// The folder whose files are served, and the rules of what may be served from
// it. The root holds the console's own files as well, so these are refused:
// the console's files at the top of the root and every name there that begins
// with one of theirs, the groups' client records, every name that begins with a dot, every ".."
// and every path that leads outside the root (symbolic links included). Everything else below the
// root is served.
class DocumentRoot
{
public:
    // root ends with "/".
    explicit DocumentRoot(std::string root);

    const std::string& path() const { return m_root; }

    // The console's own files at the top of the root; every name that begins
    // with one of them is refused there, letter case ignored.
    static std::span<const std::string_view> ConsoleFileNames();

    // A group's client records (names, locations, contacts) in its program
    // folder, "programs/GROUP/information.ini", and every name there that
    // begins with it (letter case ignored): the console's own as well, which
    // players never fetch.
    static constexpr std::string_view kClientRecords = "information.ini";
    static bool IsClientRecords(std::string_view relative);

    // Opens the file that a request target names; a folder stands for its
    // default page. Nothing when the file is missing or refused.
    std::optional<ServedFile> Open(std::string_view target, const std::string& defaultPage) const;

    // The relative path a target names: one leading "/" dropped, empty
    // segments dropped. False when the target must be refused.
    static bool RelativePath(std::string_view target, std::string& relative);

private:
    enum class Found
    {
        Missing,
        File,
        Folder
    };
    Found OpenRelative(const std::string& relative, ServedFile& file) const;
    Found OpenResolved(const std::string& relative, ServedFile& file) const;
    static Found Classify(ServedFile& file);

    // Opens the root once it exists; false while it does not.
    bool EnsureRoot() const;

    std::string m_root;
    mutable std::mutex m_rootMutex;
    mutable std::atomic<bool> m_rootReady{false};
    // Set once, under m_rootMutex, before m_rootReady.
    mutable std::string m_realRoot; // without a trailing "/"
    mutable UniqueFd m_rootFd;
    mutable std::atomic<bool> m_beneathOpen{true}; // the kernel confines opens below a folder
};

} // namespace tessel::server
