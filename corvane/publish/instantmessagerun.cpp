/*
 * Tells each client of the given groups to fetch its group's instant messages, one client after
 * another. A client is connected, asked, disconnected and reported before the next one begins, and
 * a failure does not stop the rest. The failures and the sent count stay in the object, so a
 * second Run adds to those of the first.
 */
#include "corvane/publish/instantmessagerun.h"

#include "corvane/publish/transferplayer.h"

#include <utility>

namespace corvane {

InstantMessageRun::InstantMessageRun(TransferPlayer& player, std::string programsAddress,
                                     std::string programsFolder, std::string key)
    : m_player(player), m_programsAddress(std::move(programsAddress)),
      m_programsFolder(std::move(programsFolder)), m_key(std::move(key))
{}

void InstantMessageRun::Run(const std::vector<GroupMembers>& groups,
                            const std::function<void(const std::string&, const std::string&)>& tell,
                            const Report& report)
{
    for (const GroupMembers& group : groups) {
        // A separate pass, so every warning comes before the first connection; the loop below
        // finds no address in such a group.
        if (group.addresses.empty() && tell) {
            tell("Warning", "Group " + group.group + " no clients.");
        }
    }
    for (const GroupMembers& group : groups) {
        const std::string address = m_programsAddress + "/" + group.group;
        for (std::size_t i = 0; i < group.addresses.size(); ++i) {
            const std::string& client = group.addresses[i];
            // names may be shorter than addresses; a client without one is looked up with an empty
            // name.
            const std::string name = i < group.names.size() ? group.names[i] : std::string();
            const ClientConnection connection = ConnectClient(
                m_player, client, ReadClientPort(m_programsFolder, group.group, name), m_key);
            if (connection.failure) {
                m_failures.Add(*connection.failure, client);
                if (report) {
                    report(client, false);
                }
                continue;
            }
            bool ok = false;
            // Stops at the first 0. Five other answers leave ok false and add one
            // MediaUpdateFailed, not five.
            for (int attempt = 0; attempt < kAttempts && !ok; ++attempt) {
                ok = m_player.UpdateInstMsg(connection.handle, address) == 0;
            }
            if (ok) {
                ++m_sent;
            } else {
                m_failures.Add(TransferFailure::MediaUpdateFailed, client);
            }
            m_player.Disconnect(connection.handle);
            if (report) {
                report(client, ok);
            }
        }
    }
}

} // namespace corvane
