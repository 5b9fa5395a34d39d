#pragma once

#include "corvane/corvane_export.h"

#include <string>

namespace corvane {

// The command port of a client, the one rule for every part of the console
// that connects to a player: SOCKET_PORT of the client's section in the
// group's information.ini, read into 64 bytes, its leading digits taken. A
// missing file, section or value gives 0, as does a value outside 1 to 65535
// (so it never wraps to some other player's port); a connection to port 0
// fails like one to a player that does not answer.
CORVANE_API int ReadClientSocketPort(const std::string& informationFile, const std::string& client);

// The group's information.ini below the workspace root (ending with "/").
CORVANE_API std::string InformationFilePath(const std::string& root, const std::string& group);

} // namespace corvane
