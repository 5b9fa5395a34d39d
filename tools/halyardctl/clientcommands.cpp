// Client panel commands: the status lines of a group, as the panel shows them.

#include "tools/halyardctl/commandregistry.h"
#include "tools/halyardctl/jsonoutput.h"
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

// {"group":G,"clients":[{"client":SHOWN,"ip":IP,"name":N,"status":S,"version":V,
// "used_mb":U,"total_mb":T,"line":LINE}]}, in client order.
int groupStatusJson(const std::string& group, const std::vector<halyard::StatusClient>& clients,
                    const halyard::CClientStatus& status)
{
    // The probe runs over the whole group before any JSON is built. The loop then pairs reports[i]
    // with clients[i], so it relies on one report for each client, in the same order.
    const std::vector<halyard::PlayerReport> reports = status.ProbeParallel(clients);
    QJsonArray array;
    for (std::size_t i = 0; i < clients.size(); ++i) {
        const halyard::ShownState shown = halyard::CClientStatus::Shown(reports[i]);
        // An absent figure becomes null rather than 0, so a reader can tell an unknown size from
        // an empty one.
        const auto megabytes = [](const std::optional<long long>& value) {
            return value ? QJsonValue(static_cast<qint64>(*value)) : QJsonValue(QJsonValue::Null);
        };
        array.append(QJsonObject{
            {"client", JsonOutput::Text(clients[i].display)},
            {"ip", JsonOutput::Text(clients[i].ip)},
            {"name", JsonOutput::Text(clients[i].name)},
            {"status", JsonOutput::Text(shown.status)},
            {"version", JsonOutput::Text(shown.version)},
            {"used_mb", megabytes(shown.usedMb)},
            {"total_mb", megabytes(shown.totalMb)},
            {"line",
             JsonOutput::Text(halyard::CClientStatus::Line(clients[i].display, reports[i]))},
        });
    }
    JsonOutput::Print({{"group", JsonOutput::Text(group)}, {"clients", array}});
    return ExitOk;
}

int groupStatus(const Invocation& invocation)
{
    const std::vector<std::string>& args = invocation.args;
    const bool byIp = args.size() == 2 && args[1] == "--ip";
    // Two shapes pass: GROUP alone, or GROUP followed by exactly --ip. Any other second word is a
    // usage error, not a silent fallback to names.
    if (args.empty() || args.size() > 2 || (args.size() == 2 && !byIp)) {
        return fail(ExitUsage, "usage: halyardctl [--home DIR] group-status GROUP [--ip]");
    }
    const std::string& group = args[0];
    // A non-zero result is itself the exit status. The name is checked before the configuration or
    // the group file is read.
    if (const int status = CheckProgramName(group)) {
        return status;
    }

    // The configuration has to be loaded before it is asked for the root. "Group.dsp" is appended
    // with no separator of its own, so root has to bring one.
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
    // A group that exists but has no clients also ends with ExitFailed, under its own message, so
    // scripts see a failure instead of empty output.
    if (clients.empty()) {
        return fail(ExitFailed, "No Client in this Group");
    }
    const halyard::CClientStatus status(actions.InformationFileOf(group), config.SecurityKey());
    if (invocation.options.json) {
        return groupStatusJson(group, clients, status);
    }
    for (const std::string& line : status.RunParallel(clients)) {
        std::cout << line << '\n';
    }
    // Both output forms return success once the lines are printed; what the single clients
    // reported does not change the exit status.
    return static_cast<int>(ExitOk);
}

} // namespace

void registerClientCommands(CommandRegistry& registry)
{
    // With needsHost false, main leaves host empty and passes every word after the command name,
    // so GROUP arrives as args[0].
    registry.add({"group-status", "group-status GROUP [--ip]",
                  "prints the status line of each client of GROUP, in client order (--ip: "
                  "addresses instead of names); uses the console folder's workspace and key",
                  false, groupStatus});
}

} // namespace halyardctl
