#pragma once

#include "corvane/corvane_export.h"

#include <functional>
#include <string>
#include <vector>

namespace corvane {

// The firmware update of one player or of every player of a group: each is
// told to format its storage (optional), to download the firmware from the
// console's file server and to restart. Owns no widget; status and progress
// go to the callbacks, messages through tessel's message seam.
class CORVANE_API FirmwareUpdateRun
{
public:
    struct Options
    {
        bool format = true;
        bool keepPanel = true; // mode KEEP, else NOKEEP
        std::string location;  // where the players fetch the firmware
        std::string securityKey;
    };

    struct GroupReport
    {
        std::vector<std::string> connectErrors;
        std::vector<std::string> formatErrors;
        std::vector<std::string> updateErrors;
        std::vector<std::string> keyErrors;
    };

    std::function<void(const std::string&)> onStatus;
    std::function<void(int)> onProgress;

    // The single-client sequence; portText as typed. False when the port
    // was out of range (the caller resets the port edit to "5001").
    bool RunSingle(const std::string& address, const std::string& portText, const Options& options);
    // The group sequence; ports from the group's information file.
    GroupReport RunGroup(const std::vector<std::string>& addresses,
                         const std::vector<std::string>& names, const std::string& informationFile,
                         const Options& options);
    // The partition command of the hidden FDISK button.
    void RunFdisk(const std::string& address, const std::string& portText,
                  const std::string& securityKey);

    static std::string ReportText(const GroupReport& report);

    // serverAddress + ":" + port + "/programs/" + group + "/" + file name;
    // an empty address is this computer's own.
    static std::string FirmwareLocation(const std::string& serverAddress, int webPort,
                                        const std::string& group, const std::string& fileName);
    // Copies source into root + "programs/" + group + "/", replacing a file
    // of that name; the copy's path, or empty when it could not be made.
    static std::string CopyIntoProgramFolder(const std::string& source, const std::string& root,
                                             const std::string& group);

    static constexpr const char* kWaitMessage =
        "You must wait to 2 minute update of QX2/QX1 firmware!";

private:
    void status(const std::string& text);
    void progress(int value);
};

} // namespace corvane
