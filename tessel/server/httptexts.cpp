/*
 * Holds two fixed byte sequences and writes success headers and times as text into buffers that
 * the caller provides. Both time formats go through Universal, which splits a time_t into calendar
 * parts, and FormatSuccessHeader calls FormatHttpDate for its Date line and, for a file, again for
 * Last-Modified. Nothing here changes after start-up, so calls from several threads share no
 * state.
 */
#include "tessel/server/httptexts.h"

#include <chrono>
#include <cstdio>

namespace tessel::server::httptexts {
namespace {

// The Content-Length of 67 is written by hand and counts the body with its final line end; a
// change to the body must change the number too.
constexpr char kNotFoundBytes[] =
    "HTTP/1.0 404 Object not found.\r\n"
    "Server: MySocket Server\r\n"
    "Content-Type: text/html\r\n"
    "Accept-Ranges: bytes\r\n"
    "Content-Length: 67\r\n"
    "\r\n"
    "<html><h1><body>HTTP/1.0 404 Object not found.</h1></body></html>\r\n";

// The two \xA1 bytes are sent raw. A hex escape runs as long as hex digits follow, and the "<"
// after the second one ends it.
constexpr char kCustomPageBytes[] =
    "<html>\r\n<head>\r\n<title></title>\r\n</head>\r\n<body>\r\n"
    "<p align=\"center\">Welcome to my home page</p>\r\n"
    "<h3 align=\"center\"><a href=\"Default.htm\">Joyous world</a></h3>\r\n"
    "<p>Close</p>\r\n<p>\xA1\xA1</p>\r\n</body></html>\r\n\r\n";

// English names come from these tables because strftime would take them from the locale. Sunday is
// first, to match tm_wday.
constexpr const char* kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                   "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// Universal time worked out by calendar arithmetic: gmtime_r takes the C
// library's time-zone lock, which every connection thread would queue for.
std::tm Universal(std::time_t when)
{
    using namespace std::chrono;
    const sys_seconds moment{seconds{when}};
    // floor rounds towards the past, so the clock part is never negative: -1 gives the day before
    // 1970-01-01 and 23:59:59.
    const sys_days day = floor<days>(moment);
    const year_month_day date{day};
    const hh_mm_ss<seconds> clock{moment - day};
    std::tm parts{};
    // std::tm counts years from 1900 and months from 0, so March 2024 is stored as 124 and 2.
    parts.tm_year = static_cast<int>(date.year()) - 1900;
    parts.tm_mon = static_cast<int>(static_cast<unsigned>(date.month())) - 1;
    parts.tm_mday = static_cast<int>(static_cast<unsigned>(date.day()));
    parts.tm_wday = static_cast<int>(weekday{day}.c_encoding());
    parts.tm_hour = static_cast<int>(clock.hours().count());
    parts.tm_min = static_cast<int>(clock.minutes().count());
    parts.tm_sec = static_cast<int>(clock.seconds().count());
    return parts;
}

} // namespace

// The length leaves out the literal's terminating null, which must not be sent.
const std::string_view kNotFound{kNotFoundBytes, sizeof kNotFoundBytes - 1};
const std::string_view kCustomPage{kCustomPageBytes, sizeof kCustomPageBytes - 1};

void FormatHttpDate(std::time_t when, char* out)
{
    const std::tm t = Universal(when);
    std::snprintf(out, 32, "%s, %02d %s %04d %02d:%02d:%02d GMT", kDays[t.tm_wday % 7], t.tm_mday,
                  kMonths[t.tm_mon % 12], t.tm_year + 1900, t.tm_hour, t.tm_min, t.tm_sec);
}

void FormatLogTime(std::time_t when, char* out)
{
    const std::tm t = Universal(when);
    std::snprintf(out, 32, "%02d/%02d/%02d %02d:%02d:%02d GMT", t.tm_mon + 1, t.tm_mday,
                  t.tm_year % 100, t.tm_hour, t.tm_min, t.tm_sec);
}

std::size_t FormatSuccessHeader(char* out, std::size_t size, std::time_t date,
                                long long contentLength, const std::time_t* lastModified)
{
    char dateText[32];
    FormatHttpDate(date, dateText);
    // size must hold the whole header: snprintf returns the length it needed, even when it cut the
    // text, and size - length below would wrap around if that were larger than size.
    int length = std::snprintf(out, size,
                               "HTTP/1.0 200 OK\r\nServer: MySocket Server\r\nDate: %s\r\n"
                               "Content-Type: text/html\r\nAccept-Ranges: bytes\r\n"
                               "Content-Length: %lld\r\n",
                               dateText, contentLength);
    if (lastModified == nullptr) {
        length += std::snprintf(out + length, size - static_cast<std::size_t>(length), "\r\n");
    } else {
        char modifiedText[32];
        FormatHttpDate(*lastModified, modifiedText);
        length += std::snprintf(out + length, size - static_cast<std::size_t>(length),
                                "Last-Modified: %s\r\n\r\n", modifiedText);
    }
    return static_cast<std::size_t>(length);
}

} // namespace tessel::server::httptexts
