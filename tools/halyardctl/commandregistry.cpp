#include "tools/halyardctl/commandregistry.h"

#include <iostream>

namespace halyardctl {

void CommandRegistry::add(Command command)
{
    m_commands.push_back(std::move(command));
}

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

} // namespace halyardctl
