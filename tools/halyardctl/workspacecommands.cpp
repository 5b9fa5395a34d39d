#include "tools/halyardctl/commandregistry.h"

namespace halyardctl {

void registerWorkspaceCommands(CommandRegistry& /*registry*/) {}

} // namespace halyardctl
