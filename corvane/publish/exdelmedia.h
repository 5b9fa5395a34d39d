#pragma once

#include "corvane/corvane_export.h"

#include <string>

// Removes a media file from every play-list of every program below the
// programs folder (the folders that hold a schedule list "slist"). 1 when
// done; 0 for an empty argument or a missing folder (message 9006).
CORVANE_API int ExDelMedia(const std::string& mediaName, const std::string& programsFolder);
