#include "tools/halyardctl/commandregistry.h"

namespace halyardctl {

void registerMediaCommands(CommandRegistry& /*registry*/) {}

} // namespace halyardctl
