#pragma once

#include <string>

namespace tessel {

// One ICMP echo exchange with a host, on the socket kind asked for.
class IcmpProbe
{
public:
    enum class SocketKind
    {
        Any,
        Raw,
        Datagram
    };
    enum class Outcome
    {
        Answered,
        NoAnswer,
        Unresolved,
        NothingSent,
        NoSocket
    };

    static Outcome run(int count, const std::string& host, SocketKind kind = SocketKind::Any);
};

} // namespace tessel
