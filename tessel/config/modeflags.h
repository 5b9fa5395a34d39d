#pragma once

#include "tessel/tessel_export.h"

#include <cstdint>
#include <string>

// The two process-wide mode flags, MessageMode (0 update mode, 1 instant
// message mode) and EventMode (1 programs use event mode), shared by every
// library of the console.
//
// They live in registry.ini in the console folder, section "Vexo", one
// decimal value per key ("MessageMode=1"). A flag that cannot be read (no
// file, no section, no key, not a number below 2^32) is 0.

namespace tessel {

inline constexpr const char* kMessageMode = "MessageMode";
inline constexpr const char* kEventMode = "EventMode";

// The file the flags are kept in: ConsoleFolder::Path() + "registry.ini".
TESSEL_API std::string ModeFlagFile();

TESSEL_API std::uint32_t ReadModeFlag(const std::string& name);
// False when the file cannot be written; readers then keep seeing the old
// value (or 0).
TESSEL_API bool WriteModeFlag(const std::string& name, std::uint32_t value);
// Makes sure the file and its section exist; false when they cannot be made.
TESSEL_API bool EnsureModeKey();

} // namespace tessel
