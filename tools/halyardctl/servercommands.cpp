#include "tools/halyardctl/commandregistry.h"

namespace halyardctl {

void registerServerCommands(CommandRegistry& /*registry*/) {}

} // namespace halyardctl
