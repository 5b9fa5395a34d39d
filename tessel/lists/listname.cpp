/*
 * Decides whether a list name from a program file may stand for a file of the program folder, and
 * words the refusal if not. Problem checks the text of the name first and then follows symbolic
 * links; its explanation goes into Refusal, which looks up the line to show with it.
 */
#include "tessel/lists/listname.h"

#include "tessel/config/atomicfile.h"
#include "tessel/lists/cmylist.h"

#include <filesystem>
#include <sstream>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Compares whole path parts, so "/prog2" is not inside "/prog". Equal paths give false as well.
bool Inside(const fs::path& inner, const fs::path& outer)
{
    auto i = inner.begin();
    for (auto o = outer.begin(); o != outer.end(); ++o, ++i) {
        if (i == inner.end() || *i != *o) {
            return false;
        }
    }
    return i != inner.end();
}

} // namespace

bool ListName::IsPlain(std::string_view name)
{
    // The length 3 makes the NUL part of the set; without it the text would end there. Two dots
    // are refused anywhere, as in "a..b".
    return !name.empty() && name.find_first_of(std::string_view("/\\\0", 3)) == name.npos &&
           name.find("..") == name.npos;
}

std::string ListName::Problem(const std::string& folder, std::string_view name)
{
    if (name.empty()) {
        return {}; // no list: nothing is read or written under it
    }
    if (!IsPlain(name)) {
        return "the list name \"" + std::string(name) +
               "\" is a path; a list is a file of the program folder";
    }
    const fs::path path = fs::path(folder) / std::string(name);
    std::error_code error;
    // A file that does not exist yet is no link and passes.
    if (!fs::is_symlink(fs::symlink_status(path, error))) {
        return {};
    }
    // A link may stay among the program's files; where it leads is what a
    // save rewrites (or makes: a link that names nothing yet counts too).
    constexpr int kMostHops = 40;
    fs::path end = path;
    // Links are followed by hand because weakly_canonical stops at a link whose target is missing,
    // and the result would then seem to lie inside the folder. The hop limit ends a chain that
    // loops.
    for (int hop = 0; hop < kMostHops && !error && fs::is_symlink(fs::symlink_status(end, error));
         ++hop) {
        const fs::path target = fs::read_symlink(end, error);
        // A relative target counts from the link's own folder.
        end = target.is_absolute() ? target : end.parent_path() / target;
    }
    const fs::path real = fs::weakly_canonical(end, error);
    std::error_code folderError;
    const fs::path realFolder = fs::canonical(folder, folderError);
    if (error || folderError || !Inside(real, realFolder)) {
        return "the list \"" + std::string(name) +
               "\" is a symbolic link that leads out of the program folder";
    }
    return {};
}

std::string ListName::Refusal(const std::string& file, const std::string& key,
                              std::string_view name, const std::string& problem)
{
    int line = 0;
    std::string bytes;
    if (tessel::ReadWholeFile(file, bytes)) {
        const std::string wanted = key + "=" + std::string(name);
        std::istringstream lines(bytes);
        std::string text;
        for (int number = 1; line == 0 && std::getline(lines, text); ++number) {
            std::vector<std::string> words;
            CMyList::Split(text, words);
            for (std::string& word : words) {
                // Splitting at LF leaves the CR of a CR LF line end on the last word.
                if (!word.empty() && word.back() == '\r') {
                    word.pop_back();
                }
                if (word == wanted) {
                    line = number;
                }
            }
        }
    }
    return file + " line " + std::to_string(line) + ": " + problem + "; nothing is written";
}
