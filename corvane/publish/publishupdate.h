#pragma once

#include "corvane/corvane_export.h"
#include "corvane/publish/transferrequest.h"

#include <functional>
#include <string>

namespace tessel {
class CConsoleConfig;
}

namespace corvane {

// The main window's side of publishing that needs no open program: the
// weekly off-day question, the repair of the schedule list's default line
// and the arguments of the transfer.
class CORVANE_API PublishUpdate
{
public:
    enum class Repair
    {
        NotOpened, // the file could not be read: publishing goes on
        Unchanged, // the file was left as it was, byte for byte
        Rewritten,
        WriteFailed,
    };

    // Empty for "1111111" (no off day); else the question naming each off
    // day (position 0 is Sunday) on its own line.
    static std::string WeeklyQuestion(const std::string& weekly);

    // The default line gets "instmsg_list=list_im" when it lacks it, and
    // "message1_list=list_im" becomes "message1_list=list_txt". Lines are
    // trimmed and empty ones dropped, but only a changed line makes the
    // file be rewritten.
    static Repair RepairSlist(const std::string& path);
    // The same on the file's text; true when a line changed.
    static bool RepairSlistText(const std::string& text, std::string& repaired);

    // The transfer's arguments as the main window gives them.
    static TransferRequest TransferArguments(tessel::CConsoleConfig& config,
                                             const std::string& programName);

    // What Update does once the program is saved: the off-day question, the
    // repair of programFolder's slist, then the transfer. releasePicture
    // runs before the transfer (the preview lets go of its file); transfer
    // gets the arguments (ExDspTransfer in the window). False when nothing
    // was sent: the question was not confirmed or no program is open.
    struct Steps
    {
        std::function<void()> releasePicture;
        std::function<void(const TransferRequest&)> transfer;
    };
    static bool AfterSave(tessel::CConsoleConfig& config, const std::string& programName,
                          const std::string& programFolder, const std::string& weekly,
                          const Steps& steps);
};

} // namespace corvane
