// Publishing to many simulated players at once: N players (256) fetch a
// program of S MB (20) from the console's file server while the group
// transfer polls them as its window would. Prints the wall time, what the
// file-server benchmark's throughput says the bytes alone should take, and
// the console's CPU time per player for polling (the transfer's own thread).
//
//   bench_publish [--players N] [--mb S] [--yardstick-mbps R]
//
// Everything runs on 127.0.0.1 in this one process; the players write what
// they fetch below a temporary folder that is removed at the end.

#include "corvane/publish/groupprogress.h"
#include "corvane/publish/transferplayer.h"
#include "tessel/server/tests/httpclient.h"
#include "tessel/server/webserver.h"
#include "tools/dsp-sim/dspsimulator.h"
#include "tools/dsp-sim/httpfetcher.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The stream is a temporary, closed at the end of the statement, so the file is complete on disk
// for other readers when this returns. Binary mode keeps the bytes as given.
void Write(const fs::path& path, const std::string& bytes)
{
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

// Counts the calling thread only, so work on other threads of this process stays out of the
// figure. Both readings must be taken on the thread that polls.
double ThreadCpuSeconds()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) / 1e9;
}

} // namespace

int main(int argc, char** argv)
{
    int players = 256;
    int megabytes = 20;
    double yardstickMBps = 8570; // bench/fileserver, 20 MB file with 256 connections
    // Arguments are read in pairs. A last flag without a value is ignored, and so is a pair with
    // an unknown name.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string arg = argv[i];
        if (arg == "--players") {
            players = std::atoi(argv[i + 1]);
        } else if (arg == "--mb") {
            megabytes = std::atoi(argv[i + 1]);
        } else if (arg == "--yardstick-mbps") {
            yardstickMBps = std::atof(argv[i + 1]);
        }
    }
    // atoi turns text that is no number into 0, so such a value for --players or --mb is refused
    // here too.
    if (players < 1 || players > 256 || megabytes < 1) {
        std::fprintf(stderr, "usage: bench_publish [--players 1..256] [--mb S] "
                             "[--yardstick-mbps R]\n");
        return 64;
    }

    std::string pattern = (fs::temp_directory_path() / "vexo-publish-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        return 1;
    }
    const fs::path work = pattern;
    const fs::path root = work / "console";
    // The port is picked before the server starts because the order list and the transfer settings
    // below already contain it.
    const std::uint16_t webPort = servertest::FreePort();
    const std::string base = "127.0.0.1:" + std::to_string(webPort);

    // 80 % video, 15 % picture, 5 % message.
    const std::size_t total = static_cast<std::size_t>(megabytes) * 1024 * 1024;
    // The last size is the remainder, so the three add up to the total whatever the divisions
    // round off. 20 MB gives 16777216, 3145728 and 1048576 bytes; 1 MB gives 838860, 157286 and
    // 52430.
    const std::size_t sizes[3] = {total * 80 / 100, total * 15 / 100,
                                  total - total * 80 / 100 - total * 15 / 100};
    const char* files[3] = {"video/01261218101500.mpg", "pic/02261218101600.jpg",
                            "txt/03261218101700.jpg"};
    std::string orderlist = "BASEURL " + base + "/media_db\r\n";
    // Each line of the order list holds the file name, the size in bytes and the address. The size
    // comes from the same array that sets the length of the written file, so the two agree.
    for (int i = 0; i < 3; ++i) {
        Write(root / "media_db" / files[i], std::string(sizes[i], static_cast<char>('a' + i)));
        orderlist += fs::path(files[i]).filename().string() + " " + std::to_string(sizes[i]) + " " +
                     base + "/media_db/" + files[i] + "\r\n";
    }
    const fs::path program = root / "programs" / "Bench";
    Write(program / "orderlist", orderlist);
    Write(program / "slist", "default movie_list=list_video message1_list=list_txt "
                             "image1_list=list_pic instmsg_list=list_im\r\n");
    // The four lists that slist names exist but hold no records; the media files make up nearly
    // all of the bytes.
    for (const char* list : {"list_video", "list_txt", "list_pic", "list_im"}) {
        Write(program / list, "");
    }

    std::vector<std::unique_ptr<dspsim::DspSimulator>> sims;
    corvane::GroupMembers group{"Bench", {}, {}};
    std::string info;
    for (int i = 0; i < players; ++i) {
        // The fetcher is set before the simulator starts. Each player has a folder of its own (p0,
        // p1 and so on), because all of them fetch files of the same names.
        auto sim = std::make_unique<dspsim::DspSimulator>();
        sim->setContentFetcher(
            std::make_unique<dspsim::HttpFetcher>((work / ("p" + std::to_string(i))).string()));
        if (!sim->start()) {
            std::fprintf(stderr, "player %d cannot listen\n", i);
            return 1;
        }
        // The name ties the player's section in information.ini to its entry in the group, where
        // addresses and names run in step. All players share one address, so the port is what
        // tells them apart, and it is known only after start().
        const std::string name = "c" + std::to_string(i);
        info += "[" + name + "]\r\nSOCKET_PORT=" + std::to_string(sim->port()) + "\r\n";
        group.addresses.push_back("127.0.0.1");
        group.names.push_back(name);
        sims.push_back(std::move(sim));
    }
    Write(program / "information.ini", info);

    if (tessel::DspStartWebServer(root.string(), {}, webPort) != 1) {
        std::fprintf(stderr, "the file server could not start\n");
        return 1;
    }
    corvane::TesselPlayer player;
    corvane::GroupProgress::Settings settings;
    settings.programsAddress = base + "/programs";
    settings.programsFolder = (root / "programs").string() + "/";
    // Declared before the transfer, whose callback writes into it by reference. Each call replaces
    // the text, so the last one is kept.
    std::string summary;
    corvane::GroupProgress run(
        player, {group}, settings,
        [&](const std::string&, const std::string& text) { summary = text; });

    // The transfer object is already built, so its construction is in neither the CPU time nor the
    // wall time.
    const double cpuBefore = ThreadCpuSeconds();
    const auto start = std::chrono::steady_clock::now();
    auto nextPoll = start + std::chrono::milliseconds(corvane::GroupProgress::kPollTickMs);
    int ticks = 0;
    double firstTick = 0;   // connects every player and sends the media update
    double longestTick = 0; // of the polling ticks after it
    while (!run.Finished()) {
        if (std::chrono::steady_clock::now() >= nextPoll) {
            const auto tickStart = std::chrono::steady_clock::now();
            run.PollTick();
            const double tick =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - tickStart).count();
            (ticks == 0 ? firstTick : longestTick) =
                std::max(ticks == 0 ? firstTick : longestTick, tick);
            // Raised only after the tick is filed: number 0 goes to firstTick, and later ones
            // compete for longestTick.
            ++ticks;
            // The next poll is counted from the end of this one, so a slow tick pushes the
            // following ones back instead of making them pile up.
            nextPoll = std::chrono::steady_clock::now() +
                       std::chrono::milliseconds(corvane::GroupProgress::kPollTickMs);
        }
        // The end of the transfer or a due poll is noticed about 10 ms late at most. The cost of
        // these wake-ups is part of the CPU figure.
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    const double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double cpu = ThreadCpuSeconds() - cpuBefore;
    tessel::DspStopWebServer({});

    int completed = 0;
    for (const auto& client : run.Clients()) {
        completed += client.phase == corvane::GroupProgress::ClientPhase::Completed;
    }
    const double megabytesAll = static_cast<double>(players) * megabytes;
    std::printf("players %d, program %d MB: %d completed in %.1f s (%d poll ticks of %d ms)\n",
                players, megabytes, completed, wall, ticks, corvane::GroupProgress::kPollTickMs);
    // With the defaults this is 256 x 20 = 5120 MB, and 5120 / 8570 gives about 0.60 s.
    std::printf("the file server alone at %.0f MB/s: %.2f s for %.0f MB\n", yardstickMBps,
                megabytesAll / yardstickMBps, megabytesAll);
    std::printf("first tick (connect, media update) %.0f ms; longest polling tick %.0f ms\n",
                firstTick * 1000, longestTick * 1000);
    std::printf("console CPU for connecting and polling: %.3f s, %.2f ms per player\n", cpu,
                cpu * 1000.0 / players);
    if (completed != players) {
        std::printf("summary:\n%s", summary.c_str());
    }
    // The simulators go before the folder does, because their fetchers write below it.
    sims.clear();
    std::error_code ignored;
    fs::remove_all(work, ignored);
    return completed == players ? 0 : 1;
}
