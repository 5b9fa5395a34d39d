#pragma once

#include "corvane/corvane_export.h"

// Opens the network configuration window of the player at address (dotted
// IPv4) and port, titled with name (or the address when name is null or
// empty). 0 when the window could not open (no or bad address: silently;
// refused key or no connection: with a message), 1 after it closed.
CORVANE_API int ExNetConfig(const char* address, int port, const char* name);
