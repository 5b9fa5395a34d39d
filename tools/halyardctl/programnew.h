#pragma once

#include "tools/halyardctl/commandregistry.h"

#include <string>
#include <vector>

namespace halyardctl {

// program new NAME [--layout N] [--resolution LABEL] [--output DVI|SVIDEO]:
// creates the group and its program folder as New group does with those
// choices. args: what follows "new".
int ProgramNew(const Invocation& invocation, const std::vector<std::string>& args);

// A program or group name from the command line, held to the rule of program
// new: ExitOk, or ExitFailed after the dialog's message.
int CheckProgramName(const std::string& name);

} // namespace halyardctl
