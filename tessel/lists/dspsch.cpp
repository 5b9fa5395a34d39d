/*
 * Builds schedule records from list names and times. ScheduleAddList gathers key and text pairs
 * and hands them to AddRecord, which drops the null ones; the order of the keys in the written
 * line comes later, from m_scheduleOrder at save time.
 */
#include "tessel/lists/dspsch.h"

#include "tessel/lists/keyorders.h"
#include "tessel/lists/listmode.h"
#include "tessel/lists/recordbuilding.h"

#include <ctime>

namespace {

// The date is dropped, so a slot that runs past midnight reads as an end before its start, such as
// 23:59:59 to 00:00:01.
std::string TimeOfDay(long seconds)
{
    const std::time_t when = seconds;
    std::tm local{};
    if (localtime_r(&when, &local) == nullptr) {
        return "00:00:00";
    }
    char text[16];
    std::strftime(text, sizeof text, "%H:%M:%S", &local);
    return text;
}

} // namespace

DSPSCH::DSPSCH()
{
    InitSort();
}

DSPSCH::DSPSCH(std::string fileName) : CMyList(std::move(fileName))
{
    InitSort();
}

DSPSCH::~DSPSCH() = default;

// Calling this again also undoes a value set with SetWeekly.
void DSPSCH::InitSort()
{
    m_scheduleOrder = keyorders::Schedule();
    m_weekly = "1111111";
}

int DSPSCH::ScheduleAddList(int kind, long start, long end, const char* movieList,
                            const char* messageList1, const char* messageList2,
                            const char* messageList3, const char* imageList1,
                            const char* imageList2, const char* imageList3, const char* playingMode)
{
    using tessel::lists::AddRecord;
    // Asked before the kind is checked, so in this mode even kind 2 adds the default line and
    // gives 0.
    if (tessel::lists::InstantMessageMode()) {
        return AddRecord(*this, "default", {{"instmsg_list", "list_im"}});
    }
    if (kind != 0 && kind != 1) {
        return -3;
    }
    std::vector<std::pair<const char*, const char*>> texts;
    // Declared outside the block below because texts holds their c_str pointers until AddRecord
    // has run.
    std::string startText;
    std::string endText;
    if (kind == 1) {
        startText = TimeOfDay(start);
        endText = TimeOfDay(end);
        texts = {{"st", startText.c_str()}, {"et", endText.c_str()}};
    }
    texts.insert(texts.end(), {{"movie_list", movieList},
                               {"message1_list", messageList1},
                               {"message2_list", messageList2},
                               {"message3_list", messageList3},
                               {"image1_list", imageList1},
                               {"image2_list", imageList2},
                               {"image3_list", imageList3}});
    if (kind == 0) {
        texts.emplace_back("instmsg_list", "list_im");
    }
    texts.emplace_back("pl", playingMode);
    return AddRecord(*this, kind == 0 ? "default" : "timeslot", texts);
}
