/*
 * Resolves the folder for the console's own files, and searches it and the installed data folders
 * for a shipped file. The home is worked out afresh on each call, from the folder that was set or
 * else the environment, so a changed variable takes effect at once. FindShippedFile goes through
 * Path(), so even a lookup creates the folder. The two settable folders are process-wide strings
 * under one mutex, held only while they are copied or replaced, not during file system calls.
 * Folder strings carry a trailing "/" so that a name can be appended directly.
 */
#include "tessel/config/consolefolder.h"

#include "tessel/config/private/makefolders.h"

#include <climits>
#include <cstdlib>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#ifndef TESSEL_INSTALL_DATADIR
#define TESSEL_INSTALL_DATADIR "/usr/local/share"
#endif

namespace tessel {
namespace {

std::mutex g_mutex;
std::string g_home;
std::string g_dataFolder;

// Empty stays empty instead of becoming "/", which is what lets SetHome("") and SetDataFolder("")
// store the "not set" state.
std::string withSlash(std::string dir)
{
    if (!dir.empty() && dir.back() != '/') {
        dir.push_back('/');
    }
    return dir;
}

std::string absolute(const std::string& dir)
{
    if (dir.empty() || dir.front() == '/') {
        return dir;
    }
    char cwd[PATH_MAX];
    if (::getcwd(cwd, sizeof cwd) == nullptr) {
        return dir;
    }
    return withSlash(cwd) + dir;
}

std::string env(const char* name)
{
    const char* value = std::getenv(name);
    return value == nullptr ? std::string() : std::string(value);
}

bool isFile(const std::string& path)
{
    struct stat st
    {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::string resolveHome()
{
    {
        std::lock_guard lock(g_mutex);
        if (!g_home.empty()) {
            return g_home;
        }
    }
    const std::string fromEnv = env("HALYARD_HOME");
    if (!fromEnv.empty()) {
        return withSlash(absolute(fromEnv));
    }
    const std::string xdg = env("XDG_DATA_HOME");
    if (!xdg.empty() && xdg.front() == '/') { // relative values are to be ignored
        return withSlash(xdg) + "halyard/";
    }
    const std::string home = env("HOME");
    if (home.empty()) {
        return {};
    }
    return withSlash(home) + ".local/share/halyard/";
}

std::string programPrefixData()
{
    char exe[PATH_MAX];
    const ssize_t n = ::readlink("/proc/self/exe", exe, sizeof exe - 1);
    if (n <= 0) {
        return {};
    }
    // readlink does not write a terminating NUL, so the length must come from its result.
    std::string path(exe, static_cast<std::size_t>(n));
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) {
        return {};
    }
    // The ".." is left for the system to resolve: /opt/h/bin/tool gives
    // /opt/h/bin/../share/halyard/.
    return path.substr(0, slash) + "/../share/halyard/";
}

std::vector<std::string> dataFolders()
{
    std::vector<std::string> folders;
    {
        std::lock_guard lock(g_mutex);
        if (!g_dataFolder.empty()) {
            folders.push_back(g_dataFolder);
        }
    }
    const std::string beside = programPrefixData();
    if (!beside.empty()) {
        folders.push_back(beside);
    }
    folders.push_back(withSlash(TESSEL_INSTALL_DATADIR) + "halyard/");
    std::string dirs = env("XDG_DATA_DIRS");
    if (dirs.empty()) {
        dirs = "/usr/local/share:/usr/share";
    }
    std::size_t start = 0;
    // The last piece has no colon and moves start to size + 1, which ends the loop. "/a:/b" (5
    // bytes) is cut at 0 and 3, then start is 6. Empty and relative pieces are skipped.
    while (start <= dirs.size()) {
        auto colon = dirs.find(':', start);
        if (colon == std::string::npos) {
            colon = dirs.size();
        }
        const std::string dir = dirs.substr(start, colon - start);
        if (!dir.empty() && dir.front() == '/') {
            folders.push_back(withSlash(dir) + "halyard/");
        }
        start = colon + 1;
    }
    return folders;
}

} // namespace

void ConsoleFolder::SetHome(const std::string& dir)
{
    const std::string home = withSlash(absolute(dir));
    std::lock_guard lock(g_mutex);
    g_home = home;
}

std::string ConsoleFolder::Path()
{
    const std::string path = resolveHome();
    if (!path.empty()) {
        detail::MakeFolders(path.substr(0, path.size() - 1), 0700); // private to the user
    }
    return path;
}

std::string ConsoleFolder::PathWithoutSlash()
{
    std::string path = Path();
    // A lone "/" is the root folder and has to keep its slash.
    if (path.size() > 1) {
        path.pop_back();
    }
    return path;
}

std::string ConsoleFolder::FindShippedFile(const std::string& name)
{
    if (name.empty()) {
        return {};
    }
    const std::string own = Path() + name;
    if (isFile(own)) {
        return own;
    }
    for (const auto& folder : dataFolders()) {
        if (isFile(folder + name)) {
            return folder + name;
        }
    }
    return {};
}

void ConsoleFolder::SetDataFolder(const std::string& dir)
{
    const std::string folder = withSlash(absolute(dir));
    std::lock_guard lock(g_mutex);
    g_dataFolder = folder;
}

} // namespace tessel
