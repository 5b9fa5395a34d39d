#pragma once

#include "tessel/tessel_export.h"

#include <cstdint>
#include <functional>
#include <string>

// The embedded HTTP/1.0 file server from which players fetch published files.

namespace tessel {

// Receives the server's log lines, one line per call, in order; the lines of
// one record (a connection, a socket error) arrive together. It is called from
// the server's threads (never two calls at once), so it must be quick and must
// not wait for the user-interface thread: the console queues each line to its
// log list. It keeps being called for connections that are still running after
// DspStopWebServer, until they end; an empty sink drops the lines.
using ServerLogSink = std::function<void(const std::string& line)>;

// Starts the server on documentRoot (a folder; "/" is appended when missing)
// and port, on every local IPv4 address. The log sink takes the place of a log
// window: it receives every line of this server run. Gives 1 when the server
// runs, 0 when it already ran, the port is 0 or the port could not be opened
// (the error is logged).
TESSEL_API int DspStartWebServer(const std::string& documentRoot, ServerLogSink log,
                                 std::uint16_t port);

// Stops accepting: when it returns no server thread accepts again and the port
// can be opened anew. Connections in progress finish on their own. An error
// while closing the listening socket goes to log (or, when log is empty, to
// the sink given at the start). Gives 1 when a running server was stopped, 0
// when none ran.
TESSEL_API int DspStopWebServer(ServerLogSink log);

// The file served for a folder (initially "Default.htm"); null or empty is
// ignored.
TESSEL_API void DspSetDefaultPage(const char* name);

} // namespace tessel
