#pragma once

#include <string>

namespace halyard {

// The state a status line of the client panel names, for the coloured mark
// in front of it. The line itself is never changed.
class StatusLineState
{
public:
    enum State
    {
        NotAStatus, // a client name, or the "Connecting" line
        Playing,
        Stopped,
        Disconnected,
        KeyError,
        Unknown // whatever else a player reports
    };

    // From the text between "Status:[" and the next "]".
    static State Of(const std::string& line);
    // From that text alone (as the fleet watch keeps it).
    static State OfStatus(const std::string& status);
    // The text the line holds for the state ("" when it holds none).
    static std::string StatusText(const std::string& line);
};

} // namespace halyard
