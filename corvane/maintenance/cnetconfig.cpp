/*
 * Reads and writes a player's network, security and clock settings as key and value texts over one
 * connection, and tells the user the outcome. Get and Set carry these texts and give false when
 * the link is down, and the longer sequences stop at the first failure. LanSet and WlanSet finish
 * their checks before the first write, so rejected input changes nothing on the player. The handle
 * comes from the caller and is not closed here, so it must stay valid while the object is in use.
 */
#include "corvane/maintenance/cnetconfig.h"

#include "corvane/controls/prompts.h"
#include "corvane/groups/cdspgroup.h"
#include "corvane/strings/stringtable.h"
#include "tessel/protocol/commands.h"
#include "tessel/protocol/link.h"

#include <QCoreApplication>

#include <cstdlib>
#include <utility>

namespace corvane {

namespace {

constexpr int kValueSize = 128;

// Cuts blanks and line ends from both ends: " y\r\n" has its first and last kept character at
// position 1 and gives "y". Text of nothing else returns early, because substr would throw if
// given npos as its start.
std::string trimmed(const char* text)
{
    std::string value(text);
    const auto first = value.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) {
        return {};
    }
    const auto last = value.find_last_not_of(" \t\r\n");
    return value.substr(first, last - first + 1);
}

// Only the single letter counts; "yes" or an empty value means no.
bool isYes(const std::string& value)
{
    return value == "y" || value == "Y";
}

void tellWrong(const QString& label)
{
    Prompts::Tell(StringTable::Text(9019, {label}));
}

void tellEmpty(const QString& label)
{
    Prompts::Tell(StringTable::Text(9021, {label}));
}

QString clockText(std::time_t when)
{
    std::tm local{};
    if (::localtime_r(&when, &local) == nullptr) {
        return {};
    }
    char text[64];
    // The count is 0 if the text does not fit, and the result is then empty rather than built from
    // an undefined buffer.
    const std::size_t n = std::strftime(text, sizeof text, "%H:%M:%S %B %d,%Y", &local);
    return QString::fromLocal8Bit(text, static_cast<qsizetype>(n));
}

} // namespace

CNetConfig::CNetConfig(tessel::DSP* handle, std::string displayName)
    : handle_(handle), displayName_(std::move(displayName))
{}

// These texts are also the MODE values exchanged with the player, so they are not translated, and
// changing one changes what is sent and recognised.
QStringList CNetConfig::ModeItems()
{
    return {QStringLiteral("managed"), QStringLiteral("Ad-hoc"), QStringLiteral("Master")};
}

QStringList CNetConfig::DaylightItems()
{
    return {QStringLiteral("-2Hr"),  QStringLiteral("-1.5Hr"), QStringLiteral("-1Hr"),
            QStringLiteral("0.5Hr"), QStringLiteral("0Hr"),    QStringLiteral("+0.5Hr"),
            QStringLiteral("+1Hr"),  QStringLiteral("+1.5Hr"), QStringLiteral("+2Hr")};
}

// The table runs parallel to DaylightItems, so both must be changed together. An index outside it,
// such as the -1 of a box without a selection, adds nothing.
int CNetConfig::DaylightMinutes(int index)
{
    // The fourth entry reads "0.5Hr" and has always added half an hour.
    static constexpr int kMinutes[] = {-120, -90, -60, 30, 0, 30, 60, 90, 120};
    return index >= 0 && index < 9 ? kMinutes[index] : 0;
}

bool CNetConfig::connected() const
{
    return tessel::IsConnected(handle_);
}

void CNetConfig::tellNotConnected() const
{
    Prompts::Tell(StringTable::Text(9029, {QString::fromStdString(displayName_)}));
}

// The link is checked again after the read, so a connection lost during the call counts as a
// failure even if the call gave 0. The value is assigned only on success; otherwise the caller's
// text stays as it was.
bool CNetConfig::Get(const char* key, std::string& value) const
{
    char out[kValueSize] = {};
    if (tessel::GetNetConfigEx(handle_, key, out, sizeof out) != 0 || !connected()) {
        return false;
    }
    value = trimmed(out);
    return true;
}

// Checks the link first, so nothing is sent over one that is already known to be down.
bool CNetConfig::Set(const char* key, const std::string& value) const
{
    return connected() && tessel::SetNetConfig(handle_, key, value.c_str()) == 0;
}

// Reads in a fixed order and stops at the first failure. The fields read up to then keep their new
// values, so after StoppedEarly the record is a mix of new and earlier content. The ipAddress
// field is not touched here.
CNetConfig::ReadResult CNetConfig::ReadAll(NetConfigFields& f) const
{
    std::string mode;
    std::string wep;
    if (!Get("NETMASK", f.netmask) || !Get("GATEWAY", f.gateway) || !Get("DNS", f.dns) ||
        !Get("WIPADDR", f.wIpAddress) || !Get("WNETMASK", f.wNetmask) ||
        !Get("WGATEWAY", f.wGateway) || !Get("ESSID", f.essid) || !Get("MODE", mode)) {
        return ReadResult::StoppedEarly;
    }
    // The match is exact, case included; a mode that is not in the list gives -1 and is shown as
    // the first entry.
    const int modeIndex = static_cast<int>(ModeItems().indexOf(QString::fromStdString(mode)));
    f.modeIndex = modeIndex < 0 ? 0 : modeIndex;
    std::string channel;
    if (!Get("WDNS", f.wdns) || !Get("CHANNEL", channel)) {
        return ReadResult::StoppedEarly;
    }
    // Going through a number tidies the text: "06" becomes "6", and text without a leading number
    // becomes "0".
    f.channel = std::to_string(std::atoi(channel.c_str()));
    if (!Get("WEP", wep)) {
        return ReadResult::StoppedEarly;
    }
    // Anything except "n" turns WEP on, an empty value included, whereas the isYes switches below
    // are off unless the value says yes.
    f.wep = wep != "n";
    if (f.wep) {
        std::string defKey;
        if (!Get("DEFKEY", defKey)) {
            return ReadResult::StoppedEarly;
        }
        const int number = std::atoi(defKey.c_str());
        // The player counts keys from 1 and the index from 0, so "3" gives 2. Numbers outside 1 to
        // 4 give -1, meaning no choice.
        f.defKeyIndex = number >= 1 && number <= 4 ? number - 1 : -1;
        for (int i = 0; i < 4; ++i) {
            const std::string key = "KEY" + std::to_string(i + 1);
            if (!Get(key.c_str(), f.keys[static_cast<std::size_t>(i)])) {
                return ReadResult::StoppedEarly;
            }
        }
    }
    std::string wlanOn;
    std::string securityEnable;
    if (!Get("WLANON", wlanOn)) {
        return ReadResult::StoppedEarly;
    }
    f.wlanOn = isYes(wlanOn);
    if (!Get("SECURITYENABLE", securityEnable)) {
        return ReadResult::StoppedEarly;
    }
    f.securityEnable = isYes(securityEnable);
    if (!Get("SECURITYKEY", f.securityKey)) {
        return ReadResult::StoppedEarly;
    }
    return ReadResult::Complete;
}

// A failed read gives 0, which a caller cannot tell from a zone with no offset.
int CNetConfig::ReadTimeZone() const
{
    std::string value;
    return Get("TIMEZONE", value) ? std::atoi(value.c_str()) : 0;
}

// Splits the magnitude so that the sign applies to hours and minutes alike: -210 gives negative, 3
// hours and entry 2, which is 30 minutes. Minutes between quarters are rounded down, so 100 gives
// 1 hour and entry 2.
ZoneChoice CNetConfig::ZoneFromMinutes(int minutes)
{
    ZoneChoice zone;
    zone.negative = minutes < 0;
    const int magnitude = std::abs(minutes);
    zone.hours = magnitude / 60;
    zone.minutesEntry = (magnitude % 60) / 15;
    return zone;
}

// Reverses ZoneFromMinutes and adds the daylight offset. Minus 3 hours 30 with daylight position 6
// gives -210 + 60 = -150; adding the offset before the sign would give -270.
int CNetConfig::ZoneMinutes(const ZoneChoice& zone, int daylightIndex)
{
    int minutes = zone.hours * 60 + 15 * zone.minutesEntry;
    if (zone.negative) {
        minutes = -minutes;
    }
    // The daylight offset comes after the sign.
    return minutes + DaylightMinutes(daylightIndex);
}

CNetConfig::SetResult CNetConfig::LanSet(const NetConfigFields& f) const
{
    const std::pair<const std::string*, QString> checks[] = {{&f.ipAddress, tr("IP address")},
                                                             {&f.netmask, tr("net mask")},
                                                             {&f.gateway, tr("gateway")},
                                                             {&f.dns, tr("DNS")}};
    // Stops at the first bad address, so the user gets one message naming that field.
    for (const auto& [value, label] : checks) {
        if (!StrIsIp(*value)) {
            tellWrong(label);
            return SetResult::Invalid;
        }
    }
    // The chain stops at the first write that fails, and nothing takes back the writes before it;
    // Failed can thus mean that some settings were changed.
    const bool written = Set("IPADDR", f.ipAddress) && Set("NETMASK", f.netmask) &&
                         Set("GATEWAY", f.gateway) && Set("DNS", f.dns);
    Prompts::Tell(StringTable::Text(written ? 9020 : 9030));
    return written ? SetResult::Written : SetResult::Failed;
}

CNetConfig::SetResult CNetConfig::WlanSet(const NetConfigFields& f) const
{
    const std::pair<const std::string*, QString> addresses[] = {
        {&f.wIpAddress, tr("WLAN IP address")},
        {&f.wNetmask, tr("WLAN net mask")},
        {&f.wGateway, tr("WLAN gateway")}};
    for (const auto& [value, label] : addresses) {
        if (!StrIsIp(*value)) {
            tellWrong(label);
            return SetResult::Invalid;
        }
    }
    const QStringList modes = ModeItems();
    const bool modeChosen = f.modeIndex >= 0 && f.modeIndex < modes.size();
    const std::pair<bool, QString> filled[] = {{!f.essid.empty(), tr("ESSID")},
                                               {!f.channel.empty(), tr("Channel")},
                                               {modeChosen, tr("Mode")}};
    for (const auto& [ok, label] : filled) {
        if (!ok) {
            tellEmpty(label);
            return SetResult::Invalid;
        }
    }
    // The keys are required only with WEP on, since only then are they sent, and all four are
    // needed, not just the default one.
    if (f.wep) {
        for (int i = 0; i < 4; ++i) {
            if (f.keys[static_cast<std::size_t>(i)].empty()) {
                tellEmpty(tr("Key%1").arg(i + 1));
                return SetResult::Invalid;
            }
        }
    }
    // Without a choice the third entry is sent, as the console always did.
    const int defKey = f.defKeyIndex >= 0 && f.defKeyIndex < 4 ? f.defKeyIndex : 2;
    const std::string mode = modes[modeChosen ? f.modeIndex : 0].toStdString();
    bool written = Set("WIPADDR", f.wIpAddress) && Set("WNETMASK", f.wNetmask) &&
                   Set("WGATEWAY", f.wGateway) && Set("ESSID", f.essid) &&
                   Set("CHANNEL", std::to_string(std::atoi(f.channel.c_str()))) &&
                   Set("MODE", mode) && Set("WDNS", f.wdns) && Set("WEP", f.wep ? "y" : "n") &&
                   Set("WLANON", f.wlanOn ? "y" : "n");
    if (written && f.wep) {
        // Goes back to the player's count from 1: position 0 is sent as "1", and a missing choice
        // as "3".
        written = Set("DEFKEY", std::to_string(defKey + 1));
        // Testing written in the loop condition keeps further keys from being sent after a
        // failure.
        for (int i = 0; written && i < 4; ++i) {
            const std::string key = "KEY" + std::to_string(i + 1);
            written = Set(key.c_str(), f.keys[static_cast<std::size_t>(i)]);
        }
    }
    Prompts::Tell(StringTable::Text(written ? 9020 : 9030));
    return written ? SetResult::Written : SetResult::Failed;
}

void CNetConfig::SetSecurityEnable(bool enabled) const
{
    Set("SECURITYENABLE", enabled ? "y" : "n");
}

void CNetConfig::SetSecurityKey(const std::string& key) const
{
    Set("SECURITYKEY", key);
}

// A negative time from the player is shown as an empty text. The zone appears as chosen, without
// the daylight offset: minus 3 hours 30 reads "GMT- 3 Hrs 30 Mins".
QString CNetConfig::TimeSyncQuestion(const ZoneChoice& zone, std::time_t now) const
{
    const int clientTime = tessel::GetsystemTime(handle_);
    const QString client = clientTime < 0 ? QString() : clockText(clientTime);
    QString text = StringTable::Text(9032, {client});
    text += QStringLiteral("\nTime Zone");
    text += zone.negative ? QStringLiteral("GMT-") : QStringLiteral("GMT+");
    text += QStringLiteral(" %1 Hrs %2 Mins\n").arg(zone.hours).arg(15 * zone.minutesEntry);
    text += StringTable::Text(9033, {clockText(now)});
    text += StringTable::Text(9034);
    return text;
}

bool CNetConfig::TimeSync(const ZoneChoice& zone, int daylightIndex) const
{
    if (!connected()) {
        tellNotConnected();
        return false;
    }
    // Taken once, before the question, so the time sent is the same one the user was shown and
    // agreed to.
    const std::time_t now = tessel::Now();
    if (!Prompts::AskOkCancel(TimeSyncQuestion(zone, now), StringTable::Text(9035))) {
        return false;
    }
    Set("TIMEZONE", std::to_string(ZoneMinutes(zone, daylightIndex)));
    // The result and the message depend on this call alone, not on the zone written before it.
    const bool set = tessel::SetsystemTime(handle_, static_cast<std::int32_t>(now)) == 0;
    Prompts::Tell(StringTable::Text(set ? 9036 : 9037));
    return set;
}

// The question decides only about the media; with No the player is still rebooted.
bool CNetConfig::Reboot() const
{
    if (!connected()) {
        tellNotConnected();
        return false;
    }
    if (Prompts::AskYesNo(tr("Reboot with deleting all media contents!!?"),
                          QStringLiteral("WARNING"))) {
        // Has to come before the reboot, while the player still takes commands.
        tessel::ClearMedia(handle_);
    }
    const bool rebooting = tessel::Reboot(handle_) == 0;
    Prompts::Tell(StringTable::Text(rebooting ? 9031 : 9038));
    return rebooting;
}

} // namespace corvane
