#include "tessel/server/documentroot.h"

#include <fcntl.h>
#include <linux/openat2.h>
#include <strings.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <memory>

namespace tessel::server {
namespace {

// The console's own files, which share the top of the root with the served
// content.
constexpr std::string_view kConsoleFiles[] = {"Dsp.ini", "config.ini", "registry.ini", "Group.dsp",
                                              "_programfile.txt"};

constexpr int kOpenFlags = O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK;

// Also every name that begins with one of them: the copies editors and
// operators leave beside them (Dsp.ini~, config.ini.bak) hold the same.
bool IsConsoleFile(std::string_view relative)
{
    if (relative.find('/') != std::string_view::npos) {
        return false;
    }
    for (const std::string_view name : kConsoleFiles) {
        const std::size_t length = name.size();
        if (relative.size() >= length && strncasecmp(relative.data(), name.data(), length) == 0) {
            return true;
        }
    }
    return false;
}

} // namespace

bool DocumentRoot::IsClientRecords(std::string_view relative)
{
    constexpr std::string_view programs = "programs/";
    if (!relative.starts_with(programs)) {
        return false;
    }
    relative.remove_prefix(programs.size());
    const std::size_t slash = relative.find('/');
    if (slash == 0 || slash == std::string_view::npos) {
        return false;
    }
    // As with the console's files, the copies left beside it hold the same.
    const std::string_view file = relative.substr(slash + 1);
    return file.find('/') == std::string_view::npos && file.size() >= kClientRecords.size() &&
           strncasecmp(file.data(), kClientRecords.data(), kClientRecords.size()) == 0;
}

std::span<const std::string_view> DocumentRoot::ConsoleFileNames()
{
    return kConsoleFiles;
}

DocumentRoot::DocumentRoot(std::string root) : m_root(std::move(root))
{
    EnsureRoot();
}

bool DocumentRoot::EnsureRoot() const
{
    if (m_rootReady.load(std::memory_order_acquire)) {
        return true;
    }
    // The folder may come into being after the server started.
    std::lock_guard lock(m_rootMutex);
    if (m_rootReady.load(std::memory_order_relaxed)) {
        return true;
    }
    UniqueFd fd(::open(m_root.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    char* real = ::realpath(m_root.c_str(), nullptr);
    if (!fd.valid() || real == nullptr) {
        std::free(real);
        return false;
    }
    m_realRoot = real;
    std::free(real);
    if (m_realRoot == "/") {
        m_realRoot.clear();
    }
    m_rootFd = std::move(fd);
    m_rootReady.store(true, std::memory_order_release);
    return true;
}

bool DocumentRoot::RelativePath(std::string_view target, std::string& relative)
{
    relative.clear();
    // The kernel would see the name only up to a NUL, after the checks below
    // had looked at all of it ("Dsp.ini\0x" would open Dsp.ini).
    if (target.find('\0') != std::string_view::npos) {
        return false;
    }
    if (!target.empty() && target.front() == '/') {
        target.remove_prefix(1);
    }
    while (!target.empty()) {
        const std::size_t end = target.find('/');
        const std::string_view segment = target.substr(0, end);
        if (!segment.empty()) {
            if (segment.front() == '.') {
                return false; // ".", "..", hidden names
            }
            if (!relative.empty()) {
                relative += '/';
            }
            relative += segment;
        }
        if (end == std::string_view::npos) {
            break;
        }
        target.remove_prefix(end + 1);
    }
    return !IsConsoleFile(relative) && !IsClientRecords(relative);
}

std::optional<ServedFile> DocumentRoot::Open(std::string_view target,
                                             const std::string& defaultPage) const
{
    std::string relative;
    if (!RelativePath(target, relative)) {
        return std::nullopt;
    }
    ServedFile file;
    Found found = OpenRelative(relative, file);
    if (found == Found::Folder) {
        std::string page = relative;
        if (!page.empty()) {
            page += '/';
        }
        page += defaultPage;
        if (!RelativePath(page, relative)) {
            return std::nullopt;
        }
        found = OpenRelative(relative, file);
    }
    if (found != Found::File) {
        return std::nullopt;
    }
    return file;
}

DocumentRoot::Found DocumentRoot::Classify(ServedFile& file)
{
    struct stat status
    {};
    if (::fstat(file.fd.get(), &status) != 0) {
        return Found::Missing;
    }
    if (S_ISDIR(status.st_mode)) {
        return Found::Folder;
    }
    if (!S_ISREG(status.st_mode)) {
        return Found::Missing; // no devices or pipes, which could hold a thread
    }
    file.size = status.st_size;
    file.modified = status.st_mtime;
    return Found::File;
}

DocumentRoot::Found DocumentRoot::OpenRelative(const std::string& relative, ServedFile& file) const
{
    if (!EnsureRoot()) {
        return Found::Missing;
    }
    if (!m_beneathOpen.load(std::memory_order_relaxed)) {
        return OpenResolved(relative, file);
    }
    open_how how{};
    how.flags = kOpenFlags;
    how.resolve = RESOLVE_BENEATH | RESOLVE_NO_SYMLINKS | RESOLVE_NO_MAGICLINKS;
    const char* path = relative.empty() ? "." : relative.c_str();
    const long fd = ::syscall(SYS_openat2, m_rootFd.get(), path, &how, sizeof how);
    if (fd < 0) {
        if (errno == ELOOP) {
            return OpenResolved(relative, file); // a symbolic link: follow it with care
        }
        if (errno == ENOSYS || errno == EPERM) {
            m_beneathOpen.store(false); // not offered here: resolve by hand
            return OpenResolved(relative, file);
        }
        return Found::Missing;
    }
    file.fd.reset(static_cast<int>(fd));
    return Classify(file);
}

DocumentRoot::Found DocumentRoot::OpenResolved(const std::string& relative, ServedFile& file) const
{
    const std::string wanted = m_root + relative;
    std::unique_ptr<char, decltype(&std::free)> real(::realpath(wanted.c_str(), nullptr),
                                                     &std::free);
    if (!real) {
        return Found::Missing;
    }
    const std::string_view resolved(real.get());
    std::string inside;
    if (resolved == (m_realRoot.empty() ? "/" : m_realRoot)) {
        inside.clear();
    } else if (resolved.size() > m_realRoot.size() && resolved.starts_with(m_realRoot) &&
               resolved[m_realRoot.size()] == '/') {
        // The place the link leads to obeys the same rules as a request.
        if (!RelativePath(resolved.substr(m_realRoot.size()), inside)) {
            return Found::Missing;
        }
    } else {
        return Found::Missing;
    }
    file.fd.reset(::open(real.get(), kOpenFlags | O_NOFOLLOW));
    if (!file.fd.valid()) {
        return Found::Missing;
    }
    return Classify(file);
}

} // namespace tessel::server
