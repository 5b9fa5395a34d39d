#pragma once

#include "corvane/corvane_export.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace corvane {

// The copy of a program and its media to a folder for manual distribution:
// the media files that the program's order list names go to D/media, every
// file of the program folder to D/list.
class CORVANE_API LocalCopy
{
public:
    struct Item
    {
        std::string source;
        std::string target;
        std::string folder; // of the destination: "media" or "list"
        std::string name;   // the file's name in it
    };
    struct Result
    {
        std::vector<std::string> copied;
        std::vector<std::string> skipped; // the operator kept the old file
        std::vector<std::string> failed;
        bool cancelled = false;
    };
    // copied, total bytes so far and the file being copied; false cancels.
    using Progress =
        std::function<bool(std::uint64_t copied, std::uint64_t total, const std::string& file)>;
    // The target exists: true to overwrite it.
    using AskOverwrite = std::function<bool(const std::string& target)>;

    // root: the workspace root (with or without a final "/"); destination
    // likewise.
    LocalCopy(std::string root, std::string program, std::string destination);

    // What would be copied, media first, in order-list order, then the
    // program folder's regular files (no links) by name.
    std::vector<Item> Plan() const;
    // Makes D/media and D/list and copies the plan. A file that fails is
    // listed and the others go on. Only regular files are copied, never what
    // a symbolic link names; links in D (D/list, a file's name, its
    // temporary name) are never followed either: a linked folder fails its
    // files, a linked file is replaced by the copy.
    Result Run(const Progress& progress = {}, const AskOverwrite& askOverwrite = {}) const;

    const std::string& Destination() const { return m_destination; }

private:
    std::string m_root;
    std::string m_program;
    std::string m_destination;
};

} // namespace corvane
