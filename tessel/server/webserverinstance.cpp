#include "tessel/server/webserverinstance.h"

#include "tessel/core/seams.h"
#include "tessel/server/cmyblocksocketexception.h"
#include "tessel/server/defaultpage.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <pthread.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>

#include <optional>
#include <thread>

namespace tessel::server {
namespace {

// Threads that may wait in accept at once. Every thread in accept takes the
// listening socket's lock on each call, so many of them spend their time
// contending for it rather than serving.
// Four measured best here: with one or two, connections often wait while an
// idle thread wakes up.
constexpr int kAcceptingThreads = 4;
// Idle threads kept waiting for a turn in accept; more end after their
// connection. As many as the clients of a busy moment, so that they rarely
// wait for a thread to start.
constexpr int kSpareThreads = 64;
// Descriptors left to the rest of the process when the connection cap is set;
// each connection takes two (its socket and the file it sends).
constexpr rlim_t kReservedDescriptors = 128;
// A connection thread needs little stack; a small one lets thousands of slow
// clients be served at once.
constexpr std::size_t kThreadStackSize = std::size_t{512} << 10;
// When accepting fails (descriptors used up, say), wait before the next try.
constexpr std::chrono::milliseconds kAcceptRetryDelay{100};

int ConnectionCap()
{
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) {
        return 1 << 20;
    }
    const rlim_t cap =
        limit.rlim_cur > kReservedDescriptors + 2 ? (limit.rlim_cur - kReservedDescriptors) / 2 : 1;
    return cap > (rlim_t{1} << 20) ? 1 << 20 : static_cast<int>(cap);
}

} // namespace

void ThreadCensus::Enter()
{
    std::lock_guard lock(m_mutex);
    ++m_alive;
}

void ThreadCensus::Leave()
{
    std::lock_guard lock(m_mutex);
    if (--m_alive == 0) {
        m_none.notify_all();
    }
}

bool ThreadCensus::WaitUntilNone(std::chrono::milliseconds wait)
{
    std::unique_lock lock(m_mutex);
    return m_none.wait_for(lock, wait, [this] { return m_alive == 0; });
}

WebServerInstance::WebServerInstance(std::string documentRoot, ServerLogSink sink,
                                     std::shared_ptr<const DefaultPage> defaultPage,
                                     std::shared_ptr<ThreadCensus> census,
                                     const ServerTimeouts& timeouts)
    : m_root(std::move(documentRoot)), m_log(std::move(sink)),
      m_defaultPage(std::move(defaultPage)), m_census(std::move(census)), m_timeouts(timeouts)
{}

WebServerInstance::~WebServerInstance() = default;

bool WebServerInstance::Start(std::uint16_t port, int backlog)
{
    m_connectionCap = ConnectionCap();
    try {
        m_listener.Create();
        // Accepted connections inherit it, which saves a call per connection.
        const int on = 1;
        ::setsockopt(m_listener.fd(), IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        m_listener.Bind(port);
        m_listener.Listen(backlog);
    } catch (const CMyBlockSocketException& error) {
        m_listener = CMyBlockSocket();
        m_log.SocketError("Main function:", error);
        return false;
    }
    {
        std::lock_guard lock(m_mutex);
        ++m_starting;
    }
    if (!SpawnThread()) {
        std::lock_guard lock(m_mutex);
        --m_starting;
        m_listener = CMyBlockSocket();
        return false;
    }
    return true;
}

void WebServerInstance::Stop(const ServerLogSink& errorLog)
{
    {
        std::lock_guard lock(m_mutex);
        if (m_stopping) {
            return;
        }
        m_stopping = true;
    }
    m_idle.notify_all();
    m_listener.Shutdown(); // wakes every thread in accept
    {
        std::unique_lock lock(m_mutex);
        m_acceptorsGone.wait(lock, [this] { return m_accepting == 0; });
    }
    try {
        m_listener.Close();
    } catch (const CMyBlockSocketException& error) {
        if (errorLog) {
            ServerLog(errorLog).SocketError("Main function", error);
        } else {
            m_log.SocketError("Main function", error);
        }
    }
}

void WebServerInstance::Abandon()
{
    m_log.Silence();
    Stop({});
    std::lock_guard lock(m_mutex);
    for (ThreadSlot& slot : m_slots) {
        std::lock_guard slotLock(slot.mutex);
        if (slot.connection >= 0) {
            ::shutdown(slot.connection, SHUT_RDWR);
        }
    }
}

bool WebServerInstance::SpawnThread()
{
    m_census->Enter();
    auto argument = std::make_unique<std::shared_ptr<WebServerInstance>>(shared_from_this());
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    pthread_attr_setstacksize(&attributes, kThreadStackSize);
    pthread_attr_setdetachstate(&attributes, PTHREAD_CREATE_DETACHED);
    // Server threads take no signals: they belong to the program's own
    // threads, and a send to a vanished peer must not raise SIGPIPE.
    sigset_t all;
    sigset_t previous;
    sigfillset(&all);
    pthread_sigmask(SIG_SETMASK, &all, &previous);
    pthread_t thread;
    const int result = pthread_create(&thread, &attributes, &ThreadMain, argument.get());
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    pthread_attr_destroy(&attributes);
    if (result != 0) {
        m_census->Leave();
        return false;
    }
    argument.release(); // the thread owns it now
    return true;
}

bool WebServerInstance::Admit(CMyBlockSocket& accepted)
{
    bool burstStarts = false;
    {
        std::lock_guard lock(m_mutex);
        if (m_serving < m_connectionCap) {
            ++m_serving;
            m_refusing = false;
            return true;
        }
        burstStarts = !m_refusing;
        m_refusing = true;
    }
    try {
        accepted.Close();
    } catch (const CMyBlockSocketException&) {
        // Gone either way.
    }
    if (burstStarts) {
        m_log.Line("SERVER: too many connections (" + std::to_string(m_connectionCap) +
                   "), new ones are closed at once");
    }
    return false;
}

bool WebServerInstance::TakeAcceptTurn(std::unique_lock<std::mutex>& lock)
{
    if (m_stopping) {
        return false;
    }
    if (m_accepting + m_starting + m_waking < kAcceptingThreads) {
        ++m_accepting;
        return true;
    }
    if (m_parked >= kSpareThreads) {
        return false;
    }
    ++m_parked;
    m_idle.wait(lock, [this] { return m_stopping || m_waking > 0; });
    --m_parked;
    if (m_stopping) {
        return false;
    }
    --m_waking;
    ++m_accepting;
    return true;
}

void* WebServerInstance::ThreadMain(void* argument)
{
    std::unique_ptr<std::shared_ptr<WebServerInstance>> self(
        static_cast<std::shared_ptr<WebServerInstance>*>(argument));
    const std::shared_ptr<ThreadCensus> census = (*self)->m_census;
    try {
        (*self)->RunThread();
    } catch (...) {
        // Nothing leaves a server thread.
    }
    self.reset(); // may end the run
    census->Leave();
    return nullptr;
}

void WebServerInstance::RunThread()
{
    ConnectionHandler handler(m_log, m_root, *m_defaultPage, m_timeouts);
    std::list<ThreadSlot>::iterator slot;
    {
        std::lock_guard lock(m_mutex);
        --m_starting;
        if (m_stopping) {
            return;
        }
        slot = m_slots.emplace(m_slots.end());
        ++m_accepting;
    }
    for (;;) {
        CMyBlockSocket accepted;
        sockaddr_in peer{};
        bool connected = false;
        std::optional<CMyBlockSocketException> failure;
        try {
            connected = m_listener.Accept(accepted, peer);
        } catch (const CMyBlockSocketException& error) {
            failure = error;
        }
        bool spawn = false;
        bool wake = false;
        {
            std::lock_guard lock(m_mutex);
            --m_accepting;
            if (m_stopping && m_accepting == 0) {
                m_acceptorsGone.notify_all();
            }
            // One thread always waits for the next connection: an idle one
            // when there is one, else a new one.
            if (connected && !m_stopping && m_accepting + m_starting + m_waking == 0) {
                if (m_parked > m_waking) {
                    wake = true;
                    ++m_waking;
                } else {
                    spawn = true;
                    ++m_starting;
                }
            }
        }
        if (wake) {
            m_idle.notify_one();
        }
        if (failure) {
            m_log.SocketError("SERVER:", *failure);
            std::this_thread::sleep_for(kAcceptRetryDelay);
        } else if (!connected) {
            break; // the listening socket was shut down
        } else if (!Admit(accepted)) {
            if (spawn) {
                std::lock_guard lock(m_mutex);
                --m_starting; // this thread goes on accepting
            }
        } else {
            if (spawn && !SpawnThread()) {
                std::lock_guard lock(m_mutex);
                --m_starting;
            }
            const auto acceptedAt = std::chrono::steady_clock::now();
            const int number = ++m_connectionNumber;
            const std::time_t started = Now();
            {
                std::lock_guard slotLock(slot->mutex);
                slot->connection = accepted.fd();
            }
            CMyHttpBlockSocket socket(std::move(accepted));
            handler.Serve(socket, number, peer, started, acceptedAt);
            std::optional<CMyBlockSocketException> closeFailure;
            {
                std::lock_guard slotLock(slot->mutex);
                try {
                    socket.Close();
                } catch (const CMyBlockSocketException& error) {
                    closeFailure = error;
                }
                slot->connection = -1;
            }
            {
                std::lock_guard lock(m_mutex);
                --m_serving;
            }
            if (closeFailure) {
                m_log.SocketError("SERVER:", *closeFailure);
            }
        }
        std::unique_lock lock(m_mutex);
        if (!TakeAcceptTurn(lock)) {
            break;
        }
    }
    std::lock_guard lock(m_mutex);
    m_slots.erase(slot);
}

} // namespace tessel::server
