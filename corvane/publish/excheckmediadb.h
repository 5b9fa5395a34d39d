#pragma once

#include "corvane/corvane_export.h"

#include <string>
#include <vector>

// Checks a media index against the files of its library folder: 1 when every
// record names a file present in the folder, else 0 with each record line
// whose file is missing in missing (whole lines, in file order). Missing
// arguments give 0; a missing index file or folder gives message 9006, an
// index that cannot be opened message 9008.
CORVANE_API int ExCheckMediaDB(const std::string& folder, const std::string& database,
                               std::vector<std::string>& missing);
