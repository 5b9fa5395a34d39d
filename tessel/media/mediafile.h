#pragma once

#include "tessel/media/mediainfolibrary.h"

#include <string>

namespace tessel {

// One file opened in its own MediaInfo list handle for as long as the object
// lives. Without a usable library every value reads as the "unable to load"
// text, which matches nothing.
class MediaFile
{
public:
    MediaFile(const MediaInfoLibrary& library, const std::string& path);
    ~MediaFile();
    MediaFile(const MediaFile&) = delete;
    MediaFile& operator=(const MediaFile&) = delete;

    bool opened() const { return m_opened; }
    // Of the first stream of the kind unless another is named.
    std::string get(MediaInfoLibrary::StreamKind kind, const char* parameter,
                    std::size_t stream = 0) const;

private:
    const MediaInfoLibrary& m_library;
    void* m_list = nullptr;
    bool m_opened = false;
};

} // namespace tessel
