#pragma once

#include "tessel/server/cmyblocksocket.h"

#include <cstddef>
#include <limits>

namespace tessel::server {

// A server connection that reads its request a line at a time through a
// fixed receive buffer.
class CMyHttpBlockSocket : public CMyBlockSocket
{
public:
    // Room for the longest request line taken (2 048 bytes) and what follows.
    static constexpr std::size_t kReceiveBufferSize = 4096;

    CMyHttpBlockSocket() = default;
    explicit CMyHttpBlockSocket(CMyBlockSocket&& socket) : CMyBlockSocket(std::move(socket)) {}

    // Takes the next line up to and including its line feed, or the next
    // maxBytes bytes when no line feed comes before them. Hands back at most
    // size - 1 bytes of it, terminated, and gives that count; the bytes after
    // the line stay for the next read. The timeout is for the whole line, so a
    // peer that sends a byte now and then cannot hold the connection. Raises
    // "Read header line" when the peer closes or the buffer fills before the
    // line ends.
    std::size_t ReadHttpHeaderLine(char* line, std::size_t size, Timeout timeout,
                                   std::size_t maxBytes = std::numeric_limits<std::size_t>::max());

    // Bytes received and not yet read as a line.
    std::size_t Buffered() const { return m_filled; }

private:
    char m_buffer[kReceiveBufferSize]{};
    std::size_t m_filled = 0;
};

} // namespace tessel::server
