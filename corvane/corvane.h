#pragma once

// Every export of corvane, one header per module.
#include "corvane/corvane_export.h"
#include "corvane/controls/prompts.h"
#include "corvane/controls/messageboxsink.h"
#include "corvane/strings/stringtable.h"
#include "corvane/controls/cskinbutton.h"
#include "corvane/controls/ckmcombobox.h"
#include "corvane/controls/cllsliderctrl.h"
#include "corvane/controls/cmylable.h"
#include "corvane/controls/exchangelayout.h"
#include "corvane/strings/texttable.h"
