/*
 * Lets another web server hand the workspace to the players: one command prints an nginx site, the
 * other copies the files to a directory that such a site can serve. Both load the console's
 * configuration first and start from its effective root. They share no state; a mirror's DEST can
 * be given to web-config as --root.
 */
#include "tools/halyardctl/commandregistry.h"

#include "tessel/config/consoleconfig.h"
#include "tessel/mirror/nginxconfig.h"
#include "tessel/mirror/workspacemirror.h"

#include <iostream>

namespace halyardctl {
namespace {

constexpr int kDefaultWebPort = 8000;
constexpr const char* kDefaultAccessLog = "/var/log/nginx/halyard-players.log";

int webConfig(const Invocation& invocation)
{
    const char* usage =
        "usage: web-config nginx [--listen ADDR:PORT] [--root PATH] [--access-log FILE]";
    std::vector<std::string> args = invocation.args;
    tessel::CConsoleConfig config;
    config.Load();
    tessel::NginxSiteOptions options;
    // Players are told the console's web port, so the other server listens there too.
    options.listen = std::to_string(config.WebPort() > 0 ? config.WebPort() : kDefaultWebPort);
    options.root = config.EffectiveRoot();
    options.accessLog = kDefaultAccessLog;
    // The defaults set above hold for options not given. Once the options are taken out, exactly
    // the word "nginx" must be left.
    if (!TakeOption(args, "--listen", options.listen) ||
        !TakeOption(args, "--root", options.root) ||
        !TakeOption(args, "--access-log", options.accessLog) || args.size() != 1 ||
        args[0] != "nginx") {
        return fail(ExitUsage, usage);
    }
    for (const std::string* value : {&options.listen, &options.root, &options.accessLog}) {
        // Each value becomes one nginx word: nothing that would end it or start another.
        if (value->empty() || value->find_first_of(" \t\r\n;{}'\"\\$#") != std::string::npos) {
            return fail(ExitUsage, "not usable in an nginx configuration: \"" + *value + "\"");
        }
    }
    // front() needs a string that is not empty, which the loop above has made sure of.
    if (options.root.front() != '/' || options.accessLog.front() != '/') {
        return fail(ExitUsage, "--root and --access-log take absolute paths");
    }
    std::cout << tessel::NginxSiteConfig(options);
    return ExitOk;
}

int mirror(const Invocation& invocation)
{
    if (invocation.args.size() != 1) {
        return fail(ExitUsage, "usage: mirror DEST");
    }
    tessel::CConsoleConfig config;
    config.Load();
    const tessel::WorkspaceMirror copy(config.EffectiveRoot(), invocation.args[0]);
    // Called for each change as the copy runs. The words are padded to seven characters so that
    // the paths line up.
    const tessel::MirrorResult result = copy.Run([](const tessel::MirrorChange& change) {
        const char* word = change.kind == tessel::MirrorChange::Kind::Added     ? "added  "
                           : change.kind == tessel::MirrorChange::Kind::Updated ? "updated"
                                                                                : "removed";
        std::cout << word << ' ' << change.path << '\n';
    });
    for (const std::string& error : result.errors) {
        std::cerr << "halyardctl: mirror: " << error << '\n';
    }
    // Links are only mentioned; the exit status depends on result.ok alone.
    if (!result.links.empty()) {
        std::cerr << "halyardctl: mirror: " << result.LinksNote() << '\n';
    }
    if (!result.ok) {
        return ExitFailed;
    }
    // A second run with nothing changed prints "up to date".
    std::cout << (result.changes.empty() ? "up to date" : "done") << ": " << invocation.args[0]
              << '\n';
    return ExitOk;
}

} // namespace

// Commands for serving the workspace from another web server.
void registerWebCommands(CommandRegistry& registry)
{
    registry.add({"web-config",
                  "web-config nginx [--listen ADDR:PORT] [--root PATH] [--access-log FILE]",
                  "print an nginx site that serves the workspace (or its mirror at PATH) to the "
                  "players as the console's server does",
                  false, webConfig});
    registry.add({"mirror", "mirror DEST",
                  "copy what players may fetch (programs/, media_db/, logo.jpg, logo.ini) to "
                  "DEST, each file through a temporary name, removing what left the workspace",
                  false, mirror});
}

} // namespace halyardctl
