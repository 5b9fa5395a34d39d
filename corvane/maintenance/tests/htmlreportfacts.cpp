/*
 * Reads a play-log HTML page back into tables of numbers and compares them with the facts taken
 * from the text reports. Parse scans the page with a regular expression rather than a full HTML
 * parser, sorting table cells, chart bars and labels by their data attributes. Names pass first
 * through Unescape and then through the step that turns control pictures back into bytes.
 * ExpectEqual then goes through files, clients and days, and counts the entries, because a missing
 * one reads as zero. Mismatches are reported through gtest, so these functions belong inside a
 * running test.
 */
#include "htmlreportfacts.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <regex>
#include <set>

namespace vexotest {

namespace {

// Collects name="value" pairs with their references resolved. Attributes without double quotes are
// passed over, and a repeated name keeps its last value.
std::map<std::string, std::string> attributes(const std::string& tag)
{
    std::map<std::string, std::string> out;
    // The raw string needs its own delimiter because the pattern itself contains a bracket
    // followed by a quote, which would end a plain one.
    static const std::regex attribute(R"re(([a-zA-Z-]+)="([^"]*)")re");
    for (auto it = std::sregex_iterator(tag.begin(), tag.end(), attribute);
         it != std::sregex_iterator(); ++it) {
        out[(*it)[1]] = HtmlReportFacts::Unescape((*it)[2]);
    }
    return out;
}

// Appends one code point as one to four bytes, six bits to each following byte. For example,
// 0x2400 takes the third branch: 2 gives E2, 0x10 gives 90 and 0 gives 80.
void utf8(unsigned code, std::string& out)
{
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

std::int64_t number(const std::string& text)
{
    char* end = nullptr;
    const long long value = std::strtoll(text.c_str(), &end, 10);
    // The whole text must be a number: "12x" fails the test, though 12 is still returned because
    // EXPECT_TRUE does not stop the caller.
    EXPECT_TRUE(!text.empty() && *end == '\0') << "not a number: " << text;
    return value;
}

// The page shows control bytes as their pictures U+2400...; the reports hold
// the bytes.
std::string fromPictures(const std::string& text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // E2 90 begins the three-byte form of these pictures, and the third byte tells which one
        // it is. Other characters with the same two bytes fall through and are copied unchanged.
        if (i + 2 < text.size() && text.compare(i, 2, "\xE2\x90") == 0) {
            const auto low = static_cast<unsigned char>(text[i + 2]);
            if (low >= 0x80 && low <= 0x9F) {
                // The third byte less 0x80 is the control byte: E2 90 89 becomes 09, a tab. Adding
                // 2 here and 1 in the loop steps over the three bytes.
                out += static_cast<char>(low - 0x80);
                i += 2;
                continue;
            }
            // The picture for DEL, U+2421, lies outside the run of the first 32 and needs a case
            // of its own.
            if (low == 0xA1) {
                out += '\x7F';
                i += 2;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

} // namespace

// Works in a single pass and does not look at its own output again, so "&amp;lt;" becomes "&lt;"
// and not "<".
std::string HtmlReportFacts::Unescape(const std::string& text)
{
    static const std::map<std::string, std::string> named = {
        {"amp", "&"}, {"lt", "<"}, {"gt", ">"}, {"quot", "\""}};
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::size_t semicolon = text.find(';', i);
        if (text[i] != '&' || semicolon == std::string::npos) {
            out += text[i];
            continue;
        }
        const std::string name = text.substr(i + 1, semicolon - i - 1);
        if (const auto found = named.find(name); found != named.end()) {
            out += found->second;
        } else if (name.size() > 2 && name.rfind("#x", 0) == 0) {
            // The hexadecimal form is tested before the decimal one because "#x27" also begins
            // with '#'. Read in base ten, "x27" would give 0; here it gives 0x27, the apostrophe.
            utf8(static_cast<unsigned>(std::strtoul(name.c_str() + 2, nullptr, 16)), out);
        } else if (name.size() > 1 && name[0] == '#') {
            utf8(static_cast<unsigned>(std::strtoul(name.c_str() + 1, nullptr, 10)), out);
        } else {
            // An ampersand the page left unescaped also ends up here if a semicolon follows
            // anywhere later, so it fails the test instead of passing unnoticed.
            ADD_FAILURE() << "unknown reference &" << name << ";";
        }
        i = semicolon;
    }
    return out;
}

HtmlReportFacts HtmlReportFacts::Parse(const std::string& html)
{
    HtmlReportFacts facts;
    // Each element with data attributes, and the text up to the next tag.
    static const std::regex element(R"re(<(td|th|rect|text)(\s[^>]*)?>([^<]*))re");
    for (auto it = std::sregex_iterator(html.begin(), html.end(), element);
         it != std::sregex_iterator(); ++it) {
        const std::string name = (*it)[1];
        const auto a = attributes((*it)[2]);
        const std::string content = Unescape((*it)[3]);
        const auto has = [&](const char* key) { return a.count(key) != 0; };
        if (name == "th" && has("data-client")) {
            // A heading is added only while its index is not yet covered, so one repeated in
            // another table is not added twice. This relies on the indexes first appearing in the
            // order 0, 1, 2.
            if (facts.clients.size() <= static_cast<std::size_t>(number(a.at("data-client")))) {
                facts.clients.push_back(fromPictures(content));
            }
        } else if (name == "th" && has("data-file")) {
            facts.files.push_back(fromPictures(content));
        } else if (name == "td" && has("data-file") && has("data-client")) {
            // Cells with both attributes are picked out before those with data-file alone; the
            // other way round, each client's cell would be stored as the file's total.
            facts.fileCells[{a.at("data-file"), a.at("data-client")}] =
                number(a.at("data-seconds"));
            // The visible number must equal the attribute, so that checking the attributes also
            // covers what a reader sees.
            EXPECT_EQ(content, a.at("data-seconds"));
        } else if (name == "td" && has("data-file")) {
            facts.fileTotalCells[a.at("data-file")] = number(a.at("data-seconds"));
            EXPECT_EQ(content, a.at("data-seconds"));
        } else if (name == "td" && has("data-day")) {
            facts.dayCells[{a.at("data-day"), a.at("data-client")}] = number(a.at("data-seconds"));
            EXPECT_EQ(content, a.at("data-seconds"));
        } else if (name == "rect" && has("data-file")) {
            facts.fileBars[{a.at("data-file"), a.at("data-client")}] = number(a.at("data-seconds"));
        } else if (name == "rect" && has("data-day")) {
            facts.dayBars[{a.at("data-day"), a.at("data-client")}] = number(a.at("data-seconds"));
        } else if (name == "text" && has("data-total")) {
            facts.fileTotalLabels[a.at("data-file")] = number(a.at("data-total"));
        }
    }
    return facts;
}

void HtmlReportFacts::ExpectEqual(const TextReportFacts& text) const
{
    EXPECT_EQ(clients, text.clients);
    EXPECT_EQ(files, text.files);
    // A missing key counts as zero, since the reports have no line for a client that did not play
    // a file. A cell missing from the page would look the same, which is why the sizes are
    // compared further down.
    const auto at = [](const auto& table, const auto& key) -> std::int64_t {
        const auto found = table.find(key);
        return found == table.end() ? 0 : found->second;
    };
    for (std::size_t f = 0; f < files.size(); ++f) {
        const std::string file = std::to_string(f);
        // The page is keyed by index and the reports by name; files[f], already compared above,
        // links the two.
        EXPECT_EQ(at(fileTotalCells, file), at(text.fileTotal, files[f])) << files[f];
        EXPECT_EQ(at(fileTotalLabels, file), at(text.fileTotal, files[f])) << files[f];
        for (std::size_t c = 0; c < clients.size(); ++c) {
            const Cell cell{file, std::to_string(c)};
            const std::int64_t expected = at(text.fileClientTotal, std::pair(files[f], clients[c]));
            EXPECT_EQ(at(fileCells, cell), expected) << files[f] << " / " << clients[c];
            EXPECT_EQ(at(fileBars, cell), expected) << files[f] << " / " << clients[c];
            // Also holds the text reports to each other: the total by file and client must equal
            // the one by client and file.
            EXPECT_EQ(expected, at(text.clientFileTotal, std::pair(clients[c], files[f])));
        }
    }
    // Requires a cell for each pair, zeros included: three files and two clients make six.
    EXPECT_EQ(fileCells.size(), files.size() * clients.size());
    EXPECT_EQ(fileBars.size(), fileCells.size());
    // Every day of the reports has its cells; the other days of the period
    // are zero.
    std::set<std::string> days;
    for (const auto& [cell, seconds] : dayCells) {
        days.insert(cell.first);
    }
    // The days looped over below come from the page, so a day found only in the reports would
    // otherwise never be compared.
    for (const auto& [key, seconds] : text.clientDay) {
        EXPECT_TRUE(days.count(key.second)) << key.second;
    }
    for (const std::string& day : days) {
        for (std::size_t c = 0; c < clients.size(); ++c) {
            const Cell cell{day, std::to_string(c)};
            const std::int64_t expected = at(text.clientDay, std::pair(clients[c], day));
            EXPECT_EQ(at(dayCells, cell), expected) << day << " / " << clients[c];
            EXPECT_EQ(at(dayBars, cell), expected) << day << " / " << clients[c];
        }
    }
    EXPECT_EQ(dayCells.size(), days.size() * clients.size());
    EXPECT_EQ(dayBars.size(), dayCells.size());
}

} // namespace vexotest
