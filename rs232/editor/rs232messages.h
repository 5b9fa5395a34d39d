#pragma once

#include <string>

// The editor's message boxes, through the process-wide message seam. A
// message without its own caption carries the application's title.

namespace rs232 {

inline constexpr char kApplicationTitle[] = "Vexodesk";

void Tell(const std::string& text, const std::string& caption = kApplicationTitle);

} // namespace rs232
