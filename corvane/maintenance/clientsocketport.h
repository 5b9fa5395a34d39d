#pragma once

#include "corvane/corvane_export.h"

#include <string>

namespace corvane {

// The command port of a client: SOCKET_PORT of the client's section in the
// group's information.ini, read into 64 bytes, its leading digits taken. A
// missing file, section or value gives the players' default port 5001, the
// value the client panel gives such a section anyway.
CORVANE_API int ReadClientSocketPort(const std::string& informationFile, const std::string& client);

// The group's information.ini below the workspace root (ending with "/").
CORVANE_API std::string InformationFilePath(const std::string& root, const std::string& group);

} // namespace corvane
