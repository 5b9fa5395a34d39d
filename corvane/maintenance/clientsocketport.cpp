/*
 * Looks up a client's command port and builds the path of the file that holds it.
 */
#include "corvane/maintenance/clientsocketport.h"

#include "tessel/config/consoleconfig.h"
#include "tessel/config/profilefile.h"

namespace corvane {

int ReadClientSocketPort(const std::string& informationFile, const std::string& client)
{
    const int port = tessel::CConsoleConfig::LeadingNumber(tessel::ProfileFile::Read(
        informationFile, client, "SOCKET_PORT", tessel::CConsoleConfig::kValueBuffer));
    return port >= 1 && port <= 65535 ? port : 0;
}

std::string InformationFilePath(const std::string& root, const std::string& group)
{
    // Joins the parts unchecked: root /w/ and group a give /w/programs/a/information.ini.
    return root + "programs/" + group + "/information.ini";
}

} // namespace corvane
