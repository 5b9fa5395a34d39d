#include "tessel/lists/listmode.h"

#include "tessel/lists/listmodeoverride.h"

namespace tessel::lists {
namespace {
int g_mode = 0;
} // namespace

void SetMessageModeOverride(int mode)
{
    g_mode = mode;
}

bool InstantMessageMode()
{
    return g_mode == 1;
}

} // namespace tessel::lists
