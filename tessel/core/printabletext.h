#pragma once

#include "tessel/tessel_export.h"

#include <string>
#include <string_view>

// Text from outside (a request line, a player's reply) on its way to a log or
// a terminal: control characters would move the cursor, recolour or rewrite
// what the reader sees, so they are shown as escapes instead.

namespace tessel {

// Every control character (below 0x20 and DEL) as \xNN; every other byte as
// it is (backslashes too: paths in player texts stay readable).
TESSEL_API std::string EscapeControlCharacters(std::string_view text);

} // namespace tessel
