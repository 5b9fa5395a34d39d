/*
 * Turns a set of player settings into a shell script and writes it, together with the setkey
 * program, into a folder. Export is the entry point: it checks the fields before it touches the
 * folder, copies setkey, then writes what Script returns. Script makes one setkey call per key,
 * and text values pass through ShellWord so that the shell sees each as a single argument. Quoting
 * does not remove line ends, which is why KeyWithLineEnd has to run first.
 */
#include "halyard/shell/flashdomscript.h"

#include "tessel/config/atomicfile.h"
#include "tessel/config/consoleconfig.h"
#include "tessel/config/consolefolder.h"
#include "tessel/config/profilefile.h"
#include "tessel/config/protectedsecret.h"

#include <filesystem>
#include <utility>

namespace halyard {

namespace {

// Ends in a space because the key name is appended directly.
const char* const kSetKey = "/mnt/storage2/setkey /mnt/storage/tmp/netconfig.ini ";

std::string keyLine(const char* key, const std::string& value)
{
    return std::string(kSetKey) + key + " " + FlashDomScript::ShellWord(value) + "\n";
}

std::string yesNo(bool on)
{
    return on ? "y" : "n";
}

std::string joined(const std::string& folder, const char* name)
{
    if (!folder.empty() && folder.back() == '/') {
        return folder + name;
    }
    return folder + "/" + name;
}

} // namespace

std::string FlashDomScript::DefaultWepKey()
{
    const std::string stored =
        tessel::ProfileFile::Read(tessel::ConsoleFolder::Path() + "config.ini", "Local", "WEPKEY",
                                  tessel::CConsoleConfig::kValueBuffer);
    std::string plain;
    // A stored text that cannot be revealed is treated as no key at all.
    if (!tessel::RevealSecret(stored, plain)) {
        return {};
    }
    return plain;
}

FlashDomScript::Fields FlashDomScript::Defaults()
{
    Fields fields;
    const std::string wep = DefaultWepKey();
    for (std::string& key : fields.keys) {
        key = wep;
    }
    return fields;
}

std::string FlashDomScript::ShellWord(const std::string& value)
{
    static const std::string plain = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"
                                     "0123456789._-:/@+,=";
    // The empty test is needed because find_first_not_of finds nothing in an empty text either,
    // and returning it bare would drop the argument from the command.
    if (!value.empty() && value.find_first_not_of(plain) == std::string::npos) {
        return value;
    }
    std::string word = "'";
    for (const char c : value) {
        if (c == '\'') {
            // Nothing can be escaped inside single quotes, so the word is closed, an escaped quote
            // added and the word reopened: it's becomes 'it'\''s'.
            word += "'\\''";
        } else {
            word += c;
        }
    }
    return word + "'";
}

// Checks the text fields in script order, so with line ends in both DNS and KEY2 it returns "DNS".
// Switches and numbers are left out because their text is made here and cannot hold a line end. A
// text field added to Script needs an entry here as well.
std::string FlashDomScript::KeyWithLineEnd(const Fields& f)
{
    const std::pair<const char*, const std::string*> values[] = {
        {"IPADDR", &f.ipAddr},     {"NETMASK", &f.netMask},
        {"GATEWAY", &f.gateway},   {"DNS", &f.dns},
        {"WIPADDR", &f.wIpAddr},   {"WNETMASK", &f.wNetMask},
        {"WGATEWAY", &f.wGateway}, {"WDNS", &f.wDns},
        {"MODE", &f.mode},         {"ESSID", &f.essid},
        {"CHANNEL", &f.channel},   {"KEY1", &f.keys[0]},
        {"KEY2", &f.keys[1]},      {"KEY3", &f.keys[2]},
        {"KEY4", &f.keys[3]},      {"SECURITYKEY", &f.securityKey}};
    for (const auto& [key, value] : values) {
        if (value->find_first_of("\r\n") != std::string::npos) {
            return key;
        }
    }
    return {};
}

std::string FlashDomScript::LineEndMessage(const std::string& key)
{
    return "The value of " + key +
           " holds a line end, which the player cannot store: nothing was written.";
}

int FlashDomScript::ZoneMinutes(bool minus, int hoursPosition, int minutesPosition)
{
    // The minutes position counts quarter hours: hours position 3 and minutes position 2 give 180
    // + 30 = 210, or -210 with minus set.
    const int minutes = hoursPosition * 60 + minutesPosition * 15;
    return minus ? -minutes : minutes;
}

std::string FlashDomScript::Script(const Fields& f)
{
    // The mount has to come before the setkey lines, because the netconfig.ini they change lies
    // below /mnt/storage.
    std::string out = "#!/bin/sh\n"
                      "mount -t ext2 /dev/ide/host0/bus0/target0/lun0/part1 /mnt/storage\n";
    out += keyLine("IPADDR", f.ipAddr);
    out += keyLine("NETMASK", f.netMask);
    out += keyLine("GATEWAY", f.gateway);
    out += keyLine("DNS", f.dns);
    out += keyLine("WLANON", yesNo(f.wlanOn));
    out += keyLine("WIPADDR", f.wIpAddr);
    out += keyLine("WNETMASK", f.wNetMask);
    out += keyLine("WGATEWAY", f.wGateway);
    out += keyLine("WDNS", f.wDns);
    out += keyLine("MODE", f.mode);
    out += keyLine("ESSID", f.essid);
    out += keyLine("CHANNEL", f.channel);
    out += keyLine("WEP", yesNo(f.wep));
    out += keyLine("KEY1", f.keys[0]);
    out += keyLine("KEY2", f.keys[1]);
    out += keyLine("KEY3", f.keys[2]);
    out += keyLine("KEY4", f.keys[3]);
    out += keyLine("DEFKEY", std::to_string(f.defKey));
    // Needs no ShellWord: a number holds digits and perhaps a leading "-", which that function
    // would return unchanged.
    out += std::string(kSetKey) + "TIMEZONE " + std::to_string(f.timeZone) + "\n";
    out += keyLine("SECURITYENABLE", yesNo(f.securityEnable));
    out += keyLine("SECURITYKEY", f.securityKey);
    // The sync pushes the stored keys out to the disk before init is started.
    out += "sync\n"
           "mount /dev/mtdblock/4 /mnt/cramfs/\n"
           "cd /mnt/cramfs/\n"
           "./init\n";
    return out;
}

std::string FlashDomScript::SetkeySource()
{
    return tessel::ConsoleFolder::FindShippedFile("setkey");
}

FlashDomScript::ExportOutcome FlashDomScript::Export(const std::string& folder,
                                                     const Fields& fields)
{
    ExportOutcome outcome;
    if (fields.securityEnable && fields.securityKey.empty()) {
        outcome.result = Result::EmptySecurityKey;
        return outcome;
    }
    outcome.lineEndKey = KeyWithLineEnd(fields);
    if (!outcome.lineEndKey.empty()) {
        outcome.result = Result::LineEndInValue;
        return outcome;
    }
    const std::string source = SetkeySource();
    outcome.setkeyFound = !source.empty();
    if (outcome.setkeyFound) {
        std::error_code error;
        // A failed copy shows in setkeyCopied alone and leaves the result as it is, so a caller
        // that gets Ok still has to look at both setkey flags.
        outcome.setkeyCopied =
            std::filesystem::copy_file(source, joined(folder, "setkey"),
                                       std::filesystem::copy_options::overwrite_existing, error);
    }
    // Set before the write, so the caller can name the path when the script could not be written.
    outcome.scriptPath = joined(folder, "FlashDOM.sh");
    if (!tessel::WriteFileAtomic(outcome.scriptPath, Script(fields))) {
        outcome.result = Result::ScriptNotWritten;
    }
    return outcome;
}

} // namespace halyard
