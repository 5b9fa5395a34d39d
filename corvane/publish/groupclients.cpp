/*
 * Gathers what a group transfer needs for its clients: the address and name lists, the port from
 * the group's information file and the open connection. ConnectClient reduces the outcome of the
 * player calls to either a handle or a failure, never both.
 */
#include "corvane/publish/groupclients.h"

#include "corvane/groups/cdspgroup.h"
#include "corvane/maintenance/clientsocketport.h"
#include "corvane/publish/transferplayer.h"
#include "tessel/protocol/link.h"

namespace corvane {

std::vector<GroupMembers> ReadGroupMembers(const CDspGroup& store,
                                           const std::vector<std::string>& groups)
{
    std::vector<GroupMembers> members;
    for (const std::string& group : groups) {
        GroupMembers entry;
        entry.group = group;
        const int index = store.FindDspGroup(group);
        // An unknown group keeps its empty entry, so the result has one entry per requested name,
        // at the same position.
        if (index >= 0) {
            store.GetClientArray(index, entry.addresses, 1);
            store.GetClientArray(index, entry.names, 0);
        }
        // The addresses decide the length: with 3 addresses and 2 names the third name becomes
        // empty, and surplus names are dropped.
        if (entry.names.size() != entry.addresses.size()) {
            entry.names.resize(entry.addresses.size());
        }
        members.push_back(std::move(entry));
    }
    return members;
}

int ReadClientPort(const std::string& programsFolder, const std::string& group,
                   const std::string& client)
{
    return ReadClientSocketPort(programsFolder + group + "/information.ini", client);
}

ClientConnection ConnectClient(TransferPlayer& player, const std::string& address, int port,
                               const std::string& key)
{
    ClientConnection connection;
    // A port outside the socket range would wrap to some other player port.
    if (port < 1 || port > 65535 || !player.Ping(address)) {
        connection.failure = TransferFailure::ConnectionFailed;
        return connection;
    }
    tessel::DSP* handle = player.Connect(address, static_cast<std::uint16_t>(port), key);
    if (handle == nullptr) {
        connection.failure = TransferFailure::ConnectionFailed;
    } else if (handle == tessel::KeyRefusedHandle()) {
        connection.failure = TransferFailure::KeyMismatch;
    } else {
        connection.handle = handle;
    }
    return connection;
}

} // namespace corvane
