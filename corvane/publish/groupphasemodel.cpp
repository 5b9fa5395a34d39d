/*
 * Turns snapshots of a group's clients into rows for a table view. Update copies the client views
 * and builds their phase texts once, and data() answers from these copies, so m_rows and m_texts
 * must keep the same length. A change of group or row count resets the model; otherwise only the
 * phase cells whose text changed are announced.
 */
#include "corvane/publish/groupphasemodel.h"

#include <algorithm>

namespace corvane {

GroupPhaseModel::GroupPhaseModel(QObject* parent) : QAbstractTableModel(parent) {}

void GroupPhaseModel::Update(const GroupProgress& progress)
{
    // After the run CurrentGroup() is one past the last index, so with 3 groups the 3 becomes 2
    // and the last group stays visible. A negative result, before the first tick or without
    // groups, leaves the model untouched.
    const int group = std::min(progress.CurrentGroup(), progress.GroupCount() - 1);
    if (group < 0) {
        return;
    }
    m_stallLimit = progress.Stall().limit;
    std::vector<GroupProgress::ClientView> rows = progress.Clients(group);
    std::vector<std::string> texts;
    texts.reserve(rows.size());
    // The new texts are built apart from m_texts because the old ones are still needed for the
    // comparison below.
    for (const auto& row : rows) {
        texts.push_back(PhaseText(row, m_stallLimit));
    }
    // A new group of the same size needs the reset too, since its address and name cells differ.
    if (group != m_group || rows.size() != m_rows.size()) {
        beginResetModel();
        m_group = group;
        m_rows = std::move(rows);
        m_texts = std::move(texts);
        endResetModel();
        return;
    }
    m_rows = std::move(rows);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (texts[i] != m_texts[i]) {
            m_texts[i] = std::move(texts[i]);
            const int row = static_cast<int>(i);
            emit dataChanged(index(row, PhaseColumn), index(row, PhaseColumn));
        }
    }
}

std::string GroupPhaseModel::FailureReason(TransferFailure failure,
                                           std::chrono::milliseconds stallLimit)
{
    switch (failure) {
    case TransferFailure::ConnectionFailed:
        return "connection failed";
    case TransferFailure::MediaUpdateFailed:
        return "media update refused";
    case TransferFailure::ScheduleUpdateFailed:
        return "schedule update refused";
    case TransferFailure::StatusFailed:
        return "no update state";
    case TransferFailure::DiskFull:
        return "disk space not enough";
    case TransferFailure::KeyMismatch:
        return "security key mismatch";
    case TransferFailure::Stalled:
        return StallWatch::Reason(stallLimit);
    }
    return {};
}

std::string GroupPhaseModel::PhaseText(const GroupProgress::ClientView& client,
                                       std::chrono::milliseconds stallLimit)
{
    using Phase = GroupProgress::ClientPhase;
    auto counts = [&client] {
        // With done 3 and total 10 this gives " 3/10"; without a known total the phase stands
        // alone.
        return client.total > 0
                   ? " " + std::to_string(client.done) + "/" + std::to_string(client.total)
                   : std::string();
    };
    // A stalled client whose transfer goes on is still in Media or Schedule. The text calls it
    // failed, while PhaseRole keeps returning the real phase.
    if (client.stalled && (client.phase == Phase::Media || client.phase == Phase::Schedule)) {
        return "failed: " + StallWatch::Reason(stallLimit);
    }
    switch (client.phase) {
    case Phase::Waiting:
        return "connecting";
    case Phase::Media:
        return "media" + counts();
    case Phase::Schedule:
        return "schedule" + counts();
    case Phase::Completed:
        return "completed";
    case Phase::Failed:
        return "failed: " + FailureReason(client.failure, stallLimit);
    }
    return {};
}

int GroupPhaseModel::rowCount(const QModelIndex& parent) const
{
    // The table is flat: a valid parent is a cell, and cells have no children.
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int GroupPhaseModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant GroupPhaseModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= static_cast<int>(m_rows.size())) {
        return {};
    }
    const auto& row = m_rows[static_cast<std::size_t>(index.row())];
    // Answered before the column is looked at, so the role gives the same value across the row.
    if (role == PhaseRole) {
        return static_cast<int>(row.phase);
    }
    if (role != Qt::DisplayRole) {
        return {};
    }
    switch (index.column()) {
    case AddressColumn:
        return QString::fromStdString(row.address);
    case NameColumn:
        return QString::fromStdString(row.name);
    case PhaseColumn:
        return QString::fromStdString(m_texts[static_cast<std::size_t>(index.row())]);
    default:
        return {};
    }
}

QVariant GroupPhaseModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) {
        return {};
    }
    switch (section) {
    case AddressColumn:
        return tr("Player");
    case NameColumn:
        return tr("Name");
    case PhaseColumn:
        return tr("Phase");
    default:
        return {};
    }
}

} // namespace corvane
