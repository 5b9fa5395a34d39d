#pragma once

#include "corvane/corvane_export.h"
#include "tessel/lists/cmylist.h"

#include <string>
#include <vector>

class QComboBox;
class QListWidget;

// The operator's groups of clients, kept in Group.dsp: one record per group,
// the group name as its command word and one name=IP parameter per client, in
// the order the clients were added. Every change rewrites the file at once.
class CORVANE_API CDspGroup : public CMyList
{
public:
    CDspGroup();
    ~CDspGroup() override;

    // Reads the file once; false for no path or a file that cannot be read.
    bool LoadFromFile();
    // Forgets the groups and the path.
    void CloseGroup();

    // The index of the group, or -1.
    int FindDspGroup(const std::string& group) const;
    // False for an empty or existing name, a name the file line cannot carry
    // (a blank, a line end, NUL, "=", or "#" first), or a failed save.
    bool AddDspGroup(const std::string& group);
    void EditDspGroup(const std::string& group);
    bool DelDspGroup(const std::string& group);
    // Asks before it re-addresses a name of the group or reuses an address.
    // False, without asking, for a client name holding a blank, a line end,
    // NUL or "=", or an address holding a blank, a line end or NUL: the file
    // could not read them back. askSharedIp false: an address the group
    // already has is taken without asking (players the console itself runs on
    // one machine share it).
    bool AddDspClientToGroup(const std::string& group, const std::string& client,
                             const std::string& ip, bool askSharedIp = true);
    // byIp zero: removes the client named text; else the first client whose IP
    // is text. Saves either way; false for a group that does not exist.
    bool DelClient(int group, const std::string& text, int byIp);
    bool DelClient(const std::string& group, const std::string& text, int byIp);

    // Empty when the group or the client does not exist.
    std::string FindIpByClientName(const std::string& client, int group) const;
    std::string FindClientNameByIp(const std::string& ip, int group) const;
    // The group's IPs (flag non-zero) or names, in client order; false (and
    // the array empty) for a group that does not exist.
    bool GetClientArray(int group, std::vector<std::string>& clients, int flag) const;
    // Appends every group name in index order.
    void GetGroups(std::vector<std::string>& groups) const;

    void ListClients(int group, QListWidget* box, int flag) const;
    void ListClients(const std::string& group, QListWidget* box, int flag) const;
    void ListGroup(QComboBox* box) const;

    void CheckCreateNetConfig() const;
    const std::string& NetConfigFolder() const { return m_netConfigFolder; }

private:
    bool Save();

    bool m_loaded = false;
    std::string m_netConfigFolder = "NetConfig";
};

// True for a dotted IPv4 address of exactly four parts of at most 255 each.
CORVANE_API bool StrIsIp(const std::string& text);
