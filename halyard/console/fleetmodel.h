#pragma once

#include "halyard/console/fleetwatch.h"

#include <QAbstractTableModel>

#include <vector>

namespace halyard {

// The fleet view's table: one row per player of the last round, its state
// coloured, "down since" for a player that is down. SortRole gives values
// that sort as numbers and times do.
class CFleetModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Column
    {
        GroupColumn,
        ClientColumn,
        AddressColumn,
        StateColumn,
        SinceColumn,
        LastSeenColumn,
        DiskColumn,
        FirmwareColumn,
        ColumnCount
    };
    static constexpr int SortRole = Qt::UserRole + 1;

    explicit CFleetModel(QObject* parent = nullptr);

    void SetRound(const WatchRound& round);
    const WatchRound& Round() const { return round_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    // "down since 23:41:07", "since 23:02:11", "" before the first answer.
    static QString SinceText(const WatchedPlayer& player);
    static QString TimeText(std::time_t time);

private:
    WatchRound round_;
};

} // namespace halyard
