#include "tools/halyardctl/commandregistry.h"

namespace halyardctl {

// Commands for the RS232 index table.
void registerRs232Commands(CommandRegistry& /*registry*/) {}

} // namespace halyardctl
