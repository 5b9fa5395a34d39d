#pragma once

#include "tessel/tessel_export.h"

namespace tessel {

// Writes the format words of the file's video and audio coding ("divx",
// "mpeg1", "mpeg2", "bitrate over 4MBPS", "bitrate over 10MBPS", "null";
// "aac1", "ac3", "mpeg", "pcm", "null"), each cut to size bytes with its
// terminator. Without the MediaInfo library both are "null". Returns 0.
TESSEL_API int GetMediaTypeEx(const char* path, char* video, char* audio, int size);

// Recognises an MPEG or MP3 stream from its first bytes and writes "mp3",
// "mpeg1", "mpeg2", "mpeg4" or four bytes of the stream into out.
// 1 when recognised; 0 at once, out untouched, for a missing buffer, an empty
// one or an out size below 10.
TESSEL_API int FindType(const unsigned char* buffer, int length, unsigned char* out, int outSize);

// The file's length in milliseconds; 0 when it cannot be read.
TESSEL_API int GetMediaDuration(const char* path);

// The width and height of the file's first video stream; 0 and 0 when it
// cannot be read. Returns 1 when both are known.
TESSEL_API int GetMediaFrameSize(const char* path, int* width, int* height);

} // namespace tessel
