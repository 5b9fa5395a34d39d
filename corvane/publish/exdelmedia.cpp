/*
 * Walks the play-lists below a folder through ForEachPlayList and drops the records whose "f"
 * parameter equals the given name exactly. Each list is stored inside the callback, whether or not
 * a record was removed.
 */
#include "corvane/publish/exdelmedia.h"

#include "corvane/controls/prompts.h"
#include "corvane/publish/private/playlistwalk.h"
#include "corvane/schedule/schlistdate.h"
#include "corvane/strings/stringtable.h"

#include <filesystem>

int ExDelMedia(const std::string& mediaName, const std::string& programsFolder)
{
    if (mediaName.empty() || programsFolder.empty()) {
        return 0;
    }
    std::error_code error;
    if (!std::filesystem::is_directory(programsFolder, error)) {
        corvane::Prompts::Tell(corvane::StringTable::Text(9006));
        return 0;
    }
    corvane::publish::ForEachPlayList(programsFolder, {}, [&](SchListDate& list) {
        // Counting down keeps the indexes still to be visited valid after a removal.
        for (int r = list.GetCount() - 1; r >= 0; --r) {
            const std::string* file = list.GetRecord(r)->parameters.Find("f");
            if (file != nullptr && *file == mediaName) {
                list.RemoveRecord(r);
            }
        }
        list.StoreToFile();
    });
    return 1;
}
