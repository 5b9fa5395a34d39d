#include "tessel/server/webservermodule.h"

#include "tessel/server/defaultpage.h"
#include "tessel/server/webserverinstance.h"

#include <sys/resource.h>
#include <sys/socket.h>

#include <algorithm>

namespace tessel::server {
namespace {

// Deep enough for bursts of connections: with a short queue the kernel drops
// connection attempts, and clients wait seconds to try again.
constexpr int kListenBacklog = SOMAXCONN;
// How long the library waits for its threads when it goes away.
constexpr std::chrono::milliseconds kThreadEndWait{5000};

// Every connection takes descriptors; the soft limit (often 1 024) is there
// for programs that use select(), so a server raises it to the hard one.
void RaiseDescriptorLimit()
{
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < limit.rlim_max) {
        limit.rlim_cur = limit.rlim_max;
        ::setrlimit(RLIMIT_NOFILE, &limit);
    }
}

} // namespace

WebServerModule& WebServerModule::Instance()
{
    // Made on first use, so it goes before the seams it uses at exit.
    static WebServerModule module;
    return module;
}

WebServerModule::WebServerModule()
    : m_defaultPage(std::make_shared<DefaultPage>()), m_census(std::make_shared<ThreadCensus>())
{}

WebServerModule::~WebServerModule()
{
    std::vector<std::shared_ptr<WebServerInstance>> alive;
    {
        std::lock_guard lock(m_mutex);
        m_running.reset();
        for (const auto& run : m_runs) {
            if (auto instance = run.lock()) {
                alive.push_back(std::move(instance));
            }
        }
    }
    for (const auto& instance : alive) {
        instance->Abandon();
    }
    alive.clear();
    m_census->WaitUntilNone(kThreadEndWait);
}

int WebServerModule::Start(const std::string& documentRoot, ServerLogSink log, std::uint16_t port,
                           const ServerTimeouts& timeouts)
{
    std::lock_guard lock(m_mutex);
    // An empty root would serve the whole file system.
    if (m_running || port == 0 || documentRoot.empty()) {
        return 0;
    }
    RaiseDescriptorLimit();
    std::string root = documentRoot;
    if (root.back() != '/') {
        root += '/';
    }
    auto instance = std::make_shared<WebServerInstance>(std::move(root), std::move(log),
                                                        m_defaultPage, m_census, timeouts);
    if (!instance->Start(port, kListenBacklog)) {
        return 0;
    }
    std::erase_if(m_runs, [](const auto& run) { return run.expired(); });
    m_runs.push_back(instance);
    m_running = instance;
    instance->log().Line("HTTP server started!");
    return 1;
}

int WebServerModule::Stop(const ServerLogSink& log)
{
    std::lock_guard lock(m_mutex);
    if (!m_running) {
        return 0;
    }
    const std::shared_ptr<WebServerInstance> instance = std::move(m_running);
    m_running.reset();
    instance->Stop(log);
    return 1;
}

void WebServerModule::SetDefaultPage(const char* name)
{
    if (name != nullptr && *name != '\0') {
        m_defaultPage->Set(name);
    }
}

} // namespace tessel::server
