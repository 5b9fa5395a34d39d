#include "halyard/console/mediafilecopy.h"

#include "tessel/config/atomicfile.h"
#include "tessel/core/uniquefd.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace halyard {

namespace {

bool writeAll(int fd, const char* data, std::size_t size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

} // namespace

MediaFileCopy::Result MediaFileCopy::Copy(const std::string& from, const std::string& to,
                                          const Progress& progress, std::size_t piece)
{
    // Only a regular file, never through a link: a FIFO would block the
    // import and a link could bring in a file the operator never chose.
    std::uint64_t total = 0;
    tessel::UniqueFd in = tessel::OpenRegularFile(from, &total);
    if (!in.valid()) {
        return Result::Failed;
    }
    struct stat existing
    {};
    if (::lstat(to.c_str(), &existing) == 0) {
        return Result::Failed;
    }
    const std::size_t slash = to.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string(".") : to.substr(0, slash);
    const std::string name = slash == std::string::npos ? to : to.substr(slash + 1);
    // Hidden and without the stored name's extension: never taken for media.
    std::string temporary = folder + "/." + name + ".part-XXXXXX";
    tessel::UniqueFd out(::mkostemp(temporary.data(), O_CLOEXEC));
    if (!out.valid()) {
        return Result::Failed;
    }
    // A stored file gets the mode of any new file; the lock tells the
    // library's clean-up that this copy is still running.
    ::fchmod(out.get(), tessel::NewFileMode());
    ::flock(out.get(), LOCK_EX | LOCK_NB);
    std::uint64_t done = 0;
    Result result = Result::Done;
    std::vector<char> buffer(piece == 0 ? kPiece : piece);
    if (progress && !progress(0, total)) {
        result = Result::Cancelled;
    }
    // The size seen at the start is what is copied: a file that grows
    // meanwhile is cut there, one that shrinks is no whole copy.
    while (result == Result::Done && done < total) {
        const auto want =
            static_cast<std::size_t>(std::min<std::uint64_t>(buffer.size(), total - done));
        const ssize_t n = ::read(in.get(), buffer.data(), want);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0 || !writeAll(out.get(), buffer.data(), static_cast<std::size_t>(n))) {
            result = Result::Failed;
            break;
        }
        done += static_cast<std::uint64_t>(n);
        if (progress && !progress(done, total)) {
            result = Result::Cancelled;
        }
    }
    if (result == Result::Done && ::fsync(out.get()) != 0) {
        result = Result::Failed;
    }
    if (::close(out.release()) != 0 && result == Result::Done) {
        result = Result::Failed;
    }
    // link() instead of rename(): a target that appeared meanwhile is kept.
    if (result == Result::Done && ::link(temporary.c_str(), to.c_str()) != 0) {
        // File systems without hard links (a FAT stick) get a plain rename.
        const bool noLinks = errno != EEXIST;
        if (!noLinks || ::rename(temporary.c_str(), to.c_str()) != 0) {
            result = Result::Failed;
        }
    }
    ::unlink(temporary.c_str());
    return result;
}

} // namespace halyard
