#pragma once

// Every export of tessel, one header per module.
#include "tessel/tessel_export.h"

#include "tessel/core/seams.h"
#include "tessel/protocol/commands.h"
#include "tessel/protocol/dsp.h"
#include "tessel/protocol/link.h"
