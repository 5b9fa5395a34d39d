// dsp-sim: a simulated player on 127.0.0.1 for trying the console's tools.

#include "tools/dsp-sim/dspsimulator.h"
#include "tools/dsp-sim/httpfetcher.h"

#include <charconv>
#include <csignal>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

// Reads the command line into one PlayerSettings, starts the wanted number of simulated players,
// prints their ports and sleeps until a stop signal. main rejects bad options before any player
// listens and blocks the stop signals before startPlayers, so threads begun there inherit the
// block. startPlayers builds each simulator, passes it the shared settings through apply and then
// starts it; in a run of several, the content folder is set after that, because its name needs the
// port. The process ends with 0 after a stop signal or the help text, 64 for a command-line error,
// and 1 when a log file cannot be read or no port can be taken.
void usage()
{
    std::cout << "Usage: dsp-sim [--port P] [--key K] [options]\n\n"
                 "Listens on 127.0.0.1:P (0 or none: a free port), prints the port on the first\n"
                 "line and runs until SIGINT or SIGTERM.\n\n"
                 "  --port P          port to listen on\n"
                 "  --address A       listen on A instead (127.0.0.0/8 only)\n"
                 "  --players N       N independent players on N consecutive ports from P,\n"
                 "                    each with its own stores; prints each port on a line\n"
                 "  --key K           require the security key K\n"
                 "  --status TEXT     status text (default \"Playing\")\n"
                 "  --version TEXT    firmware version, sent behind its two-digit length\n"
                 "  --disk USED TOTAL used and total storage in kilobytes, each sent behind\n"
                 "                    its two-digit length as players do\n"
                 "  --log FILE        play log to serve (default: a sample of two clips)\n"
                 "  --log-dir DIR     serve DIR/PORT.log where it exists (PORT: the port\n"
                 "                    listened on), so each simulated player has its own log\n"
                 "  --delay MS        answer every request MS milliseconds late\n"
                 "  --no-greeting     greet nobody\n"
                 "  --wrong-greeting  greet with a failure status\n"
                 "  --silent          answer no request\n"
                 "  --wrong-checksum  report a wrong play-log checksum\n"
                 "  --reply CODE TEXT answer every request CODE (two digits) with TEXT\n"
                 "  --oversized CODE  answer requests CODE with more than 4096 bytes\n"
                 "  --close-mid-reply CODE  stop half-way through the first reply to CODE\n"
                 "                    and close the connection\n"
                 "  --content DIR     fetch published content over HTTP into DIR (with\n"
                 "                    --players: into DIR/PORT, a folder per player)\n"
                 "  --discard-media   fetch and count media files but store none\n";
}

// The whole text must be a number: "", "+5" and "80x" fail, and so does a value too big for int. A
// minus sign is accepted, so callers test the range themselves. After a failure out may have
// changed; "80x" leaves 80 in it.
bool toInt(const std::string& text, int& out)
{
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

// Looks at the characters only, so a number too big for int passes too. The empty text fails.
bool allDigits(const std::string& text)
{
    return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

// A text behind its two-digit decimal length, the way players send their
// version and storage texts (and the console cuts them).
std::optional<std::string> withLength(const std::string& text)
{
    // Two decimal digits count to 99 at most, so a longer text has no such form.
    if (text.size() > 99) {
        return std::nullopt;
    }
    // The size counts bytes: "V1.09" has 5 and becomes "05V1.09", and the empty text becomes "00".
    return (text.size() < 10 ? "0" : "") + std::to_string(text.size()) + text;
}

// Everything each simulated player is told by the command line. Every
// player of --players gets the same settings, applied to its own simulator.
struct PlayerSettings
{
    // An empty optional means that the option was not given; apply then leaves the simulator's own
    // default alone.
    std::optional<std::string> key;
    std::optional<std::string> status;
    std::optional<std::string> version; // as sent
    std::optional<std::pair<std::string, std::string>> disk;
    // The bytes of the log file, not its path; main reads them once for all players.
    std::optional<std::string> playLog;
    std::optional<std::string> logDir; // DIR/PORT.log per player
    int delayMs = 0;
    dspsim::Greeting greeting = dspsim::Greeting::Normal;
    bool silent = false;
    bool wrongChecksum = false;
    // Keyed by the command code, so a later --reply or --oversized for the same code replaces the
    // earlier one.
    std::map<std::string, std::string> canned;
    std::optional<std::string> closeCode;
    std::optional<std::string> contentDir;
    // Has an effect only together with contentDir, as setContent is its one reader.
    bool discardMedia = false;

    // player: its place in a run of --players, -1 when it runs alone.
    void apply(dspsim::DspSimulator& sim, int player) const
    {
        // startPlayers calls this before start, so the settings are in place when the first
        // connection arrives.
        if (key) {
            sim.setSecurity(true, *key);
        }
        if (status) {
            sim.setStatusText(*status);
        }
        if (version) {
            sim.setVersionText(*version);
        }
        if (disk) {
            sim.setDiskTexts(disk->first, disk->second);
        }
        if (playLog) {
            sim.setPlayLog(*playLog);
        }
        if (logDir) {
            sim.setLogFolder(*logDir);
        }
        if (delayMs > 0) {
            sim.setReplyDelay(std::chrono::milliseconds(delayMs));
        }
        sim.setGreeting(greeting);
        sim.setSilent(silent);
        sim.setWrongChecksum(wrongChecksum);
        for (const auto& [code, text] : canned) {
            sim.setCannedReply(code, text);
        }
        if (closeCode) {
            sim.closeDuringNextReply(*closeCode);
        }
        // Only a lone player gets its fetcher here. In a run player is 0 or more, and startPlayers
        // calls setContent itself once the port is known.
        if (contentDir && player < 0) {
            setContent(sim, *contentDir);
        }
    }

    // Players of a run store apart, as real ones do (DIR/PORT each): one
    // folder would mix their half-fetched files.
    void setContent(dspsim::DspSimulator& sim, const std::string& dir) const
    {
        // The fetcher is given away by the move below and must not be used after it, so the flag
        // is set first.
        auto fetcher = std::make_unique<dspsim::HttpFetcher>(dir);
        fetcher->setKeepMedia(!discardMedia);
        sim.setContentFetcher(std::move(fetcher));
    }
};

using Players = std::vector<std::unique_ptr<dspsim::DspSimulator>>;

// The first port of the range the system hands out for outgoing
// connections; ports there come and go (and linger in TIME_WAIT).
int ephemeralLow()
{
    // If the file cannot be opened, low keeps 32768. If its text is no number, the extraction
    // stores 0, which the last line turns into 32768 as well.
    std::ifstream range("/proc/sys/net/ipv4/ip_local_port_range");
    int low = 32768;
    range >> low;
    return low > 2048 ? low : 32768;
}

// count players on consecutive ports from port. With port 0 one player
// takes any free port; a run of players starts below the range of outgoing
// connections, where a run of free ports can be found, and moves on past
// any port of it that is taken.
bool startPlayers(Players& players, int count, int port, const std::string& address,
                  const PlayerSettings& settings)
{
    const int low = 2000; // the console's client dialogs take ports from 2000
    // The highest first port that keeps a whole run below the outgoing range: with 32768 and 10
    // players it is 32758, and the last player gets 32767. A large count can push it to low or
    // under it, and then this range is not used.
    const int high = ephemeralLow() - count;
    std::mt19937 random(std::random_device{}());
    int first = port;
    // A random start makes it unlikely that simulators started side by side try the same ports.
    if (port == 0 && count > 1 && high > low) {
        first = std::uniform_int_distribution<int>(low, high)(random);
    }
    // A port that the user named is tried once, since any other would not be the one asked for.
    // Port 0 gets up to 1000 attempts.
    for (int attempt = 0; attempt < (port == 0 ? 1000 : 1); ++attempt) {
        players.clear();
        // The port that could not be taken, or -1 while all went well. The next attempt goes on
        // from it.
        int failed = -1;
        for (int i = 0; i < count && failed < 0; ++i) {
            auto sim = std::make_unique<dspsim::DspSimulator>();
            sim->setAddress(address);
            settings.apply(*sim, count > 1 ? i : -1);
            const int wanted = i == 0 ? first : first + i;
            // The range is tested before the cast, which would turn 65536 into 0 and so ask for
            // any free port.
            if (wanted > 65535 || !sim->start(static_cast<std::uint16_t>(wanted))) {
                failed = wanted;
            } else if (i == 0) {
                // When first was 0 the system chose the port. Reading it back lets the other
                // players count on from the real number.
                first = sim->port();
            }
            if (failed < 0 && count > 1 && settings.contentDir) {
                settings.setContent(*sim, *settings.contentDir + "/" + std::to_string(sim->port()));
            }
            // A simulator that failed to start is stored too; the clear of the next attempt, or
            // the one after the loop, drops it.
            players.push_back(std::move(sim));
        }
        if (failed < 0) {
            return true;
        }
        // Any run that contains the taken port would fail again. With 3 players from 2100 and 2101
        // taken, the next attempt starts at 2102.
        first = failed + 1;
        // The sum may reach 65536 exactly: 3 players from 65533 end on 65535. A run that passes
        // this limit or high returns to low, or to 0 when there is no usable range.
        if (first + count > 65536 || (count > 1 && first > high && high > low)) {
            first = count > 1 && high > low ? low : 0;
        }
    }
    players.clear();
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    PlayerSettings settings;
    int port = 0;
    int players = 1;
    std::string address = "127.0.0.1";
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Moves i on to the value, so the loop does not read it as an option. The value is taken
        // as it stands: "--key --silent" sets the key "--silent".
        auto next = [&](std::string& out) {
            if (i + 1 >= argc) {
                std::cerr << "dsp-sim: " << arg << " needs a value\n";
                return false;
            }
            out = argv[++i];
            return true;
        };
        std::string value;
        if (arg == "--help" || arg == "-h") {
            usage();
            return 0;
        } else if (arg == "--port") {
            if (!next(value) || !toInt(value, port) || port < 0 || port > 65535) {
                std::cerr << "dsp-sim: bad port\n";
                return 64;
            }
        } else if (arg == "--address") {
            // A throwaway simulator judges the address, so the rule for it stays in one place and
            // a bad one is reported here, not as a failed start.
            dspsim::DspSimulator probe;
            if (!next(value) || !probe.setAddress(value)) {
                std::cerr << "dsp-sim: --address takes a loopback address (127.0.0.0/8)\n";
                return 64;
            }
            address = value;
        } else if (arg == "--players") {
            if (!next(value) || !toInt(value, players) || players < 1 || players > 10000) {
                std::cerr << "dsp-sim: bad player count\n";
                return 64;
            }
        } else if (arg == "--key") {
            if (!next(value)) {
                return 64;
            }
            settings.key = value;
        } else if (arg == "--status") {
            if (!next(value)) {
                return 64;
            }
            settings.status = value;
        } else if (arg == "--version") {
            if (!next(value) || !withLength(value)) {
                std::cerr << "dsp-sim: --version needs a text of at most 99 characters\n";
                return 64;
            }
            settings.version = withLength(value);
        } else if (arg == "--disk") {
            std::string total;
            // The digits are kept as typed and only get their length in front: 2048 is sent as
            // "042048".
            if (!next(value) || !next(total) || !allDigits(value) || !allDigits(total) ||
                !withLength(value) || !withLength(total)) {
                std::cerr << "dsp-sim: --disk needs USED and TOTAL in kilobytes\n";
                return 64;
            }
            settings.disk = std::make_pair(*withLength(value), *withLength(total));
        } else if (arg == "--log") {
            if (!next(value)) {
                return 64;
            }
            // The file is read in full before any player starts, so later changes to it are not
            // served. Failing to read it gives 1 and not 64, since the command line itself was
            // well formed.
            std::ifstream in(value, std::ios::binary);
            if (!in) {
                std::cerr << "dsp-sim: cannot read " << value << '\n';
                return 1;
            }
            settings.playLog = std::string(std::istreambuf_iterator<char>(in), {});
        } else if (arg == "--log-dir") {
            if (!next(value)) {
                return 64;
            }
            settings.logDir = value;
        } else if (arg == "--delay") {
            int ms = 0;
            if (!next(value) || !toInt(value, ms) || ms < 0) {
                std::cerr << "dsp-sim: bad delay\n";
                return 64;
            }
            settings.delayMs = ms;
        } else if (arg == "--no-greeting") {
            // This option and --wrong-greeting set the same field, so the last one given counts.
            settings.greeting = dspsim::Greeting::None;
        } else if (arg == "--wrong-greeting") {
            settings.greeting = dspsim::Greeting::Wrong;
        } else if (arg == "--silent") {
            settings.silent = true;
        } else if (arg == "--wrong-checksum") {
            settings.wrongChecksum = true;
        } else if (arg == "--reply" || arg == "--oversized" || arg == "--close-mid-reply") {
            std::string code;
            if (!next(code) || code.size() != 2) {
                std::cerr << "dsp-sim: " << arg << " needs a two-digit command code\n";
                return 64;
            }
            if (arg == "--close-mid-reply") {
                // There is room for one code; a second --close-mid-reply replaces the first.
                settings.closeCode = code;
            } else if (arg == "--oversized") {
                // Builds a complete reply of 2 + 3 + 5000 + 1 = 5006 bytes, above the 4096 that
                // the help text names.
                settings.canned[code] = code + ";0;" + std::string(5000, 'X') + ";";
            } else {
                std::string text;
                if (!next(text)) {
                    return 64;
                }
                // Nothing is put around TEXT here, so it has to bring its own code, status and
                // semicolons.
                settings.canned[code] = text;
            }
        } else if (arg == "--content") {
            if (!next(value)) {
                return 64;
            }
            settings.contentDir = value;
        } else if (arg == "--discard-media") {
            settings.discardMedia = true;
        } else {
            std::cerr << "dsp-sim: unknown option " << arg << " (see --help)\n";
            return 64;
        }
    }

    // Block the stop signals before any thread starts so only sigwait sees them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // In a thread that did not block them, the default action of these signals would end the
    // process at once, without reaching the code after sigwait.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    Players running;
    if (!startPlayers(running, players, port, address, settings)) {
        std::cerr << "dsp-sim: cannot listen on " << address << ":" << port << '\n';
        return 1;
    }
    for (const auto& sim : running) {
        std::cout << sim->port() << '\n';
    }
    // Output to a pipe is buffered in blocks. Without the flush, a parent waiting for the port
    // lines would see nothing while the program runs.
    std::cout << std::flush;
    int signal = 0;
    // A signal that arrived while the players were starting is not lost: being blocked, it stays
    // pending and makes this return at once.
    sigwait(&stopSignals, &signal);
    running.clear();
    return 0;
}
