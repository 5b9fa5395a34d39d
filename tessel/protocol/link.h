#pragma once

#include "tessel/protocol/dsp.h"
#include "tessel/tessel_export.h"

#include <cstdint>

// Opening and closing a player connection, the wait time, and the frame
// helpers that the library exports.

namespace tessel {

// Connect's result when the player refused (or never answered) the
// security key. 0 (nullptr) means no connection or no valid greeting.
inline DSP* KeyRefusedHandle()
{
    return reinterpret_cast<DSP*>(static_cast<std::intptr_t>(-1));
}

// A handle that commands may use: neither of the two failure results.
inline bool IsConnected(const DSP* handle)
{
    return handle != nullptr && handle != KeyRefusedHandle();
}

// Opens a connection to address (dotted IPv4) and port, waits for the
// player's greeting and, when the player's SECURITYENABLE is "y", sends key.
// Gives the handle, nullptr, or KeyRefusedHandle().
TESSEL_API DSP* Connect(const char* address, std::uint16_t port, const char* key);

// Says goodbye, closes and frees the handle. Always 0.
TESSEL_API int Disconnect(DSP* handle);

// Sets the short wait to 1..100 seconds (1); anything else changes nothing (0).
TESSEL_API int DspSetWaitTime(int seconds);

// Byte-coded frame: code, ";", count, ";", then data and a zero byte (or just
// a zero byte when count is 0). Gives the frame length, -1 for a code outside
// 0..255, -2 for a count outside 0..255. out must have room for data + 5.
TESSEL_API int MakeCommand(unsigned char* out, int code, int count, const char* data);

// Writes the two uppercase hexadecimal digits of value modulo 256 to out[0]
// and out[1] (no terminator).
TESSEL_API void IntToHex(int value, char* out);

// The value of two uppercase hexadecimal digits; any other character counts 0.
TESSEL_API int HexToInt(const char* text);

} // namespace tessel
