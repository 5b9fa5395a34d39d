#pragma once

#include "halyard/shell/flashdomscript.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace halyard {

// "Export Client Config File": a player's LAN, WLAN, time-zone and security
// settings written to a folder as FlashDOM.sh, with setkey beside it.
class CExportConfigDlg : public QDialog
{
    Q_OBJECT
public:
    explicit CExportConfigDlg(QWidget* parent = nullptr);

    // The fields as the controls hold them now.
    FlashDomScript::Fields Fields() const;
    QString SavingPath() const;
    void SetSavingPath(const QString& folder);

public slots:
    void OnBrowse();
    void OnSave();

private:
    QLineEdit* edit(int id, const char* name, const std::string& text, bool masked = false);

    QLineEdit* m_ip = nullptr;
    QLineEdit* m_mask = nullptr;
    QLineEdit* m_gateway = nullptr;
    QLineEdit* m_dns = nullptr;
    QCheckBox* m_wlan = nullptr;
    QLineEdit* m_wIp = nullptr;
    QLineEdit* m_wMask = nullptr;
    QLineEdit* m_wGateway = nullptr;
    QLineEdit* m_wDns = nullptr;
    QComboBox* m_mode = nullptr;
    QLineEdit* m_essid = nullptr;
    QLineEdit* m_channel = nullptr;
    QCheckBox* m_wep = nullptr;
    QLineEdit* m_keys[4] = {};
    QComboBox* m_defKey = nullptr;
    QComboBox* m_zoneSign = nullptr;
    QComboBox* m_zoneHours = nullptr;
    QComboBox* m_zoneMinutes = nullptr;
    QCheckBox* m_security = nullptr;
    QLineEdit* m_securityKey = nullptr;
    QLineEdit* m_savingPath = nullptr;
};

} // namespace halyard
