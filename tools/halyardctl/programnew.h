#pragma once

#include "tools/halyardctl/commandregistry.h"

#include <string>
#include <vector>

namespace halyardctl {

// program new NAME [--layout N] [--resolution LABEL] [--output DVI|SVIDEO]:
// the group and its program folder as New group makes them. args are what
// follows "new".
int ProgramNew(const Invocation& invocation, const std::vector<std::string>& args);

} // namespace halyardctl
