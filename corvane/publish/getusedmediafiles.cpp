/*
 * Collects the "f" parameters of play-list records as keys of a map, so a file used in several
 * lists appears once. The caller's map is emptied only after the folder checks, and a failed check
 * leaves it as it was.
 */
#include "corvane/publish/getusedmediafiles.h"

#include "corvane/controls/prompts.h"
#include "corvane/publish/private/playlistwalk.h"
#include "corvane/schedule/schlistdate.h"
#include "corvane/strings/stringtable.h"

#include <filesystem>

bool GetUsedMediaFiles(const std::string& programsFolder, std::map<std::string, std::string>& used,
                       const std::string& programName)
{
    if (programsFolder.empty()) {
        return false;
    }
    std::error_code error;
    if (!std::filesystem::is_directory(programsFolder, error)) {
        corvane::Prompts::Tell(corvane::StringTable::Text(9006));
        return false;
    }
    used.clear();
    const std::string one(1, '1');
    corvane::publish::ForEachPlayList(programsFolder, programName, [&](SchListDate& list) {
        for (int r = 0; r < list.GetCount(); ++r) {
            // A record without an "f" parameter gives null and is skipped.
            if (const std::string* file = list.GetRecord(r)->parameters.Find("f")) {
                used.insert_or_assign(*file, one);
            }
        }
    });
    return false;
}
