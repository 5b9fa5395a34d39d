// Client panel commands: the status lines of a group, as the panel shows them.

#include "tools/halyardctl/commandregistry.h"
#include "tools/halyardctl/programnew.h"

#include "corvane/groups/cdspgroup.h"
#include "halyard/console/clientactions.h"
#include "halyard/console/clientstatus.h"
#include "tessel/config/consoleconfig.h"

#include <iostream>
#include <string>
#include <vector>

namespace halyardctl {
namespace {

int groupStatus(const Invocation& invocation)
{
    const std::vector<std::string>& args = invocation.args;
    const bool byIp = args.size() == 2 && args[1] == "--ip";
    if (args.empty() || args.size() > 2 || (args.size() == 2 && !byIp)) {
        return fail(ExitUsage, "usage: halyardctl [--home DIR] group-status GROUP [--ip]");
    }
    const std::string& group = args[0];
    if (const int status = CheckProgramName(group)) {
        return status;
    }

    tessel::CConsoleConfig config;
    config.Load();
    const std::string root = config.EffectiveRoot();
    CDspGroup groups;
    groups.SetFileName(root + "Group.dsp");
    groups.LoadFromFile();
    if (groups.FindDspGroup(group) < 0) {
        return fail(ExitFailed, "Please select a group");
    }
    const halyard::CClientActions actions(groups, root);
    const std::vector<halyard::StatusClient> clients = actions.StatusClients(group, byIp ? 1 : 0);
    if (clients.empty()) {
        return fail(ExitFailed, "No Client in this Group");
    }
    const halyard::CClientStatus status(actions.InformationFileOf(group), config.SecurityKey());
    for (const std::string& line : status.RunParallel(clients)) {
        std::cout << line << '\n';
    }
    return static_cast<int>(ExitOk);
}

} // namespace

void registerClientCommands(CommandRegistry& registry)
{
    registry.add({"group-status", "group-status GROUP [--ip]",
                  "prints the status line of each client of GROUP, in client order (--ip: "
                  "addresses instead of names); uses the console folder's workspace and key",
                  false, groupStatus});
}

} // namespace halyardctl
