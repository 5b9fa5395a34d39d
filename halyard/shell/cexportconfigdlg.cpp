/*
 * A form for a player's network, time zone and security settings that is exported as a script to a
 * chosen folder. The constructor fills the text fields from FlashDomScript::Defaults; Fields turns
 * the widgets back into the same structure, and OnSave passes it with the saving path to
 * FlashDomScript::Export and reports the outcome. Several combo boxes are read by index rather
 * than by text, so the order of their entries is part of the data. Saving leaves the dialog open,
 * so several scripts can be exported in a row.
 */
#include "halyard/shell/cexportconfigdlg.h"

#include "corvane/controls/numberedcontrol.h"
#include "corvane/controls/prompts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace halyard {

namespace {

std::string text(const QLineEdit* edit)
{
    return edit->text().toStdString();
}

// Adds the slash only when it is absent: "/home/op" becomes "/home/op/", and a path that already
// ends in one is unchanged. An empty string would become "/", which is why OnBrowse tests for a
// cancelled browser first.
QString withSlash(QString folder)
{
    if (!folder.endsWith(QLatin1Char('/'))) {
        folder += QLatin1Char('/');
    }
    return folder;
}

} // namespace

// The widget is made without a parent; the layout it is added to gives it one, and with it an
// owner. Masking affects the display only, and text() still returns the real characters.
QLineEdit* CExportConfigDlg::edit(int id, const char* name, const std::string& value, bool masked)
{
    auto* widget = corvane::Numbered(new QLineEdit(QString::fromStdString(value)), id, name);
    if (masked) {
        widget->setEchoMode(QLineEdit::Password);
    }
    return widget;
}

CExportConfigDlg::CExportConfigDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("exportConfigDlg"));
    setWindowTitle(tr("Export Client Config File"));
    // Defaults reach the text fields only. The check boxes start unchecked and the combo boxes
    // start on their first entry, whatever the structure holds for them.
    const FlashDomScript::Fields defaults = FlashDomScript::Defaults();

    auto* lan = new QGroupBox(tr(" Client LAN Config "));
    auto* lanForm = new QFormLayout(lan);
    m_ip = edit(9023, "ipAddr", defaults.ipAddr);
    m_mask = edit(9024, "netMask", defaults.netMask);
    m_gateway = edit(9025, "gateway", defaults.gateway);
    m_dns = edit(9026, "dns", defaults.dns);
    lanForm->addRow(tr("New IP"), m_ip);
    lanForm->addRow(tr("IP Mask"), m_mask);
    lanForm->addRow(tr("Gateway"), m_gateway);
    lanForm->addRow(tr("DNS"), m_dns);

    auto* wlan = new QGroupBox(tr("WLAN Config."));
    auto* wlanForm = new QFormLayout(wlan);
    m_wlan = corvane::Numbered(new QCheckBox(tr("Enable WLAN")), 9071, "wlanOn");
    m_wIp = edit(9029, "wIpAddr", defaults.wIpAddr);
    m_wMask = edit(9030, "wNetMask", defaults.wNetMask);
    m_wGateway = edit(9031, "wGateway", defaults.wGateway);
    m_wDns = edit(9079, "wDns", defaults.wDns);
    m_mode = corvane::Numbered(new QComboBox, 9013, "mode");
    m_mode->addItem(QStringLiteral("managed"));
    m_essid = edit(9032, "essid", defaults.essid);
    m_channel = edit(9054, "channel", defaults.channel);
    m_wep = corvane::Numbered(new QCheckBox(tr("WEP")), 9027, "wep");
    m_defKey = corvane::Numbered(new QComboBox, 9012, "defKey");
    // One pass makes the key field and its entry in the default-key box, so both share an index.
    // For i = 2 that is number 9035, name "key3" and the entry "Key 3".
    for (int i = 0; i < 4; ++i) {
        static const char* const names[] = {"key1", "key2", "key3", "key4"};
        m_keys[i] = edit(9033 + i, names[i], defaults.keys[i], true);
        m_defKey->addItem(tr("Key %1").arg(i + 1));
    }
    wlanForm->addRow(m_wlan);
    wlanForm->addRow(tr("New IP"), m_wIp);
    wlanForm->addRow(tr("IP Mask"), m_wMask);
    wlanForm->addRow(tr("Gateway"), m_wGateway);
    wlanForm->addRow(tr("WDNS"), m_wDns);
    wlanForm->addRow(tr("Mode"), m_mode);
    wlanForm->addRow(tr("ESSID"), m_essid);
    wlanForm->addRow(tr("Channel"), m_channel);
    wlanForm->addRow(m_wep);
    for (int i = 0; i < 4; ++i) {
        wlanForm->addRow(tr("KEY%1").arg(i + 1), m_keys[i]);
    }
    wlanForm->addRow(tr("DEFKEY"), m_defKey);

    m_zoneSign = corvane::Numbered(new QComboBox, 9085, "zoneSign");
    // "GMT-" must stay the second entry: Fields recognises a negative offset by index 1.
    m_zoneSign->addItems({QStringLiteral("GMT+"), QStringLiteral("GMT-")});
    m_zoneHours = corvane::Numbered(new QComboBox, 9084, "zoneHours");
    // Starting at 0 without gaps makes the index equal to the hours, so Fields can pass it on
    // without parsing the text.
    for (int hours = 0; hours <= 12; ++hours) {
        m_zoneHours->addItem(QStringLiteral("%1 Hrs").arg(hours));
    }
    m_zoneMinutes = corvane::Numbered(new QComboBox, 9087, "zoneMinutes");
    // Fields passes the position here, not the minutes: "30" goes on as 2. A new step or another
    // order would have to be matched in FlashDomScript::ZoneMinutes.
    m_zoneMinutes->addItems(
        {QStringLiteral("0"), QStringLiteral("15"), QStringLiteral("30"), QStringLiteral("45")});
    // The row's caption stands beside the three boxes, not one of them.
    m_zoneSign->setAccessibleName(tr("Time Zone"));
    m_zoneHours->setAccessibleName(tr("Time Zone hours"));
    m_zoneMinutes->setAccessibleName(tr("Time Zone minutes"));
    auto* zone = new QHBoxLayout;
    zone->addWidget(m_zoneSign);
    zone->addWidget(m_zoneHours);
    zone->addWidget(m_zoneMinutes);

    auto* security = new QGroupBox(tr("Security Key"));
    auto* securityRow = new QHBoxLayout(security);
    m_security = corvane::Numbered(new QCheckBox(tr("Enable")), 1140, "securityEnable");
    m_securityKey = edit(1001, "securityKey", defaults.securityKey, true);
    m_securityKey->setAccessibleName(tr("Security Key"));
    securityRow->addWidget(m_security);
    securityRow->addWidget(m_securityKey, 1);

    // The home folder is only a starting value; the field can be edited freely, and what it holds
    // at the time of saving is used.
    m_savingPath = edit(1028, "savingPath", withSlash(QDir::homePath()).toStdString());
    auto* browse = corvane::Numbered(new QPushButton(QStringLiteral(",,")), 1008, "browse");
    // The path's caption stands beside a row of widgets; the button's text is no word.
    m_savingPath->setAccessibleName(tr("Saving Path"));
    browse->setAccessibleName(tr("Browse"));
    auto* save = corvane::Numbered(new QPushButton(tr("Save Config to Local Drive")), 9053, "save");
    auto* exitButton = corvane::Numbered(new QPushButton(tr("Exit")), 9055, "exit");
    for (QPushButton* button : {browse, save, exitButton}) {
        // With no default button left, pressing Enter in one of the many text fields does not
        // start an export or close the dialog.
        button->setAutoDefault(false);
    }
    auto* pathRow = new QHBoxLayout;
    pathRow->addWidget(m_savingPath, 1);
    pathRow->addWidget(browse);

    auto* form = new QFormLayout;
    form->addRow(tr("Time Zone"), zone);
    form->addRow(tr("Saving Path"), pathRow);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(save);
    buttons->addWidget(exitButton);

    auto* columns = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    left->addWidget(lan);
    left->addWidget(security);
    left->addLayout(form);
    left->addStretch(1);
    columns->addLayout(left);
    columns->addWidget(wlan);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addLayout(buttons);

    connect(browse, &QPushButton::clicked, this, &CExportConfigDlg::OnBrowse);
    connect(save, &QPushButton::clicked, this, &CExportConfigDlg::OnSave);
    // Exit counts as accept although nothing is saved by it; exporting happens only through the
    // save button.
    connect(exitButton, &QPushButton::clicked, this, &QDialog::accept);
}

// Takes a fresh snapshot at each call. Values of switched-off sections are included as well: the
// WLAN fields are filled even when wlanOn is false, and the flags travel with them.
FlashDomScript::Fields CExportConfigDlg::Fields() const
{
    FlashDomScript::Fields f;
    f.ipAddr = text(m_ip);
    f.netMask = text(m_mask);
    f.gateway = text(m_gateway);
    f.dns = text(m_dns);
    f.wlanOn = m_wlan->isChecked();
    f.wIpAddr = text(m_wIp);
    f.wNetMask = text(m_wMask);
    f.wGateway = text(m_wGateway);
    f.wDns = text(m_wDns);
    f.mode = m_mode->currentText().toStdString();
    f.essid = text(m_essid);
    f.channel = text(m_channel);
    f.wep = m_wep->isChecked();
    for (int i = 0; i < 4; ++i) {
        f.keys[i] = text(m_keys[i]);
    }
    // The index counts from 0 and the keys from 1, so the entry "Key 1" gives 1 and "Key 4" gives
    // 4.
    f.defKey = m_defKey->currentIndex() + 1;
    // For GMT-, 5 Hrs and 30 the call is ZoneMinutes(true, 5, 2).
    f.timeZone =
        FlashDomScript::ZoneMinutes(m_zoneSign->currentIndex() == 1, m_zoneHours->currentIndex(),
                                    m_zoneMinutes->currentIndex());
    f.securityEnable = m_security->isChecked();
    f.securityKey = text(m_securityKey);
    return f;
}

QString CExportConfigDlg::SavingPath() const
{
    return m_savingPath->text();
}

// Takes the folder as given: unlike OnBrowse, it adds no closing slash.
void CExportConfigDlg::SetSavingPath(const QString& folder)
{
    m_savingPath->setText(folder);
}

void CExportConfigDlg::OnBrowse()
{
    const QString folder = QFileDialog::getExistingDirectory(this, tr("folder"), SavingPath());
    // A cancelled browser returns an empty string, and the path already in the field is kept.
    if (!folder.isEmpty()) {
        m_savingPath->setText(withSlash(folder));
    }
}

void CExportConfigDlg::OnSave()
{
    // The path and the fields are read together at the moment of saving, and every check on them
    // is made inside Export; the switch below only translates its result.
    const FlashDomScript::ExportOutcome outcome =
        FlashDomScript::Export(SavingPath().toStdString(), Fields());
    switch (outcome.result) {
    case FlashDomScript::Result::EmptySecurityKey:
        corvane::Prompts::Tell(tr("The empty security key is not acceptable if security is enable"),
                               tr("Warning"));
        // Returning leaves the form as it was, so the operator can enter a key or clear the check
        // box and save again.
        return;
    case FlashDomScript::Result::LineEndInValue:
        corvane::Prompts::Tell(
            QString::fromStdString(FlashDomScript::LineEndMessage(outcome.lineEndKey)),
            tr("Warning"));
        return;
    case FlashDomScript::Result::ScriptNotWritten:
        return;
    case FlashDomScript::Result::Ok:
        break;
    }
    QString message = tr("Export OK!!");
    // Only a written script gets this far. A missing setkey does not make the export fail; the
    // hint is added to the success message and names the folder the tool has to be copied to.
    if (!outcome.setkeyFound) {
        // The project ships no setkey: the player's own tool must go beside the script.
        message += tr("\nsetkey was not found in the console folder or the installed data "
                      "folder: copy the player's setkey tool into %1 by hand.")
                       .arg(SavingPath());
    }
    corvane::Prompts::Tell(message, tr("Information"));
}

} // namespace halyard
