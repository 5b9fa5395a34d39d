#pragma once

#include "corvane/corvane_export.h"
#include "tessel/protocol/dsp.h"

#include <string>

namespace corvane {

class TransferPlayer;

// The single-client transfer up to the progress: the address and port
// checks, the connection, and the instant message or the media update.
class CORVANE_API SingleTransfer
{
public:
    static constexpr int kConnectAttempts = 3;
    static constexpr int kLowestPort = 2000;
    static constexpr int kHighestPort = 65535;
    static constexpr const char* kDefaultPort = "5001";

    struct Outcome
    {
        // A message for the operator (empty text: none) and its caption
        // (empty: the application's title).
        std::string text;
        std::string caption;
        // Handle of a player that took the media update: run the progress.
        tessel::DSP* handle = nullptr;
        bool resetPort = false;   // the port box goes back to kDefaultPort
        bool closeDialog = false; // the transfer dialog closes after the message
        bool connected = false;   // the player was reached
        bool succeeded = false;   // instant message sent, or media update taken
    };

    SingleTransfer(TransferPlayer& player, std::string key);

    // address and port as typed; programAddress: where the player fetches.
    Outcome Start(const std::string& address, const std::string& port,
                  const std::string& programAddress, bool forceClear, bool messageOnly);

    // Leading and trailing blanks removed.
    static std::string Trim(const std::string& text);

private:
    TransferPlayer& m_player;
    std::string m_key;
};

} // namespace corvane
