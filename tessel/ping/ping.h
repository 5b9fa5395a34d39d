#pragma once

#include "tessel/tessel_export.h"

#include <functional>
#include <string>

namespace tessel {

// Asks whether host (a name or a dotted IPv4 address) answers an ICMP echo
// request within one second. count 0 sends nothing and gives false; any other
// count sends exactly one request. Blocks the calling thread, prints nothing.
TESSEL_API bool Ping(int count, const std::string& host);

// What Ping asks. Tests of callers set their own to make a host silent.
using PingProbe = std::function<bool(int count, const std::string& host)>;
TESSEL_API void SetPingProbe(PingProbe probe); // empty: the ICMP probe below

// The real probe: a raw ICMP socket when permitted, else the unprivileged
// ICMP datagram socket. When neither can be opened it cannot tell and answers
// true, so that the connection attempt decides.
TESSEL_API bool IcmpPing(int count, const std::string& host);

} // namespace tessel
