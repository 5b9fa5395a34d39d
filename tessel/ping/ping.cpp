#include "tessel/ping/ping.h"

#include "tessel/ping/icmpprobe.h"

#include <mutex>

namespace tessel {
namespace {

std::mutex g_probeMutex;
PingProbe g_probe;

} // namespace

void SetPingProbe(PingProbe probe)
{
    const std::lock_guard lock(g_probeMutex);
    g_probe = std::move(probe);
}

bool Ping(int count, const std::string& host)
{
    try {
        PingProbe probe;
        {
            const std::lock_guard lock(g_probeMutex);
            probe = g_probe;
        }
        return probe ? probe(count, host) : IcmpPing(count, host);
    } catch (...) {
        return false; // nothing may leave the library
    }
}

bool IcmpPing(int count, const std::string& host)
{
    IcmpProbe::Outcome outcome = IcmpProbe::Outcome::NoAnswer;
    try {
        outcome = IcmpProbe::run(count, host);
    } catch (...) {
        return false;
    }
    switch (outcome) {
    case IcmpProbe::Outcome::Answered:
        return true;
    case IcmpProbe::Outcome::NoSocket:
        // Without privilege and with ping sockets disabled nothing can be
        // told; refusing every player for that would leave the console useless.
        return true;
    case IcmpProbe::Outcome::NoAnswer:
    case IcmpProbe::Outcome::Unresolved:
    case IcmpProbe::Outcome::NothingSent:
        break;
    }
    return false;
}

} // namespace tessel
