#pragma once

#include "corvane/corvane_export.h"
#include "corvane/maintenance/cnetconfig.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace corvane {

// The network configuration window of one player (template 9002): LAN and
// WLAN settings, the security key, Time Sync and Reboot over the one
// connection that stays open while it is shown. The rules live in CNetConfig.
class CORVANE_API CNetConfigDlg : public QDialog
{
    Q_OBJECT
public:
    // handle: an open connection; name: the client's name, or its address
    // (empty: the title is the product name alone).
    CNetConfigDlg(tessel::DSP* handle, const QString& name, QWidget* parent = nullptr);

    // The opening reads; done by ExNetConfig before the window shows.
    void LoadFromPlayer();
    NetConfigFields Fields() const;

private:
    void showFields(const NetConfigFields& fields);
    void applyWlanRule();
    void applyWepRule();
    void onLanSet();
    void onWlanSet();
    void onTimeSync();
    void onReboot();

    CNetConfig config_;
    std::array<QLineEdit*, 4> lan_{};  // IP, mask, gateway, DNS
    std::array<QLineEdit*, 4> wlan_{}; // IP, mask, gateway, ESSID
    std::array<QLineEdit*, 4> keys_{}; // KEY1..KEY4
    QLineEdit* channel_ = nullptr;
    QLineEdit* wdns_ = nullptr;
    QComboBox* mode_ = nullptr;
    QComboBox* defKey_ = nullptr;
    QCheckBox* wlanOn_ = nullptr;
    QCheckBox* wep_ = nullptr;
    QPushButton* wlanSet_ = nullptr;
    QComboBox* zoneSign_ = nullptr;
    QComboBox* zoneHours_ = nullptr;
    QComboBox* zoneMinutes_ = nullptr;
    QComboBox* daylight_ = nullptr;
    QCheckBox* securityEnable_ = nullptr;
    QLineEdit* securityKey_ = nullptr;
};

} // namespace corvane
