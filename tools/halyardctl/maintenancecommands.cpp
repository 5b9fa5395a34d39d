#include "tools/halyardctl/commandregistry.h"

namespace halyardctl {

// Commands for play-log reports and configuration export.
void registerMaintenanceCommands(CommandRegistry& /*registry*/) {}

} // namespace halyardctl
