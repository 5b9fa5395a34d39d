#pragma once

#include "halyard/shell/configsettings.h"

#include <QDialog>

#include <functional>

class CDspGroup;
class QComboBox;
class QLineEdit;
class QRadioButton;

namespace tessel {
class CConsoleConfig;
}

namespace halyard {

// "Configuration": the console's root folder, web port and security key, the
// address the players fetch from, the players' logo, and the RS232, firmware
// and configuration-export commands.
class CConfig : public QDialog
{
    Q_OBJECT
public:
    // What the dialog asks of the main window.
    struct Hooks
    {
        std::function<QString()> groupName;   // the group named in the group box
        CDspGroup* groups = nullptr;          // the group store
        std::function<void()> libraryChanged; // "Total Size:" and the program panel
        std::function<void()> selectGroup;    // the group selection step
    };

    CConfig(tessel::CConsoleConfig& config, Hooks hooks, QWidget* parent = nullptr);

    // The logo steps after the file was chosen.
    void UseLogo(const QString& path);
    // The root field after the folder browser gave folder (empty: cancelled).
    void UseBrowsedRoot(const QString& folder);

public slots:
    void OnOk();
    void OnSetKey();
    void OnBrowseRoot();
    void OnLogo();
    void OnFwUpdate();
    void OnRs232();
    void OnExport();
    void OnServerDefault();
    void OnServerAdvanced();

private:
    void showAddress(const QString& address);

    tessel::CConsoleConfig& m_config;
    Hooks m_hooks;
    ConfigSettings m_settings;
    QLineEdit* m_root = nullptr;
    QLineEdit* m_port = nullptr;
    QLineEdit* m_key = nullptr;
    QComboBox* m_address = nullptr; // editable: the local addresses offered

    QRadioButton* m_default = nullptr;
    QRadioButton* m_advanced = nullptr;
};

} // namespace halyard
