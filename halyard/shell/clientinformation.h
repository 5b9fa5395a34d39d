#pragma once

#include <string>

namespace halyard {

// One client's entry in its group's information.ini: everything about a
// player that the group store does not keep. Read back, each value keeps at
// most 63 characters.
struct ClientInformation
{
    std::string alias;         // NAME
    std::string location;      // LOCATION
    std::string description;   // DESCRIPTION
    std::string administrator; // ADMINISTRATOR
    std::string telephone;     // TEL
    std::string socketPort;    // SOCKET_PORT, as typed
};

// The port a client gets when its entry has none.
inline constexpr int kDefaultSocketPort = 5001;
inline constexpr const char* kDefaultSocketPortText = "5001";

// root: the workspace prefix (ending with "/"). The file of group G is
// root + "programs/" + G + "/information.ini".
std::string InformationFile(const std::string& root, const std::string& group);

// A missing file, section or key gives empty texts.
ClientInformation LoadClientInformation(const std::string& root, const std::string& group,
                                        const std::string& client);
// Writes the six keys in their order into the client's section, creating the
// file or section; false when it could not be written (callers ignore it).
bool SaveClientInformation(const std::string& root, const std::string& group,
                           const std::string& client, const ClientInformation& info);

// SOCKET_PORT of the client's section as stored (at most 63 characters).
std::string ReadSocketPortText(const std::string& informationFile, const std::string& client);
// The port to connect to, by the rule of corvane::ReadClientSocketPort: the
// stored text's leading digits; 0 for none or one outside 1 to 65535.
int ReadSocketPort(const std::string& informationFile, const std::string& client);
// Writes SOCKET_PORT=5001 into the client's section when its port is empty.
// True when it wrote.
bool EnsureSocketPort(const std::string& informationFile, const std::string& client);

// The value of a port text's leading decimal digits (0 for none), and the
// check both client dialogs make of it: 2000 to 65535.
long long PortTextValue(const std::string& text);
bool PortInRange(const std::string& text);

} // namespace halyard
