/*
 * Builds the window that edits one player's LAN, WLAN, time zone and security settings, and passes
 * what the user enters to config_, which does the talking to the player. The constructor lays out
 * the controls, LoadFromPlayer fills them from the player, and Fields gathers them again for the
 * two Set buttons. Time Sync, Reboot and the security controls call config_ directly. Two rules
 * decide which WLAN controls can be edited: the WLAN box governs the whole area, and the WEP box
 * governs the key controls inside it. Both rules run on user clicks only, so code that changes a
 * box must apply them itself.
 */
#include "corvane/maintenance/cnetconfigdlg.h"

#include "corvane/controls/numberedcontrol.h"
#include "corvane/strings/stringtable.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace corvane {

namespace {

// Gives the edit's content as UTF-8, untrimmed, so spaces the user typed at either end reach
// CNetConfig.
std::string text(const QLineEdit* edit)
{
    return edit->text().toStdString();
}

} // namespace

// Creates the controls and wires them up without reading anything from the player; LoadFromPlayer
// does that afterwards. The grid positions, control ids and array orders set here are relied on by
// the rest of the class.
CNetConfigDlg::CNetConfigDlg(tessel::DSP* handle, const QString& name, QWidget* parent)
    : QDialog(parent), config_(handle, name.toStdString())
{
    setObjectName(QStringLiteral("netConfigDlg"));
    setProperty("ctrlId", 9002);
    setWindowIcon(QApplication::windowIcon());
    setWindowTitle(name.isEmpty() ? StringTable::Text(9018)
                                  : StringTable::Text(9018) + QStringLiteral(" - ") + name);

    // LAN
    auto* lanBox = MakeNumbered<QGroupBox>(9019, "lanBox", tr(" Client LAN Config "));
    auto* lanGrid = new QGridLayout(lanBox);
    // The row number is also the index into lan_, and showFields and Fields address the array by
    // that number: 0 is the IP, 1 the mask, 2 the gateway, 3 the DNS. Reordering this table alone
    // would send one setting under another's name.
    const struct
    {
        int id;
        const char* name;
        QString label;
    } lanEdits[] = {{9023, "lanIp", tr("New IP")},
                    {9024, "lanMask", tr("IP Mask")},
                    {9025, "lanGateway", tr("Gateway")},
                    {9026, "lanDns", tr("DNS")}};
    for (int i = 0; i < 4; ++i) {
        lan_[static_cast<std::size_t>(i)] =
            MakeNumbered<QLineEdit>(lanEdits[i].id, lanEdits[i].name);
        lanGrid->addWidget(LabelFor(lanEdits[i].label, lan_[static_cast<std::size_t>(i)]), i, 0);
        lanGrid->addWidget(lan_[static_cast<std::size_t>(i)], i, 1);
    }
    auto* lanSet = NumberedButton(9028, "lanSet", tr("Set"));
    lanGrid->addWidget(lanSet, 4, 1, Qt::AlignRight);

    // WLAN
    auto* wlanBox = MakeNumbered<QGroupBox>(9020, "wlanBox", tr(" Client WLAN Config "));
    auto* wlanGrid = new QGridLayout(wlanBox);
    wlanOn_ = MakeNumbered<QCheckBox>(9071, "wlanOn", tr("Enable WLAN"));
    wlanGrid->addWidget(wlanOn_, 0, 0, 1, 2);
    // Same arrangement for wlan_, with the ESSID at index 3 where the LAN table has the DNS; the
    // wireless DNS is the separate wdns_ edit. The rows are shifted down by one because row 0
    // holds the Enable WLAN box.
    const struct
    {
        int id;
        const char* name;
        QString label;
    } wlanEdits[] = {{9029, "wlanIp", tr("New IP")},
                     {9030, "wlanMask", tr("IP Mask")},
                     {9031, "wlanGateway", tr("Gateway")},
                     {9032, "essid", tr("ESSID")}};
    for (int i = 0; i < 4; ++i) {
        wlan_[static_cast<std::size_t>(i)] =
            MakeNumbered<QLineEdit>(wlanEdits[i].id, wlanEdits[i].name);
        wlanGrid->addWidget(LabelFor(wlanEdits[i].label, wlan_[static_cast<std::size_t>(i)]), i + 1,
                            0);
        wlanGrid->addWidget(wlan_[static_cast<std::size_t>(i)], i + 1, 1);
    }
    channel_ = MakeNumbered<QLineEdit>(9054, "channel");
    // Limits typing to whole numbers from 0 to 9999. A value put in by setText is not held to the
    // validator, so showFields can display whatever the player reported.
    channel_->setValidator(new QIntValidator(0, 9999, channel_));
    mode_ = MakeNumbered<QComboBox>(9013, "mode");
    mode_->addItems(CNetConfig::ModeItems());
    wdns_ = MakeNumbered<QLineEdit>(9079, "wdns");
    wep_ = MakeNumbered<QCheckBox>(9027, "wep", tr("WEP"));
    defKey_ = MakeNumbered<QComboBox>(9012, "defKey");
    // The list index is one less than the key number shown: entry "1" is index 0, as defKeyIndex
    // expects.
    defKey_->addItems(
        {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")});
    wlanGrid->addWidget(LabelFor(tr("Channel"), channel_), 5, 0);
    wlanGrid->addWidget(channel_, 5, 1);
    wlanGrid->addWidget(LabelFor(tr("Mode"), mode_), 6, 0);
    wlanGrid->addWidget(mode_, 6, 1);
    wlanGrid->addWidget(LabelFor(tr("WDNS"), wdns_), 7, 0);
    wlanGrid->addWidget(wdns_, 7, 1);
    wlanGrid->addWidget(wep_, 0, 2);
    wlanGrid->addWidget(LabelFor(tr("DEFKEY"), defKey_), 1, 2);
    wlanGrid->addWidget(defKey_, 1, 3);
    // The ids run from 9033 for KEY1 to 9036 for KEY4. Keys start at grid row 2, under WEP and
    // DEFKEY, so KEY4 ends in row 5 and leaves row 7 free for the Set button.
    for (int i = 0; i < 4; ++i) {
        const QString keyName = QStringLiteral("key%1").arg(i + 1);
        auto* key = new QLineEdit;
        key->setObjectName(keyName);
        key->setProperty("ctrlId", 9033 + i);
        keys_[static_cast<std::size_t>(i)] = key;
        wlanGrid->addWidget(LabelFor(tr("KEY%1").arg(i + 1), key), i + 2, 2);
        wlanGrid->addWidget(key, i + 2, 3);
    }
    wlanSet_ = NumberedButton(9021, "wlanSet", tr("Set"));
    wlanGrid->addWidget(wlanSet_, 7, 3, Qt::AlignRight);

    // Time Sync
    auto* timeBox = MakeNumbered<QGroupBox>(9088, "timeBox", tr("Time Sync"));
    auto* timeRow = new QHBoxLayout(timeBox);
    zoneSign_ = MakeNumbered<QComboBox>(9085, "zoneSign");
    zoneSign_->addItems({QStringLiteral("GMT+"), QStringLiteral("GMT-")});
    zoneHours_ = MakeNumbered<QComboBox>(9084, "zoneHours");
    // Starting at 0 and stepping by 1 makes the list index equal to the hours, so no conversion is
    // needed when the choice is read or shown.
    for (int hours = 0; hours <= 12; ++hours) {
        zoneHours_->addItem(QStringLiteral("%1 Hrs").arg(hours));
    }
    zoneMinutes_ = MakeNumbered<QComboBox>(9087, "zoneMinutes");
    // The entry index counts quarters of an hour: 2 stands for 30 minutes. With the sign list at
    // index 1 and the hours at 3, the row reads GMT-3:30.
    zoneMinutes_->addItems(
        {QStringLiteral("0"), QStringLiteral("15"), QStringLiteral("30"), QStringLiteral("45")});
    daylight_ = MakeNumbered<QComboBox>(9086, "daylight");
    daylight_->addItems(CNetConfig::DaylightItems());
    daylight_->setToolTip(tr("Daylight saving time"));
    // The box's title names the row; each box is named apart.
    zoneSign_->setAccessibleName(tr("Time zone"));
    zoneHours_->setAccessibleName(tr("Time zone hours"));
    zoneMinutes_->setAccessibleName(tr("Time zone minutes"));
    daylight_->setAccessibleName(tr("Daylight saving time"));
    auto* timeSync = NumberedButton(9059, "timeSync", tr("Time Sync"));
    for (QWidget* widget : {static_cast<QWidget*>(zoneSign_), static_cast<QWidget*>(zoneHours_),
                            static_cast<QWidget*>(zoneMinutes_), static_cast<QWidget*>(daylight_),
                            static_cast<QWidget*>(timeSync)}) {
        timeRow->addWidget(widget);
    }

    // Security key
    auto* keyBox = new QGroupBox(tr("Security Key"));
    keyBox->setObjectName(QStringLiteral("securityBox"));
    auto* keyRow = new QHBoxLayout(keyBox);
    securityEnable_ = MakeNumbered<QCheckBox>(9093, "securityEnable", tr("Enable"));
    securityKey_ = MakeNumbered<QLineEdit>(1001, "securityKey");
    // Only the display is masked; text() still returns the key as typed.
    securityKey_->setEchoMode(QLineEdit::Password);
    auto* keySet = NumberedButton(9053, "securityKeySet", tr("Set"));
    keyRow->addWidget(securityEnable_);
    keyRow->addWidget(LabelFor(tr("Key"), securityKey_));
    keyRow->addWidget(securityKey_, 1);
    keyRow->addWidget(keySet);

    auto* reboot = NumberedButton(9056, "reboot", tr("Reboot"));
    auto* close = NumberedButton(9055, "close", tr("Close"));
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(reboot);
    bottom->addStretch(1);
    bottom->addWidget(close);

    auto* grid = new QGridLayout(this);
    grid->addWidget(lanBox, 0, 0);
    // The WLAN box spans two rows, so the LAN box and the security box stack beside it.
    grid->addWidget(wlanBox, 0, 1, 2, 1);
    grid->addWidget(keyBox, 1, 0);
    grid->addWidget(timeBox, 2, 0, 1, 2);
    grid->addLayout(bottom, 3, 0, 1, 2);

    connect(lanSet, &QPushButton::clicked, this, &CNetConfigDlg::onLanSet);
    connect(wlanSet_, &QPushButton::clicked, this, &CNetConfigDlg::onWlanSet);
    connect(timeSync, &QPushButton::clicked, this, &CNetConfigDlg::onTimeSync);
    connect(reboot, &QPushButton::clicked, this, &CNetConfigDlg::onReboot);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    // clicked is emitted for user actions, not for setChecked. Loading the player's values
    // therefore neither triggers these rules nor, for the security box below, writes the value
    // just read back to the player.
    connect(wlanOn_, &QCheckBox::clicked, this, &CNetConfigDlg::applyWlanRule);
    connect(wep_, &QCheckBox::clicked, this, &CNetConfigDlg::applyWepRule);
    // The security switch is sent at the moment it is clicked, with no Set button; the key text
    // waits for its own Set.
    connect(securityEnable_, &QCheckBox::clicked, this,
            [this](bool checked) { config_.SetSecurityEnable(checked); });
    connect(keySet, &QPushButton::clicked, this,
            [this] { config_.SetSecurityKey(text(securityKey_)); });

    // Until the player's settings are known, the WLAN area and WEP stay off.
    wlanOn_->setChecked(false);
    applyWlanRule();
    wep_->setEnabled(false);
    daylight_->setCurrentIndex(CNetConfig::kDaylightZero);
}

// Reads the player's settings and shows them. The time zone is read even when the other reads
// stopped early, since it does not depend on them.
void CNetConfigDlg::LoadFromPlayer()
{
    NetConfigFields fields;
    const bool complete = config_.ReadAll(fields) == CNetConfig::ReadResult::Complete;
    // Fields that were not read hold their defaults, so after an early stop their controls are
    // emptied or reset rather than left with older content.
    showFields(fields);
    // setChecked does not run the WLAN rule, so it is applied here. After an early stop it is
    // skipped, and the WLAN controls keep the enabled state they had, which after construction is
    // disabled.
    if (complete) {
        applyWlanRule();
    }
    const ZoneChoice zone = CNetConfig::ZoneFromMinutes(config_.ReadTimeZone());
    zoneSign_->setCurrentIndex(zone.negative ? 1 : 0);
    // The list ends at 12 hours; a larger value clears the selection, and onTimeSync then counts
    // the empty selection as 0.
    zoneHours_->setCurrentIndex(zone.hours <= 12 ? zone.hours : -1);
    zoneMinutes_->setCurrentIndex(zone.minutesEntry);
    // The daylight offset is not taken from the player; each load puts the list back to "0Hr".
    daylight_->setCurrentIndex(CNetConfig::kDaylightZero);
}

// Copies every field into its control without touching enabled states; callers apply the WLAN rule
// themselves. The pointer tables must keep the same order as the edits made in the constructor.
void CNetConfigDlg::showFields(const NetConfigFields& f)
{
    const std::string* lanValues[] = {&f.ipAddress, &f.netmask, &f.gateway, &f.dns};
    const std::string* wlanValues[] = {&f.wIpAddress, &f.wNetmask, &f.wGateway, &f.essid};
    for (std::size_t i = 0; i < 4; ++i) {
        lan_[i]->setText(QString::fromStdString(*lanValues[i]));
        wlan_[i]->setText(QString::fromStdString(*wlanValues[i]));
        keys_[i]->setText(QString::fromStdString(f.keys[i]));
    }
    channel_->setText(QString::fromStdString(f.channel));
    mode_->setCurrentIndex(f.modeIndex);
    wdns_->setText(QString::fromStdString(f.wdns));
    wep_->setChecked(f.wep);
    // An index of -1 clears the list, which is how "no default key" is shown; Fields reads the
    // same -1 back.
    defKey_->setCurrentIndex(f.defKeyIndex);
    wlanOn_->setChecked(f.wlanOn);
    securityEnable_->setChecked(f.securityEnable);
    securityKey_->setText(QString::fromStdString(f.securityKey));
}

// Collects all controls, including disabled ones, so switching WLAN or WEP off does not blank the
// values that go with them. LAN Set and WLAN Set both receive this full set.
NetConfigFields CNetConfigDlg::Fields() const
{
    NetConfigFields f;
    f.ipAddress = text(lan_[0]);
    f.netmask = text(lan_[1]);
    f.gateway = text(lan_[2]);
    f.dns = text(lan_[3]);
    f.wIpAddress = text(wlan_[0]);
    f.wNetmask = text(wlan_[1]);
    f.wGateway = text(wlan_[2]);
    f.essid = text(wlan_[3]);
    f.channel = text(channel_);
    f.modeIndex = mode_->currentIndex();
    f.wdns = text(wdns_);
    f.wep = wep_->isChecked();
    f.defKeyIndex = defKey_->currentIndex();
    for (std::size_t i = 0; i < 4; ++i) {
        f.keys[i] = text(keys_[i]);
    }
    f.wlanOn = wlanOn_->isChecked();
    f.securityEnable = securityEnable_->isChecked();
    f.securityKey = text(securityKey_);
    return f;
}

// Enables or disables the WLAN controls to match the WLAN box. When it is on, the key controls
// follow the WEP box; when it is off, they are disabled whatever WEP says. The WEP tick itself is
// kept, so turning WLAN off and on again brings the keys back as they were.
void CNetConfigDlg::applyWlanRule()
{
    const bool on = wlanOn_->isChecked();
    for (QWidget* widget : {static_cast<QWidget*>(wdns_), static_cast<QWidget*>(channel_),
                            static_cast<QWidget*>(mode_), static_cast<QWidget*>(wep_)}) {
        widget->setEnabled(on);
    }
    for (QLineEdit* edit : wlan_) {
        edit->setEnabled(on);
    }
    // Set stays usable so that WLANON=n can be sent.
    if (on) {
        applyWepRule();
    } else {
        defKey_->setEnabled(false);
        for (QLineEdit* key : keys_) {
            key->setEnabled(false);
        }
    }
}

// Looks at the WEP box alone, so it suits only the time when WLAN is on. That holds for a click
// too, because applyWlanRule disables the WEP box while WLAN is off.
void CNetConfigDlg::applyWepRule()
{
    const bool on = wep_->isChecked();
    defKey_->setEnabled(on);
    for (QLineEdit* key : keys_) {
        key->setEnabled(on);
    }
}

void CNetConfigDlg::onLanSet()
{
    config_.LanSet(Fields());
}

void CNetConfigDlg::onWlanSet()
{
    // Keeps a second click from starting another set while this one is under way. It is enabled
    // again whatever the result.
    wlanSet_->setEnabled(false);
    config_.WlanSet(Fields());
    wlanSet_->setEnabled(true);
}

void CNetConfigDlg::onTimeSync()
{
    ZoneChoice zone;
    zone.negative = zoneSign_->currentIndex() == 1;
    // An empty selection has index -1, which is not a valid hours or minutes entry, so it is sent
    // as 0.
    zone.hours = zoneHours_->currentIndex() < 0 ? 0 : zoneHours_->currentIndex();
    zone.minutesEntry = zoneMinutes_->currentIndex() < 0 ? 0 : zoneMinutes_->currentIndex();
    config_.TimeSync(zone, daylight_->currentIndex());
}

void CNetConfigDlg::onReboot()
{
    // A refused or failed reboot leaves the window open with its values; a successful one ends it
    // with the accepted result, while the Close button ends it as rejected.
    if (config_.Reboot()) {
        accept();
    }
}

} // namespace corvane
