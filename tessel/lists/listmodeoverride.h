#pragma once

// Stand-in for the mode-flag store until it is available.
namespace tessel::lists {
void SetMessageModeOverride(int mode);
} // namespace tessel::lists
