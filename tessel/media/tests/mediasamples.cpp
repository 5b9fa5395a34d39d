/*
 * Makes the media files the tests share, once per process, in a temporary folder that is removed
 * at exit. A table of ffmpeg arguments describes the real media; the constructor turns it into one
 * shell script, runs it, and then adds odd files such as a pipe, a folder and broken media.
 * Trouble does not throw but is kept in m_error, so tests must check error() before using a path.
 */
#include "mediasamples.h"

#include <sys/stat.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace fs = std::filesystem;

namespace {

struct Recipe
{
    const char* name;
    const char* arguments; // ffmpeg arguments between the inputs and the output
};

// Half a second of a small test picture and a tone.
#define PICTURE_AND_TONE                                                                           \
    "-f lavfi -i testsrc=size=64x48:rate=25:duration=0.5 -f lavfi -i sine=duration=0.5 "
// Like the other macros it ends in a space, because the literals are joined directly to the
// options that follow.
#define TONE "-f lavfi -i sine=duration=0.5 "
// Noise coded at the finest quantiser, every frame a key frame: a high bit
// rate from a few small frames.
#define NOISE(size, rate, duration)                                                                \
    "-f lavfi -i color=gray:size=" size ":rate=" rate ":duration=" duration                        \
    ",noise=alls=100:allf=t+u -q:v 1 -g 1 "

// NOISE ends with output options, so no further input may follow it. The variable-rate recipe
// therefore puts the tone first, which makes the noise input 1 and explains its maps 1:v and 0:a.
// The -vtag option sets the codec tag in the AVI, so one mpeg4 encoder supplies the XVID, DX50 and
// DIVX samples.
constexpr std::array kRecipes = {
    Recipe{"mpeg1.mpg", PICTURE_AND_TONE "-c:v mpeg1video -b:v 1M -c:a mp2"},
    Recipe{"mpeg1-4m.avi", NOISE("160x120", "25", "0.2") "-c:v mpeg1video"},
    Recipe{"mpeg1-19m.avi", NOISE("240x180", "50", "0.12") "-c:v mpeg1video"},
    // A variable-rate program stream: the library gives its video no BitRate.
    Recipe{"mpeg1-vbr-19m.mpg",
           "-f lavfi -i sine=duration=0.3 " NOISE(
               "240x180", "50", "0.3") "-map 1:v -map 0:a -c:v mpeg1video -c:a mp2"},
    Recipe{"mpeg2-ac3.mpg", PICTURE_AND_TONE "-c:v mpeg2video -b:v 1M -c:a ac3"},
    Recipe{"mpeg2-19m.avi", NOISE("240x180", "50", "0.12") "-c:v mpeg2video"},
    Recipe{"xvid-mp3.avi", PICTURE_AND_TONE "-c:v mpeg4 -vtag XVID -c:a libmp3lame -ar 44100"},
    Recipe{"xvid-9m.avi", NOISE("160x120", "50", "0.1") "-c:v mpeg4 -vtag XVID"},
    Recipe{"xvid-lower-case.avi", PICTURE_AND_TONE "-c:v mpeg4 -vtag xvid -c:a mp2"},
    Recipe{"dx50-pcm.avi", PICTURE_AND_TONE "-c:v mpeg4 -vtag DX50 -c:a pcm_s16le"},
    Recipe{"dx50-9m.avi", NOISE("160x120", "50", "0.1") "-c:v mpeg4 -vtag DX50"},
    Recipe{"divx-ac3.avi", PICTURE_AND_TONE "-c:v mpeg4 -vtag DIVX -c:a ac3"},
    Recipe{"divx-aac.avi", PICTURE_AND_TONE "-c:v mpeg4 -vtag DIVX -c:a aac"},
    Recipe{"divx-9m.avi", NOISE("160x120", "50", "0.1") "-c:v mpeg4 -vtag DIVX"},
    Recipe{"fmp4.avi", PICTURE_AND_TONE "-c:v mpeg4 -c:a mp2"},
    Recipe{"mpeg4-aac.mp4", PICTURE_AND_TONE "-c:v mpeg4 -c:a aac"},
    Recipe{"h264-aac.mp4", PICTURE_AND_TONE "-c:v libx264 -preset ultrafast -c:a aac"},
    Recipe{"tone-44k.mp3", TONE "-ar 44100 -c:a libmp3lame"},
    Recipe{"tone-22k.mp3", TONE "-ar 22050 -c:a libmp3lame"},
    Recipe{"tone-8k.mp3", TONE "-ar 8000 -c:a libmp3lame"},
    Recipe{"tone.mp2", TONE "-c:a mp2"},
    Recipe{"tone.wav", TONE "-c:a pcm_s16le"},
    Recipe{"tone-float.wav", TONE "-c:a pcm_f32le"},
};

#undef PICTURE_AND_TONE
#undef TONE
#undef NOISE

bool writeFile(const fs::path& path, const std::string& bytes)
{
    std::ofstream file(path, std::ios::binary);
    file << bytes;
    // Closing before the check flushes the buffer, so a write that fails at that point, as on a
    // full disk, is reported too.
    file.close();
    return !file.fail();
}

} // namespace

const MediaSamples& MediaSamples::shared()
{
    // Built on the first call, under the language's guarantee that concurrent first calls wait for
    // one construction, and destroyed at normal exit, which removes the folder.
    static const MediaSamples samples;
    return samples;
}

MediaSamples::MediaSamples()
{
    std::string pattern = (fs::temp_directory_path() / "vexo-media-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so it needs a writable string, and pattern holds
    // the real name afterwards.
    if (::mkdtemp(pattern.data()) == nullptr) {
        m_error = "cannot make a temporary folder";
        return;
    }
    // Set only once the folder exists: path() builds on it from here on, and the destructor takes
    // an empty value to mean that there is nothing to remove.
    m_folder = pattern;

    // All at once, each ffmpeg on its own, then wait for every one.
    std::string script;
    for (const auto& recipe : kRecipes) {
        // The trailing & lets the encoders run side by side. A failing one appends its sample's
        // name to the file "failed", so several failures add up there.
        script += "ffmpeg -nostdin -v error -y " + std::string(recipe.arguments) + " " +
                  shellQuoted(path(recipe.name)) + " || echo " + recipe.name + " >> " +
                  shellQuoted(path("failed")) + " &\n";
    }
    script += "wait\n";
    const int status = std::system(script.c_str());
    // A plain wait returns 0 even if a background job failed, so the status alone would hide a
    // broken encode; the "failed" file is what reveals it.
    if (status != 0 || fs::exists(path("failed"))) {
        m_error = "ffmpeg could not make every sample (see " + path("failed") + ")";
        return;
    }

    // These extras must not stop the set-up: the error_code overloads keep a failed copy from
    // throwing, and the failure then shows in the tests that use the file.
    std::error_code ignored;
    // A name beyond ASCII, read while the process keeps the "C" locale.
    fs::copy_file(path("xvid-mp3.avi"), path("n\xC3\xBC\xC3\xA9 \xE2\x82\xAC.avi"), ignored);
    fs::create_directory(path("folder.avi"), ignored);
    fs::copy_file(path("divx-ac3.avi"), path("folder.avi/inside.avi"), ignored);
    // Nothing writes to the pipe, so a plain open for reading would block. The truncated file
    // passes its length of 5, since its first byte is zero and a plain C string would end there.
    if (::mkfifo(path("pipe.avi").c_str(), 0600) != 0 || !writeFile(path("empty.avi"), "") ||
        !writeFile(path("text.avi"), "This is not a video at all.\r\n") ||
        !writeFile(path("truncated.mpg"), std::string("\x00\x00\x01\xBA\x44", 5))) {
        m_error = "cannot write the files that are not media";
    }
}

MediaSamples::~MediaSamples()
{
    if (!m_folder.empty()) {
        // The error_code form keeps a failed removal from throwing out of the destructor.
        std::error_code ignored;
        fs::remove_all(m_folder, ignored);
    }
}

// Inside single quotes the shell leaves all characters as they are, so just the quote itself needs
// care: it closes the string, adds an escaped quote and opens it again. The text it's becomes
// 'it'\''s'.
std::string MediaSamples::shellQuoted(const std::string& text)
{
    std::string out = "'";
    for (const char c : text) {
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return out + "'";
}

std::string MediaSamples::path(const std::string& name) const
{
    return (fs::path(m_folder) / name).string();
}
