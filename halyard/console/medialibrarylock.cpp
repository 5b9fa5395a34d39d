/*
 * Takes an exclusive flock on the library folder itself, trying again every 5 milliseconds for up
 * to 10 seconds, so a stuck holder cannot block the caller for good.
 */
#include "halyard/console/medialibrarylock.h"

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <sys/file.h>
#include <thread>

namespace halyard {

namespace {

// The holder only reads and writes an index meanwhile: milliseconds.
constexpr auto kPatience = std::chrono::seconds(10);
constexpr auto kRetry = std::chrono::milliseconds(5);

} // namespace

MediaLibraryLock::MediaLibraryLock(const std::string& folder)
    : fd_(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
{
    if (!fd_.valid()) {
        return;
    }
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (::flock(fd_.get(), LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK && errno != EINTR) {
            return;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            // Only running out of time clears held_; a failed open or another flock error leaves
            // it unchanged.
            held_ = false;
            return;
        }
        std::this_thread::sleep_for(kRetry);
    }
}

} // namespace halyard
