#pragma once

#include "corvane/corvane_export.h"
#include "corvane/publish/singleprogress.h"

#include <QDialog>
#include <QTimer>

class QLabel;
class QProgressBar;

namespace corvane {

class TransferPlayer;

// "Transfer": one player's progress. Shows SingleProgress; closing the window
// asks the next tick to end the transfer. A player that stalls is shown as
// failed under the bar while the transfer goes on until the operator closes.
class CORVANE_API CDspProgressSingleDlg : public QDialog
{
    Q_OBJECT
public:
    CDspProgressSingleDlg(TransferPlayer& player, tessel::DSP* handle,
                          const std::string& programAddress, QWidget* parent = nullptr,
                          std::chrono::milliseconds stallLimit = StallRule::kDefaultLimit);

    const SingleProgress& Progress() const { return m_progress; }

public slots:
    void reject() override;

private:
    void onSecond();
    void onPoll();
    void show_();

    SingleProgress m_progress;
    QTimer m_secondTimer;
    QTimer m_pollTimer;
    QLabel* m_pictures[2] = {nullptr, nullptr};
    QProgressBar* m_bar = nullptr;
    QLabel* m_percent = nullptr;
    QLabel* m_stallNote = nullptr;
};

} // namespace corvane
