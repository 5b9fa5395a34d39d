#pragma once

#include "halyard/console/fleetwatch.h"
#include "halyard/console/watchhistory.h"
#include "halyard/console/watchloop.h"

#include <QObject>

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace halyard {

// The fleet watch for the window: its rounds run on a thread of their own,
// so the window stays free while players are asked; each round's result
// and each change reach the window's thread as signals. The history is
// written on the watch's thread.
class CWatchRunner : public QObject
{
    Q_OBJECT
public:
    explicit CWatchRunner(QObject* parent = nullptr);
    ~CWatchRunner() override;

    // Starts rounds at once and then every interval; a running watch is
    // stopped first. historyFile: where changes go.
    void Start(const std::string& root, const std::string& securityKey,
               const std::string& historyFile, std::chrono::milliseconds interval);
    // Ends the watch; a round that runs finishes on its own thread and its
    // result is dropped.
    void Stop();
    bool Running() const { return running_; }

signals:
    void roundFinished(const halyard::WatchRound& round);
    void playerChanged(const halyard::WatchChange& change);
    void historyFailed(const QString& error);

private:
    // One watch: its loop, its thread and the state its rounds keep.
    struct Session
    {
        Session(const std::string& root, const std::string& key, const std::string& history)
            : fleet(root, key), log(history)
        {}
        CFleetWatch fleet;
        CWatchHistory log;
        CWatchLoop loop;
        std::atomic<bool> finished{false};
        std::thread thread;
    };
    void retire();

    // Held by every round, so the last round of a watch just stopped never
    // overlaps the first of the next.
    std::mutex roundMutex_;
    std::unique_ptr<Session> session_;
    std::vector<std::unique_ptr<Session>> stopping_; // joined later, never on a toggle
    unsigned generation_ = 0;
    bool running_ = false;
};

} // namespace halyard

Q_DECLARE_METATYPE(halyard::WatchRound)
Q_DECLARE_METATYPE(halyard::WatchChange)
