#pragma once

#include "halyard/programs/programsetup.h"

#include <string>

namespace halyard {

// What changing a program asks of the main window's schedule control and
// group activation. The window implements it; the defaults do nothing, for
// callers without a schedule control (halyardctl).
class ProgramSetupHost
{
public:
    virtual ~ProgramSetupHost() = default;

    virtual void UpdateScheduleContentXYWH(const ProgramSetup::RegionValues& /*values*/) {}
    virtual void StoreAllLists() {}
    virtual void UpdateInstantMessageXYWH(const std::string& /*text*/, const std::string& /*file*/,
                                          const ProgramSetup::RegionValues& /*values*/)
    {}
    virtual void SetEventPara(int /*mode*/, int /*index*/) {}
    // Opens the group's program again (the window's group activation).
    virtual void ActivateGroup() {}
};

} // namespace halyard
