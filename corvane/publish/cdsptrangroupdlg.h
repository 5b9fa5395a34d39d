#pragma once

#include "corvane/corvane_export.h"
#include "corvane/publish/groupphasemodel.h"
#include "corvane/publish/groupprogress.h"

#include <QDialog>
#include <QTimer>

class QLabel;
class QProgressBar;
class QTreeView;

namespace corvane {

class TransferPlayer;

// "Transfer Groups": the Media, Schedule and Total bars of a group transfer,
// and below them the players of the group being sent with their phase.
// Shows GroupProgress; closing the window ends the run at the next tick. A
// player that stalls is shown as failed; the run goes on until the operator
// closes the window.
class CORVANE_API CDspTranGroupDlg : public QDialog
{
    Q_OBJECT
public:
    CDspTranGroupDlg(TransferPlayer& player, std::vector<GroupMembers> groups,
                     GroupProgress::Settings settings, QWidget* parent = nullptr);

    const GroupProgress& Progress() const { return m_progress; }
    const GroupPhaseModel& Players() const { return m_players; }

public slots:
    void reject() override;

private:
    void onSecond();
    void onPoll();
    void show_();

    GroupProgress m_progress;
    GroupPhaseModel m_players;
    QTimer m_secondTimer;
    QTimer m_pollTimer;
    QLabel* m_pictures[2] = {nullptr, nullptr};
    QProgressBar* m_bars[3] = {nullptr, nullptr, nullptr};
    QLabel* m_labels[3] = {nullptr, nullptr, nullptr};
    QTreeView* m_playerList = nullptr;
};

} // namespace corvane
