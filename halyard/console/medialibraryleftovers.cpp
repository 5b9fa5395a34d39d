/*
 * Recognises the hidden working files of imports by the shape of their names and removes those
 * that are old and unlocked. RemoveStale() lists each folder with Entries(), tests the name first
 * and then the file's age and lock. Orphans() uses the same listing to find visible files without
 * a record, and only reports them.
 */
#include "halyard/console/medialibraryleftovers.h"

#include "halyard/console/mediarecord.h"
#include "tessel/core/uniquefd.h"

#include <algorithm>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace halyard {

namespace {

// Exactly six ASCII letters or digits, as mkostemp() puts in place of XXXXXX.
bool randomPart(const std::string& text)
{
    return text.size() == 6 && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
           });
}

} // namespace

bool MediaLibraryLeftovers::IsTemporary(const std::string& name, bool libraryFolder)
{
    if (name.size() < 2 || name[0] != '.') {
        return false;
    }
    if (libraryFolder) {
        for (const char* index : {".video.db.", ".pic.db.", ".txt.db.", ".message-"}) {
            const std::size_t length = std::strlen(index);
            // ".video.db.Ab12Cd" leaves "Ab12Cd" after the prefix and matches; ".video.db" itself
            // does not.
            if (name.compare(0, length, index) == 0 && randomPart(name.substr(length))) {
                return true;
            }
        }
        return false;
    }
    // More than 7 characters means that a name of at least one stands between the leading dot and
    // ".taken".
    if (name.size() > 7 && name.compare(name.size() - 6, 6, ".taken") == 0) {
        return true;
    }
    std::string rest = name;
    if (rest.size() > 4 && rest.compare(rest.size() - 4, 4, ".jpg") == 0) {
        rest.resize(rest.size() - 4);
    }
    // In ".clip.mpg.part-a1B2c3" the last ".part-" is at 9, and the six characters after it are
    // tested. Searching from the end copes with a stored name that contains ".part-" itself.
    const std::size_t part = rest.rfind(".part-");
    return part != std::string::npos && part > 1 && randomPart(rest.substr(part + 6));
}

namespace {

bool stale(const std::string& path, std::time_t now)
{
    struct stat info
    {};
    // A file dated in the future has a negative age and is kept.
    if (::lstat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode) ||
        now - info.st_mtime < MediaLibraryLeftovers::StaleSeconds) {
        return false;
    }
    // The path may have changed since lstat(): O_NOFOLLOW refuses a link, and O_NONBLOCK avoids
    // waiting on a FIFO.
    const tessel::UniqueFd fd(
        ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    // A running MediaFileCopy::Copy() holds this lock, so its file is not stale however old.
    return fd.valid() && ::flock(fd.get(), LOCK_EX | LOCK_NB) == 0;
}

} // namespace

// A folder that cannot be opened gives an empty list, like an empty one.
std::vector<std::string> MediaLibraryLeftovers::Entries(const std::string& folder)
{
    std::vector<std::string> names;
    const std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(folder.c_str()), &::closedir);
    if (!dir) {
        return names;
    }
    while (const dirent* entry = ::readdir(dir.get())) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..") {
            names.push_back(name);
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

void MediaLibraryLeftovers::RemoveStale(const std::string& libraryFolder,
                                        const std::vector<std::string>& storedFolders)
{
    // File ages are those of the file system, not of the console's clock.
    const std::time_t now = std::time(nullptr);
    const auto sweep = [now](const std::string& folder, bool libraryFolder) {
        for (const std::string& name : Entries(folder)) {
            const std::string path = folder + "/" + name;
            if (IsTemporary(name, libraryFolder) && stale(path, now)) {
                ::unlink(path.c_str());
            }
        }
    };
    sweep(libraryFolder, true);
    for (const std::string& folder : storedFolders) {
        sweep(folder, false);
    }
}

// The form must stay the one IsTemporary() accepts: "clip.mpg" gives ".clip.mpg.taken".
std::string MediaLibraryLeftovers::MarkerName(const std::string& storedName)
{
    return "." + storedName + ".taken";
}

std::vector<std::string> MediaLibraryLeftovers::Orphans(const std::string& folder,
                                                        const std::vector<std::string>& records)
{
    std::vector<std::string> orphans;
    for (const std::string& name : Entries(folder)) {
        struct stat info
        {};
        // Hidden names are passed over, so copies in progress and markers are no orphans.
        if (name[0] == '.' || ::lstat((folder + "/" + name).c_str(), &info) != 0 ||
            S_ISDIR(info.st_mode) || MediaRecord::Names(records, name)) {
            continue;
        }
        orphans.push_back(name);
    }
    return orphans;
}

} // namespace halyard
