#pragma once

#include <string>

namespace halyard {

// The player configuration script FlashDOM.sh: run on a player from a
// storage medium, it stores every key in the player's network configuration
// and restarts the player's software. Owns no widget.
class FlashDomScript
{
public:
    struct Fields
    {
        std::string ipAddr = "192.168.0.128";
        std::string netMask = "255.255.255.0";
        std::string gateway = "192.168.0.1";
        std::string dns = "192.168.0.1";
        bool wlanOn = false;
        std::string wIpAddr = "192.168.252.249";
        std::string wNetMask = "255.255.255.0";
        std::string wGateway = "192.168.1.254";
        std::string wDns = "192.168.1.1";
        std::string mode = "managed";
        std::string essid = "default";
        std::string channel = "6";
        bool wep = false;
        std::string keys[4];
        int defKey = 1;   // 1..4
        int timeZone = 0; // minutes
        bool securityEnable = false;
        std::string securityKey;
    };

    enum class Result
    {
        Ok,
        EmptySecurityKey, // security on without a key: nothing written
        LineEndInValue,   // a value holds a line end (lineEndKey): nothing written
        ScriptNotWritten  // the folder cannot take the script
    };

    struct ExportOutcome
    {
        Result result = Result::Ok;
        bool setkeyFound = false; // the console has a setkey to copy
        bool setkeyCopied = false;
        std::string scriptPath;
        std::string lineEndKey; // the key of LineEndInValue
    };

    // The dialog's defaults, the four keys being the console's default WEP
    // key (config.ini [Local] WEPKEY, protected or plain; empty when unset).
    static Fields Defaults();
    static std::string DefaultWepKey();

    // The 27 lines, each ended by a single line feed.
    static std::string Script(const Fields& fields);
    // A value as the script carries it: as given when it holds only letters,
    // digits and ._-:/@+,= (every default does), else one single-quoted
    // shell word, so no value can add a command to a script run as root. An
    // empty value is '' and so still the argument setkey expects.
    static std::string ShellWord(const std::string& value);
    // The first key whose value holds a CR or LF, else empty: setkey stores
    // one line per key, and a line end would add keys of its own.
    static std::string KeyWithLineEnd(const Fields& fields);
    // The message that refuses such a value.
    static std::string LineEndMessage(const std::string& key);
    // (hours position x 60) + (minutes position x 15), negated for "GMT-".
    static int ZoneMinutes(bool minus, int hoursPosition, int minutesPosition);

    // Writes FlashDOM.sh into folder and copies setkey beside it when the
    // console folder or the installed data folder has one.
    static ExportOutcome Export(const std::string& folder, const Fields& fields);
    // The setkey the export copies, or empty.
    static std::string SetkeySource();
};

} // namespace halyard
