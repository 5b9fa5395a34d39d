#pragma once

#include "halyard/programs/programsetup.h"

#include <string>

namespace halyard {

// The main window's open-program state that program set-up reads when its
// dialog opens and leaves its results in when it closes with OK.
struct OpenProgramState
{
    std::string currentName; // the open program; empty: none
    int layout = 0;          // 0 to 8
    int width = 1024;        // screen size in pixels
    int height = 768;
    std::string videoFormat = "1024x768 60Hz"; // the resolution label
    std::string videoOutput = "DVI";           // "DVI" or "S VIDEO"
    ProgramSetup::RegionValues regions{};
    int eventSlot = 0;     // 1 while the window shows event slots
    int eventNumber = 0;   // the chosen event, 1-based; 0 none
    bool showSave = false; // the window shows its active Save button
};

} // namespace halyard
