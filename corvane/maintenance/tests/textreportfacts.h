#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace vexotest {

// The numbers of the two text reports of a log run, read back line by line.
// Files are named as the reports name them (the stored-name map applied).
struct TextReportFacts
{
    using Key = std::pair<std::string, std::string>;

    // Client report: seconds per (client, day), all files together, and the
    // "Total" line of each (client, file) block.
    std::map<Key, std::int64_t> clientDay;
    std::map<Key, std::int64_t> clientFileTotal;
    std::vector<std::string> clients; // in report order
    // File report: files in order, the "Total" line of each (file, client)
    // block and each file's "Total N sec." line.
    std::vector<std::string> files;
    std::map<Key, std::int64_t> fileClientTotal;
    std::map<std::string, std::int64_t> fileTotal;

    static TextReportFacts Parse(const std::string& clientReport, const std::string& fileReport);
};

} // namespace vexotest
