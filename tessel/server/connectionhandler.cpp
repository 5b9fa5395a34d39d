#include "tessel/server/connectionhandler.h"

#include "tessel/server/cmyblocksocketexception.h"
#include "tessel/server/defaultpage.h"
#include "tessel/server/documentroot.h"
#include "tessel/server/httptexts.h"
#include "tessel/server/serverlog.h"

#include <strings.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <limits>
#include <optional>

namespace tessel::server {
namespace {

// After an answer, unread bytes of the request are read and dropped for at
// most this long so that closing does not reset the connection under the
// answer the peer has still to read.
constexpr std::chrono::milliseconds kDrainTime{2000};

bool SameText(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && strncasecmp(a.data(), b.data(), a.size()) == 0;
}

// CR LF or, as some clients send, a bare LF.
bool IsEmptyLine(const char* line)
{
    return (line[0] == '\r' && line[1] == '\n' && line[2] == '\0') ||
           (line[0] == '\n' && line[1] == '\0');
}

// What is left of the request's time; zero once it has passed.
CMyBlockSocket::Timeout Left(std::chrono::steady_clock::time_point deadline)
{
    const auto left = std::chrono::duration_cast<CMyBlockSocket::Timeout>(
        deadline - std::chrono::steady_clock::now());
    return left.count() > 0 ? left : CMyBlockSocket::Timeout{0};
}

// "Content-Length: 12" gives 12; any other line -1.
long long ContentLength(std::string_view line)
{
    constexpr std::string_view kName = "Content-Length:";
    if (line.size() < kName.size() || !SameText(line.substr(0, kName.size()), kName)) {
        return -1;
    }
    line.remove_prefix(kName.size());
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) {
        line.remove_prefix(1);
    }
    long long value = 0;
    bool digits = false;
    for (const char c : line) {
        if (!std::isdigit(static_cast<unsigned char>(c))) {
            break;
        }
        digits = true;
        if (value > (std::numeric_limits<long long>::max() - 9) / 10) {
            return -1;
        }
        value = value * 10 + (c - '0');
    }
    return digits ? value : -1;
}

} // namespace

void ConnectionHandler::Serve(CMyHttpBlockSocket& socket, int number, const sockaddr_in& peer,
                              std::time_t started, std::chrono::steady_clock::time_point accepted)
{
    try {
        if (Answer(socket, number, peer, started, accepted + m_timeouts.request) ||
            socket.Buffered() > 0) {
            DrainAndShutdown(socket);
        }
    } catch (const CMyBlockSocketException& error) {
        m_log.SocketError("SERVER:", error);
    }
}

bool ConnectionHandler::Answer(CMyHttpBlockSocket& socket, int number, const sockaddr_in& peer,
                               std::time_t started, Deadline deadline)
{
    const std::size_t length =
        socket.ReadHttpHeaderLine(m_line, sizeof m_line, Left(deadline), kRequestLineLimit);
    const std::string_view request(m_line, length);
    m_log.Connection(number, peer, request);
    if (length == kRequestLineLimit && request.back() != '\n') {
        // Too long for any path of ours: say so rather than close in silence.
        socket.Write(httptexts::kNotFound.data(), httptexts::kNotFound.size(),
                     m_timeouts.sendPiece);
        return true; // the rest of the line may still come
    }

    const std::size_t first = request.find(' ');
    const std::size_t second =
        first == std::string_view::npos ? first : request.find(' ', first + 1);
    if (second == std::string_view::npos) {
        return false;
    }
    const std::string_view method = request.substr(0, first);
    // The target stays in m_line while header lines are read into m_piece.
    const std::string_view target = request.substr(first + 1, second - first - 1);

    if (SameText(method, "GET")) {
        SkipHeaders(socket, deadline);
        if (SameText(target, "/custom")) {
            const std::size_t header = httptexts::FormatSuccessHeader(
                m_piece, sizeof m_piece, started,
                static_cast<long long>(httptexts::kCustomPage.size()), nullptr);
            socket.Write(m_piece, header, m_timeouts.sendPiece, true);
            socket.Write(httptexts::kCustomPage.data(), httptexts::kCustomPage.size(),
                         m_timeouts.sendPiece);
            return false;
        }
        if (target.find('?') != std::string_view::npos) {
            return false;
        }
        SendFile(socket, target, started);
        return false;
    }
    if (SameText(method, "POST")) {
        const long long contentLength = SkipHeaders(socket, deadline);
        // The first body line ends at its line feed or with the body.
        const std::size_t bodyLength =
            socket.ReadHttpHeaderLine(m_line, sizeof m_line, Left(deadline),
                                      contentLength < 0 ? std::numeric_limits<std::size_t>::max()
                                                        : static_cast<std::size_t>(contentLength));
        m_log.Connection(number, peer, std::string_view(m_line, bodyLength));
        socket.Write(httptexts::kNotFound.data(), httptexts::kNotFound.size(),
                     m_timeouts.sendPiece);
        return true; // the rest of the body may still come
    }
    return false;
}

long long ConnectionHandler::SkipHeaders(CMyHttpBlockSocket& socket, Deadline deadline)
{
    long long contentLength = -1;
    for (;;) {
        // m_line still holds the target, so header lines go to m_piece.
        const std::size_t length =
            socket.ReadHttpHeaderLine(m_piece, sizeof m_piece, Left(deadline));
        if (IsEmptyLine(m_piece)) {
            return contentLength;
        }
        const long long value = ContentLength(std::string_view(m_piece, length));
        if (value >= 0) {
            contentLength = value;
        }
    }
}

void ConnectionHandler::SendFile(CMyHttpBlockSocket& socket, std::string_view target,
                                 std::time_t started)
{
    std::optional<ServedFile> file = m_root.Open(target, m_defaultPage.Get());
    if (!file) {
        socket.Write(httptexts::kNotFound.data(), httptexts::kNotFound.size(),
                     m_timeouts.sendPiece);
        return;
    }
    const std::size_t header = httptexts::FormatSuccessHeader(
        m_piece, sizeof m_piece, started, static_cast<long long>(file->size), &file->modified);
    const auto size = static_cast<std::size_t>(file->size);
    if (size <= sizeof m_piece - header) {
        // A small file goes out with its header in one piece.
        std::size_t got = 0;
        while (got < size) {
            const ssize_t n = ::pread(file->fd.get(), m_piece + header + got, size - got,
                                      static_cast<off_t>(got));
            if (n <= 0) {
                break; // shorter than it was: the answer stays short
            }
            got += static_cast<std::size_t>(n);
        }
        socket.Write(m_piece, header + got, m_timeouts.sendPiece);
        return;
    }
    socket.Write(m_piece, header, m_timeouts.sendPiece, true);
    if (socket.WriteFile(file->fd.get(), 0, size, m_timeouts.sendPiece)) {
        return;
    }
    // Files the kernel cannot send directly go through the piece buffer.
    off_t offset = 0;
    while (static_cast<std::size_t>(offset) < size) {
        const std::size_t want = std::min(sizeof m_piece, size - static_cast<std::size_t>(offset));
        const ssize_t n = ::pread(file->fd.get(), m_piece, want, offset);
        if (n <= 0) {
            return;
        }
        socket.Write(m_piece, static_cast<std::size_t>(n), m_timeouts.sendPiece);
        offset += n;
    }
}

void ConnectionHandler::DrainAndShutdown(CMyHttpBlockSocket& socket)
{
    ::shutdown(socket.fd(), SHUT_WR);
    const auto until = std::chrono::steady_clock::now() + kDrainTime;
    try {
        for (;;) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                until - std::chrono::steady_clock::now());
            if (left.count() <= 0 || socket.Receive(m_piece, sizeof m_piece, left) == 0) {
                return;
            }
        }
    } catch (const CMyBlockSocketException&) {
        // The peer went or kept sending: the answer is out either way.
    }
}

} // namespace tessel::server
