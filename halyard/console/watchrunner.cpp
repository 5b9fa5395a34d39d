/*
 * Runs fleet watch rounds on a worker thread and brings their results to the runner's own thread.
 * Start builds a session and its thread; each pass of the loop runs a round, writes its changes to
 * the history and queues the result. Stop does not wait for a round still under way: it sets the
 * session aside, to be joined later. The generation number ties each queued result to the watch
 * that made it.
 */
#include "halyard/console/watchrunner.h"

#include <QMetaObject>

namespace halyard {

CWatchRunner::CWatchRunner(QObject* parent) : QObject(parent)
{
    qRegisterMetaType<WatchRound>();
    qRegisterMetaType<WatchChange>();
}

CWatchRunner::~CWatchRunner()
{
    Stop();
    for (auto& old : stopping_) {
        old->thread.join();
    }
}

void CWatchRunner::Start(const std::string& root, const std::string& securityKey,
                         const std::string& historyFile, std::chrono::milliseconds interval)
{
    Stop();
    session_ = std::make_unique<Session>(root, securityKey, historyFile);
    running_ = true;
    const unsigned generation = ++generation_;
    Session* session = session_.get();
    session->thread = std::thread([this, session, generation, interval] {
        session->loop.Run(
            [&] {
                std::unique_lock lock(roundMutex_);
                // Checked again under the lock, since Stop may have come while this thread waited
                // for it.
                if (session->loop.Stopped()) {
                    return; // stopped while the previous watch finished its round
                }
                WatchRound round = session->fleet.RunRound();
                lock.unlock();
                QString error;
                for (const WatchChange& change : round.changes) {
                    if (!session->log.Append(change)) {
                        // With several failed writes, only the last error is reported.
                        error = QString::fromStdString(session->log.Error());
                    }
                }
                // Handed to the window's thread; a stopped watch's rounds
                // are dropped there. The runner outlives this thread
                // (its destructor joins it).
                QMetaObject::invokeMethod(
                    this,
                    [this, generation, round = std::move(round), error] {
                        // The first Start gives its rounds generation 2 (Stop makes it 1, Start
                        // 2); a Stop makes it 3, so a result still queued with 2 is dropped.
                        if (generation != generation_ || !running_) {
                            return;
                        }
                        for (const WatchChange& change : round.changes) {
                            emit playerChanged(change);
                        }
                        if (!error.isEmpty()) {
                            emit historyFailed(error);
                        }
                        emit roundFinished(round);
                    },
                    Qt::QueuedConnection);
            },
            interval);
        session->finished = true;
    });
}

void CWatchRunner::Stop()
{
    running_ = false;
    ++generation_;
    if (session_) {
        session_->loop.Stop();
        // The move leaves session_ null, so a second Stop adds nothing, while the session itself
        // stays where its thread's pointer expects it.
        stopping_.push_back(std::move(session_));
    }
    retire();
}

void CWatchRunner::retire()
{
    // Watches whose last round has ended are joined now; the others at the
    // next Stop or in the destructor.
    for (auto it = stopping_.begin(); it != stopping_.end();) {
        if ((*it)->finished) {
            (*it)->thread.join();
            it = stopping_.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace halyard
