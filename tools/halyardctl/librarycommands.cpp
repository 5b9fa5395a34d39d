#include "tools/halyardctl/commandregistry.h"

namespace halyardctl {

// Commands for the media library.
void registerLibraryCommands(CommandRegistry& /*registry*/) {}

} // namespace halyardctl
