#pragma once

#include "corvane/corvane_export.h"
#include "corvane/publish/groupprogress.h"

#include <QDialog>
#include <QTimer>

class QLabel;
class QProgressBar;

namespace corvane {

class TransferPlayer;

// "Transfer Groups": the Media, Schedule and Total bars of a group transfer.
// Shows GroupProgress; closing the window ends the run at the next tick.
class CORVANE_API CDspTranGroupDlg : public QDialog
{
    Q_OBJECT
public:
    CDspTranGroupDlg(TransferPlayer& player, std::vector<GroupMembers> groups,
                     GroupProgress::Settings settings, QWidget* parent = nullptr);

    const GroupProgress& Progress() const { return m_progress; }

public slots:
    void reject() override;

private:
    void onSecond();
    void onPoll();
    void show_();

    GroupProgress m_progress;
    QTimer m_secondTimer;
    QTimer m_pollTimer;
    QLabel* m_pictures[2] = {nullptr, nullptr};
    QProgressBar* m_bars[3] = {nullptr, nullptr, nullptr};
    QLabel* m_labels[3] = {nullptr, nullptr, nullptr};
};

} // namespace corvane
