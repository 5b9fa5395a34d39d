#pragma once

#include "tessel/core/uniquefd.h"

#include <string>

namespace halyard {

// The advisory lock (flock) on the library folder that every
// read-change-write of an index holds, so that the console and halyardctl
// runs, each with its own copy of the records, never write over one
// another's records. It is held for that moment only, never while a file is
// copied or a dialog is open.
class MediaLibraryLock
{
public:
    // Waits for the lock, a few seconds at most.
    explicit MediaLibraryLock(const std::string& folder);

    // False only when another process kept the lock all that time. A folder
    // that cannot be opened or a file system without locks counts as held:
    // the work itself then succeeds or fails as it would without a lock.
    bool Held() const { return held_; }

private:
    tessel::UniqueFd fd_;
    bool held_ = true;
};

} // namespace halyard
