/*
 * Copies a program and its media into the media and list folders of a destination. Run opens both
 * folders once and keeps their descriptors, takes the items from Plan, sums their sizes for the
 * progress total and hands each item to CopyOne, which fills a temporary file and renames it. New
 * files are made relative to the folder descriptors, so a folder renamed or replaced halfway does
 * not redirect them. CopyOne updates Run's byte count and cancel flag by reference.
 */
#include "corvane/publish/localcopy.h"

#include "tessel/core/uniquefd.h"
#include "tessel/lists/listname.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <random>
#include <utility>

namespace fs = std::filesystem;

namespace corvane {

namespace {

using tessel::UniqueFd;

constexpr std::size_t kChunk = 64 * 1024;
constexpr int kTemporaryTries = 64;

std::string WithoutSlash(std::string path)
{
    // The size test keeps a lone "/" whole, while "/data//" becomes "/data".
    while (path.size() > 1 && path.back() == '/') {
        path.pop_back();
    }
    return path;
}

// The size of a regular file that is not a link; 0 for anything else.
std::uint64_t RegularSize(const std::string& path)
{
    struct stat status
    {};
    // lstat reports on a link itself, not on its target, so a link adds nothing to the total, in
    // step with CopyOne, which refuses to open one.
    if (::lstat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) {
        return 0;
    }
    return static_cast<std::uint64_t>(status.st_size);
}

// A folder of the destination, made when missing and opened without
// following a link in its place.
UniqueFd OpenFolder(int parent, const std::string& name)
{
    // An existing name is no error yet: openat decides, and O_DIRECTORY with O_NOFOLLOW makes it
    // fail on a plain file or a link.
    if (::mkdirat(parent, name.c_str(), 0777) != 0 && errno != EEXIST) {
        return UniqueFd();
    }
    return UniqueFd(
        ::openat(parent, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
}

// A new hidden file beside name, made here and now: a name that exists
// (planted, or left by another copy) is never opened.
UniqueFd CreateTemporary(int folder, const std::string& name, std::string& temporary)
{
    static std::mt19937_64 random{std::random_device{}()};
    for (int attempt = 0; attempt < kTemporaryTries; ++attempt) {
        temporary = "." + name + ".part" + std::to_string(random() % 1000000000000ULL);
        UniqueFd fd(::openat(folder, temporary.c_str(),
                             O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
        // Only a name clash is worth another number; any other error, such as missing permission,
        // gives back the invalid descriptor at once.
        if (fd.valid() || errno != EEXIST) {
            return fd;
        }
    }
    return UniqueFd();
}

bool WriteAll(int fd, const char* data, std::size_t size)
{
    // write may take less than it was given: if 40000 of 65536 bytes are taken, the next turn
    // offers the remaining 25536.
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            // A signal came before any byte was written, so the same call can be repeated
            // unchanged.
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

// Copies in chunks into a temporary file beside the target, then renames it,
// so an interrupted copy never leaves half a file under the real name.
bool CopyOne(int folder, const LocalCopy::Item& item, std::uint64_t& copied, std::uint64_t total,
             const LocalCopy::Progress& progress, bool& cancelled)
{
    // O_NONBLOCK keeps the open from waiting on a FIFO without a writer, which the type check then
    // turns away. The check uses the open descriptor, so the file tested is the file read.
    UniqueFd in(::open(item.source.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat status
    {};
    if (!in.valid() || ::fstat(in.get(), &status) != 0 || !S_ISREG(status.st_mode)) {
        return false;
    }
    std::string temporary;
    UniqueFd out = CreateTemporary(folder, item.name, temporary);
    if (!out.valid()) {
        return false;
    }
    bool good = true;
    std::vector<char> buffer(kChunk);
    while (good) {
        const ssize_t got = ::read(in.get(), buffer.data(), buffer.size());
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            // 0 is the end of the file and counts as success; a negative count is a read error.
            good = got == 0;
            break;
        }
        good = WriteAll(out.get(), buffer.data(), static_cast<std::size_t>(got));
        copied += static_cast<std::uint64_t>(got);
        // Asked after each chunk written, so an empty file makes no progress call, and a cancel at
        // the last chunk still discards the file.
        if (good && progress && !progress(copied, total, item.target)) {
            cancelled = true;
            good = false;
        }
    }
    // close stands first so that it runs even when good is already false; an error that shows only
    // on closing also prevents the rename.
    good = out.close() && good;
    // The rename replaces a link planted under the name; it never writes
    // through it.
    if (!good || ::renameat(folder, temporary.c_str(), folder, item.name.c_str()) != 0) {
        ::unlinkat(folder, temporary.c_str(), 0);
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
        // The first two characters of the file name choose the library folder: the line
        // "02logo.jpg 10" gives media_db/pic/02logo.jpg. Empty lines and other prefixes match
        // nothing and are passed over.
        const std::string kind = line.substr(0, 2);
        const char* folder = kind == "01"   ? "video"
                             : kind == "02" ? "pic"
                             : kind == "03" ? "txt"
                                            : nullptr;
        if (folder == nullptr) {
            continue;
        }
        // Without a space find gives npos, and the whole line is the name.
        const std::string name = line.substr(0, line.find(' '));
        // A name is a file of the library folder, never a path out of it.
        if (!ListName::IsPlain(name)) {
            continue;
        }
        items.push_back({m_root + "/media_db/" + folder + "/" + name,
                         m_destination + "/media/" + name, "media", name});
    }
    std::vector<std::string> names;
    std::error_code error;
    // With the error code, a folder that cannot be opened gives an empty range instead of an
    // exception.
    for (const auto& entry : fs::directory_iterator(programFolder, error)) {
        std::error_code typeError;
        // is_regular_file follows links, so the second test is needed to leave out a link to a
        // regular file.
        if (entry.is_regular_file(typeError) && !entry.is_symlink(typeError)) {
            names.push_back(entry.path().filename().string());
        }
    }
    // Directory order is not fixed; sorting gives the same plan for the same files.
    std::sort(names.begin(), names.end());
    for (const std::string& name : names) {
        items.push_back(
            {programFolder + "/" + name, m_destination + "/list/" + name, "list", name});
    }
    return items;
}

LocalCopy::Result LocalCopy::Run(const Progress& progress, const AskOverwrite& askOverwrite) const
{
    Result result;
    // The destination itself is the operator's to choose, links and all;
    // what lies inside it may have been planted.
    std::error_code error;
    // The error is not read here: if the folder is missing, the open below fails, both folder
    // descriptors stay invalid and each item ends up in failed.
    fs::create_directories(m_destination, error);
    const UniqueFd destination(::open(m_destination.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    std::vector<std::pair<std::string, UniqueFd>> folders;
    for (const char* name : {"media", "list"}) {
        folders.emplace_back(name, destination.valid() ? OpenFolder(destination.get(), name)
                                                       : UniqueFd());
    }
    // The two folders are opened independently, so the files of one can fail while those of the
    // other are copied.
    const auto folderOf = [&folders](const Item& item) {
        for (const auto& [name, fd] : folders) {
            if (name == item.folder) {
                return fd.get();
            }
        }
        return -1;
    };

    const std::vector<Item> items = Plan();
    std::uint64_t total = 0;
    // Summed before the first copy, so the total given to progress stays the same throughout the
    // run.
    for (const Item& item : items) {
        total += RegularSize(item.source);
    }
    std::uint64_t copied = 0;
    for (const Item& item : items) {
        const int folder = folderOf(item);
        if (folder < 0) {
            result.failed.push_back(item.target);
            continue;
        }
        struct stat status
        {};
        // The name itself is examined, so even a link that leads nowhere counts as an existing
        // target. Without an askOverwrite callback, existing files are replaced unasked.
        if (::fstatat(folder, item.name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 &&
            askOverwrite && !askOverwrite(item.target)) {
            result.skipped.push_back(item.target);
            // Skipped bytes count as done, otherwise the progress would fall short of the total by
            // their size.
            copied += RegularSize(item.source);
            continue;
        }
        if (CopyOne(folder, item, copied, total, progress, result.cancelled)) {
            result.copied.push_back(item.target);
        } else if (result.cancelled) {
            // The file being copied at the cancel, and those after it, appear in none of the three
            // lists; only the cancelled flag tells of them.
            break;
        } else {
            result.failed.push_back(item.target);
        }
    }
    return result;
}

} // namespace corvane
