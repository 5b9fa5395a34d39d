/*
 * Opens and closes player connections and converts small protocol pieces. Connect runs the
 * handshake in a fixed order: socket, greeting, security query and, if the player wants it, the
 * key; Disconnect says goodbye and frees the handle. Both build requests in the calling thread's
 * shared send buffer, which must be cleared first because fields are appended to whatever text it
 * holds.
 */
#include "tessel/protocol/link.h"

#include "tessel/protocol/commands.h"
#include "tessel/protocol/private/exchange.h"
#include "tessel/protocol/private/framing.h"
#include "tessel/protocol/private/replyassembler.h"

#include <cstring>
#include <memory>
#include <strings.h>

namespace tessel {
namespace {

constexpr char kHexDigits[] = "0123456789ABCDEF";

bool startsWith(const char* text, const char* prefix)
{
    return std::strncmp(text, prefix, std::strlen(prefix)) == 0;
}

} // namespace

DSP* Connect(const char* address, std::uint16_t port, const char* key)
{
    if (address == nullptr) {
        return nullptr;
    }
    // Until release() hands the object over, each early return deletes it and so closes its
    // socket.
    auto dsp = std::make_unique<DSP>();
    dsp->address = address;
    dsp->port = port;
    if (!OpenConnection(*dsp)) {
        return nullptr;
    }

    // The player speaks first.
    ClearBuffers();
    // The greeting carries the player's name after its status.
    if (!WaitReply(*dsp, MakeReplyShape("01", 1), ReplyBuffer(), kBufferSize, ShortWait()) ||
        !startsWith(ReplyBuffer(), "01;0;")) {
        return nullptr;
    }

    char security[128] = {};
    if (GetNetConfigEx(dsp.get(), "SECURITYENABLE", security, sizeof security) != 0) {
        security[0] = '\0';
    }
    if (::strcasecmp(security, "y") != 0) {
        return dsp.release();
    }

    ClearBuffers();
    char* request = SendBuffer();
    // The request grows to "52;01;" and then takes the key with its two-digit length, so a key
    // "abc" adds "03abc;". The zero byte after the text is sent too.
    AppendField("52", request, kBufferSize, false);
    AppendNumberField(1, request, kBufferSize, false, true);
    // A key too long for the request is refused rather than sent without it.
    if (AppendField(key != nullptr ? key : "", request, kBufferSize, true) > 0 &&
        SendRequest(*dsp, request, std::strlen(request) + 1) &&
        WaitReply(*dsp, MakeReplyShape("52", 0), ReplyBuffer(), kBufferSize, ShortWait()) &&
        startsWith(ReplyBuffer(), "52;0;")) {
        return dsp.release();
    }
    return KeyRefusedHandle();
}

int Disconnect(DSP* handle)
{
    if (!IsConnected(handle)) {
        return 0;
    }
    // Ownership comes back here, so the handle is freed and its socket closed even if the goodbye
    // cannot be sent or goes unanswered.
    std::unique_ptr<DSP> dsp(handle);
    ClearBuffers();
    char* request = SendBuffer();
    AppendField("02", request, kBufferSize, false);
    AppendNumberField(0, request, kBufferSize, false, true);
    if (SendRequest(*dsp, request, std::strlen(request) + 1)) {
        WaitReply(*dsp, MakeReplyShape("02", 0), ReplyBuffer(), kBufferSize, ShortWait());
    }
    return 0;
}

int DspSetWaitTime(int seconds)
{
    return SetShortWait(seconds) ? 1 : 0;
}

// Code and count go out as single raw bytes, not digits. The length copied comes from the
// terminator of data, not from count: count 3 with "abc" gives 3 + 5 = 8 bytes. A null out gives
// -3.
int MakeCommand(unsigned char* out, int code, int count, const char* data)
{
    if (code < 0 || code > 255) {
        return -1;
    }
    if (count < 0 || count > 255) {
        return -2;
    }
    if (out == nullptr) {
        return -3;
    }
    out[0] = static_cast<unsigned char>(code);
    out[1] = ';';
    out[2] = static_cast<unsigned char>(count);
    out[3] = ';';
    if (count == 0) {
        out[4] = 0;
        return 5;
    }
    const std::size_t length = data != nullptr ? std::strlen(data) : 0;
    if (length > 0) {
        std::memcpy(out + 4, data, length);
    }
    out[4 + length] = 0;
    return static_cast<int>(length) + 5;
}

void IntToHex(int value, char* out)
{
    if (out == nullptr) {
        return;
    }
    // Only the low byte is kept, so 256 is written as 00 and -1 as FF.
    const unsigned byte = static_cast<unsigned>(value) & 0xFFu;
    out[0] = kHexDigits[byte >> 4];
    out[1] = kHexDigits[byte & 0x0Fu];
}

int HexToInt(const char* text)
{
    if (text == nullptr) {
        return 0;
    }
    auto digit = [](char c) {
        // strchr would match the table's own terminator for a zero character and yield 16, so zero
        // is sorted out first.
        const char* at = c != '\0' ? std::strchr(kHexDigits, c) : nullptr;
        return at != nullptr ? static_cast<int>(at - kHexDigits) : 0;
    };
    const int high = digit(text[0]);
    // An empty text ends here without a look at text[1], which may lie outside it. "1F" gives 16 *
    // 1 + 15 = 31.
    return text[0] == '\0' ? 0 : 16 * high + digit(text[1]);
}

} // namespace tessel
