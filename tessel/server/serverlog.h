#pragma once

#include "tessel/server/webserver.h"

#include <netinet/in.h>

#include <atomic>
#include <ctime>
#include <mutex>
#include <string_view>

namespace tessel::server {

class CMyBlockSocketException;

// Formats the server's log records and hands their lines to the sink, one
// record at a time so that the lines of concurrent connections never mix.
class ServerLog
{
public:
    explicit ServerLog(ServerLogSink sink) : m_sink(std::move(sink)) {}

    void Line(std::string_view line);
    // The four lines of a connection record.
    void Connection(int number, const sockaddr_in& peer, std::string_view request);
    // The five lines of a socket error at place.
    void SocketError(std::string_view place, const CMyBlockSocketException& error);
    // No line reaches the sink any more (the library is going away).
    void Silence();

private:
    void Emit(const std::string* lines, std::size_t count);

    std::mutex m_mutex;
    ServerLogSink m_sink;
    std::atomic<bool> m_silent{false};
};

} // namespace tessel::server
