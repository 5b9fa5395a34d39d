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
    std::chrono::milliseconds requestLine{10'000};
    std::chrono::milliseconds headerLine{100'000};
    std::chrono::milliseconds sendPiece{100'000};
};

// Answers the one request of a connection. Each connection thread keeps one,
// with its buffers, for all the connections it serves.
class ConnectionHandler
{
public:
    static constexpr std::size_t kRequestLineSize = 100; // 99 characters kept
    static constexpr std::size_t kPieceSize = 5000;

    ConnectionHandler(ServerLog& log, const DocumentRoot& root, const DefaultPage& defaultPage,
                      const ServerTimeouts& timeouts)
        : m_log(log), m_root(root), m_defaultPage(defaultPage), m_timeouts(timeouts)
    {}

    // Reads the request, answers it (or closes without an answer) and logs;
    // a socket error is logged and ends the connection. Leaves the socket
    // open for the caller to close.
    void Serve(CMyHttpBlockSocket& socket, int number, const sockaddr_in& peer,
               std::time_t started);

private:
    bool Answer(CMyHttpBlockSocket& socket, int number, const sockaddr_in& peer,
                std::time_t started);
    // Reads header lines up to the empty one; gives the Content-Length seen,
    // or -1.
    long long SkipHeaders(CMyHttpBlockSocket& socket);
    void SendFile(CMyHttpBlockSocket& socket, std::string_view target, std::time_t started);
    void DrainAndShutdown(CMyHttpBlockSocket& socket);

    ServerLog& m_log;
    const DocumentRoot& m_root;
    const DefaultPage& m_defaultPage;
    const ServerTimeouts& m_timeouts;
    char m_line[kRequestLineSize];
    char m_piece[kPieceSize];
};

} // namespace tessel::server
