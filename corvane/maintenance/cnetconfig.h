#pragma once

#include "corvane/corvane_export.h"
#include "tessel/protocol/dsp.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <array>
#include <ctime>
#include <string>

namespace corvane {

// What the network configuration window shows and sends: one field per
// control, as texts the way the player's network store keeps them.
struct NetConfigFields
{
    // LAN
    std::string ipAddress;
    std::string netmask;
    std::string gateway;
    std::string dns;
    // WLAN
    std::string wIpAddress;
    std::string wNetmask;
    std::string wGateway;
    std::string essid;
    std::string channel;
    int modeIndex = 0; // into ModeItems()
    std::string wdns;
    bool wep = false;
    int defKeyIndex = -1; // 0..3 for DEFKEY 1..4, -1 none selected
    std::array<std::string, 4> keys;
    bool wlanOn = false;
    // Security key
    bool securityEnable = false;
    std::string securityKey;
};

// The player's time zone as the three zone lists show it.
struct ZoneChoice
{
    bool negative = false; // GMT-
    int hours = 0;         // entry of the hours list, 0..12
    int minutesEntry = 0;  // entry of 0, 15, 30, 45
};

// A player's network settings over one open connection: the reads at
// opening, LAN Set, WLAN Set, the security key, Time Sync and Reboot. Owns no
// widget and no connection; every message goes through the prompts seam.
class CORVANE_API CNetConfig
{
    Q_DECLARE_TR_FUNCTIONS(corvane::CNetConfig)

public:
    enum class ReadResult
    {
        StoppedEarly, // a read failed; later fields stay empty
        Complete
    };
    enum class SetResult
    {
        Invalid, // a check failed and its message was shown; nothing written
        Written,
        Failed // a write failed; "Setting false!" was shown
    };

    // handle: an open connection (from Connect); displayName: the client's
    // name, or its address when it has none.
    CNetConfig(tessel::DSP* handle, std::string displayName);

    static QStringList ModeItems();         // managed, Ad-hoc, Master
    static QStringList DaylightItems();     // "-2Hr" ... "+2Hr"
    static constexpr int kDaylightZero = 4; // "0Hr"
    static int DaylightMinutes(int index);

    // GetNetConfigEx succeeded: value is the trimmed reply.
    bool Get(const char* key, std::string& value) const;
    bool Set(const char* key, const std::string& value) const;

    // The reads of the opening, in their order, stopping at the first that
    // fails. The fields read so far are filled in.
    ReadResult ReadAll(NetConfigFields& fields) const;
    // TIMEZONE, in minutes; a failed read counts as 0.
    int ReadTimeZone() const;
    static ZoneChoice ZoneFromMinutes(int minutes);
    static int ZoneMinutes(const ZoneChoice& zone, int daylightIndex);

    SetResult LanSet(const NetConfigFields& fields) const;
    SetResult WlanSet(const NetConfigFields& fields) const;
    void SetSecurityEnable(bool enabled) const;
    void SetSecurityKey(const std::string& key) const;

    // The question of Time Sync for the player's clock and the console's
    // time now; the time is kept for the set that follows.
    QString TimeSyncQuestion(const ZoneChoice& zone, std::time_t now) const;
    // Time Sync with its question; true when the clock was set.
    bool TimeSync(const ZoneChoice& zone, int daylightIndex) const;
    // Reboot with its question; true when the player restarts (the window
    // then closes).
    bool Reboot() const;

    const std::string& DisplayName() const { return displayName_; }

private:
    bool connected() const;
    void tellNotConnected() const;

    tessel::DSP* handle_;
    std::string displayName_;
};

} // namespace corvane
