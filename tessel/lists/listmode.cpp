/*
 * Asks for the mode flag on every call and keeps no copy.
 */
#include "tessel/lists/listmode.h"

#include "tessel/config/modeflags.h"

namespace tessel::lists {

bool InstantMessageMode()
{
    return ReadModeFlag(kMessageMode) == 1;
}

} // namespace tessel::lists
