#pragma once

#include "corvane/corvane_export.h"

#include <string>
#include <vector>

namespace corvane {

// 1 when every line of the database file names a file (not a folder) lying
// directly in folder; else 0 with the lines that name none appended to
// missing (emptied first). A null argument gives 0; a missing file or folder
// tells message 9006, an unreadable database message 9008.
CORVANE_API int ExCheckMediaDB(const char* folder, const char* databaseFile,
                               std::vector<std::string>* missing);

} // namespace corvane
