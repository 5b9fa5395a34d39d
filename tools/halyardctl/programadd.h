#pragma once

#include "tools/halyardctl/commandregistry.h"

#include <string>
#include <vector>

namespace halyardctl {

// program add NAME SLOT video|pic|txt STOREDNAME [options]: appends an entry
// to a slot's play-list as a drop from the library does, then applies the
// options as the entry settings would. SLOT is the slot's start time
// HH:MM:SS or "default". args: what follows "add".
int ProgramAdd(const Invocation& invocation, const std::vector<std::string>& args);

} // namespace halyardctl
