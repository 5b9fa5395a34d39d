#include "tools/halyardctl/programnew.h"

namespace halyardctl {

// Comes with the program set-up module.
int ProgramNew(const Invocation& /*invocation*/, const std::vector<std::string>& /*args*/)
{
    return fail(ExitFailed, "program new: not built yet");
}

} // namespace halyardctl
