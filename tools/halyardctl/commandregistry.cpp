/*
 * Keeps the commands in the order they were added and finds them by name, next to small helpers
 * for error exits and option parsing.
 */
#include "tools/halyardctl/commandregistry.h"

#include <iostream>

namespace halyardctl {

void CommandRegistry::add(Command command)
{
    m_commands.push_back(std::move(command));
}

// The pointer leads into m_commands, so a later add may invalidate it. Of two equal names the
// first added wins.
const Command* CommandRegistry::find(const std::string& name) const
{
    for (const auto& command : m_commands) {
        if (command.name == name) {
            return &command;
        }
    }
    return nullptr;
}

int fail(int status, const std::string& message)
{
    std::cerr << "halyardctl: " << message << '\n';
    return status;
}

// Takes one pair out and calls itself on the rest: with --a, {--a 1 x --a 2} sets "1", then "2",
// and leaves {x}. Without the option, value keeps what the caller put there.
bool TakeOption(std::vector<std::string>& args, const std::string& name, std::string& value)
{
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] != name) {
            continue;
        }
        if (i + 1 >= args.size()) {
            return false;
        }
        value = args[i + 1];
        args.erase(args.begin() + static_cast<std::ptrdiff_t>(i),
                   args.begin() + static_cast<std::ptrdiff_t>(i) + 2);
        return TakeOption(args, name, value);
    }
    return true;
}

} // namespace halyardctl
