// Any bytes as a player's reply: field extraction and hex parsing must stay
// inside their buffers whatever arrives.

#include "tessel/protocol/private/framing.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1) {
        return 0;
    }
    // The first byte picks the output size; the rest is the reply, cut like
    // the receive area.
    const int outSize = 1 + data[0] % 64;
    std::string reply(reinterpret_cast<const char*>(data + 1),
                      std::min<std::size_t>(size - 1, tessel::kBufferSize));
    char out[64];
    for (int position = 1; position <= 8; ++position) {
        for (const bool drop : {false, true}) {
            const int n = tessel::GetReplyField(reply.c_str(), out, outSize, position, drop);
            if (n < 0 || n > outSize ||
                (n > 0 && ::strnlen(out, sizeof out) >= static_cast<std::size_t>(outSize))) {
                __builtin_trap();
            }
            if (n > 0) {
                (void)tessel::ParseHex(out);
            }
        }
    }
    char request[tessel::kBufferSize + 1] = {};
    tessel::AppendField(reply.c_str(), request, tessel::kBufferSize, true);
    return 0;
}
