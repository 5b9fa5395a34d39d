/*
 * Takes a saved program to its transfer: asks about the weekly off days, repairs the schedule list
 * on disk, gathers the arguments and calls the transfer step. AfterSave runs these parts in that
 * order and stops early when the question is declined or no program is named. The class holds no
 * state; the caller's own work comes in through Steps.
 */
#include "corvane/publish/publishupdate.h"

#include "corvane/controls/prompts.h"
#include "tessel/config/atomicfile.h"
#include "tessel/config/consoleconfig.h"

#include <sstream>

namespace corvane {

namespace {
constexpr std::size_t kServerAddressLimit = 64;

std::string Trimmed(const std::string& line)
{
    const auto first = line.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) {
        return {};
    }
    // The second search cannot fail, since first already stands on a character that is kept.
    return line.substr(first, line.find_last_not_of(" \t\r\n") - first + 1);
}
} // namespace

std::string PublishUpdate::WeeklyQuestion(const std::string& weekly)
{
    if (weekly == "1111111") {
        return {};
    }
    static const char* const kDays[] = {"\nSunday",   "\nMonday", "\nTuesday", "\nWednesday",
                                        "\nThursday", "\nFriday", "\nSaturday"};
    std::string text = "The weekly off day you set !?\n";
    // Both bounds count: a short string is not read past its end, and a long one does not run past
    // kDays. "0111110" names Sunday and Saturday.
    for (std::size_t i = 0; i < 7 && i < weekly.size(); ++i) {
        if (weekly[i] == '0') {
            text += kDays[i];
        }
    }
    return text + "\n\nAre you sure!?";
}

bool PublishUpdate::RepairSlistText(const std::string& text, std::string& repaired)
{
    bool changed = false;
    repaired.clear();
    std::istringstream in(text);
    for (std::string raw; std::getline(in, raw);) {
        std::string line = Trimmed(raw);
        if (line.empty()) {
            continue;
        }
        // The word may stand anywhere in the line, and each line that holds it is treated.
        if (line.find("default") != std::string::npos) {
            if (line.find("instmsg_list=list_im") == std::string::npos) {
                line += " instmsg_list=list_im";
                changed = true;
            }
            // With both changes, "default message1_list=list_im" becomes "default
            // message1_list=list_txt instmsg_list=list_im". A second pass finds nothing more to
            // change in it.
            const std::string old = "message1_list=list_im";
            const auto at = line.find(old);
            // "message1_list=list_img..." names another list; only the whole value is the slip.
            if (at != std::string::npos &&
                (at + old.size() == line.size() || line[at + old.size()] == ' ')) {
                line.replace(at, old.size(), "message1_list=list_txt");
                changed = true;
            }
        }
        // Each kept line ends in CRLF whatever it had before. The text is filled in even when
        // nothing changed, so callers must go by the return value.
        repaired += line + "\r\n";
    }
    return changed;
}

PublishUpdate::Repair PublishUpdate::RepairSlist(const std::string& path)
{
    std::string text;
    if (!tessel::ReadWholeFile(path, text)) {
        return Repair::NotOpened;
    }
    std::string repaired;
    if (!RepairSlistText(text, repaired)) {
        return Repair::Unchanged;
    }
    return tessel::WriteFileAtomic(path, repaired) ? Repair::Rewritten : Repair::WriteFailed;
}

TransferRequest PublishUpdate::TransferArguments(tessel::CConsoleConfig& config,
                                                 const std::string& programName)
{
    TransferRequest request;
    const std::string root = config.EffectiveRoot();
    request.rootFolder = root;
    request.programName = programName;
    // Joined without a slash, here and for the programs folder, so root has to end in one.
    request.groupFile = root + "Group.dsp";
    request.webPort = config.WebPort();
    request.lastClient = config.LoadClientIp();
    // The workspace's own programs folder: a relative ROOTDIR means the
    // console folder, not wherever the console was started from.
    request.programsFolder = root + "programs/";
    // A shorter address passes whole; only what follows the 64th character is cut.
    request.serverAddress = config.LoadServerIp().address.substr(0, kServerAddressLimit);
    return request;
}

bool PublishUpdate::AfterSave(tessel::CConsoleConfig& config, const std::string& programName,
                              const std::string& programFolder, const std::string& weekly,
                              const Steps& steps)
{
    const std::string question = WeeklyQuestion(weekly);
    // Declining ends it here, before the slist is touched or the picture released.
    if (!question.empty() &&
        !Prompts::AskOkCancel(QString::fromStdString(question), QStringLiteral("Information"))) {
        return false;
    }
    if (!programFolder.empty()) {
        std::string folder = programFolder;
        if (folder.back() != '/') {
            folder += '/';
        }
        // The result is not looked at: publishing goes on even when the file could not be read or
        // written.
        RepairSlist(folder + "slist");
    }
    if (steps.releasePicture) {
        steps.releasePicture();
    }
    const TransferRequest request = TransferArguments(config, programName);
    // Tested after the earlier steps, so the question, the repair and releasePicture come first
    // even when the name is empty.
    if (programName.empty()) {
        Prompts::Tell(QStringLiteral("You have to select a group first!"),
                      QStringLiteral("Warning"));
        return false;
    }
    if (steps.transfer) {
        steps.transfer(request);
    }
    return true;
}

} // namespace corvane
