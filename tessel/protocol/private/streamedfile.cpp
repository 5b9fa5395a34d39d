/*
 * Writes a file under a temporary name in the destination's folder, the same folder being what
 * lets a plain rename put it in place. A non-empty m_temporary means that a temporary file still
 * has to be renamed or unlinked: Commit clears it after the rename, Discard after the unlink. The
 * destructor calls Discard, which does nothing once the name is cleared.
 */
#include "tessel/protocol/private/streamedfile.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace tessel {
namespace {

// The mode a file created with fopen would get: 0666 less the umask. The
// umask is read without changing it, since other threads may create files.
mode_t createdFileMode()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("Umask:", 0) == 0) {
            // strtoul skips the tab after the label and reads octal: a umask of 0022 gives 0666 &
            // ~0022 = 0644.
            return static_cast<mode_t>(0666 & ~std::strtoul(line.c_str() + 6, nullptr, 8));
        }
    }
    return 0644;
}

} // namespace

StreamedFile::StreamedFile(const std::string& destination) : m_destination(destination)
{
    const std::size_t slash = destination.find_last_of('/');
    const std::string folder = slash == std::string::npos ? "." : destination.substr(0, slash);
    const std::string name =
        slash == std::string::npos ? destination : destination.substr(slash + 1);
    if (name.empty()) {
        return;
    }
    std::string pattern = (folder.empty() ? std::string() : folder) + "/." + name + ".XXXXXX";
    const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (fd < 0) {
        return;
    }
    m_fd.reset(fd);
    m_temporary = pattern;
    ::fchmod(fd, createdFileMode());
}

StreamedFile::~StreamedFile()
{
    Discard();
}

void StreamedFile::Discard()
{
    if (!m_temporary.empty()) {
        m_fd.reset();
        ::unlink(m_temporary.c_str());
        m_temporary.clear();
    }
}

bool StreamedFile::Write(const char* bytes, std::size_t count)
{
    if (!m_fd.valid()) {
        return false;
    }
    while (count > 0) {
        const ssize_t n = ::write(m_fd.get(), bytes, count);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        bytes += n;
        count -= static_cast<std::size_t>(n);
    }
    return true;
}

bool StreamedFile::Commit()
{
    // The order matters: the data is on disk and the descriptor closed before the rename lets the
    // new file replace the old one.
    if (!m_fd.valid() || ::fsync(m_fd.get()) != 0 || !m_fd.close() ||
        std::rename(m_temporary.c_str(), m_destination.c_str()) != 0) {
        Discard();
        return false;
    }
    m_temporary.clear();
    return true;
}

} // namespace tessel
