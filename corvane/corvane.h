#pragma once

// Every export of corvane, one header per module.
#include "corvane/corvane_export.h"
#include "corvane/login/exgetmd5.h"
#include "corvane/login/passwordfile.h"
#include "corvane/login/loginmessages.h"
#include "corvane/login/loginchecks.h"
#include "corvane/controls/prompts.h"
#include "corvane/controls/messageboxsink.h"
#include "corvane/groups/cdspgroup.h"
#include "corvane/schedule/schlistdate.h"
#include "corvane/schedule/slistreading.h"
#include "corvane/strings/stringtable.h"
#include "corvane/controls/cskinbutton.h"
#include "corvane/controls/ckmcombobox.h"
#include "corvane/controls/cllsliderctrl.h"
#include "corvane/controls/cmylable.h"
#include "corvane/controls/exchangelayout.h"
