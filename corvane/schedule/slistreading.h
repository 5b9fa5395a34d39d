#pragma once

#include "corvane/corvane_export.h"
#include "tessel/lists/cmylist.h"

#include <string>
#include <vector>

// How a schedule list reads: the default slot's lists, the weekly days and the
// time slots, with each slot's play-lists named from its start time.
class CORVANE_API SlistReading
{
public:
    struct Slot
    {
        int start = 0; // seconds after midnight
        int end = 0;
        std::string video;
        std::string picture;
        std::string message;
        std::string mode;
    };

    // False, with nothing taken, when the list has no records or its first
    // record is not a default line. With instantMessages the default slot's
    // messages are its instant-message list.
    bool Interpret(const CMyList& list, bool instantMessages = false);

    const std::string& DefaultVideo() const { return m_video; }
    const std::string& DefaultPicture() const { return m_picture; }
    const std::string& DefaultMessage() const { return m_message; }
    const std::string& DefaultMode() const { return m_mode; }
    const std::string& Weekly() const { return m_weekly; }
    const std::vector<Slot>& Slots() const { return m_slots; }

    // "H:M:S" as seconds after midnight: leading digits of each field, a
    // missing field 0, fields past the third ignored, whole days dropped.
    static int ParseTimeOfDay(const std::string& text);
    // "%H:%M:%S", or "%H%M%S" when compact.
    static std::string FormatTimeOfDay(int seconds, bool compact);

private:
    std::string m_video;
    std::string m_picture;
    std::string m_message;
    std::string m_mode;
    std::string m_weekly;
    std::vector<Slot> m_slots;
};
