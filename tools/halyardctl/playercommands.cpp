#include "tools/halyardctl/commandregistry.h"

namespace halyardctl {

void registerPlayerCommands(CommandRegistry& /*registry*/) {}

} // namespace halyardctl
