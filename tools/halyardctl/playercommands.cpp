// Player commands: each connects, does its work and disconnects.

#include "tools/halyardctl/commandregistry.h"

#include "tessel/core/printabletext.h"
#include "tessel/core/seams.h"
#include "tessel/protocol/commands.h"
#include "tessel/protocol/link.h"

#include <arpa/inet.h>
#include <charconv>
#include <cstdint>
#include <ctime>
#include <iostream>
#include <string>

namespace halyardctl {
namespace {

// Used when the command line gives no port.
constexpr int kDefaultPort = 5001;
// Room for one setting's text, including its closing NUL.
constexpr int kTextSize = 4096;

// An open connection for the length of one command.
class Session
{
public:
    // A failed connection does not show here: the caller has to ask IsConnected about the handle
    // and then call failure for the reason.
    explicit Session(const Invocation& invocation)
        : m_port(invocation.options.port.value_or(kDefaultPort)),
          m_handle(tessel::Connect(invocation.host.c_str(), static_cast<std::uint16_t>(m_port),
                                   invocation.options.key.c_str()))
    {}
    ~Session()
    {
        // After a failed or refused connection there is nothing to close, so the handle is tested
        // first.
        if (tessel::IsConnected(m_handle)) {
            tessel::Disconnect(m_handle);
        }
    }
    // A copy would hold the same handle and disconnect it a second time.
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    tessel::DSP* handle() const { return m_handle; }

    // The exit status and message when the connection did not open.
    int failure(const Invocation& invocation) const
    {
        // Called after the connection has failed, to find the most fitting reason: first a host
        // that is no IPv4 address, then a refused key, and otherwise a general connection error.
        const std::string where = invocation.host + ":" + std::to_string(m_port);
        in_addr address{};
        if (::inet_pton(AF_INET, invocation.host.c_str(), &address) != 1) {
            // Players are named by address; no name is looked up.
            return fail(ExitNoConnection, "not a dotted IPv4 address: " + invocation.host);
        }
        if (m_handle == tessel::KeyRefusedHandle()) {
            return fail(ExitKeyMismatch, "security key refused by " + where);
        }
        return fail(ExitNoConnection, "cannot connect to the player at " + where);
    }

private:
    // Must stay declared before m_handle. Members are initialised in the order of their
    // declaration, and Connect already reads m_port.
    int m_port;
    tessel::DSP* m_handle;
};

// Runs body with an open connection, after checking the argument count.
template <typename Body>
int withPlayer(const Invocation& invocation, std::size_t minArgs, std::size_t maxArgs,
               const char* synopsis, Body body)
{
    // A wrong argument count returns before Session is made, so it causes no connection. Bodies
    // may therefore index args up to minArgs without checking.
    if (invocation.args.size() < minArgs || invocation.args.size() > maxArgs) {
        return fail(ExitUsage, std::string("usage: halyardctl HOST ") + synopsis);
    }
    // Lives until this function returns, so the connection is closed after body has finished, on
    // its failure paths too.
    Session session(invocation);
    if (!tessel::IsConnected(session.handle())) {
        return session.failure(invocation);
    }
    return body(session.handle());
}

int status(const Invocation& invocation)
{
    return withPlayer(invocation, 0, 0, "status", [](tessel::DSP* handle) {
        char status[128] = {};
        char version[128] = {};
        char disk1[128] = {};
        char disk2[128] = {};
        // All three queries come before the first output, so a failure in a later one leaves no
        // half-printed status.
        if (tessel::GetStatus(handle, status, sizeof status) < 0) {
            return fail(ExitFailed, "status query failed");
        }
        if (tessel::Get_Version(handle, version, sizeof version) < 0) {
            return fail(ExitFailed, "version query failed");
        }
        // One size is passed for both disk texts, so the two buffers must stay equally long.
        if (tessel::Get_DiskSpace(handle, disk1, disk2, sizeof disk1) < 0) {
            return fail(ExitFailed, "disk space query failed");
        }
        // Player texts are printed with their control characters escaped: a
        // player must not be able to drive the terminal.
        std::cout << "status: " << tessel::EscapeControlCharacters(status)
                  << "\nversion: " << tessel::EscapeControlCharacters(version)
                  << "\ndisk: " << tessel::EscapeControlCharacters(disk1) << ' '
                  << tessel::EscapeControlCharacters(disk2) << '\n';
        // The cast matches the int that fail returns. A lambda without a declared return type does
        // not compile when its return statements differ in type.
        return static_cast<int>(ExitOk);
    });
}

using Getter = int (*)(tessel::DSP*, const char*, char*, int);
using Setter = int (*)(tessel::DSP*, const char*, const char*);

// Builds a command that reads one named setting through getter. The stored function keeps the
// synopsis pointer and not a copy of the text, so callers must pass a string that lives as long as
// the registry, such as a literal. The inner lambda may capture by reference because withPlayer
// runs it before returning.
Command getCommand(const char* name, const char* synopsis, const char* summary, Getter getter)
{
    return Command{name, synopsis, summary, true, [synopsis, getter](const Invocation& inv) {
                       return withPlayer(inv, 1, 1, synopsis, [&](tessel::DSP* handle) {
                           // The string is only a zero-filled buffer for the getter. Printing goes
                           // through c_str() so that the output stops at the first NUL and not
                           // after all 4096 characters.
                           std::string value(kTextSize, '\0');
                           if (getter(handle, inv.args[0].c_str(), value.data(), kTextSize) != 0) {
                               return fail(ExitFailed, "cannot read " + inv.args[0] +
                                                           ": no answer, or no such setting");
                           }
                           std::cout << tessel::EscapeControlCharacters(value.c_str()) << '\n';
                           return static_cast<int>(ExitOk);
                       });
                   }};
}

// The counterpart of getCommand for writing, with the same rule for the synopsis pointer. Name and
// value go to the setter as typed; success prints nothing and shows only in the exit status.
Command setCommand(const char* name, const char* synopsis, const char* summary, Setter setter)
{
    return Command{name, synopsis, summary, true, [synopsis, setter](const Invocation& inv) {
                       return withPlayer(inv, 2, 2, synopsis, [&](tessel::DSP* handle) {
                           if (setter(handle, inv.args[0].c_str(), inv.args[1].c_str()) != 0) {
                               return fail(ExitFailed, "cannot set " + inv.args[0]);
                           }
                           return static_cast<int>(ExitOk);
                       });
                   }};
}

// Gives an empty string when the time cannot be converted, since text starts as zeros and strftime
// is then skipped.
std::string utcText(std::time_t seconds)
{
    std::tm tm{};
    char text[64] = {};
    if (::gmtime_r(&seconds, &tm) != nullptr) {
        std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S UTC", &tm);
    }
    return text;
}

int time(const Invocation& invocation)
{
    return withPlayer(invocation, 0, 0, "time", [](tessel::DSP* handle) {
        // A negative result stands for a failed query, so zero is still a valid time and prints as
        // 0 1970-01-01 00:00:00 UTC.
        const int seconds = tessel::GetsystemTime(handle);
        if (seconds < 0) {
            return fail(ExitFailed, "cannot read the player's clock");
        }
        std::cout << seconds << ' ' << utcText(seconds) << '\n';
        return static_cast<int>(ExitOk);
    });
}

// The number is parsed before withPlayer checks the count and connects, so bad text is reported
// without contacting the player.
int settime(const Invocation& invocation)
{
    std::int64_t seconds = tessel::Now();
    if (!invocation.args.empty()) {
        const std::string& text = invocation.args[0];
        // Parsed as 32 bits because SetsystemTime takes that type. 2147483648 is out of range for
        // from_chars and is refused here instead of being cut down by the cast below.
        std::int32_t value = 0;
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (ec != std::errc() || end != text.data() + text.size()) {
            return fail(ExitUsage, "bad seconds: " + text);
        }
        seconds = value;
    }
    return withPlayer(invocation, 0, 1, "settime [SECONDS]", [seconds](tessel::DSP* handle) {
        if (tessel::SetsystemTime(handle, static_cast<std::int32_t>(seconds)) != 0) {
            return fail(ExitFailed, "cannot set the player's clock");
        }
        return static_cast<int>(ExitOk);
    });
}

int reboot(const Invocation& invocation)
{
    return withPlayer(invocation, 0, 0, "reboot", [](tessel::DSP* handle) {
        // The exit status rests on the player's confirmation, not merely on the request having
        // been sent.
        if (tessel::Reboot(handle) != 0) {
            return fail(ExitFailed, "the player did not confirm the restart");
        }
        return static_cast<int>(ExitOk);
    });
}

// A day as the player's log request takes it: six digits of a date that
// exists (years 2000 to 2099).
bool isYymmdd(const std::string& text)
{
    // The digit test has to come first: std::stoi would throw on other text.
    if (text.size() != 6 || text.find_first_not_of("0123456789") != std::string::npos) {
        return false;
    }
    const int year = 2000 + std::stoi(text.substr(0, 2));
    const int month = std::stoi(text.substr(2, 2));
    const int day = std::stoi(text.substr(4, 2));
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month must be known to be 1 to 12 before it is used as an index into kDays.
    if (month < 1 || month > 12 || day < 1) {
        return false;
    }
    const bool leap = year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
    // February gets its extra day here: 240229 is allowed because 2024 gives 28 + 1, while 230229
    // exceeds 28 and is refused.
    return day <= kDays[month - 1] + (month == 2 && leap ? 1 : 0);
}

int log(const Invocation& invocation)
{
    // Checks whichever dates are present, before connecting. The bound on args.size() is needed
    // because the count is checked only later, in withPlayer.
    for (std::size_t i = 0; i < 2 && i < invocation.args.size(); ++i) {
        if (!isYymmdd(invocation.args[i])) {
            return fail(ExitUsage, "dates are YYMMDD: " + invocation.args[i]);
        }
    }
    return withPlayer(invocation, 3, 3, "log FROM TO FILE", [&](tessel::DSP* handle) {
        const auto& args = invocation.args;
        unsigned size = 0;
        unsigned checksum = 0;
        // Has to come before GetFile, which needs the size and checksum filled in here.
        if (tessel::GetLog(handle, args[0].c_str(), args[1].c_str(), &size, &checksum) != 0) {
            return fail(ExitFailed, "the player did not prepare its play log");
        }
        // GetFile takes the size as an int, so a larger value is refused before the cast.
        if (size > static_cast<unsigned>(INT32_MAX - 5)) {
            return fail(ExitFailed, "the player reports an impossible log size");
        }
        // The download's own message joins the one error line.
        std::string reason;
        // The sink holds a reference to the local reason, so it must be removed before this lambda
        // returns. If several messages arrive, the last one is kept.
        tessel::SetMessageSink(
            [&reason](tessel::PromptKind, const std::string&, const std::string& text) {
                reason = ": " + text;
                return tessel::PromptAnswer::Ok;
            });
        const int result = tessel::GetFile(handle, args[2].c_str(), static_cast<int>(size),
                                           static_cast<int>(checksum));
        tessel::SetMessageSink({});
        // Without a message from the download, reason is empty and the error ends with the file
        // name.
        if (result != 0) {
            return fail(ExitFailed,
                        "the play log could not be downloaded into " + args[2] + reason);
        }
        std::cout << size << " bytes written to " << args[2] << '\n';
        return static_cast<int>(ExitOk);
    });
}

} // namespace

// All handlers here are registered with true and use invocation.host through withPlayer. The
// synopsis and summary texts are literals, as getCommand and setCommand require.
void registerPlayerCommands(CommandRegistry& registry)
{
    registry.add(
        {"status", "status", "the player's status, software version and disk space", true, status});
    registry.add(
        getCommand("getnet", "getnet NAME",
                   "read a network setting of the player (IPADDR, NETMASK, GATEWAY, DNS,\n"
                   "      WIPADDR, ESSID, WLANON, SECURITYENABLE, TIMEZONE, LOGDURATION...)",
                   tessel::GetNetConfigEx));
    registry.add(setCommand("setnet", "setnet NAME VALUE", "change a network setting of the player",
                            tessel::SetNetConfig));
    registry.add(getCommand("getrs232", "getrs232 NAME",
                            "read a serial-port setting of the player (BAUD_RATE, SLAVE_ID)",
                            tessel::GetRS232ConfigEx));
    registry.add(setCommand("setrs232", "setrs232 NAME VALUE",
                            "change a serial-port setting of the player", tessel::SetRS232Config));
    // Within this namespace, time and log further down name the handlers above and hide the C
    // library functions of the same names.
    registry.add(
        {"time", "time", "the player's clock (seconds since 1970, and in UTC)", true, time});
    registry.add({"settime", "settime [SECONDS]",
                  "set the player's clock (seconds since 1970; default: now)", true, settime});
    registry.add({"reboot", "reboot", "restart the player", true, reboot});
    registry.add({"log", "log FROM TO FILE",
                  "download the play log of the days FROM..TO (YYMMDD) into FILE", true, log});
}

} // namespace halyardctl
