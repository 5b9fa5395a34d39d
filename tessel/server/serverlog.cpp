#include "tessel/server/serverlog.h"

#include "tessel/core/printabletext.h"
#include "tessel/core/seams.h"
#include "tessel/server/cmyblocksocketexception.h"
#include "tessel/server/httptexts.h"

#include <arpa/inet.h>

namespace tessel::server {
namespace {

// Exception messages are cut to this many characters in the log.
constexpr std::size_t kLoggedMessageSize = 48;

std::string TimeLine()
{
    char text[32];
    httptexts::FormatLogTime(Now(), text);
    return std::string("     Time:") + text;
}

// The request as it came, its control characters escaped (a client's
// terminal escapes must not reach whoever reads the log); its line end stays.
std::string LoggedRequest(std::string_view request)
{
    std::string_view end;
    if (request.ends_with("\r\n")) {
        end = request.substr(request.size() - 2);
    } else if (request.ends_with("\n")) {
        end = request.substr(request.size() - 1);
    }
    request.remove_suffix(end.size());
    return EscapeControlCharacters(request).append(end);
}

} // namespace

void ServerLog::Emit(const std::string* lines, std::size_t count)
{
    if (m_silent.load(std::memory_order_relaxed)) {
        return;
    }
    std::lock_guard lock(m_mutex);
    if (!m_sink) {
        return;
    }
    for (std::size_t i = 0; i < count; ++i) {
        try {
            m_sink(lines[i]);
        } catch (...) {
            // A failing sink loses its line, never the connection.
        }
    }
}

void ServerLog::Line(std::string_view line)
{
    const std::string text(line);
    Emit(&text, 1);
}

void ServerLog::Connection(int number, const sockaddr_in& peer, std::string_view request)
{
    char address[INET_ADDRSTRLEN] = "";
    inet_ntop(AF_INET, &peer.sin_addr, address, sizeof address);
    const std::string lines[] = {
        "Server connection # " + std::to_string(number) + " ",
        std::string("     IP address:") + address + " ;ort:" + std::to_string(ntohs(peer.sin_port)),
        TimeLine(),
        "     Request:" + LoggedRequest(request),
    };
    Emit(lines, std::size(lines));
}

void ServerLog::SocketError(std::string_view place, const CMyBlockSocketException& error)
{
    const std::string lines[] = {
        std::string(),
        "WINSOCK ERROR",
        std::string("     ").append(place),
        "     Error message:" + error.GetErrorMessage(kLoggedMessageSize),
        TimeLine(),
    };
    Emit(lines, std::size(lines));
}

void ServerLog::Silence()
{
    m_silent.store(true);
    std::lock_guard lock(m_mutex); // waits for a record in progress
}

} // namespace tessel::server
