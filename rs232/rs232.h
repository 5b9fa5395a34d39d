#pragma once

// Every export of rs232.
#include "rs232/rs232_export.h"
#include "rs232/state/rs232state.h"
