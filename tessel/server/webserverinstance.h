#pragma once

#include "tessel/server/cmyblocksocket.h"
#include "tessel/server/connectionhandler.h"
#include "tessel/server/documentroot.h"
#include "tessel/server/serverlog.h"
#include "tessel/server/webserver.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <list>
#include <memory>
#include <mutex>

namespace tessel::server {

class DefaultPage;

// Counts the server threads alive in the process, so that the library can
// wait for them before it goes away.
class ThreadCensus
{
public:
    void Enter();
    void Leave();
    // False when threads remain after the wait.
    bool WaitUntilNone(std::chrono::milliseconds wait);

private:
    std::mutex m_mutex;
    std::condition_variable m_none;
    int m_alive = 0;
};

// One run of the server, from a start to its stop. Its threads share it, so
// it lives until the last connection of the run has ended.
//
// A connection thread waits in accept; once it has a connection it makes sure
// another thread waits (calling an idle one, or starting one when none is
// idle) and serves its connection. Afterwards it waits in accept again when
// few threads do, else idles until it is called, or ends when enough threads
// idle already. So the number of connections served at once has no limit,
// busy servers do not start a thread per connection, and only a few threads
// at a time contend for the listening socket. Connections beyond a cap below
// the descriptor limit are closed at once, so that slow clients cannot use up
// the descriptors and stop all service.
class WebServerInstance : public std::enable_shared_from_this<WebServerInstance>
{
public:
    WebServerInstance(std::string documentRoot, ServerLogSink sink,
                      std::shared_ptr<const DefaultPage> defaultPage,
                      std::shared_ptr<ThreadCensus> census, const ServerTimeouts& timeouts);
    ~WebServerInstance();
    WebServerInstance(const WebServerInstance&) = delete;
    WebServerInstance& operator=(const WebServerInstance&) = delete;

    // Opens the port and starts the first connection thread; a failure is
    // logged with the place "Main function:".
    bool Start(std::uint16_t port, int backlog);
    // Stops accepting; returns once no thread accepts any more. A close error
    // goes to errorLog when set, else to the run's log.
    void Stop(const ServerLogSink& errorLog);
    // The library goes away: stop, end the connections in progress and log
    // nothing more.
    void Abandon();

    ServerLog& log() { return m_log; }

private:
    struct ThreadSlot
    {
        std::mutex mutex;
        int connection = -1; // the socket being served
    };

    bool SpawnThread();
    // Whether a new connection may be served; closes the excess and logs the
    // start of each burst of them.
    bool Admit(CMyBlockSocket& accepted);
    // After a connection: whether this thread waits in accept again, perhaps
    // after idling until it is needed there; false when it should end.
    bool TakeAcceptTurn(std::unique_lock<std::mutex>& lock);
    static void* ThreadMain(void* argument);
    void RunThread();

    DocumentRoot m_root;
    ServerLog m_log;
    std::shared_ptr<const DefaultPage> m_defaultPage;
    std::shared_ptr<ThreadCensus> m_census;
    ServerTimeouts m_timeouts;
    CMyBlockSocket m_listener;
    std::atomic<int> m_connectionNumber{0};

    std::mutex m_mutex;
    std::condition_variable m_acceptorsGone;
    std::condition_variable m_idle; // idle threads wait here for a turn in accept
    bool m_stopping = false;
    int m_accepting = 0; // threads in accept or about to enter it
    int m_starting = 0;  // threads started that have not yet run
    int m_parked = 0;    // idle threads waiting for a turn in accept
    int m_waking = 0;    // idle threads called to accept that have not yet
    int m_serving = 0;   // connections being served
    int m_connectionCap = 0;
    bool m_refusing = false; // in a burst of connections beyond the cap
    std::list<ThreadSlot> m_slots;
};

} // namespace tessel::server
