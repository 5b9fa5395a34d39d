#pragma once

// Every export of corvane, one header per module.
#include "corvane/corvane_export.h"
#include "corvane/controls/prompts.h"
#include "corvane/controls/messageboxsink.h"
#include "corvane/strings/stringtable.h"
