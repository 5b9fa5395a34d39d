/*
 * Carries out "publish": it copies a program to a folder, or sends it to one player or to the
 * players of groups. Publish checks the words, starts the file server the players fetch from, runs
 * Local, Single or Groups, stops the server and prints the summary. These report through show and
 * its two helpers, which print text or JSON and keep each player's last progress in g_json for
 * showSummary. RunTicks stands in for the timers that drive the progress classes. The server's log
 * sink records the time of its last call in g_lastRequest, which decides when the server may stop
 * after instant messages.
 */
#include "tools/halyardctl/commandregistry.h"
#include "tools/halyardctl/jsonoutput.h"
#include "tools/halyardctl/programnew.h"

#include "corvane/groups/cdspgroup.h"
#include "corvane/publish/groupclients.h"
#include "corvane/publish/groupphasemodel.h"
#include "corvane/publish/groupprogress.h"
#include "corvane/publish/instantmessagerun.h"
#include "corvane/publish/localcopy.h"
#include "corvane/publish/publishupdate.h"
#include "corvane/publish/singleprogress.h"
#include "corvane/publish/singletransfer.h"
#include "corvane/publish/transferplayer.h"
#include "tessel/config/consoleconfig.h"
#include "tessel/config/modeflags.h"
#include "tessel/server/webserver.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <vector>

namespace halyardctl {
namespace {

constexpr const char* kUsage =
    "usage: publish NAME (--client IP [--port P] | --group G... | "
    "--local DEST) [--force-clear] [--web-port P] [--no-file-server] [--stall S]";

// Adds a line end only where the text lacks one, and flushes each time so that a reader on a pipe
// sees progress as it happens.
void print(const std::string& text)
{
    std::fwrite(text.data(), 1, text.size(), stdout);
    // The empty test comes first because back() must not be called on an empty string.
    if (text.empty() || text.back() != '\n') {
        std::fputc('\n', stdout);
    }
    std::fflush(stdout);
}

// --json: each line as an object of a "type" (progress, message, file,
// summary); the players' last progress makes the summary.
struct JsonRun
{
    // Set by Publish before any output, since show and showSummary choose their form by it.
    bool on = false;
    // Keys in the order in which players first reported; the map below sorts by key and would lose
    // that order.
    std::vector<std::string> players;
    std::map<std::string, QJsonObject> last;
};
// Has no lock, so it must not be used from other threads. The server's log sink keeps to the
// atomic g_lastRequest for that reason.
JsonRun g_json;

// Prints either the line or the object, not both. Only in JSON mode, and only for objects of type
// "progress", is the player's state recorded.
void show(const std::string& line, QJsonObject object)
{
    if (!g_json.on) {
        print(line);
        return;
    }
    JsonOutput::Print(object);
    if (object.value("type") == QLatin1String("progress")) {
        // Players of a group may share an address (on other ports).
        const std::string player =
            (object.value("group").toString() + u'\n' + object.value("client").toString() + u'\n' +
             object.value("player").toString())
                .toStdString();
        // Must be asked before the assignment below, which creates the entry; otherwise no player
        // would be added to the ordered list.
        if (g_json.last.count(player) == 0) {
            g_json.players.push_back(player);
        }
        // The object was printed with its type already. This copy goes into the summary's player
        // list, where the type would say nothing.
        object.remove("type");
        g_json.last[player] = object;
    }
}

// Text output joins the two as "caption: text", while JSON keeps them as separate fields and
// leaves out an empty caption.
void showMessage(const std::string& text, const std::string& caption = {})
{
    QJsonObject object{{"type", "message"}, {"text", JsonOutput::Text(text)}};
    if (!caption.empty()) {
        object.insert("caption", JsonOutput::Text(caption));
    }
    show(caption.empty() ? text : caption + ": " + text, object);
}

// PHASE [DONE/TOTAL] of a player, or "failed" with its reason.
void showProgress(const std::string& player, const std::string& line, const std::string& phase,
                  QJsonObject fields = {})
{
    // These three are inserted last, so they win over fields of the same name from the caller.
    fields.insert("type", "progress");
    fields.insert("player", JsonOutput::Text(player));
    fields.insert("phase", QString::fromStdString(phase));
    show(line, fields);
}

// Prints the closing object in JSON mode and nothing in text mode. Only players that reported
// progress at least once are counted.
void showSummary(int status)
{
    if (!g_json.on) {
        return;
    }
    QJsonArray players;
    int completed = 0;
    for (const std::string& player : g_json.players) {
        const QJsonObject& last = g_json.last[player];
        // Only a last phase of exactly "completed" counts. With three players last seen at
        // "completed", "failed" and "media", the summary says 1 completed and 2 failed.
        completed += last.value("phase") == QLatin1String("completed") ? 1 : 0;
        players.append(last);
    }
    JsonOutput::Print({{"type", "summary"},
                       {"exit", status},
                       {"completed", completed},
                       {"failed", static_cast<int>(g_json.players.size()) - completed},
                       {"players", players}});
}

// Runs the two timers of a progress window on the real clock until done.
void RunTicks(int pollMs, const std::function<void()>& secondTick,
              const std::function<void()>& pollTick, const std::function<bool()>& finished)
{
    using Clock = std::chrono::steady_clock;
    // The steady clock does not jump when the system time is set, so neither timer stalls or races
    // then.
    const auto start = Clock::now();
    auto nextSecond = start + std::chrono::milliseconds(1000);
    auto nextPoll = start + std::chrono::milliseconds(pollMs);
    // Asked before each round, so work that is already finished gets no tick at all.
    while (!finished()) {
        const auto now = Clock::now();
        if (now >= nextSecond) {
            secondTick();
            // Moves on by a fixed step, so late seconds are made up: after a poll that blocked for
            // three seconds, the missed second ticks follow in the next rounds and counts of
            // seconds stay right.
            nextSecond += std::chrono::milliseconds(1000);
        }
        if (now >= nextPoll) {
            pollTick();
            // Counts from the end of the poll, unlike the second tick, so slow polls do not pile
            // up.
            nextPoll = Clock::now() + std::chrono::milliseconds(pollMs);
        }
        // Keeps the loop from using a whole processor, at the price of ticks coming some 20 ms
        // late.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

// The counts or the failure of a client's phase, for --json; text is the
// phase as the text output shows it.
QJsonObject PhaseJson(const corvane::GroupProgress::ClientView& client, const std::string& text)
{
    using Phase = corvane::GroupProgress::ClientPhase;
    QJsonObject fields{{"group", JsonOutput::Text(client.group)},
                       {"client", JsonOutput::Text(client.name)}};
    // Only these two phases carry counts; in others the fields are left out instead of being shown
    // as 0.
    if (client.phase == Phase::Media || client.phase == Phase::Schedule) {
        fields.insert("done", static_cast<qint64>(client.done));
        fields.insert("total", static_cast<qint64>(client.total));
    }
    if (client.phase == Phase::Failed) {
        // The reason is what follows the first colon, so "failed: no answer" gives "no answer".
        // Without a colon the whole text is used.
        const std::size_t colon = text.find(':');
        std::string reason = colon == std::string::npos ? text : text.substr(colon + 1);
        // If only spaces are left, the search gives npos and erase clears the string, so the
        // reason becomes empty.
        reason.erase(0, reason.find_first_not_of(' '));
        fields.insert("reason", JsonOutput::Text(reason));
    }
    return fields;
}

// The players fetch instant messages after the command was taken, and nothing
// says when they are done: the server stays until it has been quiet a while.
std::atomic<std::int64_t> g_lastRequest{0};
// Has to be longer than the usual pause between two requests of a player, or the server stops in
// the middle of a fetch.
constexpr auto kQuietEnough = std::chrono::seconds(2);
// Upper limit, so that steady requests cannot keep the command running for good.
constexpr auto kLongestWait = std::chrono::seconds(60);

// Steady time in milliseconds, good only for differences within this process. The server's sink
// and the wait below must both use it to be comparable.
std::int64_t NowMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void WaitUntilServerQuiet()
{
    const std::int64_t start = NowMs();
    const std::int64_t quiet = std::chrono::milliseconds(kQuietEnough).count();
    const std::int64_t longest = std::chrono::milliseconds(kLongestWait).count();
    // Quiet is counted from the later of the start and the last request, so players get two full
    // seconds to make their first one. If the last request comes 1.5 s after the start, the wait
    // ends at about 3.5 s.
    while (NowMs() - std::max(start, g_lastRequest.load()) < quiet && NowMs() - start < longest) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

// What the words of the command line said. After Publish has checked them, exactly one of client,
// groups and local is filled.
struct Options
{
    std::string name;
    std::string client;
    std::vector<std::string> groups;
    std::string local;
    bool forceClear = false;
    // 0 means not given, and the port from the configuration stays in force.
    int webPort = 0;
    // Another web server (a mirror behind the server address) serves the
    // players, perhaps on this machine and this port: ours stays off.
    bool ownServer = true;
    // A player whose update state does not move this long fails, so that
    // the command always ends.
    corvane::StallRule stall{corvane::StallRule::kDefaultLimit, true};
};

// Copies the program to a folder, without server or player.
int Local(const Options& options, const corvane::TransferRequest& request)
{
    corvane::LocalCopy copy(request.rootFolder, options.name, options.local);
    // The last line printed. The callback can come many times within one percent, and only a
    // changed line is shown.
    std::string shown;
    const auto result = copy.Run(
        [&](std::uint64_t copied, std::uint64_t total, const std::string& file) {
            // Whole percents, rounded down: 1 of 3 bytes gives 33. A total of 0 counts as 100,
            // which also avoids dividing by zero.
            const std::string line =
                file + " " + std::to_string(total == 0 ? 100 : copied * 100 / total) + "%";
            if (line != shown) {
                shown = line;
                show(line,
                     {{"type", "file"},
                      {"file", JsonOutput::Text(file)},
                      {"percent", static_cast<qint64>(total == 0 ? 100 : copied * 100 / total)}});
            }
            return true;
        },
        [](const std::string& target) {
            show("overwriting " + target,
                 {{"type", "file"}, {"file", JsonOutput::Text(target)}, {"overwriting", true}});
            return true;
        });
    for (const std::string& failed : result.failed) {
        show("failed " + failed,
             {{"type", "file"}, {"file", JsonOutput::Text(failed)}, {"failed", true}});
    }
    showMessage("File transfer complete!");
    // One failed file is enough for ExitFailed, even though the others were copied.
    return result.failed.empty() ? ExitOk : ExitFailed;
}

// Sends to one player. Start either settles the matter at once and returns no handle, or returns
// one whose transfer SingleProgress then follows to its end.
int Single(const Options& options, const Invocation& invocation, tessel::CConsoleConfig& config,
           const corvane::TransferRequest& request, const std::string& key, bool messageOnly)
{
    corvane::TesselPlayer player;
    corvane::SingleTransfer transfer(player, key);
    const std::string port = std::to_string(invocation.options.port.value_or(5001));
    const std::string address = request.ProgramAddress(options.name);
    const auto outcome =
        transfer.Start(options.client, port, address, options.forceClear, messageOnly);
    // Without a handle there is nothing to poll: the outcome is final and can be a success as well
    // as a failure. The JSON field is named "text" or "reason" to match.
    if (outcome.handle == nullptr) {
        showProgress(corvane::SingleTransfer::Trim(options.client), outcome.text,
                     outcome.succeeded ? "completed" : "failed",
                     {{outcome.succeeded ? "text" : "reason", JsonOutput::Text(outcome.text)}});
        // The player fetches the message only after taking the command, so our server must not
        // stop yet. With another server there is nothing to wait for.
        if (messageOnly && outcome.succeeded && options.ownServer) {
            WaitUntilServerQuiet();
        }
        // The address is remembered once a connection was made, even if the transfer then failed.
        if (outcome.connected) {
            config.SaveClientIp(corvane::SingleTransfer::Trim(options.client));
        }
        return outcome.succeeded ? ExitOk : ExitFailed;
    }
    corvane::SingleProgress progress(player, outcome.handle, address, {}, options.stall);
    std::string shown;
    RunTicks(
        corvane::SingleProgress::kPollTickMs, [&] { progress.SecondTick(); },
        [&] {
            progress.PollTick();
            const std::string line = corvane::SingleTransfer::Trim(options.client) +
                                     (progress.Phase() == 0 ? " media " : " schedule ") +
                                     progress.PercentText();
            // PollTick may just have ended the transfer. The check on Finished then holds back a
            // last percentage, as the closing line is printed after the loop.
            if (line != shown && !progress.Finished()) {
                shown = line;
                showProgress(corvane::SingleTransfer::Trim(options.client), line,
                             progress.Phase() == 0 ? "media" : "schedule",
                             {{"percent", JsonOutput::Text(progress.PercentText())}});
            }
        },
        [&] { return progress.Finished(); });
    const std::string who = corvane::SingleTransfer::Trim(options.client);
    // A stall gets a line with its reason before the general closing line. Both fall under the
    // same player key, so the summary keeps the closing one.
    if (progress.Result() == corvane::SingleProgress::Outcome::Stalled) {
        showProgress(who, who + " failed: " + progress.StallReason(), "failed",
                     {{"reason", JsonOutput::Text(progress.StallReason())}});
    }
    const bool completed = progress.Result() == corvane::SingleProgress::Outcome::Completed;
    const std::string message = corvane::SingleProgress::Message(progress.Result());
    showProgress(who, message, completed ? "completed" : "failed",
                 {{completed ? "text" : "reason", JsonOutput::Text(message)}});
    config.SaveClientIp(corvane::SingleTransfer::Trim(options.client));
    return progress.Result() == corvane::SingleProgress::Outcome::Completed ? ExitOk : ExitFailed;
}

// Sends to the players of all named groups, either as instant messages in one pass or as a full
// transfer followed by polling.
int Groups(const Options& options, const corvane::TransferRequest& request, const std::string& key,
           bool messageOnly)
{
    CDspGroup store;
    store.SetFileName(request.groupFile);
    if (!store.LoadFromFile()) {
        return fail(ExitFailed, "cannot read " + request.groupFile);
    }
    // All names are looked up before anything is sent, so a mistyped second group stops the run
    // before the first group's players are touched.
    for (const std::string& group : options.groups) {
        if (store.FindDspGroup(group) < 0) {
            return fail(ExitUsage, "no group named " + group);
        }
    }
    const auto members = corvane::ReadGroupMembers(store, options.groups);
    // The publishing classes pass the caption first, showMessage takes the text first; this turns
    // them round.
    const auto tell = [](const std::string& caption, const std::string& text) {
        showMessage(text, caption);
    };
    corvane::TesselPlayer player;
    if (messageOnly) {
        corvane::InstantMessageRun run(player, request.ProgramsAddress(), request.programsFolder,
                                       key);
        run.Run(members, tell, [](const std::string& address, bool ok) {
            showProgress(address, address + (ok ? " completed" : " failed"),
                         ok ? "completed" : "failed");
        });
        showMessage("Instant Message Transfer Completed!");
        if (options.ownServer) {
            WaitUntilServerQuiet();
        }
        // Having no failures is not enough: groups without players fail nobody but send nothing
        // either, and that must not count as success.
        return run.Failures().Empty() && run.Sent() > 0 ? ExitOk : ExitFailed;
    }

    corvane::GroupProgress::Settings settings;
    settings.programsAddress = request.ProgramsAddress();
    settings.programsFolder = request.programsFolder;
    settings.key = key;
    settings.forceClear = options.forceClear;
    settings.stall = options.stall;
    corvane::GroupProgress progress(player, members, settings, tell);
    std::vector<std::string> shown;
    RunTicks(
        corvane::GroupProgress::kPollTickMs, [&] { progress.SecondTick(); },
        [&] {
            progress.PollTick();
            const auto clients = progress.Clients();
            // Runs parallel to clients by index. New places hold empty strings, so a client's
            // first text differs from them and is printed.
            shown.resize(clients.size());
            for (std::size_t i = 0; i < clients.size(); ++i) {
                const auto& client = clients[i];
                const std::string text =
                    corvane::GroupPhaseModel::PhaseText(client, options.stall.limit);
                std::string& last = shown[i];
                // Waiting clients stay silent, and a text is printed only when it changes, not at
                // every poll.
                if (client.phase != corvane::GroupProgress::ClientPhase::Waiting && text != last) {
                    last = text;
                    // The phase is the text up to the first space or colon: "media 3/10" gives
                    // "media", and a single word is taken whole. showSummary compares this word
                    // with "completed", so a change to the wording of PhaseText affects its
                    // counts.
                    showProgress(client.address, client.address + " " + text,
                                 text.substr(0, text.find_first_of(" :")), PhaseJson(client, text));
                }
            }
        },
        [&] { return progress.Finished(); });
    return progress.AllCompleted() ? ExitOk : ExitFailed;
}

// Checks the words and names before loading the configuration, and starts the server last, so that
// a usage error leaves nothing running.
int Publish(const Invocation& invocation)
{
    Options options;
    g_json.on = invocation.options.json;
    const auto& args = invocation.args;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // An option that needs a value but is the last word matches no branch that takes it and
        // ends at the usage text.
        const bool hasValue = i + 1 < args.size();
        if (arg == "--client" && hasValue) {
            options.client = args[++i];
        } else if (arg == "--group" && hasValue) {
            // Every following word up to the next option names a group.
            while (i + 1 < args.size() && args[i + 1].rfind("--", 0) != 0) {
                // Takes plain words greedily, so NAME must not directly follow the groups: in
                // "--group A B" both are groups. "--group" followed at once by another option adds
                // none, and the mode count below catches that.
                options.groups.push_back(args[++i]);
            }
        } else if (arg == "--local" && hasValue) {
            options.local = args[++i];
        } else if (arg == "--force-clear") {
            options.forceClear = true;
        } else if (arg == "--no-file-server") {
            options.ownServer = false;
        } else if (arg == "--web-port" && hasValue) {
            options.webPort = tessel::CConsoleConfig::LeadingNumber(args[++i]);
            if (options.webPort < 1 || options.webPort > 65535) {
                return fail(ExitUsage, "bad web port: " + args[i]);
            }
        } else if (arg == "--stall" && hasValue) {
            const std::string& value = args[++i];
            const int seconds = tessel::CConsoleConfig::LeadingNumber(value);
            // The text must be digits throughout, so "30s" is refused by the first test and "0" by
            // the second.
            if (value.find_first_not_of("0123456789") != std::string::npos || seconds < 1) {
                return fail(ExitUsage, "bad stall limit (seconds, 1 or more): " + value);
            }
            options.stall.limit = std::chrono::seconds(seconds);
        } else if (arg.rfind("--", 0) != 0 && options.name.empty()) {
            options.name = arg;
        } else {
            return fail(ExitUsage, kUsage);
        }
    }
    // Each comparison adds 0 or 1, so the sum is the number of ways asked for. None and more than
    // one are both refused.
    const int modes = !options.client.empty() + !options.groups.empty() + !options.local.empty();
    if (options.name.empty() || modes != 1) {
        return fail(ExitUsage, kUsage);
    }
    if (const int status = CheckProgramName(options.name)) {
        return status;
    }
    for (const std::string& group : options.groups) {
        if (const int status = CheckProgramName(group)) {
            return status;
        }
    }

    tessel::CConsoleConfig config;
    config.Load();
    corvane::TransferRequest request =
        corvane::PublishUpdate::TransferArguments(config, options.name);
    // Replaces the configured port in the request before the addresses for the players are taken
    // from it.
    if (options.webPort != 0) {
        request.webPort = options.webPort;
    }
    const bool messageOnly = tessel::ReadModeFlag(tessel::kMessageMode) == 1;
    // Handled before the port check and the server start, because a local copy needs neither.
    if (!options.local.empty()) {
        if (messageOnly) {
            return fail(ExitUsage, "the local copy is not offered in instant-message mode");
        }
        const int copied = Local(options, request);
        showSummary(copied);
        return copied;
    }
    // Applies with --no-file-server too. The range also lets the port fit the 16-bit type the
    // server takes.
    if (request.webPort < 1 || request.webPort > 65535) {
        return fail(ExitUsage, "no web port: set WEB_PORT or give --web-port");
    }
    // A key given on the command line goes before the configured one.
    const std::string key =
        invocation.options.key.empty() ? config.SecurityKey() : invocation.options.key;

    // The players fetch from the console's own file server while the command runs,
    // unless another server at the server address serves them.
    const tessel::ServerLogSink quiet = [](const std::string&) { g_lastRequest = NowMs(); };
    // The sink drops the log text and only notes the time, which WaitUntilServerQuiet reads. With
    // --no-file-server the first condition is false and no server is started.
    if (options.ownServer &&
        tessel::DspStartWebServer(config.EffectiveRoot(), quiet,
                                  static_cast<std::uint16_t>(request.webPort)) != 1) {
        return fail(ExitFailed,
                    "the file server could not start on port " + std::to_string(request.webPort));
    }
    // The status is held back instead of returned, so every return inside Single and Groups still
    // leads to the server being stopped.
    const int status = !options.client.empty()
                           ? Single(options, invocation, config, request, key, messageOnly)
                           : Groups(options, request, key, messageOnly);
    if (options.ownServer) {
        tessel::DspStopWebServer(quiet);
    }
    // Comes after all other output, so the summary is the last JSON object of the run.
    showSummary(status);
    return status;
}

} // namespace

// Commands for publishing.
void registerPublishCommands(CommandRegistry& registry)
{
    // The 300 in the help is typed by hand, while the limit in use starts from
    // StallRule::kDefaultLimit; a change there needs a change here.
    registry.add({"publish",
                  "publish NAME (--client IP [--port P] | --group G... | --local DEST) "
                  "[--force-clear] [--web-port P] [--no-file-server] [--stall S]",
                  "send program NAME to one player or to every player of groups, or copy it to "
                  "a folder; exit 0 when every player completed; --no-file-server when another "
                  "web server at the server address serves the players; a player whose update "
                  "state does not move for S seconds (300) fails",
                  false, Publish});
}

} // namespace halyardctl
