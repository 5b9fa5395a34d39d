#pragma once

// Every export of rs232.
#include "rs232/editor/addindexform.h"
#include "rs232/editor/caddindexdlg.h"
#include "rs232/editor/crs232dlg.h"
#include "rs232/editor/crs232indexctrl.h"
#include "rs232/editor/indexpicturecopier.h"
#include "rs232/editor/rs232editor.h"
#include "rs232/editor/rs232editorsession.h"
#include "rs232/editor/rs232script.h"
#include "rs232/editor/simpleplacement.h"
#include "rs232/rs232_export.h"
#include "rs232/state/rs232state.h"
