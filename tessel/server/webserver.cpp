/*
 * Forwards the exported calls to the single WebServerModule and catches every exception, so none
 * reaches the caller.
 */
#include "tessel/server/webserver.h"

#include "tessel/server/webservermodule.h"

namespace tessel {

int DspStartWebServer(const std::string& documentRoot, ServerLogSink log, std::uint16_t port)
{
    try {
        // Instance() belongs inside the try: its first call constructs the module, which
        // allocates.
        return server::WebServerModule::Instance().Start(documentRoot, std::move(log), port);
    } catch (...) {
        return 0; // out of memory or threads
    }
}

int DspStopWebServer(ServerLogSink log)
{
    try {
        return server::WebServerModule::Instance().Stop(log);
    } catch (...) {
        // Reads the same to callers as no server running.
        return 0;
    }
}

void DspSetDefaultPage(const char* name)
{
    try {
        server::WebServerModule::Instance().SetDefaultPage(name);
    } catch (...) {
        // The old page stays.
    }
}

} // namespace tessel
