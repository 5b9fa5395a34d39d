/*
 * Drives the web server over real loopback connections and checks its answers, its log lines, its
 * start and stop rules, its time limits and its threads. The fixture builds a folder with served,
 * refused and linked files, and fixes both the clock and the file times so that whole answers can
 * be compared byte for byte. A LogCollector hands the server its sink and lets a test wait for
 * lines, since connection threads log on their own time. The server and its default page are
 * process-wide, so TearDown puts them back after each test.
 */
#include "tessel/core/seams.h"
#include "tessel/server/webserver.h"
#include "tessel/server/webservermodule.h"

#include "httpclient.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;
using namespace servertest;
using namespace std::chrono_literals;
using tessel::server::ServerTimeouts;
using tessel::server::WebServerModule;

namespace {

// The clock is held at kNow and the test files are dated kModified. As the two differ, an answer
// that mixed up Date and Last-Modified would not match.
constexpr std::time_t kNow = 1000000000;      // Sun, 09 Sep 2001 01:46:40 GMT
constexpr std::time_t kModified = 1234567890; // Fri, 13 Feb 2009 23:31:30 GMT
const std::string kDate = "Sun, 09 Sep 2001 01:46:40 GMT";

std::string Fixture(const char* name)
{
    return servertest::ReadFile(std::string(SERVER_TEST_DATA) + name);
}

// The expected type is text/html for every file, videos and pictures included. The text matches
// only while the clock stands at kNow and the file is dated kModified.
std::string FileAnswer(const std::string& body)
{
    return "HTTP/1.0 200 OK\r\nServer: MySocket Server\r\nDate: " + kDate +
           "\r\nContent-Type: text/html\r\nAccept-Ranges: bytes\r\nContent-Length: " +
           std::to_string(body.size()) +
           "\r\nLast-Modified: Fri, 13 Feb 2009 23:31:30 GMT\r\n\r\n" + body;
}

std::string Get(const std::string& target)
{
    return "GET " + target + " HTTP/1.0\r\nUser-Agent: test\r\n\r\n";
}

// A media path of 1 600 characters, longer than any the console makes.
std::string LongPath()
{
    // 8 characters, 16 folders of 100 with their slash and the ending make 1612. Each name stays
    // below the usual limit of 255 bytes, and the request line of 1626 bytes stays below 2048.
    std::string path = "media_db";
    for (int i = 0; i < 16; ++i) {
        path += "/" + std::string(99, static_cast<char>('a' + i));
    }
    return path + ".mpg";
}

// Collects the log lines the server hands over. Connection threads may still
// log after a test has ended, so the lines live as long as the sink.
class LogCollector
{
public:
    // The lambda holds its own copy of the shared pointer and no reference to the collector, which
    // is what lets a late thread log after the fixture is gone.
    tessel::ServerLogSink Sink()
    {
        return [data = m_data](const std::string& line) {
            std::lock_guard lock(data->mutex);
            data->lines.push_back(line);
            data->changed.notify_all();
        };
    }
    // The copy is a snapshot taken under the lock; lines that arrive later are not in it.
    std::vector<std::string> Lines()
    {
        std::lock_guard lock(m_data->mutex);
        return m_data->lines;
    }
    // Waits until count lines equal to text have come; false after 10 s.
    bool WaitFor(const std::string& text, int count = 1)
    {
        // The condition is checked before the first wait, so lines that came earlier count too.
        // The count covers the whole log and not just what is new since the call.
        std::unique_lock lock(m_data->mutex);
        return m_data->changed.wait_for(lock, 10s, [&] {
            return std::count(m_data->lines.begin(), m_data->lines.end(), text) >= count;
        });
    }

    // Waits until count lines begin with prefix; false after 10 s.
    bool WaitForPrefix(const std::string& prefix, int count = 1)
    {
        // For lines whose ending varies or does not matter, such as the request lines of different
        // clients.
        std::unique_lock lock(m_data->mutex);
        return m_data->changed.wait_for(lock, 10s, [&] {
            return std::count_if(
                       m_data->lines.begin(), m_data->lines.end(),
                       [&](const std::string& line) { return line.starts_with(prefix); }) >= count;
        });
    }

    // Waits until the first line equal to anchor has come with the after
    // lines that follow it, so that its whole record is in; gives the record
    // from before lines ahead of the anchor, or nothing after 10 s.
    std::vector<std::string> WaitForRecord(const std::string& anchor, std::size_t before,
                                           std::size_t after)
    {
        // With before 1 and after 3, an anchor at index 13 needs at least 17 lines in the log and
        // gives the five at 12 to 16. Only the first match is looked at.
        std::unique_lock lock(m_data->mutex);
        std::vector<std::string> record;
        m_data->changed.wait_for(lock, 10s, [&] {
            const auto& lines = m_data->lines;
            const auto at = std::find(lines.begin(), lines.end(), anchor);
            const auto index = static_cast<std::size_t>(at - lines.begin());
            if (at == lines.end() || index < before || lines.size() - index <= after) {
                return false;
            }
            // The lines are copied inside the condition, while the lock is held; once it is
            // released, another thread's push_back could invalidate the iterators.
            record.assign(at - static_cast<std::ptrdiff_t>(before),
                          at + static_cast<std::ptrdiff_t>(after) + 1);
            return true;
        });
        return record;
    }

private:
    // Kept apart from the collector so that it can be shared with every sink handed out.
    struct Data
    {
        std::mutex mutex;
        std::condition_variable changed;
        std::vector<std::string> lines;
    };
    std::shared_ptr<Data> m_data = std::make_shared<Data>();
};

class WebServerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        tessel::SetClock([] { return kNow; });
        char pattern[] = "/tmp/webserver-test-XXXXXX";
        m_base = mkdtemp(pattern);
        m_root = m_base + "/root";
        // The first file starts with a NUL, so its length of 8 is given explicitly; a plain
        // literal would make an empty string. The path "../secret.txt" lands beside the root, as a
        // target for requests that try to leave it.
        const struct
        {
            std::string path;
            std::string bytes;
        } files[] = {
            {"media_db/video/a.mpg", std::string("\x00\x01\xff mpeg", 8) + std::string(3000, 'v')},
            {"Default.htm", "root page"},
            {"index.html", "index page"},
            {"sub/Default.htm", "sub page"},
            {"programs/G/config.ini", "[program]\r\n"},
            {"programs/G/slist", "schedule\r\n"},
            {"logo.jpg", "JPEG"},
            {"logo.ini", "[logo]\r\n"},
            {"Dsp.ini", "password"},
            {"config.ini", "console"},
            {"registry.ini", "registry"},
            {"Group.dsp", "groups"},
            {"_programfile.txt", "current"},
            {".hidden", "hidden"},
            {"programs/.git/config", "git"},
            {"../secret.txt", "secret"},
            {"big.mpg", std::string(12000, 'b')},
            {"Dsp.ini~", "old password"},
            {"config.ini.bak", "old console"},
            {"CONFIG.INI.1", "older console"},
            {LongPath(), "deep"},
        };
        for (const auto& file : files) {
            const std::string path = m_root + "/" + file.path;
            fs::create_directories(fs::path(path).parent_path());
            WriteFile(path, file.bytes);
            // The first entry is the access time and the second the modification time, which the
            // Last-Modified header shows.
            const timespec times[2] = {{kModified, 0}, {kModified, 0}};
            utimensat(AT_FDCWD, path.c_str(), times, 0);
        }
        fs::create_directories(m_root + "/media_db/empty");
        // Opening a pipe for reading normally blocks until a writer comes, so a server that simply
        // opened this path would hang its connection.
        mkfifo((m_root + "/media_db/pipe.mpg").c_str(), 0600); // nobody ever writes to it
        // Two links lead out of the root, two stay inside it, and the last two stay inside but
        // point at names that are refused. A link must therefore be judged by where it ends and
        // not by its own name.
        fs::create_symlink("../secret.txt", m_root + "/out.txt");
        fs::create_symlink("..", m_root + "/up");
        fs::create_symlink("media_db/video/a.mpg", m_root + "/inlink.mpg");
        fs::create_symlink("media_db", m_root + "/media");
        fs::create_symlink("Dsp.ini", m_root + "/password.txt");
        fs::create_symlink("../.hidden", m_root + "/sub/dot.txt");
    }

    void TearDown() override
    {
        // The server goes first, so that no new connection meets a changed clock or a folder half
        // removed. The default page outlives a stop and would otherwise leak into the next test.
        tessel::DspStopWebServer({});
        tessel::DspSetDefaultPage("Default.htm");
        tessel::SetClock({});
        fs::remove_all(m_base);
    }

    // Goes to the module directly, because the tests of time limits pass their own timeouts.
    // m_root is read at the call, so a test can change it beforehand. Further ports are tried in
    // case another process takes one first.
    void Start(const ServerTimeouts& timeouts = {})
    {
        for (int attempt = 0; attempt < 5; ++attempt) {
            m_port = FreePort();
            if (WebServerModule::Instance().Start(m_root, m_log.Sink(), m_port, timeouts) == 1) {
                return;
            }
        }
        FAIL() << "the server did not start";
    }

    std::string m_base;
    std::string m_root;
    std::uint16_t m_port = 0;
    LogCollector m_log;
};

// Each row is a complete request on a connection of its own, and an empty answer means the server
// closed without sending anything.
TEST_F(WebServerTest, AnswersByteForByte)
{
    Start();
    const std::string a = ReadFile(m_root + "/media_db/video/a.mpg");
    const std::string notFound = Fixture("notfound.http");
    const std::string custom = "HTTP/1.0 200 OK\r\nServer: MySocket Server\r\nDate: " + kDate +
                               "\r\nContent-Type: text/html\r\nAccept-Ranges: bytes\r\n"
                               "Content-Length: 204\r\n\r\n" +
                               Fixture("custompage.html");
    // The row with a NUL inside has an explicit length of 13: 8 for "/Dsp.ini", 1 for the NUL and
    // 4 for ".jpg". Code that took the path as a C string would see only the first 8. The name of
    // 150 letters is not found because no such file exists, while 2100 letters go past the line
    // limit and are answered even without a line end.
    const struct
    {
        std::string request;
        std::string answer;
    } rows[] = {
        {Get("/media_db/video/a.mpg"), FileAnswer(a)},
        {Get("/big.mpg"), FileAnswer(std::string(12000, 'b'))}, // more than one piece
        {"get /logo.jpg HTTP/1.0\r\n\r\n", FileAnswer("JPEG")},
        {Get("/logo.ini"), FileAnswer("[logo]\r\n")},
        {Get("/programs/G/config.ini"), FileAnswer("[program]\r\n")},
        {Get("/programs/G/slist"), FileAnswer("schedule\r\n")},
        {Get("/"), FileAnswer("root page")},
        {Get("/sub"), FileAnswer("sub page")},
        {Get("/sub/"), FileAnswer("sub page")},
        {Get("/inlink.mpg"), FileAnswer(a)},
        {Get("/media/video/a.mpg"), FileAnswer(a)},
        {Get("/custom"), custom},
        {Get("/CUSTOM"), custom},
        {Get("/missing.mpg"), notFound},
        {Get("/media_db/empty"), notFound},    // a folder without its default page
        {Get("/media_db/pipe.mpg"), notFound}, // only regular files, nothing that can block
        // Refused: the console's files, hidden names, "..", and the way out.
        {Get("/Dsp.ini"), notFound},
        {Get("/DSP.INI"), notFound},
        {Get("/config.ini"), notFound},
        {Get("//config.ini"), notFound},
        {Get("/registry.ini"), notFound},
        {Get("/Group.dsp"), notFound},
        {Get("/_programfile.txt"), notFound},
        // and what begins with their names at the top: copies left beside them
        {Get("/Dsp.ini~"), notFound},
        {Get("/config.ini.bak"), notFound},
        {Get("/CONFIG.INI.1"), notFound},
        {Get("/.hidden"), notFound},
        {Get("/programs/.git/config"), notFound},
        {Get("/../secret.txt"), notFound},
        {Get("/programs/../Dsp.ini"), notFound},
        {Get("/out.txt"), notFound},
        {Get("/up/secret.txt"), notFound},
        {Get("/password.txt"), notFound},
        {Get("/sub/dot.txt"), notFound},
        {Get(std::string("/Dsp.ini\0.jpg", 13)), notFound},
        // Closed without an answer.
        {Get("/x?y=1"), ""},
        {Get("/Default.htm?"), ""},
        {"PUT /Default.htm HTTP/1.0\r\n\r\n", ""},
        {"HEAD /Default.htm HTTP/1.0\r\n\r\n", ""},
        {"GET /Default.htm\r\n\r\n", ""},
        {"GET\r\n\r\n", ""},
        {"GET /Default.htm HTTP/1.0" + std::string(120, 'x') + "\r\n\r\n", FileAnswer("root page")},
        {"GET /" + std::string(150, 'a') + " HTTP/1.0\r\n\r\n", notFound},
        // Long paths are served; lines above 2 048 bytes get the not-found answer.
        {Get("/" + LongPath()), FileAnswer("deep")},
        {"GET /" + std::string(2100, 'a') + " HTTP/1.0\r\n\r\n", notFound},
        {"GET /" + std::string(2100, 'a'), notFound},
        // A bare LF ends lines as well.
        {"GET /logo.jpg HTTP/1.0\nUser-Agent: test\n\n", FileAnswer("JPEG")},
        {"GET /logo.jpg HTTP/1.0\r\nUser-Agent: test\n\r\n", FileAnswer("JPEG")},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(Exchange(m_port, row.request), row.answer) << row.request;
    }
}

// The root is changed before Start, so the server comes up with a folder that does not exist and
// must look it up again for each request.
TEST_F(WebServerTest, RootMadeAfterTheStartIsServed)
{
    m_root = m_base + "/later";
    Start();
    EXPECT_EQ(Exchange(m_port, Get("/logo.jpg")), Fixture("notfound.http"));
    fs::create_directories(m_root);
    WriteFile(m_root + "/logo.jpg", "JPEG");
    const timespec times[2] = {{kModified, 0}, {kModified, 0}};
    // FileAnswer expects this date; without it the header would carry the time of the write.
    utimensat(AT_FDCWD, (m_root + "/logo.jpg").c_str(), times, 0);
    EXPECT_EQ(Exchange(m_port, Get("/logo.jpg")), FileAnswer("JPEG"));
}

TEST_F(WebServerTest, DefaultPageCanBeChanged)
{
    Start();
    // Null and an empty name leave the earlier setting alone, so index.html stays in force. The
    // folder sub has only Default.htm and is then not found.
    tessel::DspSetDefaultPage("index.html");
    tessel::DspSetDefaultPage(nullptr);
    tessel::DspSetDefaultPage("");
    EXPECT_EQ(Exchange(m_port, Get("/")), FileAnswer("index page"));
    EXPECT_EQ(Exchange(m_port, Get("/sub")), Fixture("notfound.http"));
    // A default page goes through the same refusals as a requested path, so it cannot lead out of
    // the root.
    tessel::DspSetDefaultPage("../secret.txt");
    EXPECT_EQ(Exchange(m_port, Get("/")), Fixture("notfound.http"));
}

// The start takes one line and each connection four: number, address, time and request. Request
// lines therefore stand at indexes 4, 8 and 12, which makes 13 lines for three connections.
TEST_F(WebServerTest, LogsEachConnection)
{
    Start();
    const int fd = ConnectLoopback(m_port);
    sockaddr_in local{};
    socklen_t length = sizeof local;
    // The log names the client's port, which the system picked at connect, so it has to be asked
    // for here.
    getsockname(fd, reinterpret_cast<sockaddr*>(&local), &length);
    SendAll(fd, Get("/logo.ini"));
    // Reading to the end before the next connection keeps the records in order and the numbers
    // predictable.
    ReadToEnd(fd);
    close(fd);
    const std::string longLine = "GET /Default.htm HTTP/1.0" + std::string(120, 'x');
    Exchange(m_port, longLine + "\r\n\r\n");
    // The \r before the space does not end the line, so it is logged as \x0d like the other
    // control bytes, while the closing \r\n is kept as it is.
    Exchange(m_port, "GET /\x1b[2J\x1b]0;owned\x07\x7f\r HTTP/1.0\r\n\r\n");
    const std::vector<std::string> expected = {
        "HTTP server started!",
        "Server connection # 1 ",
        "     IP address:127.0.0.1 ;ort:" + std::to_string(ntohs(local.sin_port)),
        "     Time:09/09/01 01:46:40 GMT",
        "     Request:GET /logo.ini HTTP/1.0\r\n",
        "Server connection # 2 ",
    };
    // The lines come from connection threads, so an answer in hand is not taken as proof that the
    // log is complete.
    ASSERT_TRUE(m_log.WaitForPrefix("     Request:", 3));
    const std::vector<std::string> lines = m_log.Lines();
    ASSERT_GE(lines.size(), 13u);
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 6), expected);
    EXPECT_EQ(lines[8], "     Request:" + longLine + "\r\n");
    // A client's terminal escapes reach the log as text; the line end stays.
    EXPECT_EQ(lines[12], "     Request:GET /\\x1b[2J\\x1b]0;owned\\x07\\x7f\\x0d HTTP/1.0\r\n");
}

// A POST logs two records of four lines under one connection number, the second holding the first
// body line. With the start line, two POSTs make 1 + 2 * 8 = 17 lines, which leaves no room for
// "second line".
TEST_F(WebServerTest, PostIsAnsweredNotFoundAfterItsFirstBodyLineIsLogged)
{
    Start();
    // The length 22 is 10 bytes for "name=abc\r\n" and 12 for "second line\n".
    EXPECT_EQ(Exchange(m_port, "POST /form HTTP/1.0\r\nContent-Length: 22\r\n\r\n"
                               "name=abc\r\nsecond line\n"),
              Fixture("notfound.http"));
    // A body without a line feed ends with its length.
    EXPECT_EQ(Exchange(m_port, "post /x HTTP/1.0\r\nContent-Length: 3\r\n\r\na=1"),
              Fixture("notfound.http"));
    const std::vector<std::string> lines = m_log.Lines();
    ASSERT_EQ(lines.size(), 17u);
    EXPECT_EQ(lines[4], "     Request:POST /form HTTP/1.0\r\n");
    EXPECT_EQ(lines[5], "Server connection # 1 ");
    EXPECT_EQ(lines[8], "     Request:name=abc\r\n");
    // The logged text has no line end because the body had none; nothing is added to it.
    EXPECT_EQ(lines[16], "     Request:a=1");
}

TEST_F(WebServerTest, StartsAndStopsTwiceOnTheSamePort)
{
    Start();
    // A start while the server runs answers 0, whether on the same port or another, and leaves the
    // running server as it was.
    EXPECT_EQ(tessel::DspStartWebServer(m_root, {}, m_port), 0);
    EXPECT_EQ(tessel::DspStartWebServer(m_root, {}, FreePort()), 0);
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(Exchange(m_port, Get("/logo.jpg")), FileAnswer("JPEG"));
        EXPECT_EQ(tessel::DspStopWebServer({}), 1);
        EXPECT_EQ(tessel::DspStopWebServer({}), 0);
        // The port must be closed by the time the stop returns, and the next start must bind it
        // again even if old connections still linger in TIME_WAIT.
        EXPECT_EQ(ConnectLoopback(m_port), -1) << "nothing accepts after the stop";
        ASSERT_EQ(tessel::DspStartWebServer(m_root, m_log.Sink(), m_port), 1);
    }
    EXPECT_EQ(Exchange(m_port, Get("/logo.jpg")), FileAnswer("JPEG"));
    // Connection numbers start again with each run.
    const std::vector<std::string> lines = m_log.Lines();
    // Start and the two restarts in the loop make three runs, each with exactly one request, so
    // the number 1 appears three times.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Server connection # 1 "), 3);
}

TEST_F(WebServerTest, PortZeroAndPortInUseDoNotStart)
{
    // Port 0 and an empty root are turned down before anything is logged, unlike a failed bind.
    EXPECT_EQ(tessel::DspStartWebServer(m_root, m_log.Sink(), 0), 0);
    EXPECT_EQ(tessel::DspStartWebServer("", m_log.Sink(), FreePort()), 0);
    EXPECT_TRUE(m_log.Lines().empty());

    // The address has port 0, so the system picks a free one and getsockname tells which. Holding
    // it open makes the server's own bind fail with 98, EADDRINUSE on Linux.
    const int holder = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_ANY);
    ASSERT_EQ(bind(holder, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    listen(holder, 1);
    socklen_t length = sizeof address;
    getsockname(holder, reinterpret_cast<sockaddr*>(&address), &length);
    EXPECT_EQ(tessel::DspStartWebServer(m_root, m_log.Sink(), ntohs(address.sin_port)), 0);
    close(holder);
    const std::vector<std::string> expected = {"", "WINSOCK ERROR", "     Main function:",
                                               "     Error message:Bind Address   Error No. : #98",
                                               "     Time:09/09/01 01:46:40 GMT"};
    EXPECT_EQ(m_log.Lines(), expected);
    EXPECT_EQ(tessel::DspStopWebServer({}), 0);
}

TEST_F(WebServerTest, ConnectionInProgressFinishesAfterStop)
{
    Start();
    const int fd = ConnectLoopback(m_port);
    SendAll(fd, "GET /logo.ini HTTP/1.0\r\n");
    // The logged request line proves that a connection thread has the client. Without this wait
    // the stop could come while the connection was still queued and unaccepted.
    ASSERT_TRUE(m_log.WaitFor("     Request:GET /logo.ini HTTP/1.0\r\n"));
    EXPECT_EQ(tessel::DspStopWebServer({}), 1);
    // The blank line completes the request only after the stop, so the whole answer is produced by
    // a stopped server.
    SendAll(fd, "\r\n");
    EXPECT_EQ(ReadToEnd(fd), FileAnswer("[logo]\r\n"));
    close(fd);
}

TEST_F(WebServerTest, ClientLeavingMidFileIsLoggedAndServingGoesOn)
{
    const std::string huge = m_root + "/media_db/huge.mpg";
    WriteFile(huge, "");
    // This makes 67108864 bytes, mostly without using disk space. The file has to be far larger
    // than the socket buffers, or the server could finish sending before the client leaves.
    truncate(huge.c_str(), 64 << 20);
    Start();
    const int fd = ConnectLoopback(m_port);
    const int small = 4096;
    setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
    SendAll(fd, Get("/media_db/huge.mpg"));
    char buffer[1000];
    // Some data must have come, so that the connection breaks in the middle of the file and not
    // before the answer starts.
    ASSERT_GT(recv(fd, buffer, sizeof buffer, 0), 0);
    // Lingering for zero seconds makes close send a reset instead of an orderly end, so the
    // server's next send fails.
    const linger reset{1, 0};
    setsockopt(fd, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
    close(fd);
    // The record has an empty line before the anchor and three lines after it. Error 104 is
    // ECONNRESET and 32 is EPIPE on Linux; which one comes depends on when the reset arrives. The
    // process must also survive without a SIGPIPE.
    const std::vector<std::string> record = m_log.WaitForRecord("WINSOCK ERROR", 1, 3);
    ASSERT_EQ(record.size(), 5u) << "no complete error record";
    EXPECT_EQ(record[0], "");
    EXPECT_EQ(record[2], "     SERVER:");
    EXPECT_TRUE(record[3] == "     Error message:Send   Error No. : #104" ||
                record[3] == "     Error message:Send   Error No. : #32")
        << record[3];
    EXPECT_EQ(record[4], "     Time:09/09/01 01:46:40 GMT");
    EXPECT_EQ(Exchange(m_port, Get("/logo.jpg")), FileAnswer("JPEG"));
}

TEST_F(WebServerTest, SilentAndOverlongRequestsEndWithTheirErrors)
{
    ServerTimeouts timeouts;
    // The default limit would make each silent client here last for seconds.
    timeouts.request = 300ms;
    Start(timeouts);
    // Silence and headers that never finish end in the timeout. A header line of 5000 bytes
    // without an end, and input that closes in the middle of the request line, end in the read
    // error. The clients run one after another, so the messages keep this order.
    EXPECT_EQ(Exchange(m_port, ""), "");
    EXPECT_EQ(Exchange(m_port, "GET / HTTP/1.0\r\n"), "");
    EXPECT_EQ(Exchange(m_port, "GET / HTTP/1.0\r\n" + std::string(5000, 'h')), "");
    const int fd = ConnectLoopback(m_port);
    SendAll(fd, "GET /x HTTP/1.0");
    // Closes only the sending side: the server sees the end of the input while the test can still
    // read what comes back.
    shutdown(fd, SHUT_WR);
    EXPECT_EQ(ReadToEnd(fd), "");
    close(fd);
    ASSERT_TRUE(m_log.WaitForPrefix("     Error message:", 4));
    std::vector<std::string> messages;
    for (const std::string& line : m_log.Lines()) {
        if (line.starts_with("     Error message:")) {
            messages.push_back(line);
        }
    }
    const std::vector<std::string> expected = {
        "     Error message:Receive timeout Error", "     Error message:Receive timeout Error",
        "     Error message:Read header line Error", "     Error message:Read header line Error"};
    EXPECT_EQ(messages, expected);
}

// The limit of 300 ms covers the request as a whole. A limit on each single read would be renewed
// every 50 ms and never run out.
TEST_F(WebServerTest, TrickledRequestEndsAtItsDeadline)
{
    ServerTimeouts timeouts;
    timeouts.request = 300ms;
    Start(timeouts);
    const int fd = ConnectLoopback(m_port);
    SendAll(fd, "GET /logo.jpg HTTP/1.0\r\n");
    // A header byte every 50 ms: each would have started a new wait.
    const auto until = std::chrono::steady_clock::now() + 3s;
    bool closed = false;
    while (!closed && std::chrono::steady_clock::now() < until) {
        // A send fails once the server has closed and its reset has come back, which can take one
        // more byte after the close. MSG_NOSIGNAL turns the failure into an error return, where
        // SIGPIPE would end the test process.
        closed = send(fd, "X", 1, MSG_NOSIGNAL) < 0;
        std::this_thread::sleep_for(50ms);
    }
    close(fd);
    EXPECT_TRUE(closed);
    EXPECT_TRUE(m_log.WaitFor("     Error message:Receive timeout Error"));
}

TEST_F(WebServerTest, ThousandSlowClientsDoNotStopOthers)
{
    // Both ends of each connection live in this process, so 1000 clients need 2000 descriptors,
    // and 2200 leaves some spare. The soft limit is raised only where the hard limit allows it.
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    if (limit.rlim_cur < 2200 && limit.rlim_max >= 2200) {
        limit.rlim_cur = 2200;
        setrlimit(RLIMIT_NOFILE, &limit);
    }
    Start();
    std::vector<int> slow;
    // These clients connect and send nothing, so each keeps its connection waiting for a request.
    for (int i = 0; i < 1000; ++i) {
        const int fd = ConnectLoopback(m_port);
        ASSERT_GE(fd, 0) << i;
        slow.push_back(fd);
    }
    // Well before the slow ones time out (10 s), the next client is served.
    EXPECT_EQ(Exchange(m_port, Get("/logo.jpg"), 5s), FileAnswer("JPEG"));
    for (const int fd : slow) {
        close(fd);
    }
}

// Linux lists one entry per thread in this folder, and directory_iterator leaves out "." and "..".
int ThreadCount()
{
    return static_cast<int>(
        std::distance(fs::directory_iterator("/proc/self/task"), fs::directory_iterator()));
}

// The thread count once earlier tests' connection threads have ended.
int SettledThreadCount()
{
    // The count must hold for ten looks in a row, about 200 ms, and any change starts the tally
    // again. After 500 looks, about 10 s, the latest count is given even if it is still moving.
    int count = ThreadCount();
    for (int unchanged = 0, i = 0; unchanged < 10 && i < 500; ++i) {
        std::this_thread::sleep_for(20ms);
        const int now = ThreadCount();
        unchanged = now == count ? unchanged + 1 : 0;
        count = now;
    }
    return count;
}

TEST_F(WebServerTest, ThreadsLeftIdleByABurstServeAgainAndEndWithTheServer)
{
    // Taken before the start, so that the server's own threads are not part of the baseline.
    const int before = SettledThreadCount();
    Start();
    for (int burst = 0; burst < 2; ++burst) {
        // Held at once, these need a thread each; afterwards most of them idle.
        std::vector<int> held;
        for (int i = 0; i < 100; ++i) {
            const int fd = ConnectLoopback(m_port);
            ASSERT_GE(fd, 0) << i;
            SendAll(fd, "GET /logo.jpg HTTP/1.0\r\n");
            held.push_back(fd);
        }
        // The log keeps growing, so the second burst waits for 200 lines. Only then are all 100
        // clients of this burst known to be in hand at the same time.
        ASSERT_TRUE(m_log.WaitFor("     Request:GET /logo.jpg HTTP/1.0\r\n", 100 * (burst + 1)));
        for (const int fd : held) {
            SendAll(fd, "\r\n");
            EXPECT_EQ(ReadToEnd(fd), FileAnswer("JPEG"));
            close(fd);
        }
        // Asks for a different file so that its request line does not add to the count waited for
        // above.
        EXPECT_EQ(Exchange(m_port, Get("/logo.ini")), FileAnswer("[logo]\r\n"));
    }
    EXPECT_EQ(tessel::DspStopWebServer({}), 1);
    // Threads end in their own time after the stop, so they get up to 10 s.
    for (int i = 0; i < 500 && ThreadCount() > before; ++i) {
        std::this_thread::sleep_for(20ms);
    }
    EXPECT_EQ(ThreadCount(), before) << "idle threads outlive the server";
}

// Checks the answers with two ordinary clients, which are stricter about headers than a comparison
// of strings. In the last check the dot after GMT matches the carriage return that curl leaves at
// the end of a header line.
TEST_F(WebServerTest, CurlAndWgetFetchFiles)
{
    Start();
    const std::string base = "http://127.0.0.1:" + std::to_string(m_port);
    const std::string out = m_base + "/out";
    const struct
    {
        std::string tool;
        std::string target;
        std::string expected; // empty: refused
    } rows[] = {
        {"curl -sf -o", "/media_db/video/a.mpg", ReadFile(m_root + "/media_db/video/a.mpg")},
        {"curl -sf -o", "/big.mpg", std::string(12000, 'b')},
        {"curl -sf -o", "/custom", Fixture("custompage.html")},
        {"curl -sf -o", "/Dsp.ini", ""},
        {"wget -q -O", "/programs/G/config.ini", "[program]\r\n"},
        {"wget -q -O", "/sub/", "sub page"},
        {"wget -q -O", "/Group.dsp", ""},
    };
    for (const auto& row : rows) {
        // A file left by the row before could pass for this row's download.
        fs::remove(out);
        const int status = RunShell(row.tool + " " + out + " '" + base + row.target + "'");
        // With -f curl fails on a 404 answer, as wget does by itself, so a refusal shows in the
        // exit status.
        if (row.expected.empty()) {
            EXPECT_NE(status, 0) << row.tool << row.target;
        } else {
            EXPECT_EQ(status, 0) << row.tool << row.target;
            EXPECT_EQ(ReadFile(out), row.expected) << row.tool << row.target;
        }
    }
    // curl's POST body has no line feed; the answer still comes at once.
    EXPECT_EQ(RunShell("curl -s -o /dev/null -w '%{http_code}' -d 'a=1' " + base +
                       "/form | grep -qx 404"),
              0);
    // What curl sees of a file answer, header included.
    EXPECT_EQ(RunShell("curl -si " + base +
                       "/logo.jpg | grep -qx 'Last-Modified: Fri, 13 Feb 2009 "
                       "23:31:30 GMT.'"),
              0);
}

TEST_F(WebServerTest, LibraryGoingAwayWithConnectionsRunningDoesNotCrash)
{
    // This style runs the test again in a fresh process instead of only forking, which matters
    // because a fork carries over just one of the running threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // std::exit does not unwind the stack, so TearDown never stops the server in the child. Static
    // destructors then run while one connection is halfway through its request and another has
    // sent nothing; a crash would end the child by a signal and not with code 0.
    EXPECT_EXIT(
        {
            Start();
            const int fd = ConnectLoopback(m_port);
            SendAll(fd, "GET /logo.jpg HTTP/1.0\r\n");
            m_log.WaitFor("     Request:GET /logo.jpg HTTP/1.0\r\n");
            const int idle = ConnectLoopback(m_port);
            (void)idle;
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

} // namespace
