#pragma once

#include "corvane/corvane_export.h"

#include <QDialog>

#include <string>
#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace corvane {

// "Update Client Firmware": the firmware of one player or of every player of
// the group, served from the group's program folder by the file server.
class CORVANE_API CUpdateFWDlg : public QDialog
{
    Q_OBJECT
public:
    struct Group
    {
        std::vector<std::string> addresses;
        std::vector<std::string> names;
        std::string root; // workspace root, ending with "/"
        std::string groupName;
        int webPort = 0;
        std::string informationFile;
        std::string serverAddress; // may be empty: this computer's address
    };

    explicit CUpdateFWDlg(Group group, QWidget* parent = nullptr);

    // The opening steps, the warning included.
    void Initialize();
    // What Browse does with the chosen file: copy it into the group's
    // program folder and compose the location. False when it cannot be copied.
    bool UseFirmwareFile(const QString& source);
    const std::string& FirmwareLocation() const { return m_location; }
    bool Running() const { return m_running; }

    void done(int result) override;

public slots:
    void OnBrowse();
    void OnStart();
    void OnFdisk();

private:
    void runSequence();
    void setStatus(const QString& text);

    Group m_group;
    std::string m_location;
    QRadioButton* m_single = nullptr;
    QRadioButton* m_wholeGroup = nullptr;
    QLineEdit* m_address = nullptr;
    QLineEdit* m_port = nullptr;
    QCheckBox* m_format = nullptr;
    QCheckBox* m_update = nullptr;
    QCheckBox* m_keep = nullptr;
    QLineEdit* m_path = nullptr;
    QPushButton* m_start = nullptr;
    QLabel* m_status = nullptr;
    QProgressBar* m_progress = nullptr;
    bool m_running = false;
};

} // namespace corvane

// Shows the firmware update window modally; 1.
CORVANE_API int ExUpdateFW(const std::vector<std::string>& addresses,
                           const std::vector<std::string>& names, const std::string& root,
                           const std::string& groupName, int webPort,
                           const std::string& informationFile, const std::string& serverAddress);
