#pragma once

#include "halyard/console/clientactions.h"

#include <QGroupBox>

#include <functional>
#include <map>
#include <string>
#include <vector>

class CDspGroup;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace tessel {
class CConsoleConfig;
}

namespace halyard {

class CFleetView;

// The client panel of the main window: the groups, the clients of the
// selected group or their status lines, and the client commands. The work
// is CClientActions' and CClientStatus'; the window places the panel and its
// client details panel and hears its signals.
class CClientPanel : public QGroupBox
{
    Q_OBJECT
public:
    CClientPanel(CDspGroup& groups, tessel::CConsoleConfig& config, QWidget* parent = nullptr);

    QComboBox* GroupBox() const { return groupBox_; }
    QListWidget* ClientList() const { return clients_; }
    // "ClientIp:", "ClientName:" and the three client buttons; the window
    // shows it among its panels.
    QWidget* DetailsPanel() const { return details_; }

    // Fills the group box from the store; no group is selected afterwards.
    void ListGroups();
    const QString& CurrentGroup() const { return currentGroup_; }
    int DisplayMode() const { return displayMode_; }
    bool Busy() const { return busy_; }

    // Activation of a group: default ports for the clients of every group,
    // the group's program, its clients.
    void ActivateGroup(const QString& group);

    // The commands, as their buttons run them.
    void RequestStatus();
    void AddClient();
    void DeleteClient();
    void ToggleView();
    void ClientConfig();
    void ShowInformation();
    void DeleteGroup();
    // The group whose program folder is gone: deleted as DeleteGroup does,
    // without its question.
    void RemoveGroup(const QString& group);
    // The group selection step for the group the box shows (the settings
    // dialog runs it): the list shows names again.
    void SelectShownGroup();
    void ClientLog();
    void GroupLogReports();
    // The fleet watch of every group ("Watch"), with its window.
    void ToggleWatch(bool on);
    CFleetView* FleetView() const { return fleetView_; }

    // The media library's stored names and the names they came with, for
    // the log reports (BuildMediaNameMap).
    std::function<void(std::map<std::string, std::string>&)> storedNames;

signals:
    // The operator chose a group; the window runs its part of the selection
    // and then calls ActivateGroup.
    void groupChosen(const QString& group);
    // The group's program is to be opened (the program editor takes it).
    void programRequested(const QString& group);
    // A client was selected: the window shows DetailsPanel().
    void clientSelected();
    // The group is gone: the window closes its program.
    void groupDeleted();
    // A player operation started or ended.
    void busyChanged(bool busy);

private:
    void onGroupIndexChanged(int index);
    void onClientRowChanged(int row);
    void listClients();
    void updateClientButtons();
    void setBusy(bool busy);
    bool findGroup() const;
    bool selectedClient(std::string& name, std::string& ip) const;
    std::string root() const;

    CDspGroup& groups_;
    tessel::CConsoleConfig& config_;
    CClientActions actions_;
    QString currentGroup_;
    int displayMode_ = 0;
    bool busy_ = false;
    bool filling_ = false;

    QComboBox* groupBox_ = nullptr;
    QListWidget* clients_ = nullptr;
    QPushButton* addClient_ = nullptr;
    QPushButton* delClient_ = nullptr;
    QPushButton* view_ = nullptr;
    QPushButton* watch_ = nullptr;
    CFleetView* fleetView_ = nullptr;
    QWidget* details_ = nullptr;
    QLabel* clientIp_ = nullptr;
    QLabel* clientName_ = nullptr;
    std::vector<QWidget*> playerCommands_; // disabled while a player operation runs
};

} // namespace halyard
