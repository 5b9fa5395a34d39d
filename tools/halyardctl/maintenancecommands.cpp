// Play-log reports and the player configuration export, without a window:
// the same runs the dialogs make.

#include "tools/halyardctl/commandregistry.h"
#include "tools/halyardctl/programnew.h"

#include "corvane/groups/cdspgroup.h"
#include "corvane/maintenance/clientsocketport.h"
#include "corvane/maintenance/logreportrun.h"
#include "corvane/maintenance/playloghtmlreport.h"
#include "halyard/shell/flashdomscript.h"
#include "tessel/config/consoleconfig.h"

#include <charconv>
#include <filesystem>
#include <iostream>
#include <map>
#include <string>
#include <vector>

namespace halyardctl {
namespace {

// Checks the form only, six decimal digits. A month or a day out of range, as in 251340, passes
// here.
bool isYymmdd(const std::string& text)
{
    return text.size() == 6 && text.find_first_not_of("0123456789") == std::string::npos;
}

// Takes "--html FILE" out of args; false when FILE is missing.
bool takeHtml(std::vector<std::string>& args, std::string& html)
{
    // Only the first --html is taken out. A second one stays in args, so the callers' count check
    // then rejects the command. Without the option, html is left as it was and the result is still
    // true.
    for (auto option = args.begin(); option != args.end(); ++option) {
        if (*option == "--html") {
            if (option + 1 == args.end()) {
                return false;
            }
            // The value has to be copied before the erase, which destroys both strings and
            // invalidates the iterator. That is also why the loop ends here instead of going on.
            html = *(option + 1);
            args.erase(option, option + 2);
            return true;
        }
    }
    return true;
}

// Runs Get Log for the given clients of group, as the dialog would; with
// html, also the HTML report of the run.
int runLogs(const Invocation& invocation, const std::string& group, const std::string* client,
            const std::string& from, const std::string& to, std::string dest,
            const std::string& html)
{
    // The dates and the group name are checked before any configuration is loaded, so a mistyped
    // command reads no console files.
    if (!isYymmdd(from) || !isYymmdd(to)) {
        return fail(ExitUsage, "dates are YYMMDD: " + from + " " + to);
    }
    // Zero means the name is acceptable. Any other value is already the exit status to hand back.
    if (const int status = CheckProgramName(group)) {
        return status;
    }
    tessel::CConsoleConfig config;
    config.Load();
    const std::string root = config.EffectiveRoot();
    CDspGroup store;
    // The root is joined without a separator, so a non-empty root has to end with one.
    store.SetFileName(root + "Group.dsp");
    store.InitListReadOnly();
    const int index = store.FindDspGroup(group);
    if (index < 0) {
        return fail(ExitFailed, "no group " + group + " in " + root + "Group.dsp");
    }

    corvane::LogReportRun::Settings settings;
    settings.groupName = group;
    settings.informationFile = corvane::InformationFilePath(root, group);
    // A null client means the whole group. In both branches addresses and names must match by
    // position, because the statuses are later printed against names[i].
    if (client != nullptr) {
        const std::string address = store.FindIpByClientName(*client, index);
        if (address.empty()) {
            return fail(ExitFailed, "no client " + *client + " in group " + group);
        }
        settings.addresses = {address};
        settings.names = {*client};
    } else {
        // The last argument picks the column: 1 fills the addresses and 0 the names.
        store.GetClientArray(index, settings.addresses, 1);
        store.GetClientArray(index, settings.names, 0);
        settings.groupMode = true;
        if (settings.names.empty()) {
            return fail(ExitFailed, "group " + group + " has no clients");
        }
    }
    // An empty dest stays empty, since adding a slash would turn it into the file system root. A
    // dest of out becomes out/, and out/ is left alone.
    if (!dest.empty() && dest.back() != '/') {
        dest += '/';
    }
    settings.folder = dest;
    settings.start = from;
    settings.end = to;
    // A key given on the command line goes before the one in the console configuration.
    settings.securityKey =
        invocation.options.key.empty() ? config.SecurityKey() : invocation.options.key;

    corvane::LogReportRun run;
    const corvane::LogReportRun::Outcome outcome = run.Run(settings);
    // A run that did not complete prints neither statuses nor a summary and writes no HTML page.
    if (outcome.end != corvane::LogReportRun::End::Completed) {
        return ExitFailed;
    }
    // Indexing names by the status position relies on the run giving its statuses in the order of
    // settings.names, and no more of them than there are names.
    for (std::size_t i = 0; i < outcome.statuses.size(); ++i) {
        std::cout << settings.names[i] << ": " << outcome.statuses[i] << '\n';
    }
    std::cout << corvane::LogReportRun::SummaryText(outcome) << '\n';
    // The page is built from the report held by run, so run has to be alive here. It is written
    // even when some logs did not arrive, because the arrival count is looked at only afterwards.
    if (!html.empty() && !corvane::PlayLogHtmlReport::Write(
                             html, corvane::PlayChartSeries::Build(run.Report(), settings))) {
        return fail(ExitFailed, "cannot write " + html);
    }
    // With three clients and two logs arrived the result is ExitFailed, although the reports and
    // the summary have been produced.
    return outcome.arrived == static_cast<int>(settings.names.size()) ? ExitOk : ExitFailed;
}

// Works on a copy of the arguments because takeHtml removes the option from them. Five must then
// be left, wherever --html stood. The pointer to a[1] stays valid because a outlives the call to
// runLogs.
int clientLog(const Invocation& invocation)
{
    std::vector<std::string> a = invocation.args;
    std::string html;
    if (!takeHtml(a, html) || a.size() != 5) {
        return fail(ExitUsage, "usage: client-log GROUP CLIENT FROM TO DEST [--html FILE]");
    }
    return runLogs(invocation, a[0], &a[1], a[2], a[3], a[4], html);
}

// Like clientLog but without CLIENT, so four arguments remain, and the null pointer makes runLogs
// take the whole group.
int groupLogs(const Invocation& invocation)
{
    std::vector<std::string> a = invocation.args;
    std::string html;
    if (!takeHtml(a, html) || a.size() != 4) {
        return fail(ExitUsage, "usage: group-logs GROUP FROM TO DEST [--html FILE]");
    }
    return runLogs(invocation, a[0], nullptr, a[1], a[2], a[3], html);
}

// Accepts exactly y or n in lower case. On anything else out keeps its old value, so a default is
// not disturbed.
bool yesNo(const std::string& value, bool& out)
{
    if (value != "y" && value != "n") {
        return false;
    }
    out = value == "y";
    return true;
}

// std::from_chars skips no blanks and takes no plus sign, and a value too large for int comes back
// as an error. The comparison with the end refuses leftovers: -330 is accepted, 12x is not.
bool number(const std::string& text, int& out)
{
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

// Starts from the default fields, replaces those named by options, then lets FlashDomScript write
// the script and copy the setkey tool. A bad option returns before Export is called, so nothing is
// written for it.
int exportConfig(const Invocation& invocation)
{
    const auto& a = invocation.args;
    // DEST plus pairs always makes an odd count: DEST --DNS VALUE is three. An even count means an
    // option without its value.
    if (a.empty() || a.size() % 2 != 1) {
        return fail(ExitUsage, "usage: export-config DEST [--KEY VALUE]...");
    }
    using Fields = halyard::FlashDomScript::Fields;
    Fields f = halyard::FlashDomScript::Defaults();
    // Each option name leads to a pointer to the member it fills, so a further text field needs
    // only a line in this table. Names are matched with their case.
    const std::map<std::string, std::string Fields::*> texts = {
        {"IPADDR", &Fields::ipAddr},     {"NETMASK", &Fields::netMask},
        {"GATEWAY", &Fields::gateway},   {"DNS", &Fields::dns},
        {"WIPADDR", &Fields::wIpAddr},   {"WNETMASK", &Fields::wNetMask},
        {"WGATEWAY", &Fields::wGateway}, {"WDNS", &Fields::wDns},
        {"MODE", &Fields::mode},         {"ESSID", &Fields::essid},
        {"CHANNEL", &Fields::channel},   {"SECURITYKEY", &Fields::securityKey}};
    const std::map<std::string, bool Fields::*> flags = {
        {"WLANON", &Fields::wlanOn},
        {"WEP", &Fields::wep},
        {"SECURITYENABLE", &Fields::securityEnable}};
    for (std::size_t i = 1; i + 1 < a.size(); i += 2) {
        const std::string& option = a[i];
        const std::string& value = a[i + 1];
        // Searching backwards from position 0 can match only at the start, which makes this a
        // prefix test.
        if (option.rfind("--", 0) != 0) {
            return fail(ExitUsage, "expected --KEY VALUE, not " + option);
        }
        const std::string key = option.substr(2);
        if (const auto text = texts.find(key); text != texts.end()) {
            f.*(text->second) = value;
        } else if (const auto flag = flags.find(key); flag != flags.end()) {
            if (!yesNo(value, f.*(flag->second))) {
                return fail(ExitUsage, key + " is y or n");
            }
        } else if (key.size() == 4 && key.rfind("KEY", 0) == 0 && key[3] >= '1' && key[3] <= '4') {
            // KEY1 goes to index 0 and KEY4 to index 3. The condition above has limited the digit
            // to 1 to 4, so the index stays within those four.
            f.keys[key[3] - '1'] = value;
        } else if (key == "DEFKEY") {
            // Unlike the index into keys, this number is kept counting from 1.
            if (!number(value, f.defKey) || f.defKey < 1 || f.defKey > 4) {
                return fail(ExitUsage, "DEFKEY is 1 to 4");
            }
        } else if (key == "timezone" || key == "TIMEZONE") {
            if (!number(value, f.timeZone)) {
                return fail(ExitUsage, "--timezone takes minutes, e.g. -330");
            }
        } else {
            return fail(ExitUsage, "unknown field " + option);
        }
    }
    const halyard::FlashDomScript::ExportOutcome outcome = halyard::FlashDomScript::Export(a[0], f);
    // Every refusal returns from the switch, so the line saying that the script was written
    // appears only after Result::Ok.
    switch (outcome.result) {
    case halyard::FlashDomScript::Result::EmptySecurityKey:
        return fail(ExitFailed, "The empty security key is not acceptable if security is enable");
    case halyard::FlashDomScript::Result::LineEndInValue:
        return fail(ExitUsage, halyard::FlashDomScript::LineEndMessage(outcome.lineEndKey));
    case halyard::FlashDomScript::Result::ScriptNotWritten:
        return fail(ExitFailed, "cannot write " + outcome.scriptPath);
    case halyard::FlashDomScript::Result::Ok:
        break;
    }
    std::cout << outcome.scriptPath << " written\n";
    // A setkey that was not found gives only a notice and still ends with ExitOk, as the user can
    // copy it by hand. One that was found but not copied is a failure, even though the script has
    // been written by then.
    if (!outcome.setkeyFound) {
        std::cout << "setkey was not found in the console folder or the installed data folder: "
                     "copy the player's setkey tool beside FlashDOM.sh by hand\n";
    } else if (!outcome.setkeyCopied) {
        return fail(ExitFailed, "setkey could not be copied beside " + outcome.scriptPath);
    }
    return ExitOk;
}

} // namespace

// The handlers registered here with false do not use invocation.host, unlike the player commands,
// which are registered with true.
void registerMaintenanceCommands(CommandRegistry& registry)
{
    registry.add({"client-log", "client-log GROUP CLIENT FROM TO DEST [--html FILE]",
                  "play-log reports of one client of GROUP for the days FROM..TO (YYMMDD)\n"
                  "      into the folder DEST (the console's key and the client's SOCKET_PORT);\n"
                  "      --html FILE also writes the report with its charts as one HTML page",
                  false, clientLog});
    registry.add({"group-logs", "group-logs GROUP FROM TO DEST [--html FILE]",
                  "play-log reports of every client of GROUP into the folder DEST;\n"
                  "      exit 0 when every log arrived, 4 otherwise; --html FILE as client-log",
                  false, groupLogs});
    registry.add({"export-config", "export-config DEST [--KEY VALUE]...",
                  "write FlashDOM.sh (and setkey) for a player into DEST: --IPADDR,\n"
                  "      --NETMASK, ... --SECURITYKEY replace the defaults, --timezone MINUTES",
                  false, exportConfig});
}

} // namespace halyardctl
