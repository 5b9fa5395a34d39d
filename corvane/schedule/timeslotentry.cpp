/*
 * Converts between the six box texts of a time slot and a stored range. Initial and Confirm mirror
 * each other: one adds a second to the stored end for display, the other takes it off, so an
 * unchanged entry keeps its range. Confirm checks each field's limits but not whether the end
 * follows the start; callers compare the two themselves.
 */
#include "corvane/schedule/timeslotentry.h"

#include "corvane/schedule/scheduletime.h"

#include <QObject>

TimeSlotEntry::Fields TimeSlotEntry::Initial(bool timesGiven, std::int64_t start, std::int64_t end)
{
    if (!timesGiven) {
        return {QStringLiteral("0"),  QStringLiteral("0"), QStringLiteral("0"),
                QStringLiteral("23"), QStringLiteral("0"), QStringLiteral("0")};
    }
    int h = 0;
    int m = 0;
    int s = 0;
    Fields fields;
    scheduletime::Split(start, h, m, s);
    fields[0] = QString::number(h);
    fields[1] = QString::number(m);
    fields[2] = QString::number(s);
    // The extra second carries over: 11:59:59 shows as 12:0:0 and 23:59:59 as 0:0:0, which Confirm
    // reads back correctly only with editing set.
    scheduletime::Split(end + 1, h, m, s);
    fields[3] = QString::number(h);
    fields[4] = QString::number(m);
    fields[5] = QString::number(s);
    return fields;
}

int TimeSlotEntry::ModeIndex(const std::string& mode)
{
    if (mode == "1" || mode == "2" || mode == "3") {
        return mode[0] - '1';
    }
    return -1;
}

int TimeSlotEntry::Number(const QString& text)
{
    const QString trimmed = text.trimmed();
    int at = 0;
    bool negative = false;
    if (at < trimmed.size() && (trimmed[at] == u'-' || trimmed[at] == u'+')) {
        negative = trimmed[at] == u'-';
        ++at;
    }
    long long value = 0;
    // isDigit also accepts digits of other scripts; the limit of 128 keeps subtracting '0' valid.
    while (at < trimmed.size() && trimmed[at].isDigit() && trimmed[at].unicode() < 128) {
        // Further digits are skipped once the value reaches a million, so it stays at or below
        // 9999999 and fits an int.
        if (value < 1000000) {
            value = value * 10 + (trimmed[at].unicode() - '0');
        }
        ++at;
    }
    return static_cast<int>(negative ? -value : value);
}

TimeSlotEntry::Result TimeSlotEntry::Confirm(const Fields& fields, int modeIndex, bool editing)
{
    int v[6];
    for (int i = 0; i < 6; ++i) {
        v[i] = Number(fields[static_cast<std::size_t>(i)]);
    }
    Result result;
    if (v[0] >= 24 || v[3] >= 24) {
        result.message = QObject::tr("The hours value must be smaller than 24");
        return result;
    }
    if (v[1] >= 60 || v[4] >= 60) {
        result.message = QObject::tr("The minute value must be smaller than 60");
        return result;
    }
    if (v[2] >= 60 || v[5] >= 60) {
        result.message = QObject::tr("The second value must be smaller than 60");
        return result;
    }
    // Negative values would be carried into other days by the calendar.
    for (int value : v) {
        if (value < 0) {
            result.message = QObject::tr("The time your selected is not correct!");
            return result;
        }
    }
    result.accepted = true;
    result.start = scheduletime::OnBaseDay(v[0], v[1], v[2]);
    const bool endOfDay = editing && v[3] == 0 && v[4] == 0 && v[5] == 0;
    // A second of -1 is carried back by OnBaseDay: 12:0:0 becomes 11:59:59.
    result.end = endOfDay ? scheduletime::OnBaseDay(23, 59, 59)
                          : scheduletime::OnBaseDay(v[3], v[4], v[5] - 1);
    result.mode = modeIndex >= 0 && modeIndex <= 2
                      ? std::string(1, static_cast<char>('1' + modeIndex))
                      : std::string("2");
    return result;
}
