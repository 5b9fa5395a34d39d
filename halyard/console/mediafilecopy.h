#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace halyard {

// Copies a file into the media library in pieces. The bytes go to a hidden
// temporary file beside the target, which is renamed into place only when
// the whole file was written, so a failed or cancelled copy leaves no
// half-written stored file. An existing target is never replaced. Only a
// regular file is copied (a link or a FIFO is refused), and only as many
// bytes as it held when the copy started; the copy gets the mode of a new
// file (0666 less the umask).
class MediaFileCopy
{
public:
    enum class Result
    {
        Done,
        Failed,
        Cancelled
    };
    // Called before the first piece and after each one; false cancels.
    using Progress = std::function<bool(std::uint64_t done, std::uint64_t total)>;

    static constexpr std::size_t kPiece = 1 << 20;

    static Result Copy(const std::string& from, const std::string& to,
                       const Progress& progress = {}, std::size_t piece = kPiece);
};

} // namespace halyard
