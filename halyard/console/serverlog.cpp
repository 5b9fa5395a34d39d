/*
 * Carries log lines from whichever thread calls the sink to the owner's thread, where Append lists
 * and announces them. The sink and the destructor share a small block with a mutex, so the owner
 * is either alive while a line is posted or already null.
 */
#include "halyard/console/serverlog.h"

#include <QListWidget>

#include <mutex>

namespace halyard {

struct CServerLog::Shared
{
    std::mutex mutex;
    CServerLog* owner = nullptr;
};

CServerLog::CServerLog(QListWidget* list, QObject* parent)
    : QObject(parent), shared_(std::make_shared<Shared>()), list_(list)
{
    shared_->owner = this;
}

CServerLog::~CServerLog()
{
    const std::lock_guard lock(shared_->mutex);
    shared_->owner = nullptr;
}

std::function<void(const std::string&)> CServerLog::Sink()
{
    return [shared = shared_](const std::string& line) {
        const std::lock_guard lock(shared->mutex);
        if (shared->owner == nullptr) {
            return;
        }
        // Posted, not sent: the event is dropped if the owner goes first.
        QMetaObject::invokeMethod(
            shared->owner,
            [owner = shared->owner, text = QString::fromStdString(line)] { owner->Append(text); },
            Qt::QueuedConnection);
    };
}

void CServerLog::Append(const QString& line)
{
    if (list_) {
        list_->addItem(line);
        // With 10001 lines the excess is 1 and the oldest goes; takeItem gives up ownership, hence
        // the delete.
        const int excess = list_->count() - kMaxLines;
        for (int i = 0; i < excess; ++i) {
            delete list_->takeItem(0);
        }
    }
    emit lineAdded(line);
}

} // namespace halyard
