#pragma once

#include "corvane/corvane_export.h"

#include <string>

namespace corvane {

// The MD5 digest (RFC 1321) of a + b + c as 32 lowercase hexadecimal digits.
// The event pump (tessel::PumpEvents) runs before each 64-byte block, so a
// long input does not freeze the user interface. The console always calls it
// as ExGetMd5(password, "", "").
CORVANE_API std::string ExGetMd5(const std::string& a, const std::string& b, const std::string& c);

} // namespace corvane
