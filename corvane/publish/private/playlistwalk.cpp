/*
 * Reads the schedule list of each chosen program folder and hands the play-lists it names to a
 * callback, one at a time. The folders are gathered and sorted before the first list is read, and
 * whatever cannot be read is skipped without a report.
 */
#include "corvane/publish/private/playlistwalk.h"

#include "corvane/schedule/schlistdate.h"
#include "tessel/lists/listname.h"

#include <algorithm>
#include <filesystem>
#include <vector>

namespace fs = std::filesystem;

namespace corvane::publish {

void ForEachPlayList(const std::string& programsFolder, const std::string& programName,
                     const std::function<void(SchListDate&)>& visit)
{
    std::error_code error;
    std::vector<fs::path> programs;
    // With the error code, a programsFolder that cannot be opened leads to no visits rather than
    // an exception.
    for (const fs::directory_entry& entry : fs::directory_iterator(programsFolder, error)) {
        if (entry.is_directory(error) &&
            (programName.empty() || entry.path().filename() == programName)) {
            programs.push_back(entry.path());
        }
    }
    // Directory order is the file system's; keep runs repeatable.
    std::sort(programs.begin(), programs.end());
    for (const fs::path& program : programs) {
        SchListDate slist;
        slist.SetFileName((program / "slist").string());
        if (!fs::is_regular_file(slist.GetFileName(), error) || !slist.LoadFromFile()) {
            continue;
        }
        std::vector<std::string> names;
        GetSlistFilesName(&slist, names);
        for (const std::string& name : names) {
            // A name that Problem objects to is dropped before it is joined to the folder's path.
            if (!ListName::Problem(program.string(), name).empty()) {
                continue;
            }
            SchListDate list;
            list.SetFileName((program / name).string());
            if (!fs::is_regular_file(list.GetFileName(), error) || !list.LoadFromFile()) {
                continue;
            }
            // list ends with this turn of the loop, so visit must not keep the reference.
            visit(list);
        }
    }
}

} // namespace corvane::publish
