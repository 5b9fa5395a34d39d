/*
 * Offers the console's media type, duration and ping functions as three commands that need no
 * player session. Each handler first checks through needsOne that it has exactly one argument,
 * then makes a single library call and prints the result or turns it into an exit status. The
 * handlers share no state, and registerMediaCommands makes them known to the registry.
 */
#include "tools/halyardctl/commandregistry.h"

#include "tessel/tessel.h"

#include <array>
#include <iostream>

namespace halyardctl {
namespace {

// The media library of the console reads the words into buffers of this size.
constexpr int kWordBuffer = 32;
// Every caller of the console pings with this count.
constexpr int kPingCount = 3;

// Returns ExitOk when the count is right; otherwise it has already reported the error, and the
// caller only passes the status on.
int needsOne(const Invocation& invocation, const char* what)
{
    if (invocation.args.size() != 1) {
        return fail(ExitUsage, std::string("expected one ") + what);
    }
    return ExitOk;
}

int runMediaType(const Invocation& invocation)
{
    if (const int status = needsOne(invocation, "FILE"); status != ExitOk) {
        return status;
    }
    // Both buffers start as zeros, so a word that is not filled in prints as empty text. The one
    // size passed below holds for both.
    std::array<char, kWordBuffer> video{};
    std::array<char, kWordBuffer> audio{};
    tessel::GetMediaTypeEx(invocation.args[0].c_str(), video.data(), audio.data(), kWordBuffer);
    std::cout << video.data() << '\t' << audio.data() << '\n';
    return ExitOk;
}

int runDuration(const Invocation& invocation)
{
    if (const int status = needsOne(invocation, "FILE"); status != ExitOk) {
        return status;
    }
    std::cout << tessel::GetMediaDuration(invocation.args[0].c_str()) << '\n';
    return ExitOk;
}

int runPing(const Invocation& invocation)
{
    if (const int status = needsOne(invocation, "HOST"); status != ExitOk) {
        return status;
    }
    // No answer has its own exit status, so a script can tell it from a usage error.
    return tessel::Ping(kPingCount, invocation.args[0]) ? ExitOk : ExitNotAnswered;
}

} // namespace

void registerMediaCommands(CommandRegistry& registry)
{
    registry.add({"mediatype", "mediatype FILE",
                  "print the video and the audio format word of FILE, tab-separated", false,
                  runMediaType});
    registry.add({"duration", "duration FILE", "print the length of FILE in milliseconds", false,
                  runDuration});
    registry.add({"ping", "ping HOST", "exit 0 when HOST answers an ICMP echo, 1 otherwise", false,
                  runPing});
}

} // namespace halyardctl
