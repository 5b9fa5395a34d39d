/*
 * Replaces a file by filling a temporary one in the same folder and renaming it over the target.
 * Descriptor owns the open file and closes it on every way out, while WriteAll does the writing.
 * The steps run in the order write, mode, sync, close, rename; once one fails the rename is
 * skipped and the temporary file is removed.
 */
#include "tessel/lists/atomicfile.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace tessel::lists {
namespace {

class Descriptor
{
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor()
    {
        if (m_fd >= 0) {
            ::close(m_fd);
        }
    }
    int get() const { return m_fd; }
    // Closes now so that a failing close is seen.
    bool close()
    {
        // The number is forgotten before closing, so the destructor cannot close it again after
        // the system has reused it.
        const int fd = m_fd;
        m_fd = -1;
        return ::close(fd) == 0;
    }

private:
    int m_fd;
};

bool WriteAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        // write may take fewer bytes than asked: if 4 of 10 are taken, the loop goes on with the
        // remaining 6.
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

std::string RandomSuffix()
{
    static thread_local std::mt19937_64 generator{std::random_device{}()};
    static constexpr char kDigits[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::string suffix(8, 'x');
    for (char& c : suffix) {
        // sizeof counts the terminating zero, so the divisor is 36 and the index runs from 0 to
        // 35.
        c = kDigits[generator() % (sizeof(kDigits) - 1)];
    }
    return suffix;
}

} // namespace

bool WriteFileAtomically(const std::string& path, std::string_view bytes)
{
    namespace fs = std::filesystem;
    std::error_code error;
    fs::path target(path);
    // Write through a symbolic link rather than replacing the link itself.
    if (fs::is_symlink(fs::symlink_status(target, error))) {
        const fs::path resolved = fs::weakly_canonical(target, error);
        if (error) {
            return false;
        }
        target = resolved;
    }
    if (target.filename().empty()) {
        return false;
    }
    struct stat existing
    {};
    const bool replacing = ::stat(target.c_str(), &existing) == 0;
    if (replacing && !S_ISREG(existing.st_mode)) {
        return false;
    }

    // A hidden name, so a temporary file left by a crash is not taken for content.
    fs::path temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
        temporary = target;
        temporary.replace_filename("." + target.filename().string() + "." + RandomSuffix());
        // O_EXCL refuses a name that exists, even as a link; only that case is retried with a new
        // suffix.
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) {
            return false;
        }
    }
    if (fd < 0) {
        return false;
    }
    Descriptor file(fd);
    bool ok = WriteAll(file.get(), bytes);
    if (ok && replacing) {
        // The mode given to open is cut down by the umask, so the old file's mode has to be set
        // explicitly.
        ok = ::fchmod(file.get(), existing.st_mode & 07777) == 0;
    }
    ok = ok && ::fsync(file.get()) == 0;
    // close stands first so that it runs even when an earlier step failed.
    ok = file.close() && ok;
    ok = ok && ::rename(temporary.c_str(), target.c_str()) == 0;
    if (!ok) {
        ::unlink(temporary.c_str());
    }
    return ok;
}

} // namespace tessel::lists
