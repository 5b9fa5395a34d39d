#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace halyardctl {

// Exit statuses shared by every command.
enum ExitStatus : int
{
    ExitOk = 0,
    ExitNotAnswered = 1,  // ping: no answer
    ExitNoConnection = 2, // the player could not be connected
    ExitKeyMismatch = 3,  // the player refused the security key
    ExitFailed = 4,       // the command itself failed
    ExitUsage = 64,
};

// Options that main takes out of the command line wherever they stand.
struct GlobalOptions
{
    std::optional<int> port;
    std::string key;
    std::string home;  // --home DIR, already handed to tessel::ConsoleFolder
    bool json = false; // --json: the output as JSON (jsonoutput.h)
};

struct Invocation
{
    GlobalOptions options;
    std::string host;              // empty for commands without a player
    std::vector<std::string> args; // what follows the command name
};

struct Command
{
    std::string name;
    std::string synopsis; // e.g. "getnet NAME"
    std::string summary;  // one line for --help
    bool needsHost = false;
    std::function<int(const Invocation&)> run;
    // What "COMMAND --help" prints; empty: the whole --help text.
    std::string help = {};
};

class CommandRegistry
{
public:
    void add(Command command);
    const Command* find(const std::string& name) const;
    const std::vector<Command>& all() const { return m_commands; }

private:
    std::vector<Command> m_commands;
};

// Prints "halyardctl: MESSAGE" on standard error and gives status back.
int fail(int status, const std::string& message);

// Takes "--name VALUE" out of args (the last one counts when repeated);
// false when the value is missing.
bool TakeOption(std::vector<std::string>& args, const std::string& name, std::string& value);

void registerPlayerCommands(CommandRegistry& registry);
void registerWorkspaceCommands(CommandRegistry& registry);
void registerServerCommands(CommandRegistry& registry);
void registerMediaCommands(CommandRegistry& registry);
void registerConfigCommands(CommandRegistry& registry);
void registerClientCommands(CommandRegistry& registry);      // clientcommands.cpp
void registerMaintenanceCommands(CommandRegistry& registry); // maintenancecommands.cpp
void registerProgramCommands(CommandRegistry& registry);     // programcommands.cpp
void registerLibraryCommands(CommandRegistry& registry);     // librarycommands.cpp
void registerPublishCommands(CommandRegistry& registry);     // publishcommands.cpp
void registerRs232Commands(CommandRegistry& registry);       // rs232commands.cpp
void registerWebCommands(CommandRegistry& registry);         // webcommands.cpp
void registerWatchCommands(CommandRegistry& registry);       // watchcommands.cpp

} // namespace halyardctl
