#pragma once

#include "tessel/protocol/private/framing.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

// One round of the player-reply fuzzer, shared by the libFuzzer target and
// the test that replays the inputs it kept.
//
// Input: byte 0 picks the output size (1..64); the rest is a player's reply,
// cut to the receive area like a real one. Every field at every position,
// with and without its prefix, must come out terminated inside the output
// with a count no larger than the output, and appending the reply as a
// request field must stay inside the request buffer.
namespace vexofuzz {

inline void checkReply(bool ok)
{
    if (!ok) {
        std::abort();
    }
}

inline int FuzzReplyOnce(const std::uint8_t* data, std::size_t size)
{
    if (size < 1) {
        return 0;
    }
    const int outSize = 1 + data[0] % 64;
    const std::string reply(reinterpret_cast<const char*>(data + 1),
                            std::min<std::size_t>(size - 1, tessel::kBufferSize));
    char out[64];
    for (int position = 1; position <= 8; ++position) {
        for (const bool drop : {false, true}) {
            std::memset(out, 'u', sizeof out);
            const int n = tessel::GetReplyField(reply.c_str(), out, outSize, position, drop);
            checkReply(n >= 0 && n <= outSize);
            if (n > 0) {
                checkReply(::strnlen(out, sizeof out) < static_cast<std::size_t>(outSize));
                (void)tessel::ParseHex(out);
            }
        }
    }
    char request[tessel::kBufferSize + 1] = {};
    const int length = tessel::AppendField(reply.c_str(), request, tessel::kBufferSize, true);
    checkReply(length == -3 || (length > 0 && length < tessel::kBufferSize &&
                                std::strlen(request) == static_cast<std::size_t>(length)));
    return 0;
}

} // namespace vexofuzz
