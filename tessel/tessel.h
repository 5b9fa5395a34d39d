#pragma once

// Every export of tessel, one header per module.
#include "tessel/tessel_export.h"

#include "tessel/core/seams.h"
#include "tessel/config/atomicfile.h"
#include "tessel/config/profilefile.h"
#include "tessel/config/consolefolder.h"
#include "tessel/config/modeflags.h"
#include "tessel/config/protectedsecret.h"
#include "tessel/config/consoleconfig.h"
#include "tessel/lists/cmylist.h"
#include "tessel/lists/dsplist.h"
#include "tessel/lists/dspodr.h"
#include "tessel/lists/dspsch.h"
#include "tessel/lists/keyorders.h"
#include "tessel/lists/listcmd.h"
#include "tessel/lists/listhandles.h"
#include "tessel/lists/paramtable.h"
#include "tessel/ping/ping.h"
#include "tessel/media/mediainspection.h"
