/*
 * Converts one watch round to JSON: Round builds the object with one entry per player and per
 * change, in the order of the round, and Line prints it compactly for output by the line.
 */
#include "halyard/console/watchjson.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QString>

namespace halyard {

namespace {

QString text(const std::string& value)
{
    return QString::fromStdString(value);
}

// The caller decides what counts as known, since the marker differs: a disk value is unknown below
// 0, so 0 KB is a real value, while a time is unknown at 0.
QJsonValue orNull(long long value, bool known)
{
    return known ? QJsonValue(static_cast<qint64>(value)) : QJsonValue(QJsonValue::Null);
}

} // namespace

QJsonObject CWatchJson::Round(const WatchRound& round)
{
    QJsonArray players;
    for (const WatchedPlayer& player : round.players) {
        // Disk values are held in KB and given out in bytes: 2048 becomes 2097152. An unknown -1
        // is multiplied too, but orNull drops the result.
        players.append(QJsonObject{
            {"group", text(player.group)},
            {"client", text(player.client)},
            {"address", text(player.address)},
            {"state", text(player.state)},
            {"up", player.known ? QJsonValue(player.up) : QJsonValue(QJsonValue::Null)},
            {"disk_used_bytes", orNull(player.diskUsedKb * 1024, player.diskUsedKb >= 0)},
            {"disk_total_bytes", orNull(player.diskTotalKb * 1024, player.diskTotalKb >= 0)},
            {"firmware", text(player.firmware)},
            {"last_seen", orNull(player.lastSeen, player.lastSeen != 0)},
            {"since", orNull(player.since, player.since != 0)},
        });
    }
    QJsonArray changes;
    for (const WatchChange& change : round.changes) {
        changes.append(QJsonObject{
            {"time", static_cast<qint64>(change.time)},
            {"group", text(change.group)},
            {"client", text(change.client)},
            {"address", text(change.address)},
            {"old_state", text(change.oldState)},
            {"new_state", text(change.newState)},
            {"down", change.down},
        });
    }
    return QJsonObject{
        {"round", static_cast<qint64>(round.number)},
        {"finished", static_cast<qint64>(round.finished)},
        {"duration_seconds", round.seconds},
        {"players", players},
        {"changes", changes},
    };
}

QByteArray CWatchJson::Line(const WatchRound& round)
{
    // Compact JSON has no line breaks and escapes those inside strings, so the added line feed is
    // the only one.
    return QJsonDocument(Round(round)).toJson(QJsonDocument::Compact) + '\n';
}

} // namespace halyard
