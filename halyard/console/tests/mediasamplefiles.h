#pragma once

#include <string>

// Media for the library tests, made at test time: videos with ffmpeg,
// pictures with ImageMagick. Each is made once per test binary.
namespace mediasamples {

// The folder that holds them (a temporary folder, removed at exit).
const std::string& Folder();
// A video made with the ffmpeg arguments that sit between the inputs and
// the output; name gives its extension. Empty text when ffmpeg failed.
std::string Video(const std::string& name, const std::string& codecs);
// A video made with the whole ffmpeg argument list before the output.
std::string VideoFrom(const std::string& name, const std::string& arguments);
// A picture of the size, filled with noise; name gives its format.
std::string Picture(const std::string& name, int width, int height);
// A picture of exactly the byte count (a BMP padded at its end).
std::string PictureOfBytes(const std::string& name, int width, int height, long long bytes);

} // namespace mediasamples
