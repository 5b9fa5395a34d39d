/*
 * Shows the progress of a transfer to one player and closes itself when that transfer ends. Two
 * timers drive the progress object, and the widgets are redrawn from its state after each tick. A
 * request to close only marks the transfer for termination, and the window stays open until a poll
 * tick finds the transfer finished. That tick stops the timers, tells the outcome and sets the
 * dialog result.
 */
#include "corvane/publish/cdspprogresssingledlg.h"

#include "corvane/controls/prompts.h"
#include "corvane/publish/private/transferpictures.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QStyle>
#include <QVBoxLayout>

namespace corvane {

CDspProgressSingleDlg::CDspProgressSingleDlg(TransferPlayer& player, tessel::DSP* handle,
                                             const std::string& programAddress, QWidget* parent,
                                             std::chrono::milliseconds stallLimit)
    : QDialog(parent), m_progress(player, handle, programAddress, {}, StallRule{stallLimit, false})
{
    setObjectName(QStringLiteral("progressSingleDlg"));
    setWindowTitle(tr("Transfer"));
    // Also fills m_pictures, which show_ needs before its first call.
    QHBoxLayout* pictures = MakeTransferPictures(*this, m_pictures);
    m_bar = new QProgressBar;
    m_bar->setObjectName(QStringLiteral("progress"));
    m_bar->setRange(0, 100);
    m_bar->setTextVisible(false);
    m_percent = new QLabel(QStringLiteral("0%"));
    m_percent->setObjectName(QStringLiteral("percent"));
    auto* bar = new QHBoxLayout;
    bar->addWidget(m_bar, 1);
    bar->addWidget(m_percent);
    m_stallNote = new QLabel;
    m_stallNote->setObjectName(QStringLiteral("stallNote"));
    m_stallNote->hide();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(pictures);
    layout->addLayout(bar);
    layout->addWidget(m_stallNote);
    resize(360, sizeHint().height());

    m_secondTimer.setInterval(SingleProgress::kSecondTickMs);
    m_pollTimer.setInterval(SingleProgress::kPollTickMs);
    connect(&m_secondTimer, &QTimer::timeout, this, &CDspProgressSingleDlg::onSecond);
    connect(&m_pollTimer, &QTimer::timeout, this, &CDspProgressSingleDlg::onPoll);
    m_secondTimer.start();
    m_pollTimer.start();
    // Draws the opening state at once instead of waiting for the first tick.
    show_();
}

// The base class is not called, so neither Escape nor the close box hides the window.
void CDspProgressSingleDlg::reject()
{
    // The player may be in the middle of a command: the next tick ends it.
    m_progress.Terminate();
}

void CDspProgressSingleDlg::onSecond()
{
    m_progress.SecondTick();
    show_();
}

void CDspProgressSingleDlg::onPoll()
{
    m_progress.PollTick();
    show_();
    // The timers stop before the prompt so that no tick arrives while it is open. The isActive
    // test lets this ending run only once.
    if (m_progress.Finished() && m_pollTimer.isActive()) {
        m_secondTimer.stop();
        m_pollTimer.stop();
        const auto outcome = m_progress.Result();
        const std::string caption = SingleProgress::Caption(outcome);
        Prompts::Tell(QString::fromStdString(SingleProgress::Message(outcome)),
                      caption.empty() ? Prompts::ApplicationTitle()
                                      : QString::fromStdString(caption));
        // Only a completed transfer gives Accepted.
        done(outcome == SingleProgress::Outcome::Completed ? Accepted : Rejected);
    }
}

void CDspProgressSingleDlg::show_()
{
    // Until the progress has a title, the one set in the constructor stays.
    if (!m_progress.Title().empty()) {
        setWindowTitle(QString::fromStdString(m_progress.Title()));
    }
    ShowTransferPicture(m_pictures, m_progress.FirstPicture());
    m_bar->setValue(m_progress.Percent());
    m_percent->setText(QString::fromStdString(m_progress.PercentText()));
    if (m_progress.Stalled()) {
        m_stallNote->setText(QString::fromStdString("failed: " + m_progress.StallReason()));
    }
    // Visibility follows the current state, so the note disappears if the player is no longer
    // stalled.
    m_stallNote->setVisible(m_progress.Stalled());
}

} // namespace corvane
