#include "tools/halyardctl/commandregistry.h"
#include "tools/halyardctl/programnew.h"

namespace halyardctl {

// Commands for program set-up and editing.
void registerProgramCommands(CommandRegistry& registry)
{
    // Stands in for the program dispatcher until it comes.
    registry.add({"program",
                  "program new NAME [--layout N] [--resolution LABEL] [--output DVI|SVIDEO]",
                  "create a group and its program folder", false, [](const Invocation& invocation) {
                      const auto& args = invocation.args;
                      if (args.empty() || args[0] != "new") {
                          return fail(ExitUsage, "usage: program new NAME ...");
                      }
                      return ProgramNew(invocation, {args.begin() + 1, args.end()});
                  }});
}

} // namespace halyardctl
