/*
 * Keeps groups of clients as records of a text list and writes the whole file after a change.
 * Callers set the file name, then load; the calls that take a group name turn it into a record
 * index with FindDspGroup and go on from there. Additions are checked in a fixed order: first what
 * the file line can carry, then whether the group exists, then the questions to the operator, and
 * only then is the record changed and saved. A failed save does not undo the change in memory.
 * StrIsIp stands apart and is not called by the group code here.
 */
#include "corvane/groups/cdspgroup.h"

#include "corvane/controls/prompts.h"
#include "corvane/strings/stringtable.h"

#include <QComboBox>
#include <QListWidget>

#include <filesystem>

namespace {

// Numbers of the library's string table.
constexpr int kNameExists = 9010;
constexpr int kIpExists = 9011;
constexpr int kNoSuchGroup = 9012;

// A name or address the file line can carry and read back as it was: no
// blank or line end (they split words and lines), no NUL. Names also may not
// hold "=" (it makes a parameter) and a group may not start with "#" (it
// makes a comment).
bool FitsTheLine(const std::string& text, bool isName)
{
    // The length 7 is needed to get the NUL into the set: built from the bare literal, the string
    // would end before it.
    if (text.find_first_of(std::string(" \t\r\n\v\f\0", 7)) != std::string::npos) {
        return false;
    }
    return !isName || text.find('=') == std::string::npos;
}

} // namespace

CDspGroup::CDspGroup() = default;

CDspGroup::~CDspGroup() = default;

bool CDspGroup::LoadFromFile()
{
    if (m_loaded) {
        return true;
    }
    if (GetFileName().empty()) {
        return false;
    }
    // Set before the read, so a failed read counts as loaded too: the next call returns true
    // without touching the file until CloseGroup clears the flag. A missing path returns earlier
    // and leaves the flag alone.
    m_loaded = true;
    return InitList() != -3;
}

void CDspGroup::CloseGroup()
{
    // This drops the path along with the records, so SetFileName has to come before the next
    // LoadFromFile.
    EmptyList();
    m_loaded = false;
}

bool CDspGroup::Save()
{
    // The group file is not a program list: it is written in the
    // instant-message mode too, so no change of the operator's is lost.
    return WriteWholeFile(nullptr) != -3;
}

int CDspGroup::FindDspGroup(const std::string& group) const
{
    for (int r = 0; r < GetCount(); ++r) {
        const auto& commands = GetRecord(r)->commands;
        if (!commands.empty() && commands.front() == group) {
            return r;
        }
    }
    return -1;
}

bool CDspGroup::AddDspGroup(const std::string& group)
{
    // The empty test must come first, as front() on an empty string is undefined.
    if (group.empty() || !FitsTheLine(group, true) || group.front() == '#' ||
        FindDspGroup(group) >= 0) {
        return false;
    }
    AddCmd(NewRecord(), group);
    return Save();
}

void CDspGroup::EditDspGroup(const std::string& /*group*/) {}

bool CDspGroup::DelDspGroup(const std::string& group)
{
    const int index = FindDspGroup(group);
    if (index < 0) {
        corvane::Prompts::Tell(corvane::StringTable::Text(kNoSuchGroup));
        return false;
    }
    // Later groups move down by one, so an index obtained before this call may now name another
    // group.
    RemoveRecord(index);
    return Save();
}

bool CDspGroup::AddDspClientToGroup(const std::string& group, const std::string& client,
                                    const std::string& ip, bool askSharedIp)
{
    if (group.empty() || client.empty() || ip.empty() || !FitsTheLine(client, true) ||
        !FitsTheLine(ip, false)) {
        return false;
    }
    const int index = FindDspGroup(group);
    if (index < 0) {
        return false;
    }
    // An empty result means the name is free. Both questions come before AddPara, so a No to
    // either leaves memory and file as they were.
    if (!FindIpByClientName(client, index).empty() &&
        !corvane::Prompts::AskYesNo(
            corvane::StringTable::Text(kNameExists, {QString::fromStdString(client)}))) {
        return false;
    }
    if (askSharedIp && !FindClientNameByIp(ip, index).empty() &&
        !corvane::Prompts::AskYesNo(corvane::StringTable::Text(kIpExists))) {
        return false;
    }
    // For a name the group already has, this replaces the address and keeps the client's place in
    // the line.
    AddPara(index, client, ip);
    return Save();
}

// The result tells whether the group exists, not whether a client was removed: an unknown client
// still gives true.
bool CDspGroup::DelClient(int group, const std::string& text, int byIp)
{
    ListCmd* record = GetRecord(group);
    if (record == nullptr) {
        return false;
    }
    ParamTable& clients = record->parameters;
    if (byIp == 0) {
        clients.Remove(text);
    } else {
        for (std::size_t i = 0; i < clients.size(); ++i) {
            if (clients.at(i).second == text) {
                clients.RemoveAt(i);
                // Stops at the first match, so other clients sharing the address stay.
                break;
            }
        }
    }
    Save();
    return true;
}

bool CDspGroup::DelClient(const std::string& group, const std::string& text, int byIp)
{
    return DelClient(FindDspGroup(group), text, byIp);
}

std::string CDspGroup::FindIpByClientName(const std::string& client, int group) const
{
    const ListCmd* record = GetRecord(group);
    if (record == nullptr) {
        return {};
    }
    const std::string* ip = record->parameters.Find(client);
    return ip == nullptr ? std::string() : *ip;
}

std::string CDspGroup::FindClientNameByIp(const std::string& ip, int group) const
{
    const ListCmd* record = GetRecord(group);
    if (record == nullptr) {
        return {};
    }
    for (const auto& [name, address] : record->parameters) {
        if (address == ip) {
            return name;
        }
    }
    return {};
}

bool CDspGroup::GetClientArray(int group, std::vector<std::string>& clients, int flag) const
{
    clients.clear();
    const ListCmd* record = GetRecord(group);
    if (record == nullptr) {
        return false;
    }
    for (const auto& [name, address] : record->parameters) {
        clients.push_back(flag != 0 ? address : name);
    }
    return true;
}

void CDspGroup::GetGroups(std::vector<std::string>& groups) const
{
    for (int r = 0; r < GetCount(); ++r) {
        // A record without a command word adds an empty string, which keeps positions in step with
        // record indexes when the array starts empty.
        groups.push_back(GetCmdAt(r, 0));
    }
}

void CDspGroup::ListClients(int group, QListWidget* box, int flag) const
{
    // No such group (either side of the list): the box keeps what it shows.
    if (group < 0 || group >= GetCount() || box == nullptr) {
        return;
    }
    std::vector<std::string> clients;
    GetClientArray(group, clients, flag);
    box->clear();
    for (std::size_t i = 0; i < clients.size(); ++i) {
        box->insertItem(static_cast<int>(i), QString::fromStdString(clients[i]));
    }
}

void CDspGroup::ListClients(const std::string& group, QListWidget* box, int flag) const
{
    // An unknown name becomes -1, which the index overload ignores, so the box keeps its rows.
    ListClients(FindDspGroup(group), box, flag);
}

void CDspGroup::ListGroup(QComboBox* box) const
{
    if (box == nullptr) {
        return;
    }
    box->clear();
    for (int r = 0; r < GetCount(); ++r) {
        box->addItem(QString::fromStdString(GetCmdAt(r, 0)));
    }
}

void CDspGroup::CheckCreateNetConfig() const
{
    // With an error_code, file system failures are not thrown. The folder name is relative, so it
    // lands in the current directory.
    std::error_code ignored;
    if (!std::filesystem::is_directory(m_netConfigFolder, ignored)) {
        std::filesystem::create_directory(m_netConfigFolder, ignored);
    }
}

bool StrIsIp(const std::string& text)
{
    int parts = 0;
    int value = 0;
    bool digits = false;
    const std::string scanned = text + ".";
    for (const char c : scanned) {
        if (c >= '0' && c <= '9') {
            value = value * 10 + (c - '0');
            // Checked after each digit, so value never gets past 2559 and cannot overflow however
            // long the text is. Leading zeros pass: "000255" is 255.
            if (value > 255) {
                return false;
            }
            digits = true;
        } else if (c == '.') {
            if (!digits) {
                return false;
            }
            ++parts;
            value = 0;
            digits = false;
        } else {
            return false;
        }
    }
    return parts == 4;
}
