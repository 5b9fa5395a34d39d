#pragma once

#include <string>
#include <string_view>

// Internal to tessel.
namespace tessel::lists {

// Replaces the file at path with bytes: the bytes go to a new file beside the
// target, which is then renamed over it, so a failed or interrupted write
// leaves the previous file as it was. A new file gets the usual umask-based
// mode, a replaced one keeps its mode. False on any failure.
bool WriteFileAtomically(const std::string& path, std::string_view bytes);

} // namespace tessel::lists
