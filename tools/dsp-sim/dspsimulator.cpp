/*
 * Plays a player over TCP: one thread accepts connections, and each connection gets a worker that
 * sends the greeting, cuts the byte stream into requests, records them and sends back what
 * answer() makes of them. One mutex guards the stores, the misbehaviour settings and the records,
 * so a test can change or read them while connections run. New requests, sent replies and closed
 * connections are announced on m_changed, which the waiting methods use. stop() wakes the threads
 * through a pipe, joins them and only then closes the descriptors they poll.
 */
#include "tools/dsp-sim/dspsimulator.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace dspsim {
namespace {

// A stream that never forms a frame is dropped once it grows this large.
constexpr std::size_t kMaxPending = 64 * 1024;

// Takes either letter case, although hex2() writes capitals only; -1 marks a character that is no
// hex digit.
int hexValue(char c)
{
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    return -1;
}

// The modulo keeps the result at two digits, which is all the buffer holds beside its end mark:
// 300 gives 300 - 256 = 44, "2C".
std::string hex2(std::size_t value)
{
    char out[3];
    std::snprintf(out, sizeof out, "%02X", static_cast<unsigned>(value % 256));
    return out;
}

// A field with its two-digit length prefix.
std::string lp(const std::string& text)
{
    return hex2(text.size()) + text;
}

// Incomplete means that more bytes may still make a request of it; Garbage means that no further
// bytes can.
enum class Parse
{
    Frame,
    Incomplete,
    Garbage
};

// Takes one request off the front of buf. The player reads by structure
// because two requests (07 and 09) come without the closing zero byte.
Parse parseFrame(const std::string& buf, Request& out, std::size_t& used)
{
    // used is written only when a whole frame was found; the other results leave it alone.
    out = Request{};
    if (buf.size() < 3) {
        return Parse::Incomplete;
    }
    if (buf[2] != ';') {
        return Parse::Garbage;
    }
    out.code = buf.substr(0, 2);
    std::size_t pos = 3;
    // This request has no field count: it is the fixed text "09;0;".
    if (out.code == "09") {
        if (buf.size() < 5) {
            return Parse::Incomplete;
        }
        if (buf.compare(3, 2, "0;") != 0) {
            return Parse::Garbage;
        }
        pos = 5;
    } else {
        if (buf.size() < 6) {
            return Parse::Incomplete;
        }
        const int hi = hexValue(buf[3]);
        const int lo = hexValue(buf[4]);
        if (hi < 0 || lo < 0 || buf[5] != ';') {
            return Parse::Garbage;
        }
        // The count is hexadecimal, so "0A" announces ten fields. In "05;01;0250;" it is 1, the
        // field's prefix stands at 6, its text "50" at 8 and its separator at 10.
        const int count = hi * 16 + lo;
        pos = 6;
        for (int i = 0; i < count; ++i) {
            if (pos < buf.size() && buf[pos] == '\0') {
                break; // fewer fields than counted: the zero byte ends the request
            }
            if (buf.size() < pos + 2) {
                return Parse::Incomplete;
            }
            const int fh = hexValue(buf[pos]);
            const int fl = hexValue(buf[pos + 1]);
            if (fh < 0 || fl < 0) {
                return Parse::Garbage;
            }
            const std::size_t len = static_cast<std::size_t>(fh * 16 + fl);
            const std::size_t textAt = pos + 2;
            if (out.code == "07") {
                // The log request's dates go out as the caller gave them
                // behind a fixed 06 and without a closing zero byte: each
                // runs to its separator.
                const std::size_t end = buf.find(';', textAt);
                if (end == std::string::npos) {
                    return Parse::Incomplete;
                }
                // The prefix is checked for being hex but its value is not used: "062026-12-17;"
                // gives the ten characters "2026-12-17".
                out.fields.push_back(buf.substr(textAt, end - textAt));
                pos = end + 1;
                continue;
            }
            // The 1 is for the separator, which must have arrived too before the field can be
            // judged.
            if (buf.size() < textAt + len + 1) {
                return Parse::Incomplete;
            }
            // The prefix is tried first so that a text may hold separators itself: "03a;b;" is the
            // one field "a;b". Only when no separator stands where the prefix points is the next
            // one searched for, as with 300 characters announced as 2C (44).
            std::size_t end = textAt + len;
            if (buf[end] != ';') {
                // The prefix holds the length modulo 256: a longer field
                // runs to the next separator.
                end = buf.find(';', textAt);
                if (end == std::string::npos) {
                    return Parse::Incomplete;
                }
            }
            out.fields.push_back(buf.substr(textAt, end - textAt));
            pos = end + 1;
        }
    }
    // The closing zero is optional here. If it has not arrived yet, the frame is complete without
    // it and serve() adds it to the recorded request later.
    if (pos < buf.size() && buf[pos] == '\0') {
        ++pos;
    }
    used = pos;
    out.bytes = buf.substr(0, pos);
    return Parse::Frame;
}

// Lets answer() read fields without checking how many came. The reference is into the request, or
// to a static empty text, so it must not outlive the request.
const std::string& fieldOr(const Request& request, std::size_t index)
{
    static const std::string empty;
    return index < request.fields.size() ? request.fields[index] : empty;
}

// Every key a player's network store holds. The addresses are loopback ones,
// where the simulator really is, so that nothing that reads them and goes
// there ever leaves this machine.
std::map<std::string, std::string> defaultNetwork()
{
    // clang-format off
    return {
        {"IPADDR", "127.0.0.1"},
        {"NETMASK", "255.0.0.0"},
        {"GATEWAY", "127.0.0.1"},
        {"DNS", "127.0.0.1"},
        {"WIPADDR", "127.0.0.2"},
        {"WNETMASK", "255.0.0.0"},
        {"WGATEWAY", "127.0.0.1"},
        {"ESSID", "vexo"},
        {"MODE", "managed"},
        {"WDNS", "127.0.0.1"},
        {"CHANNEL", "6"},
        {"WEP", "n"},
        {"DEFKEY", "1"},
        {"KEY1", "0000000000"},
        {"KEY2", "0000000000"},
        {"KEY3", "0000000000"},
        {"KEY4", "0000000000"},
        {"WLANON", "n"},
        {"SECURITYENABLE", "n"},
        {"SECURITYKEY", ""},
        {"TIMEZONE", "0"},
        {"LOGDURATION", "7"},
    };
    // clang-format on
}

// Codes 50 and 51 write and read this store.
std::map<std::string, std::string> defaultSerial()
{
    return {{"BAUD_RATE", "9600"}, {"SLAVE_ID", "1"}};
}

// NAME is also what the normal greeting announces, and codes 31, 32 and 37 overwrite RESOLUTION,
// VIDEOOUTPUT and LOGO.
std::map<std::string, std::string> defaultGeneral()
{
    return {
        {"RESOLUTION", "1920x1080"}, {"VIDEOOUTPUT", "HDMI"}, {"LOGO", ""}, {"NAME", "dsp-sim"}};
}

// A play log as players write it: the file, the day, then one line per play
// (begin and end time) after "start".
std::string defaultPlayLog()
{
    return "File,010000000000001.mpg\r\n"
           "Date,2026-12-17\r\n"
           "start,0\r\n"
           "08:00:00,08:00:30\r\n"
           "09:00:00,09:00:30\r\n"
           "File,020000000000002.jpg\r\n"
           "Date,2026-12-17\r\n"
           "start,0\r\n"
           "08:00:30,08:00:40\r\n";
}

} // namespace

// The order of the stores matters: they are indexed by the number of their Store value, and some
// places use 0 for general and 1 for network directly.
DspSimulator::DspSimulator()
    : m_stores{defaultGeneral(), defaultNetwork(), defaultSerial()}, m_playLog(defaultPlayLog()),
      m_fetcher(std::make_unique<SimulatedFetcher>())
{}

DspSimulator::~DspSimulator()
{
    stop();
}

// Starting a simulator that already listens succeeds and ignores the port given. On failure
// everything opened so far is closed again, so start() can be called once more.
bool DspSimulator::start(std::uint16_t port)
{
    if (m_listenFd >= 0) {
        return true;
    }
    if (::pipe2(m_wakePipe, O_CLOEXEC) != 0) {
        return false;
    }
    // Needed after an earlier stop(), or the new threads would end at once.
    m_stopping = false;
    m_listenFd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (m_listenFd < 0) {
        stop();
        return false;
    }
    const int one = 1;
    ::setsockopt(m_listenFd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(port);
    ::inet_pton(AF_INET, m_address.c_str(), &addr.sin_addr);
    socklen_t len = sizeof addr;
    // getsockname tells the port really bound, which matters for port 0, where the system picks a
    // free one.
    if (::bind(m_listenFd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
        ::listen(m_listenFd, 64) != 0 ||
        ::getsockname(m_listenFd, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
        stop();
        return false;
    }
    // Set before the accept thread exists, so the workers can read it without seeing it change.
    m_port = ntohs(addr.sin_port);
    m_acceptThread = std::thread([this] { acceptLoop(); });
    return true;
}

// Takes effect at the next start(), as a listening socket keeps its address. On a refusal the old
// address stays.
bool DspSimulator::setAddress(const std::string& address)
{
    in_addr parsed{};
    // Tests and tools stay on this machine: the loopback network only.
    if (::inet_pton(AF_INET, address.c_str(), &parsed) != 1 ||
        (ntohl(parsed.s_addr) >> 24) != 127) {
        return false;
    }
    m_address = address;
    return true;
}

// Can be called repeatedly and after a failed start(), since closed descriptors are -1 and are
// skipped. It must not run on one of the simulator's own threads, because it joins them.
void DspSimulator::stop()
{
    m_stopping = true;
    // Nobody reads this byte, so the pipe stays readable and a single write wakes every thread
    // that polls it, now or later.
    if (m_wakePipe[1] >= 0) {
        const char c = 'x';
        [[maybe_unused]] const auto n = ::write(m_wakePipe[1], &c, 1);
    }
    // Wakes workers that are sleeping through a reply delay; they wait on the condition, not on
    // the pipe.
    m_changed.notify_all();
    // The accept thread goes first: once it has ended no new worker can appear behind
    // reapWorkers().
    if (m_acceptThread.joinable()) {
        m_acceptThread.join();
    }
    reapWorkers(true);
    for (int* fd : {&m_listenFd, &m_wakePipe[0], &m_wakePipe[1]}) {
        if (*fd >= 0) {
            ::close(*fd);
            *fd = -1;
        }
    }
}

// Joins the workers that have finished, or with all set every worker, waiting for those still
// running.
void DspSimulator::reapWorkers(bool all)
{
    std::vector<Worker> finished;
    {
        std::lock_guard lock(m_mutex);
        for (auto it = m_workers.begin(); it != m_workers.end();) {
            if (all || *it->done) {
                finished.push_back(std::move(*it));
                it = m_workers.erase(it);
            } else {
                ++it;
            }
        }
    }
    // Joined without the mutex: a worker needs it to count itself out, so joining under the lock
    // would block both for good.
    for (auto& worker : finished) {
        worker.thread.join();
    }
}

// Waits without a time limit. False means that the simulator is stopping or poll failed; the stop
// wins even when fd has data as well.
bool DspSimulator::waitReadable(int fd) const
{
    for (;;) {
        pollfd fds[2] = {{fd, POLLIN, 0}, {m_wakePipe[0], POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        // An error or hang-up on fd also counts as readable, so that the following recv or accept
        // reports it.
        return fds[1].revents == 0;
    }
}

void DspSimulator::acceptLoop()
{
    while (!m_stopping) {
        if (!waitReadable(m_listenFd)) {
            return;
        }
        const int fd = ::accept4(m_listenFd, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) {
            continue;
        }
        // Done at each new connection, so finished threads do not pile up during a long run.
        reapWorkers(false);
        const int one = 1;
        ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
        auto done = std::make_shared<std::atomic<bool>>(false);
        // Held while the thread starts: serve() begins by taking the same mutex, so the worker
        // cannot get ahead of its own entry in m_workers.
        std::lock_guard lock(m_mutex);
        ++m_accepted;
        ++m_open;
        m_workers.push_back(Worker{std::thread([this, fd, done] {
                                       // The socket is closed before m_open goes down, so an idle
                                       // simulator has really closed its connections. The done
                                       // flag comes last, which keeps the join in
                                       // reapWorkers(false) short.
                                       serve(fd);
                                       ::close(fd);
                                       {
                                           std::lock_guard inner(m_mutex);
                                           --m_open;
                                       }
                                       m_changed.notify_all();
                                       *done = true;
                                   }),
                                   done});
    }
}

bool DspSimulator::sendAll(int fd, const std::string& bytes)
{
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        // MSG_NOSIGNAL turns a write to a closed connection into an error; without it SIGPIPE
        // could end the whole test process. One call may take only part of the bytes, hence the
        // loop.
        const ssize_t n = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        sent += static_cast<std::size_t>(n);
    }
    return true;
}

// True after the full time, false when stop() cut it short. The mutex is free during the wait, and
// other notifications only make it check m_stopping again.
bool DspSimulator::sleepFor(std::chrono::milliseconds d)
{
    std::unique_lock lock(m_mutex);
    return !m_changed.wait_for(lock, d, [this] { return m_stopping.load(); });
}

// Runs on the worker thread and returns when the connection is to end; the caller closes fd.
void DspSimulator::serve(int fd)
{
    Greeting greeting;
    std::string name;
    {
        // Copied under the lock, so that nothing is sent while holding it. Later changes count for
        // later connections only.
        std::lock_guard lock(m_mutex);
        greeting = m_greeting;
        name = m_stores[0]["NAME"];
    }
    // With the default name this sends "01;0;07dsp-sim;".
    if (greeting == Greeting::Normal && !sendAll(fd, "01;0;" + lp(name) + ";")) {
        return;
    }
    // A wrong greeting leaves the connection open, so what the console sends in spite of it is
    // still recorded and answered.
    if (greeting == Greeting::Close || (greeting == Greeting::Wrong && !sendAll(fd, "01;-1;"))) {
        return;
    }

    // Kept across reads: a request may arrive in pieces, and one read may bring several requests.
    std::string pending;
    char chunk[8192];
    while (!m_stopping) {
        if (!waitReadable(fd)) {
            return;
        }
        const ssize_t n = ::recv(fd, chunk, sizeof chunk, 0);
        if (n <= 0) {
            return; // the console closed the connection
        }
        pending.append(chunk, static_cast<std::size_t>(n));

        for (;;) {
            // A zero byte that came after its frame belongs to that frame.
            std::size_t zeros = 0;
            while (zeros < pending.size() && pending[zeros] == '\0') {
                ++zeros;
            }
            if (zeros > 0) {
                std::lock_guard lock(m_mutex);
                // With no request recorded, for example after clearRequests(), the zeros are
                // dropped.
                if (!m_requests.empty()) {
                    m_requests.back().bytes.append(zeros, '\0');
                }
                pending.erase(0, zeros);
            }
            Request request;
            std::size_t used = 0;
            const Parse parse = parseFrame(pending, request, used);
            // Also the normal way out once everything is used up, as an empty buffer is
            // Incomplete. From kMaxPending on, an unfinished request is handled as garbage.
            if (parse == Parse::Incomplete && pending.size() < kMaxPending) {
                break;
            }
            if (parse != Parse::Frame) {
                // Not a request: record it as it came and answer nothing.
                const std::size_t end = pending.find('\0');
                // Skips to just behind the next zero byte, where a new request may begin. Leading
                // zeros are gone by now, so at least one byte is taken and the loop moves on.
                used = end == std::string::npos ? pending.size() : end + 1;
                request = Request{pending.substr(0, 2), {}, pending.substr(0, used)};
                pending.erase(0, used);
                {
                    std::lock_guard lock(m_mutex);
                    m_requests.push_back(std::move(request));
                }
                m_changed.notify_all();
                continue;
            }
            pending.erase(0, used);
            {
                // Recorded before it is answered, so silenced and failed requests show up too, and
                // waitForRequests() may return before the reply is out.
                std::lock_guard lock(m_mutex);
                m_requests.push_back(request);
            }
            m_changed.notify_all();

            bool closeHalfWay = false;
            const std::optional<std::string> reply = answer(request, closeHalfWay);
            // An empty canned reply works like silence, for this code alone.
            if (!reply || reply->empty()) {
                continue;
            }
            std::chrono::milliseconds delay;
            {
                std::lock_guard lock(m_mutex);
                // The two delays add up: 100 ms for every reply and 250 ms for the next give 350
                // ms once, then 100 ms again. A request without a reply does not use up the single
                // delay.
                delay = m_delay + m_nextDelay;
                m_nextDelay = std::chrono::milliseconds{0};
            }
            if (delay.count() > 0 && !sleepFor(delay)) {
                return;
            }
            if (closeHalfWay) {
                // Half is rounded down: of "02;0;" only "02" goes out. Such a reply is not counted
                // in m_replies.
                sendAll(fd, reply->substr(0, reply->size() / 2));
                return;
            }
            if (!sendAll(fd, *reply)) {
                return;
            }
            {
                std::lock_guard lock(m_mutex);
                // Counted after sending, so a client can hold the reply a moment before the count
                // shows it; waitForReplies() bridges that gap.
                ++m_replies;
            }
            m_changed.notify_all();
        }
    }
}

// Gives the reply to one request, or nothing to stay silent. The misbehaviours come first, in the
// order silence, cut-off, failure, canned reply. A failed or canned request is not carried out, so
// a failed 05 leaves the volume as it was.
std::optional<std::string> DspSimulator::answer(const Request& request, bool& closeHalfWay)
{
    std::unique_lock lock(m_mutex);
    const std::string& code = request.code;
    if (m_silent) {
        return std::nullopt;
    }
    // Used up by the first match. It only sets the flag and goes on, so a failure or a canned
    // reply can be cut off as well.
    if (m_closeCode == code) {
        m_closeCode.clear();
        closeHalfWay = true;
    }
    // Failures come before a canned reply, which applies again once the count is down to zero.
    if (auto fail = m_failNext.find(code); fail != m_failNext.end() && fail->second > 0) {
        --fail->second;
        return code + ";-1;";
    }
    if (auto canned = m_canned.find(code); canned != m_canned.end()) {
        return canned->second;
    }
    const std::string ok = code + ";0;";
    const std::string refused = code + ";-1;";
    const std::string& first = fieldOr(request, 0);
    const std::string& second = fieldOr(request, 1);

    // Asking for a key the store lacks is refused. Otherwise the value goes out with its prefix:
    // 36 with NAME gives "36;0;07dsp-sim;".
    auto getFrom = [&](Store store) -> std::string {
        const auto& map = m_stores[static_cast<int>(store)];
        const auto it = map.find(first);
        return it == map.end() ? refused : ok + lp(it->second) + ";";
    };
    // Any key is accepted, known or not, but both key and value must be there.
    auto setIn = [&](Store store) -> std::string {
        if (request.fields.size() < 2) {
            return refused;
        }
        m_stores[static_cast<int>(store)][first] = second;
        return ok;
    };
    // The lock is released around the fetcher's code, which would otherwise hold up every
    // connection and test call. The shared pointer keeps the fetcher alive if setContentFetcher()
    // replaces it meanwhile, and first belongs to the request, not to the guarded state.
    auto startFetch = [&](ContentKind kind, const std::string& mode) {
        const std::shared_ptr<ContentFetcher> fetcher = m_fetcher;
        lock.unlock();
        fetcher->start(kind, first, mode);
        lock.lock();
    };

    if (code == "02") {
        return ok;
    }
    // The status, version and disk texts go out without a length prefix, unlike the stored values.
    if (code == "03") {
        return ok + m_status + ";";
    }
    if (code == "43") {
        return ok + m_version + ";";
    }
    if (code == "26") {
        return ok + m_disk1 + ";" + m_disk2 + ";";
    }
    if (code == "04") {
        return ok + lp(std::to_string(m_volume)) + ";";
    }
    if (code == "05") {
        // A missing or non-numeric field gives 0, and no range is checked.
        m_volume = std::atoi(first.c_str());
        return ok;
    }
    if (code == "07" || code == "09") {
        // The log of this player's own port when a log folder holds one.
        std::string playLog = m_playLog;
        // The file is read anew for each request, so 07 and 09 agree only while it stays
        // unchanged. Without a readable file the log set in memory is used.
        if (!m_logFolder.empty()) {
            std::ifstream in(m_logFolder + "/" + std::to_string(m_port) + ".log", std::ios::binary);
            if (in) {
                playLog.assign(std::istreambuf_iterator<char>(in), {});
            }
        }
        // The log follows raw, with neither prefix nor closing separator; its length is what 07
        // tells.
        if (code == "09") {
            return "09;0;" + playLog;
        }
        unsigned checksum = LogChecksum(playLog);
        if (m_wrongChecksum) {
            // The mask keeps it within 16 bits: FFFF becomes 0, still a wrong value.
            checksum = (checksum + 1) & 0xFFFF;
        }
        char size[16];
        char sum[16];
        // Size and checksum are hex texts that get a prefix of their own: 300 bytes are "12C",
        // sent as "0312C".
        std::snprintf(size, sizeof size, "%zX", playLog.size());
        std::snprintf(sum, sizeof sum, "%X", checksum);
        return ok + lp(size) + ";" + lp(sum) + ";";
    }
    // Only counted: the connection stays open and the state is kept.
    if (code == "08") {
        ++m_reboots;
        return ok;
    }
    if (code == "42") {
        ++m_clears;
        return ok;
    }
    if (code == "10" || code == "11" || code == "12" || code == "13" || code == "24") {
        return ok;
    }
    if (code == "20") {
        startFetch(ContentKind::Media, request.fields.size() >= 2 ? second : std::string());
        return ok;
    }
    if (code == "22" || code == "23" || code == "25") {
        startFetch(code == "22"   ? ContentKind::Schedule
                   : code == "23" ? ContentKind::EmergentMedia
                                  : ContentKind::InstantMessage,
                   std::string());
        return ok;
    }
    if (code == "21") {
        // Released and kept alive as in startFetch. With the default fetcher the first query after
        // a start gives "21;0;0A3 1/4 1000;", and asking is what moves it on.
        const std::shared_ptr<ContentFetcher> fetcher = m_fetcher;
        lock.unlock();
        const FetchProgress progress = fetcher->progress();
        lock.lock();
        return ok + lp(FormatProgress(progress)) + ";";
    }
    // Shortcuts into the general store: what 31 sets, 36 reads back as RESOLUTION. Code 30 writes
    // IP there and leaves IPADDR in the network store alone.
    if (code == "30" || code == "31" || code == "32" || code == "37") {
        static const std::map<std::string, std::string> keys = {
            {"30", "IP"}, {"31", "RESOLUTION"}, {"32", "VIDEOOUTPUT"}, {"37", "LOGO"}};
        m_stores[0][keys.at(code)] = first;
        return ok;
    }
    if (code == "33") {
        // Only the difference to the host's time is kept, so the player's clock goes on running
        // after it was set.
        m_clockOffset = std::atoll(first.c_str()) - static_cast<std::int64_t>(std::time(nullptr));
        return ok;
    }
    if (code == "34") {
        return ok + lp(std::to_string(std::time(nullptr) + m_clockOffset)) + ";";
    }
    if (code == "35") {
        return setIn(Store::General);
    }
    if (code == "36") {
        return getFrom(Store::General);
    }
    if (code == "38") {
        return setIn(Store::Network);
    }
    if (code == "39") {
        return getFrom(Store::Network);
    }
    if (code == "50") {
        return setIn(Store::Serial);
    }
    if (code == "51") {
        return getFrom(Store::Serial);
    }
    // The content does not matter, only that a field came.
    if (code == "41") {
        return request.fields.empty() ? refused : ok;
    }
    if (code == "52") {
        return first == m_stores[1]["SECURITYKEY"] ? ok : refused;
    }
    // Codes not handled above are refused rather than ignored, so the console is not left waiting.
    return refused;
}

// Adds the bytes as signed values and keeps the low 16 bits. The cast makes this the same on
// platforms where char is unsigned: a byte FF counts as -1, so "A" followed by FF gives 65 - 1 =
// 64, and FF alone gives FFFF.
unsigned DspSimulator::LogChecksum(const std::string& bytes)
{
    unsigned sum = 0;
    for (const char c : bytes) {
        sum += static_cast<unsigned>(static_cast<int>(static_cast<signed char>(c)));
    }
    return sum & 0xFFFF;
}

// --- State ---

void DspSimulator::setSecurity(bool enabled, const std::string& key)
{
    // Both keys change under one lock, so no request sees the new switch with the old key.
    std::lock_guard lock(m_mutex);
    m_stores[1]["SECURITYENABLE"] = enabled ? "y" : "n";
    m_stores[1]["SECURITYKEY"] = key;
}

void DspSimulator::setValue(Store store, const std::string& key, const std::string& value)
{
    std::lock_guard lock(m_mutex);
    m_stores[static_cast<int>(store)][key] = value;
}

// Gives a copy, and nothing for a missing key, which differs from a key with an empty value.
std::optional<std::string> DspSimulator::value(Store store, const std::string& key) const
{
    std::lock_guard lock(m_mutex);
    const auto& map = m_stores[static_cast<int>(store)];
    const auto it = map.find(key);
    if (it == map.end()) {
        return std::nullopt;
    }
    return it->second;
}

// Afterwards the player refuses to read this key, until it is set again.
void DspSimulator::eraseValue(Store store, const std::string& key)
{
    std::lock_guard lock(m_mutex);
    m_stores[static_cast<int>(store)].erase(key);
}

// Sent as it is between separators, so a separator inside it reads as a further field.
void DspSimulator::setStatusText(const std::string& status)
{
    std::lock_guard lock(m_mutex);
    m_status = status;
}

void DspSimulator::setVersionText(const std::string& version)
{
    std::lock_guard lock(m_mutex);
    m_version = version;
}

void DspSimulator::setDiskTexts(const std::string& first, const std::string& second)
{
    std::lock_guard lock(m_mutex);
    m_disk1 = first;
    m_disk2 = second;
}

void DspSimulator::setVolume(int volume)
{
    std::lock_guard lock(m_mutex);
    m_volume = volume;
}

int DspSimulator::volume() const
{
    std::lock_guard lock(m_mutex);
    return m_volume;
}

void DspSimulator::setClock(std::int64_t seconds)
{
    std::lock_guard lock(m_mutex);
    // If the host is at 5000 and 1000 is set, the offset is -4000; ten seconds later clock() gives
    // 5010 - 4000 = 1010.
    m_clockOffset = seconds - static_cast<std::int64_t>(std::time(nullptr));
}

std::int64_t DspSimulator::clock() const
{
    std::lock_guard lock(m_mutex);
    return static_cast<std::int64_t>(std::time(nullptr)) + m_clockOffset;
}

// Not seen while the log folder holds a readable file for this port.
void DspSimulator::setPlayLog(const std::string& bytes)
{
    std::lock_guard lock(m_mutex);
    m_playLog = bytes;
}

void DspSimulator::setLogFolder(const std::string& dir)
{
    std::lock_guard lock(m_mutex);
    m_logFolder = dir;
}

void DspSimulator::setContentFetcher(std::unique_ptr<ContentFetcher> fetcher)
{
    std::lock_guard lock(m_mutex);
    // Null brings back the default fetcher. Unless an answer still holds the old one, its
    // destructor runs here under the mutex, so it must not wait for anything that needs the
    // simulator.
    m_fetcher = fetcher ? std::move(fetcher) : std::make_unique<SimulatedFetcher>();
}

int DspSimulator::reboots() const
{
    std::lock_guard lock(m_mutex);
    return m_reboots;
}

int DspSimulator::mediaClears() const
{
    std::lock_guard lock(m_mutex);
    return m_clears;
}

// --- Misbehaviour ---

void DspSimulator::setGreeting(Greeting greeting)
{
    std::lock_guard lock(m_mutex);
    m_greeting = greeting;
}

// Requests are still read and recorded; only the answers stop.
void DspSimulator::setSilent(bool silent)
{
    std::lock_guard lock(m_mutex);
    m_silent = silent;
}

void DspSimulator::setReplyDelay(std::chrono::milliseconds delay)
{
    std::lock_guard lock(m_mutex);
    m_delay = delay;
}

void DspSimulator::delayNextReply(std::chrono::milliseconds delay)
{
    std::lock_guard lock(m_mutex);
    // Replaces a single delay that is still waiting for its reply; it does not add to it.
    m_nextDelay = delay;
}

// The bytes replace the whole reply, code included, and stay in force until the call is made with
// no value.
void DspSimulator::setCannedReply(const std::string& code, std::optional<std::string> bytes)
{
    std::lock_guard lock(m_mutex);
    if (bytes) {
        m_canned[code] = std::move(*bytes);
    } else {
        m_canned.erase(code);
    }
}

// One code at a time: a second call replaces the first if that has not happened yet.
void DspSimulator::closeDuringNextReply(const std::string& code)
{
    std::lock_guard lock(m_mutex);
    m_closeCode = code;
}

// Sets the count rather than adding to it; 0 calls the failures off.
void DspSimulator::failNextRequests(const std::string& code, int count)
{
    std::lock_guard lock(m_mutex);
    m_failNext[code] = count;
}

// Concerns the answer to 07 only; the log sent for 09 stays intact.
void DspSimulator::setWrongChecksum(bool wrong)
{
    std::lock_guard lock(m_mutex);
    m_wrongChecksum = wrong;
}

// --- Inspection ---

std::vector<Request> DspSimulator::requests() const
{
    std::lock_guard lock(m_mutex);
    return m_requests;
}

void DspSimulator::clearRequests()
{
    std::lock_guard lock(m_mutex);
    m_requests.clear();
}

// Compares with the current length of the list, so it returns at once if enough are there already;
// call clearRequests() before the action whose requests are to be counted.
bool DspSimulator::waitForRequests(std::size_t count, std::chrono::milliseconds timeout) const
{
    std::unique_lock lock(m_mutex);
    return m_changed.wait_for(lock, timeout, [&] { return m_requests.size() >= count; });
}

int DspSimulator::connectionsAccepted() const
{
    std::lock_guard lock(m_mutex);
    return m_accepted;
}

int DspSimulator::connectionsOpen() const
{
    std::lock_guard lock(m_mutex);
    return m_open;
}

// Also true at once when no connection has been made yet, so wait for a request first if one is
// expected.
bool DspSimulator::waitForIdle(std::chrono::milliseconds timeout) const
{
    std::unique_lock lock(m_mutex);
    return m_changed.wait_for(lock, timeout, [&] { return m_open == 0; });
}

int DspSimulator::repliesSent() const
{
    std::lock_guard lock(m_mutex);
    return m_replies;
}

// clearRequests() does not reset this count; take repliesSent() beforehand and wait for that plus
// the replies expected.
bool DspSimulator::waitForReplies(int count, std::chrono::milliseconds timeout) const
{
    std::unique_lock lock(m_mutex);
    return m_changed.wait_for(lock, timeout, [&] { return m_replies >= count; });
}

} // namespace dspsim
