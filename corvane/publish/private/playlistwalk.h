#pragma once

#include <functional>
#include <string>

class SchListDate;

namespace corvane::publish {

// Calls visit for each play-list (read from disk) that the schedule list of
// each program folder directly in programsFolder names; only the folder
// called programName when it is not empty. Folders without "slist" and
// play-lists that cannot be read are passed over.
void ForEachPlayList(const std::string& programsFolder, const std::string& programName,
                     const std::function<void(SchListDate&)>& visit);

} // namespace corvane::publish
