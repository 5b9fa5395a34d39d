#pragma once

#include "corvane/corvane_export.h"
#include "corvane/groups/cdspgroup.h"
#include "corvane/publish/transferplayer.h"
#include "corvane/publish/transferrequest.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace corvane {

// "Vexo Transfer": publishes the program to one client, to the clients of
// the selected groups, or copies it to a folder. Opened by ExDspTransfer.
class CORVANE_API CDspTransferDlg : public QDialog
{
    Q_OBJECT
public:
    // player: null for the real players.
    explicit CDspTransferDlg(TransferRequest request, QWidget* parent = nullptr,
                             TransferPlayer* player = nullptr);

    int Mode() const;
    bool MessageOnly() const { return m_messageOnly; }
    const std::string& BaseAddress() const { return m_base; }

public slots:
    void onTransfer();
    void onClose();
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void transferSingle(const std::string& key);
    void transferGroups(const std::string& key);
    void transferLocal();
    void onBrowse();
    void saveClientIp();

    TransferRequest m_request;
    TesselPlayer m_realPlayer;
    TransferPlayer* m_player;
    CDspGroup m_groups;
    std::string m_base;
    bool m_messageOnly = false;
    bool m_running = false;

    QCheckBox* m_forceClear = nullptr;
    QRadioButton* m_single = nullptr;
    QRadioButton* m_group = nullptr;
    QRadioButton* m_local = nullptr;
    QLineEdit* m_ip = nullptr;
    QLineEdit* m_port = nullptr;
    QListWidget* m_groupList = nullptr;
    QLabel* m_pathLabel = nullptr;
    QLineEdit* m_path = nullptr;
    QPushButton* m_browse = nullptr;
    QPushButton* m_transfer = nullptr;
    QPushButton* m_close = nullptr;
};

// Shows the transfer dialog modally; how it was closed (QDialog::Accepted or
// Rejected), which callers ignore. The fifth argument is not read.
CORVANE_API int ExDspTransfer(const std::string& rootFolder, const std::string& programName,
                              const std::string& groupFile, int webPort, int unused,
                              const std::string& lastClient, const std::string& programsFolder,
                              const std::string& serverAddress);

} // namespace corvane
