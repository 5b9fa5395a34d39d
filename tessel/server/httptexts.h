#pragma once

#include <cstddef>
#include <ctime>
#include <string_view>

// The server's fixed answers and its two time formats.
namespace tessel::server::httptexts {

// The whole not-found answer, header and 67-byte body.
extern const std::string_view kNotFound;
// The body of the "/custom" page (204 bytes).
extern const std::string_view kCustomPage;

// "%a, %d %b %Y %H:%M:%S GMT" in universal time, English names whatever the
// locale. Writes 29 characters and a terminator; out holds at least 32.
void FormatHttpDate(std::time_t when, char* out);
// "%m/%d/%y %H:%M:%S GMT" in universal time.
void FormatLogTime(std::time_t when, char* out);

// The success header into out (size bytes); gives its length. lastModified
// null: a page answer, otherwise a file answer with its Last-Modified line.
std::size_t FormatSuccessHeader(char* out, std::size_t size, std::time_t date,
                                long long contentLength, const std::time_t* lastModified);

} // namespace tessel::server::httptexts
