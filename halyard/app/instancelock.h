#pragma once

#include <QString>

#include <memory>

class QLockFile;

namespace halyard {

// The console runs once per user: the first start holds a lock file in the
// user's runtime folder until its process ends. A lock left by a process that
// died is taken over.
class CInstanceLock
{
public:
    // The lock file: "InstanceExist" in the user's runtime folder.
    static QString DefaultPath();

    explicit CInstanceLock(QString path = DefaultPath());
    ~CInstanceLock();
    CInstanceLock(const CInstanceLock&) = delete;
    CInstanceLock& operator=(const CInstanceLock&) = delete;

    // False when another running console holds the lock.
    bool TryLock();
    const QString& Path() const { return path_; }

private:
    QString path_;
    std::unique_ptr<QLockFile> lock_;
};

} // namespace halyard
