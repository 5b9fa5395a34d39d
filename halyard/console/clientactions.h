#pragma once

#include "halyard/console/clientstatus.h"
#include "halyard/shell/clientinformation.h"

#include <string>
#include <vector>

class CDspGroup;

namespace halyard {

// The client panel's work on the group store and the workspace, without a
// window: activation, adding and removing clients, deleting a group, and the
// clients of a status request. root is the workspace prefix (ending "/").
class CClientActions
{
public:
    CClientActions(CDspGroup& groups, std::string root);

    void SetRoot(std::string root) { root_ = std::move(root); }
    const std::string& Root() const { return root_; }
    std::string InformationFileOf(const std::string& group) const;

    // SOCKET_PORT=5001 into every client section of these groups that has
    // no port; other values stay. Gives the number of sections written.
    int EnsureDefaultPorts(const std::vector<std::string>& groups) const;

    // The clients of a group for a status request: address, the entry the
    // list shows (displayMode 0 names, 1 addresses) and name, in client order.
    std::vector<StatusClient> StatusClients(const std::string& group, int displayMode) const;

    // The name and address at a position of the group's lists; false when
    // there is no client there.
    bool ClientAt(const std::string& group, int position, std::string& name, std::string& ip) const;

    // Adds the client to the store and, only when it took it, saves its
    // information. False when the store refused.
    bool AddClient(const std::string& group, const std::string& name, const std::string& ip,
                   const ClientInformation& info) const;
    // Removes the first client with the address at position (its section of
    // information.ini stays).
    bool DeleteClientAt(const std::string& group, int position) const;
    // Deletes the files directly in the group's folder and the folder (if it
    // is empty then), then the group. A name that is no plain folder name
    // ("." or "..", or holding "/") touches no folder.
    bool DeleteGroup(const std::string& group) const;

private:
    CDspGroup& groups_;
    std::string root_;
};

} // namespace halyard
