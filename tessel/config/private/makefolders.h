#pragma once

#include <string>
#include <sys/stat.h>

namespace tessel::detail {

// mkdir -p: every missing folder of dir is made with mode (less the umask);
// existing ones are left as they are. Failures show when the folder is used.
inline void MakeFolders(const std::string& dir, mode_t mode)
{
    for (std::size_t pos = 1; pos <= dir.size(); ++pos) {
        if (pos == dir.size() || dir[pos] == '/') {
            ::mkdir(dir.substr(0, pos).c_str(), mode);
        }
    }
}

} // namespace tessel::detail
