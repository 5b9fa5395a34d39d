/*
 * Shows a transfer to groups of players with three progress bars and a list of players. Timer
 * ticks advance the progress object, and the bars are then redrawn from it, while the player list
 * is refreshed on poll ticks only. Closing the window asks the run to terminate, and a later poll
 * tick that finds it finished closes the dialog. Messages from the run appear as prompts through a
 * callback given to the progress object.
 */
#include "corvane/publish/cdsptrangroupdlg.h"

#include "corvane/controls/prompts.h"
#include "corvane/publish/private/transferpictures.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QStyle>
#include <QTreeView>
#include <QVBoxLayout>

namespace corvane {

namespace {
// The window's own rule: a stalled player is shown, the operator ends the run.
GroupProgress::Settings ShowingStalls(GroupProgress::Settings settings)
{
    // Overrides whatever the caller chose. The settings are taken by value, so the caller's own
    // copy is not changed.
    settings.stall.endsTransfer = false;
    return settings;
}
} // namespace

CDspTranGroupDlg::CDspTranGroupDlg(TransferPlayer& player, std::vector<GroupMembers> groups,
                                   GroupProgress::Settings settings, QWidget* parent)
    : QDialog(parent),
      m_progress(player, std::move(groups), ShowingStalls(std::move(settings)),
                 [](const std::string& caption, const std::string& text) {
                     // The callback receives the caption first, while the prompt takes the text
                     // first.
                     Prompts::Tell(QString::fromStdString(text), QString::fromStdString(caption));
                 })
{
    setObjectName(QStringLiteral("tranGroupDlg"));
    setWindowTitle(tr("Transfer Groups"));
    QHBoxLayout* pictures = MakeTransferPictures(*this, m_pictures);
    auto* grid = new QGridLayout;
    // Object names are fixed and untranslated, unlike the titles. The labels add a suffix, as in
    // "mediaPercent". The order of the three must match the percents array in show_.
    const char* names[3] = {"media", "schedule", "total"};
    const QString titles[3] = {tr("Media"), tr("Schedule"), tr("Total")};
    for (int i = 0; i < 3; ++i) {
        m_bars[i] = new QProgressBar;
        m_bars[i]->setObjectName(QString::fromLatin1(names[i]));
        m_bars[i]->setRange(0, 100);
        m_bars[i]->setTextVisible(false);
        m_labels[i] = new QLabel(QStringLiteral("0%"));
        m_labels[i]->setObjectName(QString::fromLatin1(names[i]) + QStringLiteral("Percent"));
        grid->addWidget(new QLabel(titles[i]), i, 0);
        grid->addWidget(m_bars[i], i, 1);
        grid->addWidget(m_labels[i], i, 2);
    }
    m_playerList = new QTreeView;
    m_playerList->setObjectName(QStringLiteral("players"));
    m_playerList->setAccessibleName(tr("Players of the group"));
    // The view does not take ownership: the model is a member of this dialog.
    m_playerList->setModel(&m_players);
    m_playerList->setRootIsDecorated(false);
    m_playerList->setUniformRowHeights(true);
    m_playerList->setSelectionMode(QAbstractItemView::NoSelection);
    m_playerList->setFocusPolicy(Qt::NoFocus);
    m_playerList->header()->setStretchLastSection(true);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(pictures);
    layout->addLayout(grid);
    // The list has the only stretch, so it takes the extra height when the window grows.
    layout->addWidget(m_playerList, 1);
    resize(400, sizeHint().height());

    m_secondTimer.setInterval(GroupProgress::kSecondTickMs);
    m_pollTimer.setInterval(GroupProgress::kPollTickMs);
    connect(&m_secondTimer, &QTimer::timeout, this, &CDspTranGroupDlg::onSecond);
    connect(&m_pollTimer, &QTimer::timeout, this, &CDspTranGroupDlg::onPoll);
    m_secondTimer.start();
    m_pollTimer.start();
}

void CDspTranGroupDlg::reject()
{
    // Leaves the window open, since QDialog::reject is not called. onPoll closes it once the run
    // has finished.
    m_progress.Terminate();
}

void CDspTranGroupDlg::onSecond()
{
    m_progress.SecondTick();
    show_();
}

void CDspTranGroupDlg::onPoll()
{
    m_progress.PollTick();
    // Comes after the poll so that the list and the bars show the same state.
    m_players.Update(m_progress);
    show_();
    // Once the timers are stopped, isActive keeps a second pass from ending the dialog again.
    if (m_progress.Finished() && m_pollTimer.isActive()) {
        m_secondTimer.stop();
        m_pollTimer.stop();
        // Accepted needs every player completed, as reported by AllCompleted. Any other end gives
        // Rejected.
        done(m_progress.AllCompleted() ? Accepted : Rejected);
    }
}

void CDspTranGroupDlg::show_()
{
    if (!m_progress.Title().empty()) {
        setWindowTitle(QString::fromStdString(m_progress.Title()));
    }
    ShowTransferPicture(m_pictures, m_progress.FirstPicture());
    const int percents[3] = {m_progress.MediaPercent(), m_progress.SchedulePercent(),
                             m_progress.TotalPercent()};
    for (int i = 0; i < 3; ++i) {
        // QProgressBar ignores a value outside its range, so 104 without the clamp would leave the
        // bar where it was. The label is given the unclamped number.
        m_bars[i]->setValue(qBound(0, percents[i], 100));
        m_labels[i]->setText(QString::fromStdString(GroupProgress::PercentText(percents[i])));
    }
}

} // namespace corvane
