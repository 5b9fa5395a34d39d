#include "tools/halyardctl/commandregistry.h"

#include "tessel/tessel.h"

#include <pthread.h>
#include <signal.h>

#include <cstdio>
#include <filesystem>

namespace halyardctl {
namespace {

constexpr int kDefaultServePort = 8000;

int serve(const Invocation& invocation)
{
    if (invocation.args.size() != 1) {
        return fail(ExitUsage, "usage: serve ROOT [--port P]");
    }
    const std::string& root = invocation.args[0];
    std::error_code error;
    if (!std::filesystem::is_directory(root, error)) {
        return fail(ExitUsage, "not a folder: " + root);
    }
    const int port = invocation.options.port.value_or(kDefaultServePort);

    // The signals that end the server are taken by sigwait below, so every
    // thread (the server's included) has them blocked from here on.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    // A shell starts background jobs with SIGINT ignored, which would drop it.
    signal(SIGINT, SIG_DFL);
    signal(SIGTERM, SIG_DFL);

    // Lines go to the stream's buffer, which the wait below flushes every
    // tenth of a second: a write per line would cost a busy server more than
    // its answers do.
    const tessel::ServerLogSink printLine = [](const std::string& line) {
        std::fwrite(line.data(), 1, line.size(), stdout);
        std::fputc('\n', stdout);
    };
    if (tessel::DspStartWebServer(root, printLine, static_cast<std::uint16_t>(port)) != 1) {
        return fail(ExitFailed, "the server could not start on port " + std::to_string(port));
    }
    constexpr timespec kFlushInterval{0, 100'000'000};
    while (sigtimedwait(&stopSignals, nullptr, &kFlushInterval) < 0) {
        std::fflush(stdout);
    }
    tessel::DspStopWebServer(printLine);
    std::fflush(stdout);
    return ExitOk;
}

} // namespace

void registerServerCommands(CommandRegistry& registry)
{
    registry.add({"serve", "serve ROOT [--port P]",
                  "serve the files below ROOT over HTTP (port 8000 by default), printing the "
                  "log, until interrupted",
                  false, serve});
}

} // namespace halyardctl
