/*
 * Works on two stores that belong together: the group store, reached through groups_, and the
 * files under root_. Clients are addressed by their position in the store's parallel lists, so
 * StatusClients and ClientAt fetch those lists afresh and pair them by index. Adding a client goes
 * to the store first and to the information file second, while deleting a group clears its folder
 * before the store entry.
 */
#include "halyard/console/clientactions.h"

#include "corvane/groups/cdspgroup.h"

#include <filesystem>
#include <system_error>

namespace halyard {

namespace {

// A group name that names one folder below programs/, nothing above it.
bool plainFolderName(const std::string& name)
{
    // Accepts "lobby" but refuses "a/b" and "..", so the path DeleteGroup builds stays directly
    // below programs/.
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos;
}

} // namespace

CClientActions::CClientActions(CDspGroup& groups, std::string root)
    : groups_(groups), root_(std::move(root))
{}

std::string CClientActions::InformationFileOf(const std::string& group) const
{
    return InformationFile(root_, group);
}

int CClientActions::EnsureDefaultPorts(const std::vector<std::string>& groups) const
{
    int written = 0;
    for (const std::string& group : groups) {
        std::vector<std::string> names;
        groups_.GetClientArray(groups_.FindDspGroup(group), names, 0);
        const std::string file = InformationFileOf(group);
        for (const std::string& name : names) {
            written += EnsureSocketPort(file, name) ? 1 : 0;
        }
    }
    return written;
}

std::vector<StatusClient> CClientActions::StatusClients(const std::string& group,
                                                        int displayMode) const
{
    const int index = groups_.FindDspGroup(group);
    std::vector<std::string> ips;
    std::vector<std::string> display;
    std::vector<std::string> names;
    groups_.GetClientArray(index, ips, 1);
    groups_.GetClientArray(index, display, displayMode);
    groups_.GetClientArray(index, names, 0);
    std::vector<StatusClient> clients;
    // The shortest list sets the end: three addresses with two names give two clients, not a read
    // past the names.
    for (std::size_t i = 0; i < ips.size() && i < names.size() && i < display.size(); ++i) {
        clients.push_back({ips[i], display[i], names[i]});
    }
    return clients;
}

bool CClientActions::ClientAt(const std::string& group, int position, std::string& name,
                              std::string& ip) const
{
    const int index = groups_.FindDspGroup(group);
    std::vector<std::string> ips;
    std::vector<std::string> names;
    groups_.GetClientArray(index, ips, 1);
    groups_.GetClientArray(index, names, 0);
    // On failure name and ip keep what the caller put in them; CClientPanel::onClientRowChanged
    // uses that to show blanks.
    if (position < 0 || static_cast<std::size_t>(position) >= ips.size() ||
        static_cast<std::size_t>(position) >= names.size()) {
        return false;
    }
    name = names[static_cast<std::size_t>(position)];
    ip = ips[static_cast<std::size_t>(position)];
    return true;
}

bool CClientActions::AddClient(const std::string& group, const std::string& name,
                               const std::string& ip, const ClientInformation& info) const
{
    if (!groups_.AddDspClientToGroup(group, name, ip)) {
        return false;
    }
    SaveClientInformation(root_, group, name, info); // a failed write is ignored
    return true;
}

bool CClientActions::DeleteClientAt(const std::string& group, int position) const
{
    std::string name;
    std::string ip;
    if (!ClientAt(group, position, name, ip)) {
        return false;
    }
    // The store deletes by address, hence the lookup of the position first.
    return groups_.DelClient(group, ip, 1);
}

bool CClientActions::DeleteGroup(const std::string& group) const
{
    namespace fs = std::filesystem;
    if (plainFolderName(group)) {
        const fs::path folder = fs::path(root_ + "programs") / group;
        std::error_code ec;
        // A folder that can't be opened gives an end iterator, so the loop is skipped without an
        // exception. fileError is kept apart from ec so that one file's failure doesn't stop the
        // walk.
        for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
            std::error_code fileError;
            // Files only: sub-folders are not descended into.
            if (it->is_symlink(fileError) || it->is_regular_file(fileError)) {
                // For a link this removes the link, not its target.
                fs::remove(it->path(), fileError);
            }
        }
        fs::remove(folder, ec); // only when nothing is left in it
    }
    return groups_.DelDspGroup(group);
}

} // namespace halyard
