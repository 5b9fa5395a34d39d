// dsp-sim: a simulated player on 127.0.0.1 for trying the console's tools.

#include "tools/dsp-sim/dspsimulator.h"
#include "tools/dsp-sim/httpfetcher.h"

#include <charconv>
#include <csignal>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

namespace {

void usage()
{
    std::cout << "Usage: dsp-sim [--port P] [--key K] [options]\n\n"
                 "Listens on 127.0.0.1:P (0 or none: a free port), prints the port on the first\n"
                 "line and runs until SIGINT or SIGTERM.\n\n"
                 "  --port P          port to listen on\n"
                 "  --key K           require the security key K\n"
                 "  --status TEXT     status text (default \"Playing\")\n"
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
                 "  --content DIR     fetch published content over HTTP into DIR\n";
}

bool toInt(const std::string& text, int& out)
{
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

} // namespace

int main(int argc, char** argv)
{
    dspsim::DspSimulator sim;
    int port = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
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
        } else if (arg == "--key") {
            if (!next(value)) {
                return 64;
            }
            sim.setSecurity(true, value);
        } else if (arg == "--status") {
            if (!next(value)) {
                return 64;
            }
            sim.setStatusText(value);
        } else if (arg == "--log") {
            if (!next(value)) {
                return 64;
            }
            std::ifstream in(value, std::ios::binary);
            if (!in) {
                std::cerr << "dsp-sim: cannot read " << value << '\n';
                return 1;
            }
            sim.setPlayLog(std::string(std::istreambuf_iterator<char>(in), {}));
        } else if (arg == "--log-dir") {
            if (!next(value)) {
                return 64;
            }
            sim.setLogFolder(value);
        } else if (arg == "--delay") {
            int ms = 0;
            if (!next(value) || !toInt(value, ms) || ms < 0) {
                std::cerr << "dsp-sim: bad delay\n";
                return 64;
            }
            sim.setReplyDelay(std::chrono::milliseconds(ms));
        } else if (arg == "--no-greeting") {
            sim.setGreeting(dspsim::Greeting::None);
        } else if (arg == "--wrong-greeting") {
            sim.setGreeting(dspsim::Greeting::Wrong);
        } else if (arg == "--silent") {
            sim.setSilent(true);
        } else if (arg == "--wrong-checksum") {
            sim.setWrongChecksum(true);
        } else if (arg == "--reply" || arg == "--oversized" || arg == "--close-mid-reply") {
            std::string code;
            if (!next(code) || code.size() != 2) {
                std::cerr << "dsp-sim: " << arg << " needs a two-digit command code\n";
                return 64;
            }
            if (arg == "--close-mid-reply") {
                sim.closeDuringNextReply(code);
            } else if (arg == "--oversized") {
                sim.setCannedReply(code, code + ";0;" + std::string(5000, 'X') + ";");
            } else {
                std::string text;
                if (!next(text)) {
                    return 64;
                }
                sim.setCannedReply(code, text);
            }
        } else if (arg == "--content") {
            if (!next(value)) {
                return 64;
            }
            sim.setContentFetcher(std::make_unique<dspsim::HttpFetcher>(value));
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
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    if (!sim.start(static_cast<std::uint16_t>(port))) {
        std::cerr << "dsp-sim: cannot listen on 127.0.0.1:" << port << '\n';
        return 1;
    }
    std::cout << sim.port() << std::endl;
    int signal = 0;
    sigwait(&stopSignals, &signal);
    sim.stop();
    return 0;
}
