#pragma once

#include "tessel/tessel_export.h"

#include <cstdint>
#include <memory>
#include <string>

namespace tessel {

class ReplyAssembler;

// One open connection to a player. The handle that Connect gives out and the
// commands take is a pointer to it. Deleting it closes the socket.
class TESSEL_API DSP
{
public:
    static constexpr int kReceiveAreaSize = 4096;

    DSP();
    virtual ~DSP();
    DSP(const DSP&) = delete;
    DSP& operator=(const DSP&) = delete;

    // Data is available on the socket (errorCode: the socket layer's, 0 if
    // none). Normal mode fills the receive area and raises the reply flag;
    // bulk mode appends to the bulk destination.
    virtual void OnReceive(int errorCode);

    // Arms bulk mode: the next receives go to buffer until total bytes came.
    void BulkRecInit(char* buffer, int total);
    void BulkDisable();

    std::string address;                         // dotted IPv4, as given to Connect
    std::int32_t port = 0;                       // as given to Connect
    char receiveArea[kReceiveAreaSize + 1] = {}; // the last receive, zero-terminated
    std::uint8_t replyArrived = 0;               // set by OnReceive, cleared before a send
    std::int32_t receivedCount = 0;              // bytes of the last receive
    std::int32_t bulkMode = 0;                   // nonzero while a bulk receive is armed
    char* bulkDestination = nullptr;             // caller-owned, bulkTotal bytes
    std::int32_t bulkTotal = 0;
    std::int32_t bulkReceived = 0;
    std::int32_t bulkComplete = 0; // 1 once bulkReceived reached bulkTotal

    // The socket, owned; -1 when not open.
    int socketFd = -1;
    // The player closed its side (or the socket failed): nothing more will
    // come, so waits end at once instead of running to their deadline.
    bool peerClosed = false;

    // Closes the socket now (the destructor does it otherwise).
    void Close();

    // The bytes received so far, gathered into whole replies and tied to the
    // requests they answer (internal to the link).
    ReplyAssembler& Replies() { return *m_replies; }

private:
    std::unique_ptr<ReplyAssembler> m_replies;
};

} // namespace tessel
