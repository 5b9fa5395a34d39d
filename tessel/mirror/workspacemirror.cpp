/*
 * Brings a destination folder in line with the workspace files that players may fetch. Run
 * resolves both folders and refuses when one lies within the other, then takes a map of source
 * files from CollectSources, copies those that Unchanged does not match, and last deletes what the
 * map does not name. CollectSources puts each candidate through IsPlayerPath, the rule for what
 * belongs. The relative path ties the steps together as map key, target name and reported change.
 * No state is kept between runs: the copy's own sizes and times tell what is current.
 */
#include "tessel/mirror/workspacemirror.h"

#include "tessel/core/uniquefd.h"
#include "tessel/server/documentroot.h"

#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <map>
#include <set>

namespace fs = std::filesystem;

namespace tessel {
namespace {

// The top-level entries of a workspace that players fetch.
constexpr std::string_view kFolders[] = {"programs", "media_db"};
constexpr std::string_view kTopFiles[] = {"logo.jpg", "logo.ini"};

constexpr std::size_t kCopyPiece = 1 << 20;

bool EqualNoCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && strncasecmp(a.data(), b.data(), a.size()) == 0;
}

std::string WithSlash(std::string path)
{
    if (path.empty() || path.back() != '/') {
        path += '/';
    }
    return path;
}

std::string Reason(int error)
{
    return std::strerror(error);
}

struct SourceFile
{
    std::string absolute;
    off_t size = 0;
    timespec modified{};
};

// Copies source to target through a hidden temporary name beside target.
bool CopyFile(const SourceFile& source, const std::string& target, std::string& error)
{
    UniqueFd in(::open(source.absolute.c_str(), O_RDONLY | O_CLOEXEC));
    if (!in.valid()) {
        error = Reason(errno);
        return false;
    }
    const fs::path targetPath(target);
    std::error_code ec;
    fs::create_directories(targetPath.parent_path(), ec);
    if (ec) {
        error = ec.message();
        return false;
    }
    // The name shares the target's folder, so the later rename stays on one file system and
    // replaces the target in one step. mkstemp overwrites the six X in place, so from then on temp
    // holds the real name.
    std::string temp =
        (targetPath.parent_path() / ("." + targetPath.filename().string() + ".mirrorXXXXXX"))
            .string();
    UniqueFd out(::mkstemp(temp.data()));
    if (!out.valid()) {
        error = Reason(errno);
        return false;
    }
    // The error code is passed by value, read from errno before unlink can overwrite it.
    auto fail = [&](int code) {
        error = Reason(code);
        ::unlink(temp.c_str());
        return false;
    };
    std::vector<char> buffer(kCopyPiece);
    for (;;) {
        const ssize_t n = ::read(in.get(), buffer.data(), buffer.size());
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return fail(errno);
        }
        if (n == 0) {
            break;
        }
        for (ssize_t done = 0; done < n;) {
            const ssize_t w =
                ::write(out.get(), buffer.data() + done, static_cast<size_t>(n - done));
            if (w < 0) {
                if (errno == EINTR) {
                    continue;
                }
                return fail(errno);
            }
            done += w;
        }
    }
    // The time was read before the copy began, so a workspace file edited meanwhile has a newer
    // time and is copied again by the next run.
    const timespec times[2] = {source.modified, source.modified};
    // mkstemp creates the file for its owner alone, hence the mode change. The time is set after
    // the last write, which would otherwise move it, and fsync puts the data on disk before the
    // rename shows it under its real name.
    if (::fchmod(out.get(), 0644) != 0 || ::futimens(out.get(), times) != 0 ||
        ::fsync(out.get()) != 0) {
        return fail(errno);
    }
    if (::close(out.release()) != 0) {
        return fail(errno);
    }
    if (::rename(temp.c_str(), target.c_str()) != 0) {
        return fail(errno);
    }
    return true;
}

// lstat looks at the name itself, so a symbolic link in the copy counts as changed, and the rename
// then replaces the link, not the file it points to.
bool Unchanged(const SourceFile& source, const std::string& target)
{
    struct stat st
    {};
    if (::lstat(target.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
        return false;
    }
    return st.st_size == source.size && st.st_mtim.tv_sec == source.modified.tv_sec &&
           st.st_mtim.tv_nsec == source.modified.tv_nsec;
}

// Compares whole path components, so "/srv/work2" is not inside "/srv/work", though the text
// starts the same. Equal paths count as inside. Both paths should be resolved already, since ".."
// and links are not interpreted here.
bool Inside(const fs::path& inner, const fs::path& outer)
{
    auto o = outer.begin();
    auto i = inner.begin();
    for (; o != outer.end(); ++o, ++i) {
        if (i == inner.end() || *i != *o) {
            return false;
        }
    }
    return true;
}

} // namespace

WorkspaceMirror::WorkspaceMirror(std::string root, std::string destination)
    : m_root(WithSlash(std::move(root))), m_destination(WithSlash(std::move(destination)))
{}

bool WorkspaceMirror::IsPlayerPath(std::string_view relative)
{
    if (relative.empty() || relative.front() == '/') {
        return false;
    }
    std::vector<std::string_view> segments;
    for (std::size_t from = 0;;) {
        const std::size_t end = relative.find('/', from);
        // At the last segment end is npos, and substr cuts the overlong count to what is left.
        // "programs/" therefore yields "programs" and then an empty segment, which rejects it.
        const std::string_view segment = relative.substr(from, end - from);
        if (segment.empty() || segment.front() == '.') {
            return false; // empty, ".", ".." and hidden names
        }
        segments.push_back(segment);
        if (end == std::string_view::npos) {
            break;
        }
        from = end + 1;
    }
    // A lone segment can only be a logo file, so the bare name "programs" is refused here. Logo
    // names match in any letter case, the folder names below only exactly.
    if (segments.size() == 1) {
        return std::any_of(std::begin(kTopFiles), std::end(kTopFiles),
                           [&](std::string_view name) { return EqualNoCase(name, segments[0]); });
    }
    if (!std::any_of(std::begin(kFolders), std::end(kFolders),
                     [&](std::string_view name) { return name == segments[0]; })) {
        return false;
    }
    return !server::DocumentRoot::IsClientRecords(relative);
}

namespace {

// The workspace's player files by relative path. Symbolic links are left
// out (their relative paths go to links) and never followed.
std::map<std::string, SourceFile> CollectSources(const std::string& root,
                                                 std::vector<std::string>* links = nullptr)
{
    std::map<std::string, SourceFile> files;
    std::error_code ec;
    const fs::path realRoot = fs::canonical(root, ec);
    if (ec) {
        return files;
    }
    auto consider = [&](const fs::path& path) {
        const std::string relative = path.lexically_relative(root).generic_string();
        if (!WorkspaceMirror::IsPlayerPath(relative)) {
            return;
        }
        struct stat st
        {};
        if (::lstat(path.c_str(), &st) != 0) {
            return;
        }
        // A link is noted but not kept: st comes from lstat, so the S_ISREG test below turns it
        // away.
        if (S_ISLNK(st.st_mode) && links != nullptr) {
            links->push_back(relative);
        }
        std::error_code pathError;
        const fs::path real = fs::canonical(path, pathError);
        if (!S_ISREG(st.st_mode) || pathError || !Inside(real, realRoot)) {
            return;
        }
        files[relative] = SourceFile{real.string(), st.st_size, st.st_mtim};
    };
    for (const std::string_view name : kTopFiles) {
        consider(fs::path(root) / name);
    }
    for (const std::string_view folder : kFolders) {
        const fs::path top = fs::path(root) / folder;
        const fs::file_status topStatus = fs::symlink_status(top, ec);
        if (fs::is_symlink(topStatus) && links != nullptr) {
            links->push_back(std::string(folder));
        }
        if (!fs::is_directory(topStatus)) {
            continue;
        }
        for (fs::recursive_directory_iterator it(top, ec), end; !ec && it != end;
             it.increment(ec)) {
            const std::string name = it->path().filename().string();
            if (!name.empty() && name.front() == '.') {
                it.disable_recursion_pending();
                continue;
            }
            std::error_code typeError;
            const fs::file_status status = it->symlink_status(typeError);
            if (fs::is_regular_file(status) || fs::is_symlink(status)) {
                consider(it->path());
            }
        }
        ec.clear();
    }
    return files;
}

} // namespace

std::vector<std::string> WorkspaceMirror::PlayerFiles() const
{
    std::vector<std::string> names;
    for (const auto& [relative, file] : CollectSources(m_root)) {
        names.push_back(relative);
    }
    return names;
}

std::string MirrorResult::LinksNote() const
{
    if (links.empty()) {
        return {};
    }
    std::string note = "skipped " + std::to_string(links.size()) +
                       (links.size() == 1 ? " symbolic link:" : " symbolic links:");
    for (const std::string& link : links) {
        note += " " + link;
    }
    return note;
}

MirrorResult WorkspaceMirror::Run(const std::function<void(const MirrorChange&)>& onChange) const
{
    MirrorResult result;
    auto failed = [&](const std::string& path, const std::string& why) {
        result.ok = false;
        result.errors.push_back(path + ": " + why);
    };
    auto changed = [&](MirrorChange::Kind kind, const std::string& path) {
        result.changes.push_back({kind, path});
        if (onChange) {
            // The reference points into result.changes, and a later push_back may move the
            // elements, so a callback must copy what it wants to keep.
            onChange(result.changes.back());
        }
    };

    std::error_code ec;
    // This must come before the cleanup: CollectSources returns an empty map for a root it cannot
    // resolve, and every copied file would then look stale.
    const fs::path realRoot = fs::canonical(m_root, ec);
    if (ec || !fs::is_directory(realRoot)) {
        failed(m_root, "the workspace cannot be read");
        return result;
    }
    // A copy inside the workspace (or around it) would copy or delete itself.
    // Asked before anything is made: a refused copy leaves no folder behind
    // (one under programs/ would show as a program).
    const auto overlaps = [&](const fs::path& destination) {
        if (Inside(destination, realRoot) || Inside(realRoot, destination)) {
            failed(m_destination, "the copy and the workspace must not lie inside one another");
            return true;
        }
        return false;
    };
    // weakly_canonical resolves the part that exists and accepts a tail that does not, which
    // canonical would refuse, so the check can run before the folder is made.
    const fs::path planned = fs::weakly_canonical(fs::absolute(m_destination, ec), ec);
    if (ec) {
        failed(m_destination, ec.message());
        return result;
    }
    if (overlaps(planned)) {
        return result;
    }
    fs::create_directories(m_destination, ec);
    const fs::path realDestination = fs::canonical(m_destination, ec);
    if (ec) {
        failed(m_destination, ec.message());
        return result;
    }
    if (overlaps(realDestination)) {
        return result;
    }

    const std::map<std::string, SourceFile> sources = CollectSources(m_root, &result.links);
    for (const auto& [relative, source] : sources) {
        const std::string target = m_destination + relative;
        if (Unchanged(source, target)) {
            continue;
        }
        // symlink_status keeps a dangling link in the copy from passing as absent, so replacing it
        // is reported as Updated.
        const bool existed = fs::exists(fs::symlink_status(target, ec));
        if (existed && fs::is_directory(fs::symlink_status(target, ec))) {
            // rename cannot put a file over a folder, so the folder goes first; if it cannot be
            // removed, CopyFile fails and reports why.
            fs::remove_all(target, ec);
        }
        std::string why;
        if (!CopyFile(source, target, why)) {
            failed(relative, why);
            continue;
        }
        changed(existed ? MirrorChange::Kind::Updated : MirrorChange::Kind::Added, relative);
    }

    // Whatever else lies in the copy's player folders left the workspace.
    auto removeStale = [&](const fs::path& path, const std::string& relative) {
        // A source whose copy failed is still in the map, so its older copy stays. A file that has
        // become a link is not in the map, so its former copy is removed.
        if (sources.count(relative) != 0) {
            return;
        }
        std::error_code removeError;
        fs::remove(path, removeError);
        if (removeError) {
            failed(relative, removeError.message());
            return;
        }
        const std::string name = path.filename().string();
        // Hidden names, such as a temporary file left by an interrupted copy, are deleted without
        // being reported as changes.
        if (name.empty() || name.front() != '.') {
            changed(MirrorChange::Kind::Removed, relative);
        }
    };
    // Only these names are looked at directly under the destination; other files there are left
    // alone.
    for (const std::string_view name : kTopFiles) {
        const fs::path path = fs::path(m_destination) / name;
        if (fs::exists(fs::symlink_status(path, ec))) {
            removeStale(path, std::string(name));
        }
    }
    for (const std::string_view folder : kFolders) {
        const fs::path top = fs::path(m_destination) / folder;
        if (!fs::is_directory(fs::symlink_status(top, ec))) {
            continue;
        }
        // The paths are gathered before anything is deleted, so the deletions below do not disturb
        // the iterator.
        std::vector<fs::path> entries;
        for (fs::recursive_directory_iterator it(top, ec), end; !ec && it != end;
             it.increment(ec)) {
            entries.push_back(it->path());
        }
        ec.clear();
        // Deepest first, so folders are empty by the time they are looked at.
        std::sort(entries.rbegin(), entries.rend());
        for (const fs::path& path : entries) {
            const std::string relative = path.lexically_relative(m_destination).generic_string();
            const fs::file_status status = fs::symlink_status(path, ec);
            if (fs::is_directory(status)) {
                // Folders have no entry in the map: one goes, unreported, once it is empty.
                // programs/ and media_db/ themselves stay, because the iterator lists only what
                // lies below them.
                if (fs::is_empty(path, ec)) {
                    fs::remove(path, ec);
                }
                continue;
            }
            removeStale(path, relative);
        }
    }
    return result;
}

} // namespace tessel
