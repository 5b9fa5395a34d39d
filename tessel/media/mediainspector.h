#pragma once

#include "tessel/media/mediainfolibrary.h"

#include <string>

namespace tessel {

// The format words of a file's first video and first audio stream.
struct MediaType
{
    std::string video;
    std::string audio;
};

// Width and height of a file's first video stream; 0 when unknown.
struct FrameSize
{
    int width = 0;
    int height = 0;
};

// Classifies files and reads their length through one MediaInfo library.
class MediaInspector
{
public:
    explicit MediaInspector(const MediaInfoLibrary& library) : m_library(library) {}

    MediaType typeOf(const std::string& path) const;
    // Milliseconds; 0 when the file cannot be read.
    int durationOf(const std::string& path) const;
    FrameSize frameSizeOf(const std::string& path) const;

private:
    const MediaInfoLibrary& m_library;
};

} // namespace tessel
