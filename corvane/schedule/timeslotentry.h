#pragma once

#include "corvane/corvane_export.h"

#include <QString>

#include <array>
#include <cstdint>
#include <string>

// What the time-slot dialog does with its six boxes and its playing mode,
// without the dialog: the texts it shows and how confirmed texts become a
// time range.
class CORVANE_API TimeSlotEntry
{
public:
    // Hour, minute and second of the start, then of the end.
    using Fields = std::array<QString, 6>;

    struct Result
    {
        bool accepted = false;
        QString message; // why the entry was refused
        std::int64_t start = 0;
        std::int64_t end = 0;
        std::string mode;
    };

    // The boxes' first texts: 0:0:0 to 23:0:0, or the given times. The end
    // shown for given times is the stored end plus one second, since the
    // stored end is already one second before the end entered.
    static Fields Initial(bool timesGiven, std::int64_t start, std::int64_t end);
    // The playing-mode entry to select for a mode text ("1" to "3"; else -1).
    static int ModeIndex(const std::string& mode);
    // Checks the texts and turns them into a range whose end is one second
    // before the entered end. modeIndex -1: no selection. editing: the boxes
    // showed a stored slot, so an end of 0:0:0 is the midnight that ends the
    // day (a slot stored up to 23:59:59 shows that end).
    static Result Confirm(const Fields& fields, int modeIndex, bool editing = false);
    // Leading decimal digits (after an optional sign); none read as 0.
    static int Number(const QString& text);
};
