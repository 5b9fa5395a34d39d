/*
 * Runs ffmpeg and convert through the shell to make small media files in one temporary folder per
 * process, and returns their paths. The public makers build a command and pass it to make, which
 * appends the quoted output path. A file already there under the same name is returned as it is,
 * so a second caller with other arguments gets the first one's content.
 */
#include "halyard/console/tests/mediasamplefiles.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

namespace mediasamples {

namespace {

struct Scratch
{
    Scratch()
    {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "vexo-library-XXXXXX").string();
        // mkdtemp writes the final name over the X characters in the buffer, so the pattern must
        // be a modifiable string.
        if (::mkdtemp(pattern.data()) != nullptr) {
            folder = pattern;
        }
    }
    ~Scratch()
    {
        // The overload with an error code reports failure without throwing, which a destructor
        // must not do.
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    std::string folder;
};

std::string quoted(const std::string& text)
{
    std::string out = "'";
    for (const char c : text) {
        // A single quote cannot be escaped inside single quotes, so it closes, escapes and reopens
        // them: a'b becomes 'a'\''b'.
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return out + "'";
}

std::string make(const std::string& name, const std::string& command)
{
    const std::string path = Folder() + "/" + name;
    if (std::filesystem::exists(path)) {
        return path;
    }
    return std::system((command + " " + quoted(path) + " >/dev/null 2>&1").c_str()) == 0 &&
                   std::filesystem::exists(path)
               ? path
               : std::string();
}

} // namespace

const std::string& Folder()
{
    // Built on the first call and destroyed at normal process exit, which removes the folder.
    static const Scratch scratch;
    return scratch.folder;
}

std::string Video(const std::string& name, const std::string& codecs)
{
    return make(name, "ffmpeg -nostdin -v error -y -f lavfi -i "
                      "testsrc=size=64x48:rate=25:duration=0.5 -f lavfi -i sine=duration=0.5 " +
                          codecs);
}

std::string VideoFrom(const std::string& name, const std::string& arguments)
{
    return make(name, "ffmpeg -nostdin -v error -y " + arguments);
}

std::string Picture(const std::string& name, int width, int height)
{
    return make(name, "convert -size " + std::to_string(width) + "x" + std::to_string(height) +
                          " xc:gray +noise Uniform -quality 80");
}

std::string PictureOfBytes(const std::string& name, int width, int height, long long bytes)
{
    const std::string path = make(name, "convert -size " + std::to_string(width) + "x" +
                                            std::to_string(height) + " xc:gray -type truecolor");
    std::error_code error;
    const auto size = static_cast<long long>(std::filesystem::file_size(path, error));
    if (path.empty() || error || size > bytes) {
        return {};
    }
    // Zero bytes fill the gap: 3000 bytes with 5000 wanted gain 2000. A repeat call with the same
    // count finds the padded file and adds none.
    std::ofstream(path, std::ios::binary | std::ios::app)
        << std::string(static_cast<std::size_t>(bytes - size), '\0');
    return path;
}

} // namespace mediasamples
