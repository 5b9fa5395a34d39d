/*
 * Passes the program set-up's calls on to the schedule model, writing region numbers out as
 * decimal strings on the way. The three calls that update or store lists first look for a changed
 * program name and, on finding one, reopen the schedule under it. StateOf goes the other way and
 * copies a document's values into a state; the host keeps a reference to its state, so a name
 * changed there counts from the next call on.
 */
#include "halyard/console/schedulesetuphost.h"

#include "corvane/schedule/schedulemodel.h"
#include "halyard/console/programdocument.h"

namespace halyard {

ScheduleSetupHost::ScheduleSetupHost(ScheduleModel& schedule, ProgramDocument& document,
                                     OpenProgramState& state,
                                     std::function<void(const std::string&)> activate)
    : schedule_(schedule), document_(document), state_(state), activate_(std::move(activate))
{}

OpenProgramState ScheduleSetupHost::StateOf(const ProgramDocument& document)
{
    OpenProgramState state;
    state.currentName = document.ProgramName();
    state.layout = document.LayoutNumber();
    state.width = document.ScreenWidth();
    state.height = document.ScreenHeight();
    // An empty text leaves the state's own default format in place; the output below does the
    // same.
    if (!document.VideoFormatText().empty()) {
        state.videoFormat = document.VideoFormatText();
    }
    if (!document.VideoOutputText().empty()) {
        state.videoOutput = document.VideoOutputText();
    }
    // The state's region count sets the bound, so the document must have at least as many.
    for (std::size_t i = 0; i < state.regions.size(); ++i) {
        state.regions[i] = ProgramSetup::Number(document.Regions()[i]);
    }
    state.eventSlot = document.EventSlots() ? 1 : 0;
    state.eventNumber = document.EventNumber();
    return state;
}

std::vector<std::string> ScheduleSetupHost::Texts(const ProgramSetup::RegionValues& values)
{
    std::vector<std::string> texts;
    texts.reserve(values.size());
    for (int value : values) {
        texts.push_back(std::to_string(value));
    }
    return texts;
}

void ScheduleSetupHost::followRename()
{
    // The program was saved before the change steps, so reading it again
    // from the renamed folder loses nothing; its lists then land there and
    // not in a folder of the old name made anew.
    if (!state_.currentName.empty() && schedule_.ProgramName() != state_.currentName + "/") {
        // The model's name ends in a slash: after "Shop" becomes "Mall", "Shop/" differs from
        // "Mall/" and the schedule is read again.
        schedule_.CloseSchedule();
        schedule_.InitSchedule(document_.ProgramsFolder(), state_.currentName);
    }
}

void ScheduleSetupHost::UpdateScheduleContentXYWH(const ProgramSetup::RegionValues& values)
{
    followRename();
    schedule_.UpdateScheduleContentXYWH(Texts(values));
}

void ScheduleSetupHost::StoreAllLists()
{
    followRename();
    schedule_.StoreAllLists();
}

void ScheduleSetupHost::UpdateInstantMessageXYWH(const std::string& /*text*/,
                                                 const std::string& /*file*/,
                                                 const ProgramSetup::RegionValues& values)
{
    followRename();
    schedule_.UpdateInstantMessageXYWH(Texts(values));
}

void ScheduleSetupHost::SetEventPara(int mode, int index)
{
    // The event number comes from the state; index goes only to the schedule.
    document_.SetEventSlot(mode == 1, state_.eventNumber);
    schedule_.SetEventPara(mode, index);
}

void ScheduleSetupHost::ActivateGroup()
{
    if (activate_) {
        activate_(state_.currentName);
    }
}

} // namespace halyard
