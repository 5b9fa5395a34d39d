#pragma once

#include "halyard/programs/openprogramstate.h"
#include "halyard/programs/programsetuphost.h"

#include <functional>
#include <string>
#include <vector>

class ScheduleModel;

namespace halyard {

class ProgramDocument;

// Program set-up's calls on the window's schedule control: the regions into
// the open slots and lists, the switch between time and event slots, and the
// group's activation (activate gets the program's current name).
class ScheduleSetupHost : public ProgramSetupHost
{
public:
    ScheduleSetupHost(ScheduleModel& schedule, ProgramDocument& document, OpenProgramState& state,
                      std::function<void(const std::string&)> activate);

    void UpdateScheduleContentXYWH(const ProgramSetup::RegionValues& values) override;
    void StoreAllLists() override;
    void UpdateInstantMessageXYWH(const std::string& text, const std::string& file,
                                  const ProgramSetup::RegionValues& values) override;
    void SetEventPara(int mode, int index) override;
    void ActivateGroup() override;

    // The window's open program as set-up reads it when its dialog opens.
    static OpenProgramState StateOf(const ProgramDocument& document);
    static std::vector<std::string> Texts(const ProgramSetup::RegionValues& values);

private:
    // A renamed program's folder is the one its lists go to from now on.
    void followRename();

    ScheduleModel& schedule_;
    ProgramDocument& document_;
    OpenProgramState& state_;
    std::function<void(const std::string&)> activate_;
};

} // namespace halyard
