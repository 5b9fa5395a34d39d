/*
 * Turns one round of the fleet watch into table cells. SetRound stores a copy of the round, and
 * views then ask data and headerData for one cell and one role at a time. The same player record
 * answers as text, as a sort value and as the colour of its state. Nothing is cached, so a cell is
 * worked out afresh from the stored round whenever it is asked for.
 */
#include "halyard/console/fleetmodel.h"

#include "halyard/console/statusmarks.h"

#include <QBrush>
#include <QColor>
#include <QDateTime>

namespace halyard {

namespace {

// The client panel's marks, so a state has one colour everywhere.
QColor stateColour(const WatchedPlayer& player)
{
    // Tested before up, because a player that has not answered yet also has up false and would
    // otherwise get the colour of a lost one.
    if (!player.known) {
        return StatusMarks::Colour(StatusLineState::Unknown); // not yet answered
    }
    if (!player.up) {
        return StatusMarks::Colour(StatusLineState::Disconnected);
    }
    return StatusMarks::Colour(StatusLineState::OfStatus(player.state));
}

// Gives no text when a figure is missing, which also keeps a total of 0 out of the division. The
// percentage is cut, not rounded: 1536000 of 4096000 KB reads "1500M / 4000M (37 %)", though it is
// 37.5.
QString disk(const WatchedPlayer& player)
{
    if (player.diskUsedKb < 0 || player.diskTotalKb <= 0) {
        return {};
    }
    const int percent = static_cast<int>(player.diskUsedKb * 100 / player.diskTotalKb);
    return QStringLiteral("%1M / %2M (%3 %)")
        .arg(player.diskUsedKb / 1024)
        .arg(player.diskTotalKb / 1024)
        .arg(percent);
}

} // namespace

CFleetModel::CFleetModel(QObject* parent) : QAbstractTableModel(parent) {}

void CFleetModel::SetRound(const WatchRound& round)
{
    // The reset brackets the swap so that views and proxies drop their indexes into the old rows;
    // the new round may have fewer of them.
    beginResetModel();
    round_ = round;
    endResetModel();
}

int CFleetModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent means a cell, and cells of a flat table have no children.
    return parent.isValid() ? 0 : static_cast<int>(round_.players.size());
}

int CFleetModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QString CFleetModel::TimeText(std::time_t time)
{
    // Zero stands for "never". A time from the current local day shows without its date, so the
    // same value gains a date when it is asked for again after midnight.
    if (time == 0) {
        return {};
    }
    const QDateTime at = QDateTime::fromSecsSinceEpoch(time);
    const bool today = at.date() == QDateTime::currentDateTime().date();
    return at.toString(today ? QStringLiteral("HH:mm:ss") : QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QString CFleetModel::SinceText(const WatchedPlayer& player)
{
    if (player.since == 0) {
        return {};
    }
    return (player.known && !player.up ? tr("down since %1") : tr("since %1"))
        .arg(TimeText(player.since));
}

QVariant CFleetModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    const WatchedPlayer& player = round_.players[static_cast<std::size_t>(index.row())];
    const int column = index.column();
    if (role == Qt::DisplayRole) {
        switch (column) {
        case GroupColumn:
            return QString::fromStdString(player.group);
        case ClientColumn:
            return QString::fromStdString(player.client);
        case AddressColumn:
            return QString::fromStdString(player.address);
        case StateColumn:
            return QString::fromStdString(player.state);
        case SinceColumn:
            return SinceText(player);
        case LastSeenColumn:
            return TimeText(player.lastSeen);
        case DiskColumn:
            return disk(player);
        case FirmwareColumn:
            return QString::fromStdString(player.firmware);
        default:
            return {};
        }
    }
    if (role == SortRole) {
        switch (column) {
        case SinceColumn:
            return static_cast<qint64>(player.since);
        case LastSeenColumn:
            return static_cast<qint64>(player.lastSeen);
        case DiskColumn:
            // Sorts by the share in use, not by megabytes: 0.9 of a small disk comes after 0.5 of
            // a large one. Without a total the value is -1.0, below an empty disk's 0.0.
            return player.diskTotalKb > 0 ? static_cast<double>(player.diskUsedKb) /
                                                static_cast<double>(player.diskTotalKb)
                                          : -1.0;
        // The leading digit decides before the name does: "0Disconnected", "1Unknown", "2Playing".
        case StateColumn:
            // Down players first, then the unknown, then the rest by name.
            return QStringLiteral("%1%2")
                .arg(!player.known ? 1
                     : player.up   ? 2
                                   : 0)
                .arg(QString::fromStdString(player.state));
        default:
            // The other columns sort by the text they show.
            return data(index, Qt::DisplayRole);
        }
    }
    if (role == Qt::ForegroundRole && column == StateColumn) {
        return QBrush(stateColour(player));
    }
    // Views draw a colour given for the decoration role as a small swatch beside the text, so the
    // state carries both marks.
    if (role == Qt::DecorationRole && column == StateColumn) {
        return stateColour(player);
    }
    return {};
}

QVariant CFleetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) {
        return {};
    }
    switch (section) {
    case GroupColumn:
        return tr("Group");
    case ClientColumn:
        return tr("Client");
    case AddressColumn:
        return tr("Address");
    case StateColumn:
        return tr("State");
    case SinceColumn:
        return tr("Since");
    case LastSeenColumn:
        return tr("Last answer");
    case DiskColumn:
        return tr("Disk");
    case FirmwareColumn:
        return tr("Firmware");
    default:
        return {};
    }
}

} // namespace halyard
