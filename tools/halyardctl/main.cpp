/*
 * Turns the command line into an Invocation and runs one registered command, whose result becomes
 * the exit status. Global options are taken out wherever they stand, and the words left over
 * decide the form: a command without a player, HOST COMMAND, or COMMAND HOST. Every command is
 * registered before the first lookup, because find returns pointers into the registry's vector.
 * Usage errors, including --json for a command that has no such form, end the program before the
 * command runs.
 */
#include "tools/halyardctl/commandregistry.h"
#include "tools/halyardctl/jsonoutput.h"

#include "tessel/config/consolefolder.h"
#include "vexo/version.h"

#include <charconv>
#include <cstdlib>
#include <iostream>
#include <utility>

using namespace halyardctl;

namespace {

void printHelp(const CommandRegistry& registry)
{
    std::cout << "Usage: halyardctl [--port P] [--key K] HOST COMMAND [ARGS...]\n"
                 "       halyardctl [--port P] [--key K] COMMAND HOST [ARGS...]\n"
                 "       halyardctl COMMAND [ARGS...]\n\n"
                 "Options:\n"
                 "  --port P   player port (default 5001) or server port where a command says so\n"
                 "  --key K    the player's security key (default: $HALYARDCTL_KEY, else\n"
                 "             empty; the variable keeps it out of the process list)\n"
                 "  --home DIR the console folder, as for halyard --home (default:\n"
                 "             $HALYARD_HOME, else ~/.local/share/halyard)\n"
                 "  --json     JSON output, one object a line (groups, group-status, media list,\n"
                 "             program show, rs232 list, publish; see halyardctl(1))\n"
                 "  --help     this text; --version: the release\n\n"
                 "Player commands (HOST COMMAND):\n";
    // Goes through the registry twice to split it by needsHost; within each half the commands keep
    // the order of registration in main.
    for (const auto& command : registry.all()) {
        if (command.needsHost) {
            std::cout << "  " << command.synopsis << "\n      " << command.summary << '\n';
        }
    }
    std::cout << "\nOther commands:\n";
    for (const auto& command : registry.all()) {
        if (!command.needsHost) {
            std::cout << "  " << command.synopsis << "\n      " << command.summary << '\n';
        }
    }
    std::cout << "\nExit status: 0 success, 1 no answer (ping), 2 player not connected,\n"
                 "3 security key refused, 4 command failed, 64 usage error.\n";
}

} // namespace

int main(int argc, char** argv)
{
    CommandRegistry registry;
    registerPlayerCommands(registry);
    registerWorkspaceCommands(registry);
    registerServerCommands(registry);
    registerMediaCommands(registry);
    registerConfigCommands(registry);
    registerClientCommands(registry);
    registerMaintenanceCommands(registry);
    registerProgramCommands(registry);
    registerLibraryCommands(registry);
    registerPublishCommands(registry);
    registerRs232Commands(registry);
    registerWebCommands(registry);
    registerWatchCommands(registry);

    // The environment is read before the arguments, so a --key on the command line replaces the
    // variable's value.
    Invocation invocation;
    // The variable keeps the key out of the process list, where --key shows it.
    if (const char* key = std::getenv("HALYARDCTL_KEY")) {
        invocation.options.key = key;
    }
    std::vector<std::string> positional;
    bool commandHelp = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            // With no word before it, --help prints the full text at once. After a word it is just
            // noted, since the command may still follow, as in "HOST COMMAND --help".
            if (positional.empty()) {
                printHelp(registry);
                return ExitOk;
            }
            commandHelp = true; // "COMMAND --help": that command's own text
            continue;
        }
        if (arg == "--version") {
            std::cout << "halyardctl " VEXO_VERSION "\n";
            return ExitOk;
        }
        if (arg == "--json") {
            invocation.options.json = true;
            continue;
        }
        if (arg == "--home") {
            if (i + 1 >= argc) {
                return fail(ExitUsage, "--home needs a value");
            }
            invocation.options.home = argv[++i];
            // Set while parsing, so the folder is in place before any command loads its
            // configuration.
            tessel::ConsoleFolder::SetHome(invocation.options.home);
            continue;
        }
        if (arg == "--port" || arg == "--key") {
            if (i + 1 >= argc) {
                return fail(ExitUsage, arg + " needs a value");
            }
            const std::string value = argv[++i];
            if (arg == "--key") {
                invocation.options.key = value;
                continue;
            }
            int port = 0;
            const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), port);
            // The entire value has to be a number from 1 to 65535: "80x" stops before its end, and
            // "70000" parses but is out of range.
            if (ec != std::errc() || end != value.data() + value.size() || port <= 0 ||
                port > 65535) {
                return fail(ExitUsage, "bad port: " + value);
            }
            invocation.options.port = port;
            continue;
        }
        // Unknown options land here too, so a command finds its own, such as --ip or --font, among
        // its args.
        positional.push_back(arg);
    }
    if (positional.empty()) {
        printHelp(registry);
        return ExitUsage;
    }
    if (commandHelp) {
        // The first word that names a command decides, which skips a host standing in front. If
        // that command has no help of its own, the search ends and the full text is printed.
        for (const std::string& word : positional) {
            if (const Command* asked = registry.find(word); asked != nullptr) {
                if (!asked->help.empty()) {
                    std::cout << asked->help << '\n';
                    return ExitOk;
                }
                break;
            }
        }
        printHelp(registry);
        return ExitOk;
    }

    const Command* command = registry.find(positional[0]);
    std::size_t argsFrom = 1;
    // "status HOST" reads as well as "HOST status".
    if (command != nullptr && command->needsHost && positional.size() >= 2 &&
        registry.find(positional[1]) == nullptr) {
        std::swap(positional[0], positional[1]);
    }
    // A first word that is no command is taken as the host, so the second has to be a player
    // command; one that needs no host is refused here.
    if (command == nullptr || command->needsHost) {
        if (positional.size() < 2) {
            return fail(ExitUsage, "expected HOST COMMAND (see --help)");
        }
        invocation.host = positional[0];
        command = registry.find(positional[1]);
        if (command == nullptr || !command->needsHost) {
            return fail(ExitUsage, "unknown player command: " + positional[1]);
        }
        argsFrom = 2;
    }
    // Skips one word for a command without a player and two for host and command, so args begins
    // after both in either word order.
    invocation.args.assign(positional.begin() + static_cast<std::ptrdiff_t>(argsFrom),
                           positional.end());
    // Offered needs the arguments as well as the name, because for some commands the verb decides:
    // "media list" has a JSON form, "media import" has none.
    std::vector<std::string> words{command->name};
    words.insert(words.end(), invocation.args.begin(), invocation.args.end());
    if (invocation.options.json && !JsonOutput::Offered(words)) {
        return fail(ExitUsage, "--json is not offered by " + command->name);
    }
    return command->run(invocation);
}
