/*
 * Adds md5, a command without a player that prints the digest of its one argument on standard
 * output.
 */
#include "tools/halyardctl/commandregistry.h"

#include "corvane/login/exgetmd5.h"

#include <iostream>

namespace halyardctl {

void registerConfigCommands(CommandRegistry& registry)
{
    registry.add({"md5", "md5 TEXT", "prints the MD5 digest of TEXT as the password file keeps it",
                  false, [](const Invocation& invocation) {
                      if (invocation.args.size() != 1) {
                          return fail(ExitUsage, "usage: md5 TEXT");
                      }
                      std::cout << corvane::ExGetMd5(invocation.args[0], "", "") << '\n';
                      // The cast gives this return the same type as fail, which the lambda's
                      // deduced return type requires.
                      return static_cast<int>(ExitOk);
                  }});
}

} // namespace halyardctl
