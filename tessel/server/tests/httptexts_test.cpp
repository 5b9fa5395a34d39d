/*
 * Compares the server's fixed answers, date texts and success headers with stored fixtures,
 * literal strings and the C library's own formatting. The locale is process-wide state that one
 * test changes and restores, and the comparison with the C library depends on that.
 */
#include "tessel/server/httptexts.h"

#include "httpclient.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <cstdlib>
#include <string>

namespace httptexts = tessel::server::httptexts;

namespace {

// Nothing is put between the two parts, so SERVER_TEST_DATA has to end in a separator.
std::string Fixture(const char* name)
{
    return servertest::ReadFile(std::string(SERVER_TEST_DATA) + name);
}

} // namespace

TEST(HttpTexts, FixedAnswersMatchTheirFixturesByteForByte)
{
    EXPECT_EQ(httptexts::kNotFound, Fixture("notfound.http"));
    EXPECT_EQ(httptexts::kCustomPage, Fixture("custompage.html"));
    // The web server's answer for /custom announces this same length, so both tests change
    // together.
    EXPECT_EQ(httptexts::kCustomPage.size(), 204u);
    // 0xA1 lies outside ASCII, so counting it shows up a change in the page's encoding.
    EXPECT_EQ(std::count(httptexts::kCustomPage.begin(), httptexts::kCustomPage.end(), '\xA1'), 2);
    // Adding 4 skips the blank line's "\r\n\r\n" and leaves the body alone.
    const std::string_view body =
        httptexts::kNotFound.substr(httptexts::kNotFound.find("\r\n\r\n") + 4);
    EXPECT_EQ(body.size(), 67u);
}

TEST(HttpTexts, TimesAreUniversalAndEnglish)
{
    // Where this locale is not installed, setlocale changes nothing; the expected texts are the
    // same either way.
    std::setlocale(LC_ALL, "de_DE.UTF-8"); // English names whatever the locale
    // The longer form takes 29 characters and a terminator.
    char text[32];
    const struct
    {
        std::time_t when;
        const char* http;
        const char* log;
    } rows[] = {
        {1000000000, "Sun, 09 Sep 2001 01:46:40 GMT", "09/09/01 01:46:40 GMT"},
        {1234567890, "Fri, 13 Feb 2009 23:31:30 GMT", "02/13/09 23:31:30 GMT"},
        {0, "Thu, 01 Jan 1970 00:00:00 GMT", "01/01/70 00:00:00 GMT"},
    };
    for (const auto& row : rows) {
        httptexts::FormatHttpDate(row.when, text);
        EXPECT_STREQ(text, row.http);
        httptexts::FormatLogTime(row.when, text);
        EXPECT_STREQ(text, row.log);
    }
    std::setlocale(LC_ALL, "C");
}

TEST(HttpTexts, SuccessHeaders)
{
    char header[300];
    std::size_t length =
        httptexts::FormatSuccessHeader(header, sizeof header, 1000000000, 204, nullptr);
    EXPECT_EQ(
        std::string(header, length),
        "HTTP/1.0 200 OK\r\nServer: MySocket Server\r\nDate: Sun, 09 Sep 2001 01:46:40 GMT\r\n"
        "Content-Type: text/html\r\nAccept-Ranges: bytes\r\nContent-Length: 204\r\n\r\n");
    // 5000000000 does not fit in 32 bits; cut to that width it would read 705032704. Passing a
    // modification time adds the Last-Modified line that nullptr left out above.
    const std::time_t modified = 1234567890;
    length =
        httptexts::FormatSuccessHeader(header, sizeof header, 1000000000, 5000000000LL, &modified);
    EXPECT_EQ(
        std::string(header, length),
        "HTTP/1.0 200 OK\r\nServer: MySocket Server\r\nDate: Sun, 09 Sep 2001 01:46:40 GMT\r\n"
        "Content-Type: text/html\r\nAccept-Ranges: bytes\r\nContent-Length: 5000000000\r\n"
        "Last-Modified: Fri, 13 Feb 2009 23:31:30 GMT\r\n\r\n");
}

// The dates are worked out without the C library; they must agree with it
// across leap days, year ends and times before 1970.
TEST(HttpTexts, DatesAgreeWithTheCLibrary)
{
    // 951782400 and 951868799 are the first and last seconds of 29 February 2000. -1 is 23:59:59
    // on 31 December 1969, which goes wrong if the division into days rounds toward zero.
    const std::time_t moments[] = {0,          -1,         951782400,  951868799,  978307199,
                                   1000000000, 1709164800, 1798761599, 4102444800, -86400 * 366};
    for (const std::time_t when : moments) {
        std::tm parts{};
        gmtime_r(&when, &parts);
        char expected[64];
        // %a and %b follow the current locale, so the English names need the "C" locale.
        std::strftime(expected, sizeof expected, "%a, %d %b %Y %H:%M:%S GMT", &parts);
        char http[32];
        tessel::server::httptexts::FormatHttpDate(when, http);
        EXPECT_STREQ(http, expected) << when;
        std::strftime(expected, sizeof expected, "%m/%d/%y %H:%M:%S GMT", &parts);
        char log[32];
        tessel::server::httptexts::FormatLogTime(when, log);
        EXPECT_STREQ(log, expected) << when;
    }
}
