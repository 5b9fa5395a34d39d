#include "corvane/maintenance/clientsocketport.h"

#include "tessel/config/consoleconfig.h"
#include "tessel/config/profilefile.h"

namespace corvane {

namespace {
constexpr int kDefaultPlayerPort = 5001;
}

int ReadClientSocketPort(const std::string& informationFile, const std::string& client)
{
    const std::string text = tessel::ProfileFile::Read(informationFile, client, "SOCKET_PORT",
                                                       tessel::CConsoleConfig::kValueBuffer);
    if (text.empty()) {
        return kDefaultPlayerPort;
    }
    return tessel::CConsoleConfig::LeadingNumber(text);
}

std::string InformationFilePath(const std::string& root, const std::string& group)
{
    return root + "programs/" + group + "/information.ini";
}

} // namespace corvane
