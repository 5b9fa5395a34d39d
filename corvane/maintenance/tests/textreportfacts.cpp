/*
 * Turns the two text reports back into numbers that a test can compare. Each report is split into
 * CR LF lines, and each line is then classified by its prefix or its ending. The current client
 * and file are carried from their heading lines to the rows below them, so the order of lines
 * decides where a number is booked. Unknown lines are reported as test failures, not skipped.
 */
#include "textreportfacts.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

namespace vexotest {

namespace {

// Splits at CR LF and keeps empty lines. "a\r\nb" yields only "a": the unterminated tail is
// reported as a failure and dropped.
std::vector<std::string> lines(const std::string& text)
{
    std::vector<std::string> out;
    std::size_t from = 0;
    while (from < text.size()) {
        const std::size_t end = text.find("\r\n", from);
        EXPECT_NE(end, std::string::npos) << "a line without CR LF: " << text.substr(from);
        if (end == std::string::npos) {
            break;
        }
        out.push_back(text.substr(from, end - from));
        from = end + 2;
    }
    return out;
}

bool starts(const std::string& line, const char* prefix, std::string& rest)
{
    const std::string p = prefix;
    // Searching backwards from position 0 can match only at the start of the line. On false, rest
    // keeps its old value.
    if (line.rfind(p, 0) != 0) {
        return false;
    }
    rest = line.substr(p.size());
    return true;
}

// "KEY\tN sec." into key and N.
bool dayLine(const std::string& line, std::string& key, std::int64_t& seconds)
{
    // The last tab separates key and number, so a key may itself contain tabs.
    const std::size_t tab = line.rfind('\t');
    const std::string suffix = " sec.";
    if (tab == std::string::npos || line.size() < suffix.size() ||
        line.compare(line.size() - suffix.size(), suffix.size(), suffix) != 0) {
        return false;
    }
    key = line.substr(0, tab);
    // Parsing stops at the first character that is not a digit: "Total\t75 sec." gives key "Total"
    // and 75.
    seconds = std::strtoll(line.substr(tab + 1).c_str(), nullptr, 10);
    return true;
}

} // namespace

TextReportFacts TextReportFacts::Parse(const std::string& clientReport,
                                       const std::string& fileReport)
{
    TextReportFacts facts;
    const std::string stars(40, '*');
    const std::string equals(40, '=');

    std::vector<std::string> rows = lines(clientReport);
    if (rows.size() < 2) {
        ADD_FAILURE() << "no report: " << clientReport;
        return facts;
    }
    EXPECT_EQ(rows[0], "Client Base Information");
    EXPECT_EQ(rows[1], stars);
    std::string client;
    std::string file;
    for (std::size_t i = 2; i < rows.size(); ++i) {
        std::string rest;
        std::string key;
        std::int64_t seconds = 0;
        if (starts(rows[i], "Client:", rest)) {
            client = rest;
            facts.clients.push_back(client);
        } else if (starts(rows[i], "File Name:", rest)) {
            file = rest;
        } else if (rows[i] == equals) {
            // The separator ends the file block, so a day row that comes before the next file name
            // fails the check below.
            file.clear();
        } else if (dayLine(rows[i], key, seconds)) {
            EXPECT_FALSE(file.empty()) << rows[i];
            if (key == "Total") {
                facts.clientFileTotal[{client, file}] += seconds;
            } else {
                // Days are summed over all files of a client: 10 seconds in one file and 5 in
                // another give 15.
                facts.clientDay[{client, key}] += seconds;
            }
        } else {
            ADD_FAILURE() << "client report line: " << rows[i];
        }
    }

    rows = lines(fileReport);
    if (rows.size() < 2) {
        ADD_FAILURE() << "no report: " << fileReport;
        return facts;
    }
    EXPECT_EQ(rows[0], "File Base Information");
    EXPECT_EQ(rows[1], stars);
    file.clear();
    client.clear();
    for (std::size_t i = 2; i < rows.size(); ++i) {
        std::string rest;
        std::string key;
        std::int64_t seconds = 0;
        if (starts(rows[i], "File Name:", rest)) {
            file = rest;
            facts.files.push_back(file);
        } else if (starts(rows[i], "Client:", rest)) {
            client = rest;
        } else if (starts(rows[i], "Total ", rest) && rows[i].find('\t') == std::string::npos) {
            // The file's own total has a space after the word and no tab, as in "Total 75 sec.". A
            // row with a tab is left for dayLine.
            facts.fileTotal[file] = std::strtoll(rest.c_str(), nullptr, 10);
        } else if (rows[i] == equals || rows[i] == stars) {
            // The file name stays set, so a total line after the separator is still booked to it.
            client.clear();
        } else if (dayLine(rows[i], key, seconds)) {
            // Day rows of this report are accepted but not stored.
            if (key == "Total") {
                facts.fileClientTotal[{file, client}] += seconds;
            }
        } else {
            ADD_FAILURE() << "file report line: " << rows[i];
        }
    }
    return facts;
}

} // namespace vexotest
