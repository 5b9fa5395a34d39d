/*
 * Cuts a byte stream into lines: received bytes gather at the front of m_buffer until a line or
 * maxBytes is complete, and the remainder then moves to the front for the next call.
 */
#include "tessel/server/cmyhttpblocksocket.h"

#include "tessel/server/cmyblocksocketexception.h"

#include <cstring>

namespace tessel::server {

std::size_t CMyHttpBlockSocket::ReadHttpHeaderLine(char* line, std::size_t size, Timeout timeout,
                                                   std::size_t maxBytes)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    std::size_t length = 0; // of the line in the buffer, line feed included
    for (;;) {
        const std::size_t searched = m_filled < maxBytes ? m_filled : maxBytes;
        if (const void* feed = std::memchr(m_buffer, '\n', searched)) {
            length = static_cast<std::size_t>(static_cast<const char*>(feed) - m_buffer) + 1;
            break;
        }
        // With maxBytes 0 this ends the loop before anything is received.
        if (searched == maxBytes) {
            length = maxBytes;
            break;
        }
        if (m_filled == kReceiveBufferSize) {
            throw CMyBlockSocketException("Read header line", 0);
        }
        const auto left =
            std::chrono::duration_cast<Timeout>(deadline - std::chrono::steady_clock::now());
        // With no time left, Receive still takes bytes that have already arrived.
        const std::size_t received = Receive(m_buffer + m_filled, kReceiveBufferSize - m_filled,
                                             left.count() > 0 ? left : Timeout{0});
        if (received == 0) {
            throw CMyBlockSocketException("Read header line", 0);
        }
        m_filled += received;
    }
    // The whole line is consumed even if line is too small: "GET\n" with size 3 hands back "GE"
    // and drops the rest.
    const std::size_t kept = size == 0 ? 0 : (length < size - 1 ? length : size - 1);
    if (size > 0) {
        std::memcpy(line, m_buffer, kept);
        line[kept] = '\0';
    }
    m_filled -= length;
    std::memmove(m_buffer, m_buffer + length, m_filled);
    return kept;
}

} // namespace tessel::server
