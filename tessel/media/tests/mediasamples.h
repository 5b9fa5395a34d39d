#pragma once

#include <string>

// Small media files made with ffmpeg into a temporary folder, once per test
// binary, and removed when it ends. Also a few files that are not media.
class MediaSamples
{
public:
    static const MediaSamples& shared();

    MediaSamples();
    ~MediaSamples();
    MediaSamples(const MediaSamples&) = delete;
    MediaSamples& operator=(const MediaSamples&) = delete;

    // Empty when every file was made; otherwise what went wrong.
    const std::string& error() const { return m_error; }
    std::string path(const std::string& name) const;
    const std::string& folder() const { return m_folder; }

    // text in single quotes for sh.
    static std::string shellQuoted(const std::string& text);

private:
    std::string m_folder;
    std::string m_error;
};
