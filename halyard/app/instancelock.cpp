#include "halyard/app/instancelock.h"

#include <QDir>
#include <QLockFile>
#include <QStandardPaths>

namespace halyard {

QString CInstanceLock::DefaultPath()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty()) {
        folder = QDir::tempPath();
    }
    return QDir(folder).filePath(QStringLiteral("halyard-InstanceExist.lock"));
}

CInstanceLock::CInstanceLock(QString path)
    : path_(std::move(path)), lock_(std::make_unique<QLockFile>(path_))
{
    // Only a lock whose process is gone counts as stale, however old it is.
    lock_->setStaleLockTime(0);
}

CInstanceLock::~CInstanceLock() = default;

bool CInstanceLock::TryLock()
{
    return lock_->isLocked() || lock_->tryLock(0);
}

} // namespace halyard
