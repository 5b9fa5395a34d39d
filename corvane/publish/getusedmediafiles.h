#pragma once

#include "corvane/corvane_export.h"

#include <map>
#include <string>

// Fills used with every media file ("f" value) that the play-lists of one
// program (programName not empty) or of every program name, each mapped to
// "1". A missing folder gives message 9006. The result is always false:
// callers use the map.
CORVANE_API bool GetUsedMediaFiles(const std::string& programsFolder,
                                   std::map<std::string, std::string>& used,
                                   const std::string& programName);
