#pragma once

#include "corvane/corvane_export.h"
#include "corvane/publish/transferfailures.h"
#include "tessel/protocol/dsp.h"

#include <optional>
#include <string>
#include <vector>

class CDspGroup;

// The clients of a selected group, how their command port is found and how
// each is connected for a group transfer.

namespace corvane {

class TransferPlayer;

struct CORVANE_API GroupMembers
{
    std::string group;
    std::vector<std::string> addresses;
    std::vector<std::string> names; // same order as addresses
};

// The members of each named group, in the order given; a name the store does
// not know gives a group without clients.
CORVANE_API std::vector<GroupMembers> ReadGroupMembers(const CDspGroup& store,
                                                       const std::vector<std::string>& groups);

// SOCKET_PORT of the client's section in the group's information.ini, below
// programsFolder (which ends with "/"), by ReadClientSocketPort's rule.
CORVANE_API int ReadClientPort(const std::string& programsFolder, const std::string& group,
                               const std::string& client);

struct CORVANE_API ClientConnection
{
    tessel::DSP* handle = nullptr;          // set when connected
    std::optional<TransferFailure> failure; // ConnectionFailed or KeyMismatch
};

// Probe, then Connect on port; a port no socket can have fails as an
// unanswered connection.
CORVANE_API ClientConnection ConnectClient(TransferPlayer& player, const std::string& address,
                                           int port, const std::string& key);

} // namespace corvane
