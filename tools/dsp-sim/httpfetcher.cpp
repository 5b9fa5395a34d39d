/*
 * Fetches content over plain HTTP from loopback servers into a folder on a background thread, one
 * job at a time. Starting a job cancels and joins the previous one, resets the shared progress and
 * launches a thread that fetches the lists for that content kind, reads further locations out of
 * them and fetches those in turn. The progress state is 3 from the start, then 0 on success or 1
 * on failure. One mutex guards the current job and its progress, and another serialises starting
 * and destruction. Worker updates count only while their job is still the current one.
 */
#include "tools/dsp-sim/httpfetcher.h"

#include "tessel/core/uniquefd.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string_view>
#include <utility>

namespace fs = std::filesystem;

namespace dspsim {
namespace {

// A peer that sends nothing for this long has failed.
constexpr std::chrono::milliseconds kIdleLimit{10000};
// Waits are cut into slices so that a replaced fetch ends soon.
constexpr int kSliceMs = 100;
constexpr std::size_t kHeaderLimit = 16384;

// Filled in piece by piece by ParseLocation, so its contents are usable only after that returned
// true.
struct Address
{
    sockaddr_in socket{};
    std::string hostPort; // for the Host header
    std::string path;     // begins with "/"
};

// "HOST:PORT/PATH" on a loopback address; a name other than "localhost" is
// never looked up.
bool ParseLocation(std::string location, Address& address)
{
    if (location.starts_with("http://")) {
        location.erase(0, 7);
    }
    const std::size_t slash = location.find('/');
    address.hostPort = location.substr(0, slash);
    address.path = slash == std::string::npos ? "/" : location.substr(slash);
    const std::size_t colon = address.hostPort.rfind(':');
    std::string host = address.hostPort.substr(0, colon);
    int port = 80;
    if (colon != std::string::npos) {
        try {
            std::size_t used = 0;
            port = std::stoi(address.hostPort.substr(colon + 1), &used);
            // stoi stops at the first non-digit, so "80x" would pass as 80; comparing the
            // characters used (2) with the text length (3) rejects it. An empty port makes stoi
            // throw and is rejected below.
            if (used != address.hostPort.size() - colon - 1) {
                return false;
            }
        } catch (...) {
            return false;
        }
    }
    if (port <= 0 || port > 65535) {
        return false;
    }
    if (host == "localhost") {
        host = "127.0.0.1";
    }
    address.socket.sin_family = AF_INET;
    address.socket.sin_port = htons(static_cast<std::uint16_t>(port));
    if (inet_pton(AF_INET, host.c_str(), &address.socket.sin_addr) != 1) {
        return false;
    }
    return (ntohl(address.socket.sin_addr.s_addr) >> 24) == 127;
}

// The place below the folder for a request path; empty when the path would
// leave it or name a hidden file.
std::string StoredPath(const std::string& folder, const std::string& path)
{
    std::string relative;
    std::istringstream segments(path);
    std::string segment;
    while (std::getline(segments, segment, '/')) {
        if (segment.empty()) {
            continue;
        }
        // A leading dot covers "." and ".." as well as hidden names, so "/a/../b" gives an empty
        // result, while "/a//b" under folder "store" gives "store/a/b".
        if (segment.front() == '.') {
            return {};
        }
        relative += (relative.empty() ? "" : "/") + segment;
    }
    return relative.empty() ? std::string() : folder + "/" + relative;
}

// The words of each non-empty line, its line end dropped.
std::vector<std::vector<std::string>> ReadWords(const std::string& path)
{
    std::vector<std::vector<std::string>> lines;
    std::ifstream in(path, std::ios::binary);
    std::string line;
    while (std::getline(in, line)) {
        // Splitting on white space also swallows the carriage return of a CRLF line. Blank lines
        // yield no record, so callers may use record[0] unchecked.
        std::istringstream words(line);
        std::vector<std::string> record;
        for (std::string word; words >> word;) {
            record.push_back(word);
        }
        if (!record.empty()) {
            lines.push_back(std::move(record));
        }
    }
    return lines;
}

// The media locations that an order list names: each entry's third word, or
// the base location and its name when the entry has none.
std::vector<std::string> OrderListEntries(const std::string& path)
{
    std::vector<std::string> entries;
    std::string base;
    for (const auto& record : ReadWords(path)) {
        if (record[0] == "BASEURL") {
            base = record.size() > 1 ? record[1] : std::string();
        } else if (record.size() >= 3) {
            entries.push_back(record[2]);
        } else if (!base.empty()) {
            entries.push_back(base + "/" + record[0]);
        }
    }
    return entries;
}

// The play-lists that a schedule list names (the values of its *_list keys).
std::vector<std::string> ScheduleLists(const std::string& path)
{
    std::vector<std::string> names;
    std::set<std::string> seen;
    for (const auto& record : ReadWords(path)) {
        for (const std::string& word : record) {
            const std::size_t equals = word.find('=');
            if (equals == std::string::npos || equals == word.size() - 1) {
                continue;
            }
            const std::string key = word.substr(0, equals);
            const std::string value = word.substr(equals + 1);
            // "day_list=mon" yields "mon". The set drops repeats while the vector keeps the order
            // of first appearance, so a play-list named by several keys is fetched once.
            if (key.ends_with("_list") && seen.insert(value).second) {
                names.push_back(value);
            }
        }
    }
    return names;
}

} // namespace

// Shared by the object and its worker thread. Kind and location are set before the thread starts
// and not changed afterwards, so only the cancel flag, written while the worker runs, has to be
// atomic.
struct HttpFetcher::Job
{
    ContentKind kind;
    std::string location;
    std::atomic<bool> cancelled{false};
};

HttpFetcher::HttpFetcher(std::string folder) : m_folder(std::move(folder)) {}

HttpFetcher::~HttpFetcher()
{
    std::lock_guard start(m_startMutex);
    {
        // The lock must be released before the join below: the worker takes the same mutex to
        // report progress, and joining while holding it would deadlock.
        std::lock_guard lock(m_mutex);
        if (m_job) {
            m_job->cancelled = true;
        }
    }
    if (m_thread.joinable()) {
        m_thread.join();
    }
}

// Blocks until the previous worker has ended, then returns while the new one runs. The join is
// also required because assigning to a std::thread that is still joinable terminates the program.
void HttpFetcher::start(ContentKind kind, const std::string& location, const std::string& mode)
{
    std::lock_guard start(m_startMutex);
    {
        std::lock_guard lock(m_mutex);
        if (m_job) {
            m_job->cancelled = true;
        }
    }
    if (m_thread.joinable()) {
        m_thread.join(); // the old fetch ends within a wait slice
    }
    // Must come after the join, or the old worker could still be writing into the folder being
    // removed.
    if (kind == ContentKind::Media && mode == "NOKEEP") {
        std::error_code error;
        fs::remove_all(fs::path(m_folder) / "media_db", error); // old content goes
    }
    auto job = std::make_shared<Job>();
    job->kind = kind;
    job->location = location;
    // List names are appended with "/" later, so "host/x//" is cut to "host/x" to give
    // "host/x/orderlist".
    while (!job->location.empty() && job->location.back() == '/') {
        job->location.pop_back();
    }
    {
        // Job and progress change together and before the thread exists, so a caller asking right
        // after start sees the new job's state and not the old result.
        std::lock_guard lock(m_mutex);
        m_job = job;
        m_progress = FetchProgress{3, 0, 0, 0};
    }
    m_thread = std::thread([this, job] { run(job); });
}

FetchProgress HttpFetcher::progress()
{
    std::lock_guard lock(m_mutex);
    return m_progress;
}

// Changes only the state; the counts stay as they were when the job ended.
void HttpFetcher::finish(const std::shared_ptr<Job>& job, int state)
{
    std::lock_guard lock(m_mutex);
    if (m_job == job) {
        m_progress.state = state;
    }
}

void HttpFetcher::run(const std::shared_ptr<Job>& job)
{
    struct Wanted
    {
        std::string name;
        bool required;
    };
    std::vector<Wanted> lists;
    switch (job->kind) {
    case ContentKind::Media:
    case ContentKind::EmergentMedia:
        lists = {{"orderlist", true}, {"borderlist", false}};
        break;
    case ContentKind::Schedule:
        lists = {{"slist", true}, {"config.ini", false}, {"list_time", false}};
        break;
    case ContentKind::InstantMessage:
        lists = {{"im_orderlist", true}, {"list_im", true}};
        break;
    }

    // The lists first: they tell what else to fetch.
    std::vector<std::pair<std::string, bool>> more; // location, is media
    int fetched = 0;
    for (const Wanted& list : lists) {
        bool missing = false;
        const std::string stored = fetch(job, job->location + "/" + list.name, missing);
        if (stored.empty()) {
            // Only a 404 on an optional list is passed over. A refused connection, another status
            // or a broken transfer fails the job even for an optional list.
            if (missing && !list.required) {
                continue;
            }
            finish(job, 1);
            return;
        }
        ++fetched;
        // The suffix matches "orderlist", "borderlist" and "im_orderlist", so all three contribute
        // media entries.
        if (list.name.ends_with("orderlist")) {
            for (std::string& entry : OrderListEntries(stored)) {
                more.emplace_back(std::move(entry), true);
            }
        } else if (list.name == "slist") {
            for (const std::string& name : ScheduleLists(stored)) {
                more.emplace_back(job->location + "/" + name, false);
            }
        }
    }
    {
        std::lock_guard lock(m_mutex);
        if (m_job != job) {
            return;
        }
        // The lists count as finished items: with an order list of 5 entries and no border list,
        // progress goes from 1 of 6 to 6 of 6.
        m_progress.done = fetched;
        m_progress.total = fetched + static_cast<int>(more.size());
    }
    for (const auto& [location, media] : more) {
        bool missing = false;
        // Play-lists are always stored, media only when m_keepMedia is set. From here on a 404
        // fails the job too, since the missing flag is not looked at.
        if (fetch(job, location, missing, !media || m_keepMedia).empty()) {
            finish(job, 1);
            return;
        }
        std::lock_guard lock(m_mutex);
        if (m_job != job) {
            return;
        }
        ++m_progress.done;
    }
    finish(job, 0);
}

// Returns the path below the folder, or an empty text on failure, with missing set only for a 404.
// When keep is false the body is read and counted but not written, and the returned path merely
// signals success.
std::string HttpFetcher::fetch(const std::shared_ptr<Job>& job, const std::string& location,
                               bool& missing, bool keep)
{
    missing = false;
    Address address;
    if (!ParseLocation(location, address)) {
        return {};
    }
    const std::string stored = StoredPath(m_folder, address.path);
    if (stored.empty()) {
        return {};
    }
    const tessel::UniqueFd socket(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    if (!socket.valid()) {
        return {};
    }
    // Waits for the socket in slices; false on cancel, error or idle limit.
    auto wait = [&](short events) {
        pollfd entry{socket.get(), events, 0};
        // Each call starts a new count of 100 slices of 100 ms, so the limit applies to silence
        // between events and not to the length of the transfer.
        for (auto waited = std::chrono::milliseconds(0); waited < kIdleLimit;
             waited += std::chrono::milliseconds(kSliceMs)) {
            if (job->cancelled) {
                return false;
            }
            const int ready = ::poll(&entry, 1, kSliceMs);
            if (ready > 0) {
                return true;
            }
            if (ready < 0 && errno != EINTR) {
                return false;
            }
        }
        return false;
    };
    if (::connect(socket.get(), reinterpret_cast<const sockaddr*>(&address.socket),
                  sizeof address.socket) != 0) {
        if (errno != EINPROGRESS || !wait(POLLOUT)) {
            return {};
        }
        // A failed connect also makes the socket writable, so the real outcome has to be read from
        // SO_ERROR.
        int error = 0;
        socklen_t length = sizeof error;
        ::getsockopt(socket.get(), SOL_SOCKET, SO_ERROR, &error, &length);
        if (error != 0) {
            return {};
        }
    }
    const std::string request =
        "GET " + address.path + " HTTP/1.0\r\nHost: " + address.hostPort + "\r\n\r\n";
    // The socket does not block, so send may take only part of the request; the loop goes on from
    // what was sent. MSG_NOSIGNAL turns a closed peer into an error return instead of a SIGPIPE
    // that would end the process.
    for (std::size_t sent = 0; sent < request.size();) {
        const ssize_t n =
            ::send(socket.get(), request.data() + sent, request.size() - sent, MSG_NOSIGNAL);
        if (n > 0) {
            sent += static_cast<std::size_t>(n);
        } else if (n < 0 && errno == EAGAIN) {
            if (!wait(POLLOUT)) {
                return {};
            }
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else {
            return {};
        }
    }

    // The body goes to a side file that is renamed when complete, so a failed transfer leaves an
    // earlier stored copy untouched.
    const std::string partial = stored + ".part";
    std::ofstream out;
    if (keep) {
        fs::create_directories(fs::path(stored).parent_path());
        out.open(partial, std::ios::binary | std::ios::trunc);
    }
    std::string head;
    bool inBody = false;
    long long expected = -1;
    long long received = 0;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::recv(socket.get(), buffer, sizeof buffer, 0);
        if (n < 0 && (errno == EAGAIN || errno == EINTR)) {
            if (!wait(POLLIN)) {
                break;
            }
            continue;
        }
        if (n <= 0) {
            break;
        }
        const char* body = buffer;
        std::size_t bodySize = static_cast<std::size_t>(n);
        if (!inBody) {
            head.append(buffer, static_cast<std::size_t>(n));
            const std::size_t end = head.find("\r\n\r\n");
            if (end == std::string::npos) {
                // Applies only while the blank line that ends the header is still missing, which
                // keeps a peer that never sends one from growing the buffer without end.
                if (head.size() > kHeaderLimit) {
                    break;
                }
                continue;
            }
            // "HTTP/1.x 200 ..." only; a 404 is a missing file.
            const std::string status = head.substr(0, head.find("\r\n"));
            if (!status.starts_with("HTTP/1.") || status.size() < 12) {
                break;
            }
            // In "HTTP/1.1 200 OK" the code sits at positions 9 to 11, hence the minimum length of
            // 12 above.
            if (status.compare(9, 3, "200") != 0) {
                missing = status.compare(9, 3, "404") == 0;
                break;
            }
            std::istringstream lines(head.substr(0, end));
            for (std::string line; std::getline(lines, line);) {
                constexpr std::string_view kLength = "content-length:";
                if (line.size() > kLength.size()) {
                    std::string name = line.substr(0, kLength.size());
                    for (char& c : name) {
                        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
                    }
                    if (name == kLength) {
                        // atoll skips the space after the colon and stops at the carriage return
                        // that getline left on the line.
                        expected = std::atoll(line.c_str() + kLength.size());
                    }
                }
            }
            inBody = true;
            // One read can hold the end of the header and the start of the body. With the blank
            // line found at 100 and 150 bytes collected, the last 46 are body.
            body = head.data() + end + 4;
            bodySize = head.size() - end - 4;
        }
        if (keep) {
            out.write(body, static_cast<std::streamsize>(bodySize));
        }
        received += static_cast<long long>(bodySize);
        {
            std::lock_guard lock(m_mutex);
            if (m_job == job) {
                m_progress.extra += static_cast<std::int64_t>(bodySize);
            }
        }
        // Only now may the header buffer go, because body pointed into it during the write above.
        if (inBody && !head.empty()) {
            head.clear();
            head.shrink_to_fit();
        }
    }
    if (keep) {
        // Closing flushes the last bytes, so a full disk shows in the stream state that is tested
        // next.
        out.close();
    }
    // A length given by the server must match exactly: 900 bytes received of 1000 announced is a
    // failure, and the side file is removed.
    const bool whole =
        inBody && !job->cancelled && (!keep || out) && (expected < 0 || received == expected);
    std::error_code error;
    if (!whole) {
        if (keep) {
            fs::remove(partial, error);
        }
        return {};
    }
    if (!keep) {
        return stored;
    }
    // Renaming within the same directory replaces an older copy in one step, so a reader finds
    // either the old file or the new one.
    fs::rename(partial, stored, error);
    return error ? std::string() : stored;
}

} // namespace dspsim
