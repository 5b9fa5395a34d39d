#include "tools/halyardctl/commandregistry.h"

namespace halyardctl {

// Commands for program set-up and editing.
void registerProgramCommands(CommandRegistry& /*registry*/) {}

} // namespace halyardctl
