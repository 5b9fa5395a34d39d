#include "tools/halyardctl/commandregistry.h"

namespace halyardctl {

// Commands for publishing.
void registerPublishCommands(CommandRegistry& /*registry*/) {}

} // namespace halyardctl
