#pragma once

#include "corvane/corvane_export.h"

#include <string>

namespace corvane {

// What the main window hands to the transfer, and the addresses derived from
// it that the players are told to fetch from.
struct CORVANE_API TransferRequest
{
    std::string rootFolder;     // workspace root; a trailing "/" is removed
    std::string programName;    // the current program
    std::string groupFile;      // full path of Group.dsp
    int webPort = 0;            // the file server's port
    std::string lastClient;     // Local / CLIENTIP
    std::string programsFolder; // root + "programs/": the client information files
    std::string serverAddress;  // Server_IP / ServerIP, may be empty

    // The server address, else this machine's first IPv4 address.
    std::string Server() const;
    // Server + ":" + port + "/" (no scheme).
    std::string BaseAddress() const;
    std::string ProgramsAddress() const;
    std::string ProgramAddress(const std::string& program) const;
    // The root folder without its trailing "/".
    std::string Root() const;

    // "Vexo Transfer -- Base URL:" + base address, and " -- Message Only"
    // in message-only mode.
    static std::string Title(const std::string& baseAddress, bool messageOnly);
};

} // namespace corvane
