#include "corvane/publish/localcopy.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <utility>

namespace fs = std::filesystem;

namespace corvane {

namespace {

constexpr std::size_t kChunk = 64 * 1024;

std::string WithoutSlash(std::string path)
{
    while (path.size() > 1 && path.back() == '/') {
        path.pop_back();
    }
    return path;
}

// Copies in chunks into a temporary file beside the target, then renames it,
// so an interrupted copy never leaves half a file under the real name.
bool CopyOne(const LocalCopy::Item& item, std::uint64_t& copied, std::uint64_t total,
             const LocalCopy::Progress& progress, bool& cancelled)
{
    std::ifstream in(item.source, std::ios::binary);
    if (!in) {
        return false;
    }
    const std::string part = item.target + ".part";
    {
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        if (!out) {
            return false;
        }
        std::vector<char> buffer(kChunk);
        while (in) {
            in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
            const std::streamsize got = in.gcount();
            if (got <= 0) {
                break;
            }
            out.write(buffer.data(), got);
            copied += static_cast<std::uint64_t>(got);
            if (progress && !progress(copied, total, item.target)) {
                cancelled = true;
                break;
            }
        }
        out.flush();
        if (!out || cancelled || in.bad()) {
            out.close();
            std::error_code ignored;
            fs::remove(part, ignored);
            return false;
        }
    }
    std::error_code error;
    fs::rename(part, item.target, error);
    if (error) {
        fs::remove(part, error);
        return false;
    }
    return true;
}

} // namespace

LocalCopy::LocalCopy(std::string root, std::string program, std::string destination)
    : m_root(WithoutSlash(std::move(root))), m_program(std::move(program)),
      m_destination(WithoutSlash(std::move(destination)))
{}

std::vector<LocalCopy::Item> LocalCopy::Plan() const
{
    std::vector<Item> items;
    const std::string programFolder = m_root + "/programs/" + m_program;
    std::ifstream orderList(programFolder + "/orderlist", std::ios::binary);
    for (std::string line; std::getline(orderList, line);) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        const std::string kind = line.substr(0, 2);
        const char* folder = kind == "01"   ? "video"
                             : kind == "02" ? "pic"
                             : kind == "03" ? "txt"
                                            : nullptr;
        if (folder == nullptr) {
            continue;
        }
        const std::string name = line.substr(0, line.find(' '));
        // A name is a file of the library folder, never a path out of it.
        if (name.find('/') != std::string::npos) {
            continue;
        }
        items.push_back(
            {m_root + "/media_db/" + folder + "/" + name, m_destination + "/media/" + name});
    }
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(programFolder, error)) {
        std::error_code typeError;
        if (entry.is_regular_file(typeError)) {
            names.push_back(entry.path().filename().string());
        }
    }
    std::sort(names.begin(), names.end());
    for (const std::string& name : names) {
        items.push_back({programFolder + "/" + name, m_destination + "/list/" + name});
    }
    return items;
}

LocalCopy::Result LocalCopy::Run(const Progress& progress, const AskOverwrite& askOverwrite) const
{
    Result result;
    std::error_code error;
    fs::create_directories(m_destination + "/media", error);
    fs::create_directories(m_destination + "/list", error);

    const std::vector<Item> items = Plan();
    std::uint64_t total = 0;
    for (const Item& item : items) {
        std::error_code sizeError;
        const auto size = fs::file_size(item.source, sizeError);
        total += sizeError ? 0 : size;
    }
    std::uint64_t copied = 0;
    for (const Item& item : items) {
        std::error_code existsError;
        if (fs::exists(item.target, existsError) && askOverwrite && !askOverwrite(item.target)) {
            result.skipped.push_back(item.target);
            std::error_code sizeError;
            const auto size = fs::file_size(item.source, sizeError);
            copied += sizeError ? 0 : size;
            continue;
        }
        if (CopyOne(item, copied, total, progress, result.cancelled)) {
            result.copied.push_back(item.target);
        } else if (result.cancelled) {
            break;
        } else {
            result.failed.push_back(item.target);
        }
    }
    return result;
}

} // namespace corvane
