#include "corvane/publish/excheckmediadb.h"

#include "corvane/controls/prompts.h"
#include "corvane/strings/stringtable.h"

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace corvane {

namespace {
constexpr int kNotFound = 9006;
constexpr int kCannotOpen = 9008;
} // namespace

int ExCheckMediaDB(const char* folder, const char* databaseFile, std::vector<std::string>* missing)
{
    if (folder == nullptr || databaseFile == nullptr) {
        return 0;
    }
    std::error_code error;
    if (!fs::is_regular_file(databaseFile, error)) {
        Prompts::Tell(StringTable::Text(kNotFound));
        return 0;
    }
    std::ifstream in(databaseFile, std::ios::binary);
    if (!in) {
        Prompts::Tell(StringTable::Text(kCannotOpen, {QString::fromUtf8(databaseFile)}));
        return 0;
    }
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        lines.push_back(line);
    }
    if (!fs::is_directory(folder, error)) {
        Prompts::Tell(StringTable::Text(kNotFound));
        return 0;
    }
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        std::error_code typeError;
        if (entry.is_regular_file(typeError)) {
            names.push_back(entry.path().filename().string());
        }
    }
    if (missing != nullptr) {
        missing->clear();
    }
    int result = 1;
    for (const std::string& line : lines) {
        bool found = false;
        for (const std::string& name : names) {
            if (line.find(name) != std::string::npos) {
                found = true;
                break;
            }
        }
        if (!found) {
            result = 0;
            if (missing != nullptr) {
                missing->push_back(line);
            }
        }
    }
    return result;
}

} // namespace corvane
