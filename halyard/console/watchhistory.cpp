/*
 * Turns each state change into one tab-separated line and appends it to a log file, which is
 * rotated by size first. The file is opened and closed for each line, so no descriptor is held
 * between calls, and a failure leaves its reason in error_.
 */
#include "halyard/console/watchhistory.h"

#include "tessel/config/atomicfile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace halyard {

namespace {

// The cast matters where char is signed: the bytes of UTF-8 letters would be negative there and
// count as below 0x20. They are kept, while "Hall\tA" becomes "Hall A".
std::string field(const std::string& text)
{
    std::string out = text;
    for (char& c : out) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f) {
            c = ' ';
        }
    }
    return out;
}

std::string utc(std::time_t time)
{
    std::tm parts{};
    gmtime_r(&time, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &parts);
    return text;
}

} // namespace

CWatchHistory::CWatchHistory(std::string path, std::size_t limit)
    : path_(std::move(path)), limit_(limit)
{}

std::string CWatchHistory::Line(const WatchChange& change)
{
    return utc(change.time) + '\t' + field(change.group) + '\t' + field(change.client) + '\t' +
           field(change.address) + '\t' + field(change.oldState) + '\t' + field(change.newState) +
           '\n';
}

bool CWatchHistory::Append(const WatchChange& change)
{
    const std::string line = Line(change);
    struct stat info
    {};
    // With a limit of 100, an 80-byte file and a 30-byte line rotate (110), while a 20-byte line
    // still fits (100). A missing file makes stat fail and skips this. A line longer than the
    // limit is still written whole.
    if (::stat(path_.c_str(), &info) == 0 &&
        static_cast<std::size_t>(info.st_size) + line.size() > limit_) {
        const std::string old = path_ + ".1";
        if (::rename(path_.c_str(), old.c_str()) != 0) {
            error_ = "cannot rotate " + path_ + ": " + std::strerror(errno);
            return false;
        }
    }
    const int fd = ::open(path_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        error_ = "cannot open " + path_ + ": " + std::strerror(errno);
        return false;
    }
    const ssize_t written = ::write(fd, line.data(), line.size());
    // Saved at once because close() may change errno.
    const int writeError = errno;
    const bool closed = ::close(fd) == 0;
    if (written != static_cast<ssize_t>(line.size()) || !closed) {
        // A short write or a failed close is reported as EIO; only a failed write has its own
        // errno here.
        error_ = "cannot write " + path_ + ": " + std::strerror(written < 0 ? writeError : EIO);
        return false;
    }
    error_.clear();
    return true;
}

std::string CWatchHistory::ReadAll() const
{
    std::string old;
    std::string current;
    tessel::ReadWholeFile(path_ + ".1", old);
    tessel::ReadWholeFile(path_, current);
    return old + current;
}

} // namespace halyard
