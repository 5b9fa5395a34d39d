/*
 * Finds the text in brackets after a fixed marker and maps it to a state, by exact match except
 * for stops, which match on a prefix in any case.
 */
#include "halyard/console/statuslinestate.h"

#include <algorithm>
#include <cctype>

namespace halyard {

namespace {

constexpr char kOpen[] = "Status:[";

bool startsWithNoCase(const std::string& text, const std::string& prefix)
{
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) ==
                      std::tolower(static_cast<unsigned char>(b));
           });
}

} // namespace

std::string StatusLineState::StatusText(const std::string& line)
{
    const std::size_t open = line.find(kOpen);
    if (open == std::string::npos) {
        return {};
    }
    // sizeof counts the closing null, hence the minus one. In "one Status:[Playing]" open is 4,
    // from 12 and close 19, giving 7 characters; without a "]" the rest of the line is taken.
    const std::size_t from = open + sizeof kOpen - 1;
    const std::size_t close = line.find(']', from);
    return line.substr(from, close == std::string::npos ? std::string::npos : close - from);
}

StatusLineState::State StatusLineState::Of(const std::string& line)
{
    // Checked here because StatusText gives "" for "Status:[]" too, and that line is Unknown.
    if (line.find(kOpen) == std::string::npos) {
        return NotAStatus;
    }
    return OfStatus(StatusText(line));
}

StatusLineState::State StatusLineState::OfStatus(const std::string& status)
{
    if (status == "Playing") {
        return Playing;
    }
    if (status == "Disconnected") {
        return Disconnected;
    }
    if (status == "Key Error") {
        return KeyError;
    }
    // Players word a stop in several ways ("stop", "stopped", "Stop").
    if (startsWithNoCase(status, "stop")) {
        return Stopped;
    }
    return Unknown;
}

} // namespace halyard
