#pragma once

#include "corvane/publish/transferrequest.h"

#include <functional>

namespace tessel {
class CConsoleConfig;
}

namespace halyard {

class ProgramEditor;

// Update (1005): saves the open program, asks about weekly off days,
// repairs the schedule list, lets the picture preview go of its file and
// hands over to the transfer. In instant-message mode the same steps write
// only im_orderlist and the transfer sends the instant messages.
class UpdateCommand
{
public:
    struct Steps
    {
        std::function<void()> releasePicture;
        // ExDspTransfer unless a caller scripts it.
        std::function<void(const corvane::TransferRequest&)> transfer;
    };

    // False when nothing was sent.
    static bool Run(ProgramEditor& editor, tessel::CConsoleConfig& config, const Steps& steps);
    // The transfer dialog with the request's arguments.
    static void Transfer(const corvane::TransferRequest& request);
};

} // namespace halyard
