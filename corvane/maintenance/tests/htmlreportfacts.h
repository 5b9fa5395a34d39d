#pragma once

#include "textreportfacts.h"

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace vexotest {

// The numbers of a play-log HTML report, read back from its data attributes:
// the table cells and the chart bars separately, so each can be checked.
struct HtmlReportFacts
{
    using Cell = std::pair<std::string, std::string>; // (file index or day, client index)

    std::vector<std::string> clients; // column headings, references resolved
    std::vector<std::string> files;   // row headings of the file table
    std::map<Cell, std::int64_t> fileCells;
    std::map<std::string, std::int64_t> fileTotalCells;
    std::map<Cell, std::int64_t> dayCells;
    std::map<Cell, std::int64_t> fileBars;
    std::map<std::string, std::int64_t> fileTotalLabels;
    std::map<Cell, std::int64_t> dayBars;

    static HtmlReportFacts Parse(const std::string& html);
    // HTML text with its character references resolved (UTF-8).
    static std::string Unescape(const std::string& text);

    // Every number of the page against the text reports: per file and client,
    // per file, per day and client (zero where the reports have no line).
    void ExpectEqual(const TextReportFacts& text) const;
};

} // namespace vexotest
