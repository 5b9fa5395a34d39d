#include "tessel/config/atomicfile.h"

#include "tessel/core/uniquefd.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tessel {
namespace {

using Fd = UniqueFd;

bool writeAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        if (n == 0) {
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

std::string folderOf(const std::string& path)
{
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

void syncFolder(const std::string& folder)
{
    // Makes the rename itself durable; not every file system allows it.
    Fd dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() >= 0) {
        ::fsync(dir.get());
    }
}

// The process's umask without changing it (umask() itself is not thread
// safe to read); 022 when the kernel does not say.
mode_t currentUmask()
{
    std::FILE* status = std::fopen("/proc/self/status", "re");
    unsigned mask = 022;
    if (status != nullptr) {
        char line[256];
        while (std::fgets(line, sizeof line, status) != nullptr) {
            if (std::sscanf(line, "Umask: %o", &mask) == 1) {
                break;
            }
        }
        std::fclose(status);
    }
    return static_cast<mode_t>(mask & 0777);
}

// Opens a new, unique, hidden file beside path (".name.XXXXXX"), mode 0600.
int createTemp(const std::string& path, std::string& temp)
{
    const auto slash = path.rfind('/');
    const std::string folder =
        slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    temp = folder + "." + name + ".XXXXXX";
    return ::mkostemp(temp.data(), O_CLOEXEC);
}

// Whether the user may write the file itself, as the kernel decides (root
// may; a read-only file, a read-only mount or an immutable file refuse).
bool mayWrite(const std::string& path)
{
    Fd fd(::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    return fd.get() >= 0;
}

} // namespace

bool WriteFileAtomic(const std::string& link, std::string_view bytes, FileAccess access)
{
    if (link.empty() || link.back() == '/') {
        return false;
    }
    // A symbolic link stays a link: the file it points to is replaced.
    std::string path = link;
    struct stat own
    {};
    if (::lstat(link.c_str(), &own) == 0 && S_ISLNK(own.st_mode)) {
        char resolved[PATH_MAX];
        if (::realpath(link.c_str(), resolved) == nullptr) {
            return false;
        }
        path = resolved;
    }
    struct stat old
    {};
    const bool existed = ::stat(path.c_str(), &old) == 0;
    if (existed && (!S_ISREG(old.st_mode) || !mayWrite(path))) {
        return false;
    }

    std::string temp;
    Fd fd(createTemp(path, temp));
    if (fd.get() < 0) {
        return false;
    }
    // A new file gets what the umask allows (or 0600 when private); a
    // rewritten one keeps its bits and, where we may set them, its owner and
    // group (root rewriting a user's file must not leave it to root; a user
    // may still keep the group). Bits after owner: a chown drops set-id bits.
    mode_t mode = NewFileMode(access);
    if (existed) {
        if (::fchown(fd.get(), old.st_uid, old.st_gid) != 0) {
            [[maybe_unused]] const int groupKept =
                ::fchown(fd.get(), static_cast<uid_t>(-1), old.st_gid);
        }
        mode = old.st_mode & (access == FileAccess::Private ? 0600 : 07777);
    }
    bool ok = ::fchmod(fd.get(), mode) == 0;
    ok = ok && writeAll(fd.get(), bytes) && ::fsync(fd.get()) == 0;
    ok = fd.close() && ok;
    ok = ok && ::rename(temp.c_str(), path.c_str()) == 0;
    if (!ok) {
        ::unlink(temp.c_str());
        return false;
    }
    syncFolder(folderOf(path));
    return true;
}

mode_t NewFileMode(FileAccess access)
{
    return access == FileAccess::Private ? 0600 : (0666 & ~currentUmask());
}

UniqueFd OpenRegularFile(const std::string& path, std::uint64_t* size)
{
    Fd fd(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat info
    {};
    if (!fd.valid() || ::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode)) {
        return {};
    }
    // The flag only kept a FIFO from blocking the open; reads go on as usual.
    const int flags = ::fcntl(fd.get(), F_GETFL);
    if (flags >= 0) {
        ::fcntl(fd.get(), F_SETFL, flags & ~O_NONBLOCK);
    }
    if (size != nullptr) {
        *size = static_cast<std::uint64_t>(info.st_size);
    }
    return fd;
}

bool ReadWholeFile(const std::string& path, std::string& out)
{
    out.clear();
    Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0) {
        return false;
    }
    struct stat st
    {};
    if (::fstat(fd.get(), &st) != 0 || S_ISDIR(st.st_mode)) {
        return false;
    }
    if (S_ISREG(st.st_mode) && st.st_size > 0) {
        out.reserve(static_cast<std::size_t>(st.st_size));
    }
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            out.clear();
            return false;
        }
        if (n == 0) {
            return true;
        }
        out.append(buffer, static_cast<std::size_t>(n));
    }
}

std::vector<std::string> SplitLines(const std::string& bytes, bool skipEmpty)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find('\n', start);
        if (end == std::string::npos) {
            end = bytes.size();
        }
        std::string line = bytes.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (!skipEmpty || !line.empty()) {
            lines.push_back(std::move(line));
        }
        start = end + 1;
    }
    return lines;
}

} // namespace tessel
