#pragma once

#include "tessel/lists/paramtable.h"
#include "tessel/tessel_export.h"

#include <string>
#include <vector>

// One record of a record list: its command words in file order and its
// key=value parameters.
struct TESSEL_API ListCmd
{
    std::vector<std::string> commands;
    ParamTable parameters;
};
