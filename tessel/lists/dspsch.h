#pragma once

#include "tessel/lists/cmylist.h"
#include "tessel/tessel_export.h"

// Builds schedule list lines: the default line and time slots.
class TESSEL_API DSPSCH : public CMyList
{
public:
    DSPSCH();
    explicit DSPSCH(std::string fileName);
    ~DSPSCH() override;

    // kind 0: a default line; kind 1: a time slot from start to end (seconds
    // since 1970, shown as local times of day). Each text may be null. 0, or
    // -3 for any other kind.
    int ScheduleAddList(int kind, long start, long end, const char* movieList,
                        const char* messageList1, const char* messageList2,
                        const char* messageList3, const char* imageList1, const char* imageList2,
                        const char* imageList3, const char* playingMode);
    void InitSort();

    const KeyOrder& ScheduleOrder() const { return m_scheduleOrder; }
    const std::string& Weekly() const { return m_weekly; }
    void SetWeekly(std::string weekly) { m_weekly = std::move(weekly); }

private:
    KeyOrder m_scheduleOrder;
    std::string m_weekly;
};
