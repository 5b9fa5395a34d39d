#pragma once

#include "tessel/server/cmyhttpblocksocket.h"

#include <netinet/in.h>

#include <chrono>
#include <cstddef>
#include <ctime>
#include <string_view>

namespace tessel::server {

class DefaultPage;
class DocumentRoot;
class ServerLog;

struct ServerTimeouts
{
    // For the whole request (line, headers and a POST's first body line),
    // from the accept: a client that sends a byte now and then gains nothing.
    std::chrono::milliseconds request{10'000};
    std::chrono::milliseconds sendPiece{100'000};
};

// Answers the one request of a connection. Each connection thread keeps one,
// with its buffers, for all the connections it serves.
class ConnectionHandler
{
public:
    // The longest request line taken, line end included: far above any path
    // the console makes. Longer lines get the not-found answer.
    static constexpr std::size_t kRequestLineLimit = 2048;
    static constexpr std::size_t kPieceSize = 5000;

    ConnectionHandler(ServerLog& log, const DocumentRoot& root, const DefaultPage& defaultPage,
                      const ServerTimeouts& timeouts)
        : m_log(log), m_root(root), m_defaultPage(defaultPage), m_timeouts(timeouts)
    {}

    // Reads the request, answers it (or closes without an answer) and logs;
    // a socket error is logged and ends the connection. Leaves the socket
    // open for the caller to close.
    // accepted: when the connection was accepted, where the request's
    // deadline starts.
    void Serve(CMyHttpBlockSocket& socket, int number, const sockaddr_in& peer, std::time_t started,
               std::chrono::steady_clock::time_point accepted);

private:
    using Deadline = std::chrono::steady_clock::time_point;

    bool Answer(CMyHttpBlockSocket& socket, int number, const sockaddr_in& peer,
                std::time_t started, Deadline deadline);
    // Reads header lines up to the empty one; gives the Content-Length seen,
    // or -1.
    long long SkipHeaders(CMyHttpBlockSocket& socket, Deadline deadline);
    void SendFile(CMyHttpBlockSocket& socket, std::string_view target, std::time_t started);
    void DrainAndShutdown(CMyHttpBlockSocket& socket);

    ServerLog& m_log;
    const DocumentRoot& m_root;
    const DefaultPage& m_defaultPage;
    const ServerTimeouts& m_timeouts;
    char m_line[kRequestLineLimit + 1];
    char m_piece[kPieceSize];
};

} // namespace tessel::server
