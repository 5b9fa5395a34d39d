#include "tools/halyardctl/commandregistry.h"

namespace halyardctl {

// Commands for group status of the client panel.
void registerClientCommands(CommandRegistry& /*registry*/) {}

} // namespace halyardctl
