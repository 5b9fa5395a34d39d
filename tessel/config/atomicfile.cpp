#include "tessel/config/atomicfile.h"

#include "tessel/core/uniquefd.h"

#include <atomic>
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

// Opens a new, unique file beside path ("path.tmpNNNNNN").
int createTemp(const std::string& path, std::string& temp)
{
    static std::atomic<unsigned> counter{0};
    for (int attempt = 0; attempt < 100; ++attempt) {
        const unsigned n = counter.fetch_add(1) ^ (static_cast<unsigned>(::getpid()) << 12) ^
                           static_cast<unsigned>(attempt * 7919);
        char suffix[24];
        std::snprintf(suffix, sizeof suffix, ".tmp%06x", n & 0xffffffu);
        temp = path + suffix;
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) {
            return fd;
        }
    }
    return -1;
}

} // namespace

bool WriteFileAtomic(const std::string& link, std::string_view bytes)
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
    if (existed && !S_ISREG(old.st_mode)) {
        return false;
    }

    std::string temp;
    Fd fd(createTemp(path, temp));
    if (fd.get() < 0) {
        return false;
    }
    // A new file gets what the umask allows (open's 0666); a rewritten one
    // keeps its bits and, where we may set it, its owner (root rewriting a
    // user's file must not leave it to root; where we may not, the new file
    // is ours like any new file). Bits after owner: a chown drops set-id bits.
    bool ok = true;
    if (existed) {
        [[maybe_unused]] const int ownerKept = ::fchown(fd.get(), old.st_uid, old.st_gid);
        ok = ::fchmod(fd.get(), old.st_mode & 07777) == 0;
    }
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

} // namespace tessel
