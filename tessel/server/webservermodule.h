#pragma once

#include "tessel/server/connectionhandler.h"
#include "tessel/server/webserver.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace tessel::server {

class DefaultPage;
class ThreadCensus;
class WebServerInstance;

// The module-wide server: at most one run at a time, the default page, and
// the threads still alive, which it ends and waits for when the library goes
// away.
class WebServerModule
{
public:
    static WebServerModule& Instance();

    int Start(const std::string& documentRoot, ServerLogSink log, std::uint16_t port,
              const ServerTimeouts& timeouts = {});
    int Stop(const ServerLogSink& log);
    void SetDefaultPage(const char* name);

    ~WebServerModule();
    WebServerModule(const WebServerModule&) = delete;
    WebServerModule& operator=(const WebServerModule&) = delete;

private:
    WebServerModule();

    std::mutex m_mutex;
    std::shared_ptr<WebServerInstance> m_running;
    std::vector<std::weak_ptr<WebServerInstance>> m_runs; // stopped ones may still serve
    std::shared_ptr<DefaultPage> m_defaultPage;
    std::shared_ptr<ThreadCensus> m_census;
};

} // namespace tessel::server
