#include "tessel/protocol/commands.h"

#include "tessel/core/seams.h"
#include "tessel/protocol/link.h"
#include "tessel/protocol/private/exchange.h"
#include "tessel/protocol/private/framing.h"
#include "tessel/protocol/private/replyassembler.h"
#include "tessel/protocol/private/streamedfile.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <memory>

namespace tessel {
namespace {

constexpr char kCaption[] = "Vexodesk";

// Clears both buffers and starts a request with its code and field count.
void beginRequest(const char* code, int count)
{
    ClearBuffers();
    AppendField(code, SendBuffer(), kBufferSize, false);
    AppendNumberField(count, SendBuffer(), kBufferSize, false, true);
}

// False when the field does not fit the request: the command then fails
// instead of going out without it. A missing field is left out.
bool addField(const char* text)
{
    return text == nullptr || AppendField(text, SendBuffer(), kBufferSize, true) > 0;
}

void addNumber(int value)
{
    AppendNumberField(value, SendBuffer(), kBufferSize, true, false);
}

// Sends the request (with its zero byte unless told otherwise) and waits for
// the reply with the request's code and dataFields fields after its status.
bool exchange(DSP* handle, int seconds, int dataFields, bool withZero = true)
{
    const std::size_t length = std::strlen(SendBuffer()) + (withZero ? 1 : 0);
    return SendRequest(*handle, SendBuffer(), length) &&
           WaitReply(*handle, MakeReplyShape(SendBuffer(), dataFields), ReplyBuffer(), kBufferSize,
                     seconds);
}

bool replyStartsWith(const char* prefix)
{
    return std::strncmp(ReplyBuffer(), prefix, std::strlen(prefix)) == 0;
}

// "CODE;0;"
bool replyAccepted(const char* code)
{
    char accepted[8];
    std::snprintf(accepted, sizeof accepted, "%s;0;", code);
    return replyStartsWith(accepted);
}

// A command whose only result is the player's "CODE;0;".
int simpleCommand(DSP* handle, const char* code, int seconds,
                  std::initializer_list<const char*> fields)
{
    if (!IsConnected(handle)) {
        return 0;
    }
    beginRequest(code, static_cast<int>(fields.size()));
    for (const char* field : fields) {
        if (!addField(field)) {
            return -3;
        }
    }
    if (!exchange(handle, seconds, 0)) {
        return -3;
    }
    return replyAccepted(code) ? 0 : -3;
}

int numberCommand(DSP* handle, const char* code, int value)
{
    if (!IsConnected(handle)) {
        return 0;
    }
    beginRequest(code, 1);
    addNumber(value);
    if (!exchange(handle, ShortWait(), 0)) {
        return -3;
    }
    return replyAccepted(code) ? 0 : -3;
}

// Status-like texts: field 3 whole, whatever the status says.
int textQuery(DSP* handle, const char* code, char* out, int size)
{
    if (!IsConnected(handle)) {
        return 0;
    }
    beginRequest(code, 0);
    if (!exchange(handle, ShortWait(), 1)) {
        return -3;
    }
    const int n = GetReplyField(ReplyBuffer(), out, size, 3, false);
    return n > 0 ? n : -3;
}

// The getters of the three key/value stores.
int configQuery(DSP* handle, const char* code, const char* key, char* out, int size)
{
    if (!IsConnected(handle)) {
        return 0;
    }
    beginRequest(code, 1);
    if (!addField(key) || !exchange(handle, ShortWait(), 1) || !replyAccepted(code)) {
        return -3;
    }
    return GetReplyField(ReplyBuffer(), out, size, 3, true) > 0 ? 0 : -3;
}

// A hexadecimal number of one to eight digits and nothing else; a sign, a
// space or an empty text is malformed.
bool parseHexField(const char* text, unsigned& value)
{
    const std::size_t length = std::strlen(text);
    if (length == 0 || length > 8 || std::strspn(text, "0123456789ABCDEFabcdef") != length) {
        return false;
    }
    value = ParseHex(text);
    return true;
}

int sumOfSignedBytes(const char* bytes, std::size_t count, int sum)
{
    for (std::size_t i = 0; i < count; ++i) {
        sum += static_cast<signed char>(bytes[i]);
    }
    return sum & 0xFFFF;
}

} // namespace

int GetStatus(DSP* handle, char* out, int size)
{
    return textQuery(handle, "03", out, size);
}

int Get_Version(DSP* handle, char* out, int size)
{
    return textQuery(handle, "43", out, size);
}

int Get_DiskSpace(DSP* handle, char* out1, char* out2, int size)
{
    if (!IsConnected(handle)) {
        return 0;
    }
    beginRequest("26", 0);
    if (!exchange(handle, ShortWait(), 2)) {
        return -3;
    }
    const int first = GetReplyField(ReplyBuffer(), out1, size, 3, false);
    const int second = GetReplyField(ReplyBuffer(), out2, size, 4, false);
    if (first > 0) {
        return first;
    }
    return second > 0 ? second : -3;
}

int GetVolume(DSP* handle)
{
    if (!IsConnected(handle)) {
        return 0;
    }
    beginRequest("04", 0);
    if (!exchange(handle, ShortWait(), 1)) {
        return -3;
    }
    char field[128] = {};
    if (GetReplyField(ReplyBuffer(), field, sizeof field, 3, false) != 3) {
        return -3;
    }
    return std::atoi(field + 2);
}

int SetVolume(DSP* handle, int volume)
{
    return numberCommand(handle, "05", volume);
}

int GetLog(DSP* handle, const char* from, const char* to, unsigned* size, unsigned* checksum)
{
    if (!IsConnected(handle)) {
        return 0;
    }
    ClearBuffers();
    // The lengths stay 06 whatever the dates are; the player reads them so.
    const int length = std::snprintf(SendBuffer(), kBufferSize, "07;02;06%s;06%s;",
                                     from != nullptr ? from : "", to != nullptr ? to : "");
    if (length < 0 || length >= kBufferSize - 10) {
        return -3; // dates that do not fit are not cut short
    }
    if (!exchange(handle, kLongWait, 2, false) || !replyAccepted("07")) {
        return -3;
    }
    char field[128] = {};
    unsigned logSize = 0;
    unsigned logSum = 0;
    // A size the console would refuse to download is refused here already.
    if (GetReplyField(ReplyBuffer(), field, sizeof field, 3, true) <= 0 ||
        !parseHexField(field, logSize) || logSize > kMaxLogSize) {
        return -3;
    }
    if (GetReplyField(ReplyBuffer(), field, sizeof field, 4, true) <= 0 ||
        !parseHexField(field, logSum)) {
        return -3;
    }
    if (size != nullptr) {
        *size = logSize;
    }
    if (checksum != nullptr) {
        *checksum = logSum;
    }
    return 0;
}

int GetFile(DSP* handle, const char* path, int size, int checksum)
{
    constexpr char kHeader[] = "09;0;"; // the request, and the player's reply before the file
    constexpr std::size_t kHeaderLength = sizeof kHeader - 1;
    constexpr int kPiece = 64 * 1024;
    if (!IsConnected(handle)) {
        return 0;
    }
    if (size < 0 || static_cast<unsigned>(size) > kMaxLogSize || path == nullptr) {
        return -3;
    }
    ClearBuffers();
    StreamedFile file(path);
    if (!file.IsOpen()) {
        return -3;
    }
    std::memcpy(SendBuffer(), kHeader, kHeaderLength);

    DSP& dsp = *handle;
    // Late data must not land in the file: it is delivered (and dropped)
    // before bulk mode starts.
    if (!SendRequest(dsp, "", 0)) {
        ShowMessage(PromptKind::Tell, kCaption, "Receive Time Out");
        return -3;
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(kLongWait);
    char header[kHeaderLength] = {};
    dsp.BulkRecInit(header, static_cast<int>(kHeaderLength));
    bool complete = SendRequest(dsp, SendBuffer(), kHeaderLength) && WaitBulk(dsp, deadline);
    if (complete && std::memcmp(header, kHeader, kHeaderLength) != 0) {
        dsp.BulkDisable();
        return -3; // not the file: whatever follows is no log
    }
    // The file comes in pieces of its own buffer, however large the player
    // says it is; each piece goes to disk at once.
    const auto piece = std::make_unique_for_overwrite<char[]>(kPiece);
    int sum = 0;
    bool written = true;
    for (int left = size; complete && written && left > 0;) {
        const int count = left < kPiece ? left : kPiece;
        dsp.BulkRecInit(piece.get(), count);
        complete = WaitBulk(dsp, deadline);
        if (complete) {
            sum = sumOfSignedBytes(piece.get(), static_cast<std::size_t>(count), sum);
            written = file.Write(piece.get(), static_cast<std::size_t>(count));
            left -= count;
        }
    }
    dsp.BulkDisable();
    if (!complete) {
        ShowMessage(PromptKind::Tell, kCaption, "Receive Time Out");
        return -3;
    }
    if (!written) {
        return -3; // a full disk: the old file stays as it was
    }
    if ((sum & 0xFFFF) != checksum) {
        ShowMessage(PromptKind::Tell, kCaption, "CheckSum Error,Please try again!!");
        return -3;
    }
    // Only a log that arrived whole and checked replaces the old one.
    return file.Commit() ? 0 : -3;
}

int Reboot(DSP* handle)
{
    return simpleCommand(handle, "08", kRestartWait, {});
}

int ClearMedia(DSP* handle)
{
    return simpleCommand(handle, "42", ShortWait(), {});
}

int PlayNewScheduleLis(DSP* handle)
{
    return simpleCommand(handle, "10", ShortWait(), {});
}

int StopSchedule(DSP* handle)
{
    return simpleCommand(handle, "11", ShortWait(), {});
}

namespace {

int emergentPlay(DSP* handle, const char* code, const char* text, int number)
{
    if (!IsConnected(handle)) {
        return 0;
    }
    beginRequest(code, 2);
    if (!addField(text)) {
        return -3;
    }
    addNumber(number);
    if (!exchange(handle, ShortWait(), 0)) {
        return -3;
    }
    return replyAccepted(code) ? 0 : -3;
}

} // namespace

int PlayEmergentMessageList(DSP* handle, const char* text, int number)
{
    return emergentPlay(handle, "12", text, number);
}

int PlayEmergentMovieList(DSP* handle, const char* text, int number)
{
    return emergentPlay(handle, "13", text, number);
}

int UpdateMediaDB(DSP* handle, const char* text)
{
    if (!IsConnected(handle)) {
        return 0;
    }
    beginRequest("20", 1);
    if (!addField(text) || !exchange(handle, kLongWait, 0)) {
        return -3;
    }
    if (replyStartsWith("20;0;")) {
        return 0;
    }
    return replyStartsWith("20;-2;") ? -2 : -3;
}

int UpdateMediaDB_RunTime(DSP* handle, const char* text, const char* mode)
{
    if (!IsConnected(handle)) {
        return 0;
    }
    beginRequest("20", 2);
    if (!addField(text) || !addField(mode) || !exchange(handle, kLongWait, 0)) {
        return -3;
    }
    if (replyStartsWith("20;0;")) {
        return 0;
    }
    if (replyStartsWith("20;-2;")) {
        return -2;
    }
    return replyStartsWith("20;-1;") ? -1 : -3;
}

int GetMediaDBState(DSP* handle, char* out, int size)
{
    if (!IsConnected(handle)) {
        return 0;
    }
    beginRequest("21", 0);
    if (!exchange(handle, kRestartWait, 1) || !replyStartsWith("21;0")) {
        return -3;
    }
    // A field that is only its length prefix holds no state digit.
    if (GetReplyField(ReplyBuffer(), out, size, 3, true) <= 0 || out[0] == '\0') {
        return -3;
    }
    return out[0] - '0';
}

int UpdateSchedule(DSP* handle, const char* text)
{
    if (!IsConnected(handle)) {
        return 0;
    }
    beginRequest("22", 1);
    if (!addField(text) || !exchange(handle, kLongWait, 0)) {
        return -3;
    }
    if (replyStartsWith("22;0;")) {
        return 0;
    }
    // A player without room for the new schedule says so; the transfer tells
    // the operator "disk space not enough" rather than retrying.
    return replyStartsWith("22;-2;") ? -2 : -3;
}

int UpdateEmergentMediaDB(DSP* handle, const char* text)
{
    return simpleCommand(handle, "23", ShortWait(), {text});
}

int GetEmergentMediaDBState(DSP* handle)
{
    if (!IsConnected(handle)) {
        return 0;
    }
    beginRequest("24", 0);
    if (!exchange(handle, ShortWait(), 0)) {
        return -3;
    }
    return replyStartsWith("24;0") ? 0 : -3;
}

int UpdateInstMsg(DSP* handle, const char* text)
{
    return simpleCommand(handle, "25", kLongWait, {text});
}

int SetIP(DSP* handle, const char* text)
{
    return simpleCommand(handle, "30", ShortWait(), {text});
}

int SetResolution(DSP* handle, const char* text)
{
    return simpleCommand(handle, "31", ShortWait(), {text});
}

int SetVideoOutput(DSP* handle, const char* text)
{
    return simpleCommand(handle, "32", ShortWait(), {text});
}

int SetLogo(DSP* handle, const char* text)
{
    return simpleCommand(handle, "37", ShortWait(), {text});
}

int SetsystemTime(DSP* handle, std::int32_t seconds)
{
    return numberCommand(handle, "33", seconds);
}

int GetsystemTime(DSP* handle)
{
    if (!IsConnected(handle)) {
        return 0;
    }
    beginRequest("34", 0);
    if (!exchange(handle, ShortWait(), 1) || !replyAccepted("34")) {
        return -3;
    }
    char field[128] = {};
    if (GetReplyField(ReplyBuffer(), field, sizeof field, 3, true) <= 0) {
        return -3;
    }
    return static_cast<std::int32_t>(std::strtoll(field, nullptr, 10));
}

int SetConfig(DSP* handle, const char* key, const char* value)
{
    return simpleCommand(handle, "35", ShortWait(), {key, value});
}

int GetConfigEx(DSP* handle, const char* key, char* out, int size)
{
    return configQuery(handle, "36", key, out, size);
}

int SetNetConfig(DSP* handle, const char* key, const char* value)
{
    return simpleCommand(handle, "38", kLongWait, {key, value});
}

int GetNetConfigEx(DSP* handle, const char* key, char* out, int size)
{
    return configQuery(handle, "39", key, out, size);
}

int SetRS232Config(DSP* handle, const char* key, const char* value)
{
    return simpleCommand(handle, "50", ShortWait(), {key, value});
}

int GetRS232ConfigEx(DSP* handle, const char* key, char* out, int size)
{
    return configQuery(handle, "51", key, out, size);
}

int ExDSPUpdateFW(DSP* handle, const char* first, const char* second)
{
    if (second == nullptr) {
        return simpleCommand(handle, "41", kFirmwareWait, {first});
    }
    return simpleCommand(handle, "41", kFirmwareWait, {first, second});
}

int ExDSPUpdateFW2(DSP* handle, const char* first, const char* second, const char* third)
{
    return simpleCommand(handle, "41", kFirmwareWait, {first, second, third});
}

} // namespace tessel
