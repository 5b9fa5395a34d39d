/*
 * Tests the blocking socket classes over real descriptors: lines put together from pieces, long
 * lines, time limits, and the text of each failure. Most tests build a Pair, send raw bytes from
 * its client end and read through its server end. MessageOf turns a thrown CMyBlockSocketException
 * into its text, so that failures can be compared as strings.
 */
#include "tessel/server/cmyblocksocketexception.h"
#include "tessel/server/cmyhttpblocksocket.h"

#include <gtest/gtest.h>

#include <thread>

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>
#include <vector>

using tessel::server::CMyBlockSocket;
using tessel::server::CMyBlockSocketException;
using tessel::server::CMyHttpBlockSocket;
using namespace std::chrono_literals;

namespace {

// Two connected Unix stream sockets: server wraps one end in the class under test, client is the
// bare descriptor of the other. The destructor closes only client; the other end is left to
// server.
struct Pair
{
    CMyHttpBlockSocket server;
    int client = -1;
    Pair()
    {
        int fds[2];
        socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds);
        // Only the server's end is non-blocking; a Send on the client's end waits when the socket
        // buffer is full.
        fcntl(fds[0], F_SETFL, O_NONBLOCK);
        server = CMyHttpBlockSocket(CMyBlockSocket(fds[0]));
        client = fds[1];
    }
    ~Pair() { close(client); }
    void Send(const std::string& text)
    {
        // ASSERT_EQ returns from Send alone; the test that called it runs on, marked as failed.
        ASSERT_EQ(write(client, text.data(), text.size()), static_cast<ssize_t>(text.size()));
    }
};

// Gives a marker text when nothing is thrown, so a missing exception fails the comparison.
// Exceptions of other types pass through.
std::string MessageOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const CMyBlockSocketException& error) {
        return error.GetErrorMessage(48);
    }
    return "(no exception)";
}

} // namespace

TEST(CMyBlockSocketException, MessageNamesOperationAndNumber)
{
    // A number other than 0 is appended after "Error No. : #", while 0 leaves it out. The last
    // case cuts the text to 10 characters.
    EXPECT_EQ(CMyBlockSocketException("Bind Address", 98).GetErrorMessage(48),
              "Bind Address   Error No. : #98");
    EXPECT_EQ(CMyBlockSocketException("Receive timeout", 0).GetErrorMessage(48),
              "Receive timeout Error");
    EXPECT_EQ(CMyBlockSocketException("Read header line", 104).GetErrorMessage(10), "Read heade");
}

TEST(CMyHttpBlockSocket, ReadsLinesAcrossPiecesAndKeepsTheRest)
{
    Pair pair;
    pair.Send("GET / HT");
    // The second piece ends the first line and also brings the next line, the empty line and four
    // bytes of body, which must stay buffered.
    pair.Send("TP/1.0\r\nHost: a\r\n\r\nbody");
    char line[100];
    const struct
    {
        const char* text;
    } expected[] = {{"GET / HTTP/1.0\r\n"}, {"Host: a\r\n"}, {"\r\n"}};
    for (const auto& row : expected) {
        const std::size_t length = pair.server.ReadHttpHeaderLine(line, sizeof line, 1s);
        EXPECT_EQ(std::string(line, length), row.text);
    }
    EXPECT_EQ(pair.server.Buffered(), 4u);
    // Without a line feed the line ends with the bytes allowed.
    EXPECT_EQ(pair.server.ReadHttpHeaderLine(line, sizeof line, 1s, 4), 4u);
    EXPECT_STREQ(line, "body");
}

TEST(CMyHttpBlockSocket, LongLineIsCutButConsumedWhole)
{
    Pair pair;
    pair.Send(std::string(150, 'a') + "\r\nnext\r\n");
    char line[100];
    // Of the 150 letters, 99 fit beside the terminator. The other 51 and the line end must be
    // dropped, or the next read would start in the middle of this line.
    EXPECT_EQ(pair.server.ReadHttpHeaderLine(line, sizeof line, 1s), 99u);
    EXPECT_EQ(std::string(line), std::string(99, 'a'));
    pair.server.ReadHttpHeaderLine(line, sizeof line, 1s);
    EXPECT_STREQ(line, "next\r\n");
}

TEST(CMyHttpBlockSocket, TimeoutIsForTheWholeLine)
{
    Pair pair;
    // Ten bytes 30 ms apart take about 300 ms. Each gap is shorter than the 100 ms limit, so a
    // limit that started again with each byte would not end the read.
    std::thread trickle([&] {
        for (int i = 0; i < 10; ++i) {
            pair.Send("x");
            std::this_thread::sleep_for(30ms);
        }
    });
    char line[100];
    EXPECT_EQ(MessageOf([&] { pair.server.ReadHttpHeaderLine(line, sizeof line, 100ms); }),
              "Receive timeout Error");
    // The thread uses pair by reference, so it must end before pair is destroyed.
    trickle.join();
}

TEST(CMyHttpBlockSocket, FailuresRaiseTheirTexts)
{
    char line[100];
    {
        Pair pair;
        EXPECT_EQ(MessageOf([&] { pair.server.ReadHttpHeaderLine(line, sizeof line, 50ms); }),
                  "Receive timeout Error");
    }
    {
        Pair pair;
        pair.Send("no end");
        // Closing only the sending direction gives the server an end of stream after "no end",
        // before any line feed.
        shutdown(pair.client, SHUT_WR);
        EXPECT_EQ(MessageOf([&] { pair.server.ReadHttpHeaderLine(line, sizeof line, 1s); }),
                  "Read header line Error");
    }
    {
        Pair pair;
        // As many bytes as the receive buffer holds, with no line feed among them: the read must
        // fail as a header error, not as a timeout.
        pair.Send(std::string(tessel::server::CMyHttpBlockSocket::kReceiveBufferSize, 'x'));
        EXPECT_EQ(MessageOf([&] { pair.server.ReadHttpHeaderLine(line, sizeof line, 1s); }),
                  "Read header line Error");
    }
    {
        Pair pair;
        close(pair.client);
        // Keeps the destructor from closing the same number again, which could by then belong to
        // another descriptor. Error 32 is EPIPE on Linux.
        pair.client = -1;
        EXPECT_EQ(MessageOf([&] {
                      const std::string big(1 << 20, 'x');
                      pair.server.Write(big.data(), big.size(), 1s);
                  }),
                  "Send   Error No. : #32");
    }
    {
        Pair pair; // nobody reads: the socket buffer fills
        EXPECT_EQ(MessageOf([&] {
                      const std::string big(8 << 20, 'x');
                      pair.server.Write(big.data(), big.size(), 50ms);
                  }),
                  "Send timeout Error");
    }
}

TEST(CMyBlockSocket, BindToAPortInUseFails)
{
    CMyBlockSocket first;
    first.Create();
    // Port 0 lets the kernel choose, and getsockname below tells which port it took. Listening
    // matters as well: with SO_REUSEADDR set, Linux can let two sockets bind one port as long as
    // neither listens. Error 98 is EADDRINUSE.
    first.Bind(0);
    first.Listen(5);
    sockaddr_in address{};
    socklen_t length = sizeof address;
    getsockname(first.fd(), reinterpret_cast<sockaddr*>(&address), &length);
    CMyBlockSocket second;
    second.Create();
    EXPECT_EQ(MessageOf([&] { second.Bind(ntohs(address.sin_port)); }),
              "Bind Address   Error No. : #98");
}
