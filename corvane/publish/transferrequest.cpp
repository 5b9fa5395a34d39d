/*
 * Builds the addresses in steps, each method adding to the one before: with server "host", port
 * 8080 and program "news", BaseAddress gives "host:8080/" and ProgramAddress
 * "host:8080/programs/news".
 */
#include "corvane/publish/transferrequest.h"

#include "tessel/config/consoleconfig.h"

namespace corvane {

std::string TransferRequest::Server() const
{
    return serverAddress.empty() ? tessel::CConsoleConfig::LocalHostIp() : serverAddress;
}

std::string TransferRequest::BaseAddress() const
{
    return Server() + ":" + std::to_string(webPort) + "/";
}

std::string TransferRequest::ProgramsAddress() const
{
    return BaseAddress() + "programs";
}

std::string TransferRequest::ProgramAddress(const std::string& program) const
{
    return ProgramsAddress() + "/" + program;
}

std::string TransferRequest::Root() const
{
    std::string root = rootFolder;
    // The size check keeps a root of "/" as it is and an empty one empty; "/data//" becomes
    // "/data".
    while (root.size() > 1 && root.back() == '/') {
        root.pop_back();
    }
    return root;
}

std::string TransferRequest::Title(const std::string& baseAddress, bool messageOnly)
{
    std::string title = "Vexo Transfer -- Base URL:" + baseAddress;
    if (messageOnly) {
        title += " -- Message Only";
    }
    return title;
}

} // namespace corvane
