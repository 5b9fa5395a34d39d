// The fleet watch without the window: rounds over every group, the history,
// metrics for Prometheus, and the alerting rules that go with them.

#include "tools/halyardctl/commandregistry.h"

#include "halyard/console/fleetwatch.h"
#include "halyard/console/watchhistory.h"
#include "halyard/console/watchjson.h"
#include "halyard/console/watchloop.h"
#include "halyard/console/watchmetrics.h"
#include "halyard/console/watchsettings.h"
#include "tessel/config/atomicfile.h"
#include "tessel/config/consoleconfig.h"

#include <prometheus/exposer.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <exception>
#include <iostream>
#include <memory>
#include <optional>
#include <thread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <pthread.h>
#include <sys/socket.h>
#include <unistd.h>

namespace halyardctl {
namespace {

constexpr const char* kWatchUsage =
    "usage: halyardctl [--home DIR] watch [--interval S] [--rounds N] [--listen ADDR:PORT] "
    "[--textfile PATH] [--history FILE] [--json]";

// A raw string, so the quotes and braces of the templates need no escapes, but the text must not
// contain a closing parenthesis directly followed by a double quote. The metric names must match
// those the watch exports. The disk rule also asks for up == 1, so old figures of a player that is
// down raise no disk alert; 3700 of 4096 is 0.903 and counts as full. When no watch is scraped the
// timestamp rule has nothing to compare and stays quiet, which is the case the absent() rule
// covers.
constexpr const char* kRules = R"(# Alerting rules for the Vexodesk fleet watch (halyardctl watch).
groups:
  - name: vexodesk-fleet
    rules:
      - alert: VexodeskPlayerDown
        expr: vexodesk_player_up == 0
        for: 5m
        labels:
          severity: critical
        annotations:
          summary: "Player {{ $labels.client }} of group {{ $labels.group }} is down"
          description: "{{ $labels.client }} ({{ $labels.address }}) has not answered the fleet watch for 5 minutes."
      - alert: VexodeskPlayerDiskFull
        expr: vexodesk_player_disk_used_bytes / vexodesk_player_disk_total_bytes > 0.9 and vexodesk_player_up == 1
        for: 15m
        labels:
          severity: warning
        annotations:
          summary: "Disk of player {{ $labels.client }} of group {{ $labels.group }} is over 90 % full"
          description: "{{ $labels.client }} ({{ $labels.address }}) uses {{ $value | humanizePercentage }} of its disk."
      - alert: VexodeskWatchStopped
        expr: time() - vexodesk_watch_last_round_timestamp_seconds > 600
        for: 5m
        labels:
          severity: warning
        annotations:
          summary: "The Vexodesk fleet watch has run no round for 10 minutes"
          description: "The last round ended at {{ $value | humanizeTimestamp }} ago; player states are stale."
      - alert: VexodeskWatchAbsent
        expr: absent(vexodesk_watch_rounds_total)
        for: 10m
        labels:
          severity: warning
        annotations:
          summary: "No fleet watch reports to Prometheus"
          description: "vexodesk_watch_rounds_total is missing: halyardctl watch is not running or not scraped."
)";

// True only if the whole text is one decimal number: "5x" stops before the end, and an empty text
// or a value too large for long long fails too. A minus sign is accepted, so callers check the
// range themselves. out may already be changed when the result is false, as "5x" leaves 5 in it.
bool wholeNumber(const std::string& text, long long& out)
{
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return !text.empty() && ec == std::errc() && end == text.data() + text.size();
}

struct ListenAddress
{
    std::string host = "127.0.0.1";
    int port = 0;
    std::string text() const { return host + ":" + std::to_string(port); }
};

// "ADDR:PORT" or "PORT" (then on 127.0.0.1); ADDR a dotted IPv4 address.
std::optional<ListenAddress> parseListen(const std::string& text)
{
    ListenAddress address;
    std::string port = text;
    // Split at the last colon. Without one the whole text is the port and the default host stays;
    // with one the host must be a dotted address, so ":9100" is refused for its empty host.
    if (const auto colon = text.rfind(':'); colon != std::string::npos) {
        address.host = text.substr(0, colon);
        port = text.substr(colon + 1);
        in_addr parsed{};
        if (::inet_pton(AF_INET, address.host.c_str(), &parsed) != 1) {
            return std::nullopt;
        }
    }
    long long number = 0;
    // Port 0 is allowed and leaves the choice to the kernel; the port really opened is read from
    // the server later.
    if (!wholeNumber(port, number) || number < 0 || number > 65535) {
        return std::nullopt;
    }
    address.port = static_cast<int>(number);
    return address;
}

// Binds the address for a moment, so a port in use is told with its reason
// (the web server below only says that it could not start).
std::string bindError(const ListenAddress& address)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        return std::strerror(errno);
    }
    // Lets the trial bind pass over old connections still in TIME_WAIT, while a socket that is
    // listening on the port still makes it fail.
    const int on = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(static_cast<std::uint16_t>(address.port));
    ::inet_pton(AF_INET, address.host.c_str(), &addr.sin_addr);
    std::string error;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
        // Saved before close(), which may overwrite errno. An empty result means that the address
        // could be bound.
        error = std::strerror(errno);
    }
    ::close(fd);
    return error;
}

// SIGINT and SIGTERM stop the watch from a thread of their own: the loop is
// told in ordinary code, never from a signal handler.
class StopSignals
{
public:
    // Keeps a reference to the loop, so the loop must be declared before this object and outlive
    // it.
    explicit StopSignals(halyard::CWatchLoop& loop)
    {
        sigemptyset(&set_);
        sigaddset(&set_, SIGINT);
        sigaddset(&set_, SIGTERM);
        // Blocked before any other thread starts, so every thread inherits it.
        pthread_sigmask(SIG_BLOCK, &set_, &old_);
        thread_ = std::thread([this, &loop] {
            // The wait is cut into slices of 200 ms, so the thread sees done_ soon after it is
            // set, even if no signal ever arrives.
            const timespec slice{0, 200'000'000};
            while (!done_) {
                // Returns the signal's number, or -1 when the slice ran out, which leads back to
                // the check of done_.
                if (sigtimedwait(&set_, nullptr, &slice) > 0) {
                    loop.Stop();
                    return;
                }
            }
        });
    }
    ~StopSignals()
    {
        // The order matters: the flag lets the thread end, join() waits for that, and only then is
        // the old mask put back, so the signals stay blocked as long as the thread is waiting for
        // them.
        done_ = true;
        thread_.join();
        pthread_sigmask(SIG_SETMASK, &old_, nullptr);
    }
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

private:
    sigset_t set_{};
    sigset_t old_{};
    // Atomic because the destructor sets it while the thread reads it.
    std::atomic<bool> done_{false};
    std::thread thread_;
};

// Checks the whole command line before anything is opened, so a bad option costs no port and no
// round. Then it sets up the signal thread and, if asked, the web server, and stays in loop.Run()
// until the rounds are done or a signal stops it.
int watch(const Invocation& invocation)
{
    std::vector<std::string> args = invocation.args;
    std::string intervalText;
    std::string roundsText;
    std::string listenText;
    std::string textfile;
    std::string historyFile;
    // Each call takes its option and value out of args; a missing value makes it fail. An option
    // that was not given leaves its text empty, which is how the checks below tell the two apart.
    if (!TakeOption(args, "--interval", intervalText) ||
        !TakeOption(args, "--rounds", roundsText) || !TakeOption(args, "--listen", listenText) ||
        !TakeOption(args, "--textfile", textfile) || !TakeOption(args, "--history", historyFile)) {
        return fail(ExitUsage, kWatchUsage);
    }
    // --json is taken off the line with the global options.
    const bool json = invocation.options.json;
    // Whatever is left after the known options is unknown, such as --verbose.
    if (!args.empty()) {
        return fail(ExitUsage, kWatchUsage);
    }

    tessel::CConsoleConfig config;
    config.Load();
    // The saved interval holds unless --interval replaces it; the minimum is checked here only for
    // a value from the command line.
    long long interval =
        halyard::CWatchSettings::LoadInterval(config.ConsoleFolderPath() + "config.ini");
    if (!intervalText.empty() && (!wholeNumber(intervalText, interval) ||
                                  interval < halyard::CWatchSettings::kMinIntervalSeconds)) {
        return fail(ExitUsage, "--interval takes whole seconds, at least " +
                                   std::to_string(halyard::CWatchSettings::kMinIntervalSeconds) +
                                   ": " + intervalText);
    }
    // Stays 0 when the option is absent, which Run() takes as no limit; since 0 cannot be asked
    // for, the two cannot be confused.
    long long rounds = 0;
    if (!roundsText.empty() && (!wholeNumber(roundsText, rounds) || rounds < 1)) {
        return fail(ExitUsage, "--rounds takes a number of rounds, at least 1: " + roundsText);
    }
    std::optional<ListenAddress> listen;
    if (!listenText.empty()) {
        listen = parseListen(listenText);
        if (!listen) {
            return fail(ExitUsage,
                        "--listen takes ADDR:PORT (a dotted IPv4 address) or PORT: " + listenText);
        }
    }
    // Seconds to milliseconds: an interval of 5 gives 5000. A valid test value below replaces the
    // result without regard to the minimum.
    auto wait = std::chrono::milliseconds(interval * 1000);
    // Only the tests set this: they cannot wait the minimum between rounds.
    if (const char* testInterval = std::getenv("HALYARDCTL_WATCH_TEST_INTERVAL_MS")) {
        long long ms = 0;
        if (wholeNumber(testInterval, ms) && ms > 0) {
            wait = std::chrono::milliseconds(ms);
        }
    }

    const std::string root = config.EffectiveRoot();
    halyard::CFleetWatch fleet(root, config.SecurityKey());
    halyard::CWatchHistory history(historyFile.empty() ? halyard::CWatchHistory::InWorkspace(root)
                                                       : historyFile);
    // Shared by the round below, which updates it, and the web server, which reads it on a scrape
    // from its own threads. The exposer keeps just a weak reference, so this pointer has to live
    // as long as the serving.
    const auto metrics = std::make_shared<halyard::CWatchMetrics>();
    halyard::CWatchLoop loop;
    // Must come before the exposer, whose threads would otherwise start with the signals unblocked
    // and could be killed by SIGTERM before the waiting thread sees it. It comes after the loop so
    // that its thread is joined before the loop is destroyed.
    StopSignals stopSignals(loop);

    std::unique_ptr<prometheus::Exposer> exposer;
    if (listen) {
        // The trial socket is closed again before the server binds, so another program may take
        // the port in between; the catch below reports that case.
        if (const std::string error = bindError(*listen); !error.empty()) {
            return fail(ExitFailed, "cannot listen on " + listen->text() + ": " + error);
        }
        try {
            exposer = std::make_unique<prometheus::Exposer>(listen->text(), 2);
        } catch (const std::exception& error) {
            return fail(ExitFailed, "cannot listen on " + listen->text() + ": " + error.what());
        }
        exposer->RegisterCollectable(metrics);
        // With port 0 the number given says nothing, so the message names the port the server
        // really got and falls back to the requested one if the list is empty.
        const std::vector<int> ports = exposer->GetListeningPorts();
        std::cerr << "halyardctl: serving http://" << listen->host << ':'
                  << (ports.empty() ? listen->port : ports.front()) << "/metrics\n";
    }

    // A failed write does not end the watch: the error is printed, the rounds go on, and the exit
    // status tells of it at the end.
    bool writeFailed = false;
    loop.Run(
        [&] {
            const halyard::WatchRound round = fleet.RunRound();
            // History first, then metrics, text file and JSON, all from the same round, so the
            // outputs agree with each other.
            for (const halyard::WatchChange& change : round.changes) {
                if (!history.Append(change)) {
                    std::cerr << "halyardctl: " << history.Error() << '\n';
                    writeFailed = true;
                }
            }
            metrics->Update(round);
            // The file gets the same metrics object that /metrics serves, updated just before. The
            // atomic write keeps a collector from reading half a file.
            if (!textfile.empty() && !tessel::WriteFileAtomic(textfile, metrics->Text())) {
                std::cerr << "halyardctl: cannot write " << textfile << '\n';
                writeFailed = true;
            }
            if (json) {
                // Flushed each round, since output to a pipe is buffered and a reader would
                // otherwise see the rounds late.
                std::cout << halyard::CWatchJson::Line(round).toStdString() << std::flush;
            }
        },
        wait, static_cast<std::uint64_t>(rounds));
    return writeFailed ? ExitFailed : ExitOk;
}

int prometheusRules(const Invocation& invocation)
{
    if (!invocation.args.empty()) {
        return fail(ExitUsage, "usage: halyardctl prometheus-rules");
    }
    std::cout << kRules;
    return ExitOk;
}

} // namespace

void registerWatchCommands(CommandRegistry& registry)
{
    // The synopsis repeats the options of kWatchUsage, which is what a bad command line prints. A
    // new option belongs in both, and in the TakeOption chain of watch().
    registry.add({"watch",
                  "watch [--interval S] [--rounds N] [--listen ADDR:PORT] [--textfile PATH] "
                  "[--history FILE] [--json]",
                  "asks every client of every group for its status each S seconds (default: "
                  "the console's, else 60; at least 5), N rounds or until SIGINT/SIGTERM; a "
                  "player is down after two rounds without an answer, each change a line of "
                  "the history (default: .fleetwatch.log of the workspace); --listen serves "
                  "/metrics for Prometheus (ADDR default 127.0.0.1), --textfile writes them "
                  "after each round, --json prints each round as one JSON object",
                  false, watch});
    registry.add({"prometheus-rules", "prometheus-rules",
                  "prints Prometheus alerting rules for the watch's metrics (player down 5 "
                  "minutes, disk over 90 %, watch rounds stopped)",
                  false, prometheusRules});
}

} // namespace halyardctl
