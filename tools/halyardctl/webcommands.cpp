#include "tools/halyardctl/commandregistry.h"

namespace halyardctl {

// Commands for serving the workspace from another web server.
void registerWebCommands(CommandRegistry& /*registry*/) {}

} // namespace halyardctl
