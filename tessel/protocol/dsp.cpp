/*
 * Reads bytes off a player's socket, at most one non-blocking read per call, and records the
 * outcome in public fields that the waiting code polls. In normal mode the bytes land in the
 * receive area; once bulk mode is armed they go straight to the caller's buffer until its total is
 * reached.
 */
#include "tessel/protocol/dsp.h"

#include "tessel/protocol/private/replyassembler.h"

#include <cerrno>
#include <cstring>
#include <sys/socket.h>
#include <unistd.h>

namespace tessel {

DSP::DSP() : m_replies(std::make_unique<ReplyAssembler>()) {}

DSP::~DSP()
{
    Close();
}

void DSP::Close()
{
    if (socketFd >= 0) {
        ::close(socketFd);
        socketFd = -1;
    }
}

void DSP::OnReceive(int /*errorCode*/)
{
    if (socketFd < 0) {
        peerClosed = true;
        return;
    }
    if (bulkMode == 0) {
        // The area is one byte larger than the read limit, so clearing it all leaves even a full
        // 4096-byte receive zero-terminated.
        std::memset(receiveArea, 0, sizeof receiveArea);
        const ssize_t n = ::recv(socketFd, receiveArea, kReceiveAreaSize, MSG_DONTWAIT);
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) {
            return; // nothing had arrived after all
        }
        if (n <= 0) {
            peerClosed = true;
        }
        receivedCount = n > 0 ? static_cast<std::int32_t>(n) : 0;
        replyArrived = 1;
        return;
    }
    if (bulkComplete != 0 || bulkDestination == nullptr) {
        return;
    }
    // Asking only for the remainder keeps the write inside the caller's buffer.
    const ssize_t n = ::recv(socketFd, bulkDestination + bulkReceived,
                             static_cast<std::size_t>(bulkTotal - bulkReceived), MSG_DONTWAIT);
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) {
        return;
    }
    if (n <= 0) {
        peerClosed = true;
        receivedCount = 0;
        return;
    }
    receivedCount = static_cast<std::int32_t>(n);
    bulkReceived += receivedCount;
    if (bulkReceived >= bulkTotal) {
        bulkComplete = 1;
    }
}

void DSP::BulkRecInit(char* buffer, int total)
{
    bulkDestination = buffer;
    bulkTotal = total;
    bulkReceived = 0;
    // A total of zero or less is complete at once, so WaitBulk returns without reading.
    bulkComplete = total <= 0 ? 1 : 0;
    bulkMode = 1;
}

void DSP::BulkDisable()
{
    bulkComplete = 0;
    bulkMode = 0;
    bulkDestination = nullptr;
}

} // namespace tessel
