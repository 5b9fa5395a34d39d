#pragma once

#include "tessel/config/modeflags.h"

#include <cstdint>

// Every test executable that links consolehome.cpp runs with its console
// folder in a fresh temporary folder, so no test reads or writes the
// operator's own mode flags.

// Sets MessageMode for the life of the object, then back to 0.
class ModeGuard
{
public:
    explicit ModeGuard(std::uint32_t mode) { tessel::WriteModeFlag(tessel::kMessageMode, mode); }
    ~ModeGuard() { tessel::WriteModeFlag(tessel::kMessageMode, 0); }
    ModeGuard(const ModeGuard&) = delete;
    ModeGuard& operator=(const ModeGuard&) = delete;
};
