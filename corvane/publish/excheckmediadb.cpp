/*
 * Compares the lines of an index file with the names of the regular files directly inside a
 * folder. The index is read completely before the folder is listed, and the two lists are then
 * compared in memory. missing is cleared only once the argument, index and folder checks have
 * passed, so an early 0 leaves the caller's old contents in it.
 */
#include "corvane/publish/excheckmediadb.h"

#include "corvane/controls/prompts.h"
#include "corvane/strings/stringtable.h"

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

int ExCheckMediaDB(const std::string& folder, const std::string& database,
                   std::vector<std::string>& missing)
{
    if (folder.empty() || database.empty()) {
        return 0;
    }
    std::error_code error;
    if (!fs::exists(database, error)) {
        corvane::Prompts::Tell(corvane::StringTable::Text(9006));
        return 0;
    }
    std::ifstream in(database, std::ios::binary);
    if (!in) {
        corvane::Prompts::Tell(
            corvane::StringTable::Text(9008, {QString::fromStdString(database)}));
        return 0;
    }
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        // The stream is binary, so a CRLF line still ends with '\r' here.
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        // An empty line names no record, so nothing can be missing for it.
        if (!line.empty()) {
            lines.push_back(line);
        }
    }
    if (!fs::is_directory(folder, error)) {
        corvane::Prompts::Tell(corvane::StringTable::Text(9006));
        return 0;
    }
    std::vector<std::string> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        if (entry.is_regular_file(error)) {
            files.push_back(entry.path().filename().string());
        }
    }
    missing.clear();
    int result = 1;
    for (const std::string& line : lines) {
        bool found = false;
        for (const std::string& file : files) {
            // A record counts as present when it contains a file name anywhere, case-sensitively:
            // "x|a.mp4|10" matches the file a.mp4.
            if (line.find(file) != std::string::npos) {
                found = true;
                break;
            }
        }
        if (!found) {
            missing.push_back(line);
            result = 0;
        }
    }
    return result;
}
