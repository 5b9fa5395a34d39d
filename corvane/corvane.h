#pragma once

// Every export of corvane, one header per module.
#include "corvane/corvane_export.h"
