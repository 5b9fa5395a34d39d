/*
 * Checks the generated nginx site against a running nginx, and the access-log parser against both
 * real and made-up lines. The fixture builds a small workspace holding files to serve and files to
 * refuse, then starts nginx on it; the tests send requests and compare whole answers or the lines
 * these leave in the log. The last two tests need no nginx: one feeds lines straight to the
 * parser, the other checks the exit code of halyardctl for bad listen values.
 */
#include "tessel/mirror/nginxconfig.h"

#include "httpclient.h"
#include "nginxsite.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace fs = std::filesystem;
using namespace servertest;
using namespace mirrortest;
using namespace std::chrono_literals;

namespace {

// Compared byte for byte with the answer, so the odd nesting of the tags and the line end are part
// of the expectation.
constexpr const char* kNotFoundBody =
    "<html><h1><body>HTTP/1.0 404 Object not found.</h1></body></html>\r\n";

// Gives an empty string when the answer has no blank line after its headers, so a connection
// closed without an answer looks the same as an empty body.
std::string Body(const std::string& answer)
{
    const std::size_t end = answer.find("\r\n\r\n");
    return end == std::string::npos ? std::string() : answer.substr(end + 4);
}

// Without a line end, find gives npos and the whole answer comes back; an empty answer gives an
// empty line.
std::string StatusLine(const std::string& answer)
{
    return answer.substr(0, answer.find("\r\n"));
}

// Lays out workspace, console home and nginx's work folder side by side under one temporary
// folder, so that nginx's own files and outside.txt are not below the served root.
class NginxSiteTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (access(kNginx, X_OK) != 0) {
            GTEST_SKIP() << "nginx is not installed (scripts/deps installs nginx-light)";
        }
        // mkdtemp writes the final name over the X's, so the pattern has to be a writable array
        // and not a pointer to a literal.
        char pattern[] = "/tmp/nginx-site-XXXXXX";
        m_base = mkdtemp(pattern);
        // The root ends in a slash because file names are appended to it directly throughout the
        // tests.
        m_root = m_base + "/ws/";
        m_home = m_base + "/home";
        fs::create_directories(m_home);
        fs::create_directories(m_root + "programs/Lobby");
        fs::create_directories(m_root + "media_db/video");
        // The word secretdigest marks content that must not reach a player; the refusal test
        // searches complete answers for it.
        WriteFile(m_root + "Dsp.ini", "[Password]\r\nPASSWD=secretdigest\r\n");
        WriteFile(m_root + "Dsp.ini~", "secretdigest");
        WriteFile(m_root + "CONFIG.INI.bak", "[Local]\r\nSECURITY=x\r\n");
        WriteFile(m_root + "Group.dsp", "group name=Lobby\r\n");
        WriteFile(m_root + ".hidden", "hidden");
        WriteFile(m_root + "programs/Lobby/.slist.tmpAbCdEf", "half");
        WriteFile(m_root + "programs/Lobby/slist", "slist line\r\n");
        WriteFile(m_root + "programs/Lobby/information.ini", "[c1]\r\nTEL=secretdigest\r\n");
        WriteFile(m_root + "programs/Lobby/Information.INI", "[c1]\r\nTEL=secretdigest\r\n");
        WriteFile(m_root + "programs/Lobby/information.ini.bak", "[c1]\r\nTEL=secretdigest\r\n");
        std::string media;
        // 7919 is odd, so the low byte runs through all 256 values before it repeats: 0, 239, 222
        // and so on. NUL, CR and LF therefore occur in the file, and any text conversion on the
        // way would show. The largest product, 199999 * 7919, still fits a 32-bit int.
        for (int i = 0; i < 200000; ++i) {
            media += static_cast<char>((i * 7919) & 0xFF);
        }
        WriteFile(m_root + "media_db/video/01000000000001.mpg", media);
        WriteFile(m_base + "/outside.txt", "outside");
        // The link's own name is harmless, but its target lies outside the root; a server that
        // followed it would hand out "outside".
        fs::create_symlink(m_base + "/outside.txt", m_root + "programs/Lobby/leak");
        fs::create_directories(m_root + "programs/Paged");
        WriteFile(m_root + "programs/Paged/Default.htm", "paged default");
        // This has to be written before NginxSite is made, since its constructor runs halyardctl
        // with this folder as the home.
        WriteFile(m_home + "/config.ini", "[Dir]\r\nROOTDIR=" + m_root + "\r\n");
        m_site = std::make_unique<NginxSite>(m_base, m_home, m_root);
        ASSERT_TRUE(m_site->generated());
        ASSERT_TRUE(m_site->WaitReady()) << m_site->ErrorLog();
    }
    void TearDown() override
    {
        // nginx is stopped before its folder is deleted. TearDown also runs after a skipped SetUp;
        // then m_site is null and m_base empty, and there is nothing to remove.
        m_site.reset();
        if (!m_base.empty()) {
            fs::remove_all(m_base);
        }
    }

    std::string m_base, m_root, m_home;
    std::unique_ptr<NginxSite> m_site;
};

TEST_F(NginxSiteTest, ServesListsAndMediaByteForByte)
{
    const std::string list = m_site->Get("/programs/Lobby/slist");
    // nginx puts HTTP/1.1 in its status line even though the request was HTTP/1.0.
    EXPECT_EQ(StatusLine(list), "HTTP/1.1 200 OK");
    EXPECT_NE(list.find("Content-Type: text/html\r\n"), std::string::npos);
    EXPECT_EQ(Body(list), "slist line\r\n");
    const std::string media = m_site->Get("/media_db/video/01000000000001.mpg");
    EXPECT_EQ(Body(media), ReadFile(m_root + "media_db/video/01000000000001.mpg"));
    // A folder named without a slash at the end gives its Default.htm directly, not a redirect;
    // the next lines show that "/custom" is matched in any letter case.
    EXPECT_EQ(Body(m_site->Get("/programs/Paged")), "paged default");
    EXPECT_EQ(Body(m_site->Get("/custom")).size(), 204u);
    EXPECT_EQ(Body(m_site->Get("/CUSTOM")).substr(0, 8), "<html>\r\n");
}

TEST_F(NginxSiteTest, RefusedNamesGetTheNotFoundAnswer)
{
    // The targets vary the spelling of refused names: letter case, a suffix, doubled slashes, a
    // percent escape and dot segments. They have to be refused after nginx has normalised the
    // path, not just as typed. The Lobby folder is here too because, unlike Paged, it has no
    // Default.htm.
    for (const char* target : {"/Dsp.ini",
                               "/dsp.INI",
                               "/Dsp.ini~",
                               "/CONFIG.INI.bak",
                               "/config.ini",
                               "/Group.dsp",
                               "//Dsp.ini",
                               "/.hidden",
                               "/programs/Lobby/.slist.tmpAbCdEf",
                               "/programs/Lobby/leak",
                               "/programs/",
                               "/programs/Lobby",
                               "/missing.mpg",
                               "/programs/../Dsp.ini",
                               "/programs/Lobby/information.ini",
                               "/programs/Lobby/Information.INI",
                               "//programs//Lobby//information.ini",
                               "/programs/Lobby/information%2eini",
                               "/programs/Lobby/./information.ini",
                               "/programs/Lobby/information.ini.bak"}) {
        const std::string answer = m_site->Get(target);
        // Twelve characters reach just past the status code, so the reason phrase is left open.
        EXPECT_EQ(StatusLine(answer).substr(0, 12), "HTTP/1.1 404") << target;
        EXPECT_EQ(Body(answer), kNotFoundBody) << target;
        EXPECT_EQ(answer.find("secretdigest"), std::string::npos) << target;
    }
    // The file exists and GET serves it, so it is the method alone that leads to the not-found
    // answer.
    EXPECT_EQ(Body(m_site->Get("/programs/Lobby/slist", "POST")), kNotFoundBody);
}

TEST_F(NginxSiteTest, QueriesAndOtherMethodsCloseUnanswered)
{
    // All three name a file that a plain GET serves, so an empty result comes from the query
    // string or the method and not from a missing file.
    EXPECT_EQ(m_site->Get("/programs/Lobby/slist?x=1"), "");
    EXPECT_EQ(m_site->Get("/programs/Lobby/slist", "HEAD"), "");
    EXPECT_EQ(m_site->Get("/programs/Lobby/slist", "DELETE"), "");
}

TEST_F(NginxSiteTest, AccessLogLinesReadBack)
{
    m_site->Get("/programs/Lobby/slist");
    m_site->Get("/Dsp.ini");
    std::vector<tessel::NginxAccessLine> lines;
    // The log line may be written shortly after the client has its answer, so the test polls for
    // up to about a second. Each pass reads the log from its start, hence the clear: otherwise the
    // first line would be counted twice.
    for (int i = 0; i < 50 && lines.size() < 2; ++i) {
        lines.clear();
        std::istringstream log(ReadFile(m_site->AccessLog()));
        for (std::string line; std::getline(log, line);) {
            tessel::NginxAccessLine parsed;
            ASSERT_TRUE(tessel::ParseNginxAccessLine(line, parsed)) << line;
            lines.push_back(parsed);
        }
        std::this_thread::sleep_for(20ms);
    }
    // Exactly two lines: the connection that WaitReady opens sends no request and adds none.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].address, "127.0.0.1");
    EXPECT_EQ(lines[0].request, "GET /programs/Lobby/slist HTTP/1.0");
    EXPECT_EQ(lines[0].status, 200);
    // "slist line" is 10 bytes and its CR LF 2 more; headers are not counted.
    EXPECT_EQ(lines[0].bytes, 12);
    EXPECT_GT(lines[0].port, 0);
    EXPECT_EQ(lines[1].status, 404);
}

TEST_F(NginxSiteTest, AccessLogLinesOfEscapedAndLongRequestsReadBack)
{
    // nginx writes the quote and bytes past ASCII as \xNN; the long target
    // still fits one of its header buffers.
    const std::string target = "/q\"\xc3\xa9" + std::string(8000, 'a');
    m_site->Get(target);
    tessel::NginxAccessLine parsed;
    bool read = false;
    for (int i = 0; i < 50 && !read; ++i) {
        std::istringstream log(ReadFile(m_site->AccessLog()));
        std::string line;
        std::getline(log, line);
        // Only the first line matters, as this test sends a single request; an empty string means
        // that the log has no line yet.
        read = !line.empty() && tessel::ParseNginxAccessLine(line, parsed);
        std::this_thread::sleep_for(20ms);
    }
    ASSERT_TRUE(read) << ReadFile(m_site->AccessLog()).substr(0, 200);
    EXPECT_EQ(parsed.request, "GET /q\\x22\\xC3\\xA9" + std::string(8000, 'a') + " HTTP/1.0");
    EXPECT_EQ(parsed.status, 404);
    EXPECT_EQ(parsed.address, "127.0.0.1");
}

TEST(ParseNginxAccessLine, ReadsTheLogFormatAndRefusesHostileLines)
{
    // Head and tail surround a request to make a full line: address, port, bracketed time and
    // opening quote, then closing quote, status and byte count.
    const std::string head = "127.0.0.1 40312 [2026-12-18T23:00:00+00:00] \"";
    const std::string tail = "\" 404 73";
    // "GET /" takes 5 bytes and " HTTP/1.0" 9, which leaves 8192 - 14 = 8178 for the path, so the
    // line sits exactly on the limit.
    const std::string get = "GET /" + std::string(8192 - 14, 'a') + " HTTP/1.0"; // 8192 bytes
    std::string escaped = "GET /";
    // Each escape is four characters in the log but one byte of the request. The text grows to
    // 8178 * 4 + 14 = 32726 characters and must still be accepted, so the limit counts the bytes
    // before escaping.
    for (int i = 0; i < 8192 - 14; ++i) {
        escaped += "\\x1B";
    }
    escaped += " HTTP/1.0"; // 8192 bytes as nginx read them
    // Refused cases mostly change one part of a good line. A backslash right before the closing
    // quote turns that quote into an escaped one, so the request never ends; 65536 is the first
    // number past the port range; the 20-digit byte count is beyond a signed 64-bit integer.
    const struct
    {
        const char* what;
        std::string line;
        bool read;
        std::string request;
    } cases[] = {
        {"a plain line", head + "GET /slist HTTP/1.0" + tail, true, "GET /slist HTTP/1.0"},
        {"a CR at the end", head + "GET / HTTP/1.0" + tail + "\r", true, "GET / HTTP/1.0"},
        {"escapes stay as nginx wrote them", head + "GET /\\x22a\\\"b\\x1B HTTP/1.0" + tail, true,
         "GET /\\x22a\\\"b\\x1B HTTP/1.0"},
        {"an empty request", head + tail, true, ""},
        {"the longest request line nginx takes", head + get + tail, true, get},
        {"the same length written as escapes", head + escaped + tail, true, escaped},
        {"a request line longer than nginx takes", head + get + "x" + tail, false, ""},
        {"a 20 000-character request line", head + std::string(20000, 'a') + tail, false, ""},
        {"a 20 000-character escaped request line", head + std::string(20000, '\\') + tail, false,
         ""},
        {"a line of a megabyte", std::string(1 << 20, 'a'), false, ""},
        {"no closing quote", head + "GET / HTTP/1.0 404 73", false, ""},
        {"a backslash before the closing quote", head + "GET /\\" + tail, false, ""},
        {"a backslash before a line end", head + "GET /\\\r" + tail, false, ""},
        {"a status of two digits", head + "GET /\" 44 73", false, ""},
        {"a status of four digits", head + "GET /\" 4040 73", false, ""},
        {"no byte count", head + "GET /\" 404 ", false, ""},
        {"a byte count past 64 bits", head + "GET /\" 404 99999999999999999999", false, ""},
        {"something after the byte count", head + "GET /" + tail + " x", false, ""},
        {"no address", " 40312 [t] \"GET /" + tail, false, ""},
        {"a tab in the address", "127.0.0.1\tx 40312 [t] \"GET /" + tail, false, ""},
        {"a port past 65535", "127.0.0.1 65536 [t] \"GET /" + tail, false, ""},
        {"a port of many digits", "127.0.0.1 " + std::string(400, '9') + " [t] \"GET /" + tail,
         false, ""},
        {"no time", "127.0.0.1 40312 \"GET /" + tail, false, ""},
        {"an empty line", "", false, ""},
    };
    for (const auto& c : cases) {
        tessel::NginxAccessLine parsed;
        EXPECT_EQ(tessel::ParseNginxAccessLine(c.line, parsed), c.read) << c.what;
        // The fields are compared only for accepted lines; what a refused line leaves in the
        // result is not tested.
        if (c.read) {
            EXPECT_EQ(parsed.request, c.request) << c.what;
            EXPECT_EQ(parsed.address, "127.0.0.1") << c.what;
            EXPECT_EQ(parsed.port, 40312) << c.what;
            EXPECT_EQ(parsed.time, "2026-12-18T23:00:00+00:00") << c.what;
            EXPECT_EQ(parsed.status, 404) << c.what;
            EXPECT_EQ(parsed.bytes, 73) << c.what;
        }
    }
}

TEST(NginxSiteConfig, RefusesValuesThatWouldBreakTheConfiguration)
{
    // In nginx's syntax a semicolon ends a directive, a brace closes a block and a dollar sign
    // starts a variable, so each value would change the meaning of the file around it. The single
    // quotes in the command stop the shell from acting on them first.
    for (const char* listen : {"8000; include /etc/passwd", "8000 }", "$port"}) {
        const std::string command = std::string(HALYARDCTL_PATH) + " web-config nginx --listen '" +
                                    listen + "' --root /srv/ws > /dev/null 2>&1";
        EXPECT_EQ(RunShell(command), 64) << listen;
    }
}

} // namespace
