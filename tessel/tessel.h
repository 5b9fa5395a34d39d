#pragma once

// Every export of tessel, one header per module.
#include "tessel/tessel_export.h"

#include "tessel/core/seams.h"
#include "tessel/ping/ping.h"
#include "tessel/media/mediainspection.h"
