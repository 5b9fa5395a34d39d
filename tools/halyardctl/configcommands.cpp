#include "tools/halyardctl/commandregistry.h"

namespace halyardctl {

void registerConfigCommands(CommandRegistry& /*registry*/) {}

} // namespace halyardctl
