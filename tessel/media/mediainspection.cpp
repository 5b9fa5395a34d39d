/*
 * Plain functions at the library's boundary, with C-style arguments and integer results. Three of
 * them build a short-lived inspector on the process-wide MediaInfo library, turn any exception
 * into a default answer and only then write to the caller's pointers. FindType works apart from
 * that: it looks only at the bytes it is given, first scanning for marks inside the buffer, then
 * testing for an audio frame at its start.
 */
#include "tessel/media/mediainspection.h"

#include "tessel/media/mediainspector.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace tessel {
namespace {

constexpr int kFindTypeLeastOut = 10;
constexpr int kScanMargin = 10;

// Room is kept for the terminator: with size 5, "mpeg2" becomes "mpeg". A null or empty
// destination is skipped, so a caller may ask for only one of the two words.
void copyCut(const std::string& text, char* out, int size)
{
    if (out == nullptr || size <= 0) {
        return;
    }
    const std::size_t room = static_cast<std::size_t>(size) - 1;
    const std::size_t count = std::min(room, text.size());
    std::memcpy(out, text.data(), count);
    out[count] = '\0';
}

int writeType(unsigned char* out, const char* type, int result)
{
    std::memcpy(out, type, std::strlen(type)); // out was cleared, stays terminated
    return result;
}

} // namespace

int GetMediaTypeEx(const char* path, char* video, char* audio, int size)
{
    // Assigned only after typeOf has returned, so both words stay "null" if it throws.
    MediaType type{"null", "null"};
    try {
        type = MediaInspector(MediaInfoLibrary::process()).typeOf(path != nullptr ? path : "");
    } catch (...) {
        // Nothing may leave the library; an inspection that failed is "null".
    }
    copyCut(type.video, video, size);
    copyCut(type.audio, audio, size);
    return 0;
}

int GetMediaDuration(const char* path)
{
    if (path == nullptr) {
        return 0;
    }
    try {
        return MediaInspector(MediaInfoLibrary::process()).durationOf(path);
    } catch (...) {
        return 0;
    }
}

int GetMediaFrameSize(const char* path, int* width, int* height)
{
    FrameSize frame;
    if (path != nullptr) {
        try {
            frame = MediaInspector(MediaInfoLibrary::process()).frameSizeOf(path);
        } catch (...) {
            frame = {};
        }
    }
    if (width != nullptr) {
        *width = frame.width;
    }
    if (height != nullptr) {
        *height = frame.height;
    }
    // The sizes are written either way: a width of 720 with a height of 0 returns 0 but still
    // stores 720.
    return frame.width > 0 && frame.height > 0 ? 1 : 0;
}

int FindType(const unsigned char* buffer, int length, unsigned char* out, int outSize)
{
    if (buffer == nullptr || out == nullptr || length <= 0 || outSize < kFindTypeLeastOut) {
        return 0;
    }
    // Clears all of out, so the words and the four copied bytes end in zeros. The longest word has
    // five letters and fits the minimum of 10.
    std::memset(out, 0, static_cast<std::size_t>(outSize));

    int i = 0;
    // The furthest read is at[9], in the four-byte copy below. The last position scanned is length
    // - 11, so that read stays inside the buffer. With 10 bytes or fewer the loop does not run.
    while (i < length - kScanMargin) {
        const unsigned char* at = buffer + i;
        if (at[0] == 'I' && at[1] == 'D' && at[2] == '3' && at[3] == 3) {
            return writeType(out, "mp3", 1);
        }
        if (at[0] == 0 && at[1] == 0 && at[2] == 1) {
            const int j = i + 3;
            const unsigned char* code = buffer + j;
            switch (code[0]) {
            case 0x00:
                if (code[1] == 0x18 && code[2] == 0x00) {
                    std::memcpy(out, code + 3, 4);
                    return 1;
                }
                break;
            case 0xB3:
                return writeType(out, "mpeg2", 1);
            case 0xB6:
                return writeType(out, "mpeg4", 1);
            case 0xBA: // pack header
                if (code[1] == 0x21) {
                    return writeType(out, "mpeg1", 1);
                }
                if (code[1] == 0x44) {
                    return writeType(out, "mpeg2", 1);
                }
                // The one case that writes a word and yet returns 0.
                return writeType(out, "mpeg1", 0);
            default:
                break;
            }
            // Continues behind the code byte: a mark at 0 gives j = 3 and the scan resumes at 4.
            i = j + 1;
            continue;
        }
        ++i;
    }

    // An MPEG audio frame header at the very start.
    if (length >= 2 && buffer[0] == 0xFF && (buffer[1] & 0xE0) == 0xE0) {
        // The two layer bits: 0x02 is layer III and 0x04 layer II. For example, 0xFB gives 0x02
        // and so "mp3", while 0xFD gives 0x04 and so "mpeg2".
        const int layer = buffer[1] & 0x06;
        if (layer == 0x02) {
            return writeType(out, "mp3", 1);
        }
        if (layer == 0x04) {
            return writeType(out, "mpeg2", 1);
        }
    }
    return 0;
}

} // namespace tessel
