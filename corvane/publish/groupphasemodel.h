#pragma once

#include "corvane/corvane_export.h"
#include "corvane/publish/groupprogress.h"

#include <QAbstractTableModel>

#include <chrono>
#include <string>
#include <vector>

namespace corvane {

// The players of the group being sent and where each one is (connecting,
// media n/m, schedule, completed, failed and why), so that an operator sees
// which screen is behind. Fed by the group transfer after each of its ticks;
// once the run has ended it keeps showing the last group.
class CORVANE_API GroupPhaseModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Column
    {
        AddressColumn,
        NameColumn,
        PhaseColumn,
        ColumnCount
    };
    // The client's GroupProgress::ClientPhase as an int, on every column.
    static constexpr int PhaseRole = Qt::UserRole + 1;

    explicit GroupPhaseModel(QObject* parent = nullptr);

    void Update(const GroupProgress& progress);
    // The selected group the rows belong to, or -1 before the first tick.
    int Group() const { return m_group; }
    const std::vector<GroupProgress::ClientView>& Rows() const { return m_rows; }

    // One player's phase as the list shows it; stallLimit names the limit of
    // a stalled one.
    static std::string PhaseText(const GroupProgress::ClientView& client,
                                 std::chrono::milliseconds stallLimit);
    // Why a client failed, in a few words.
    static std::string FailureReason(TransferFailure failure, std::chrono::milliseconds stallLimit);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    int m_group = -1;
    std::chrono::milliseconds m_stallLimit = StallRule::kDefaultLimit;
    std::vector<GroupProgress::ClientView> m_rows;
    std::vector<std::string> m_texts; // PhaseText of each row
};

} // namespace corvane
