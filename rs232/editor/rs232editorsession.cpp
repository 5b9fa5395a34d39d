/*
 * Runs the editor's work on the program and the player. Open settles which program is meant, puts
 * its paths into the module state and has the list load its script. ToggleConnection gains or
 * drops the player handle, and the settings calls do nothing without one. Player calls that fail
 * are repeated through WithRetries before the operator is told.
 */
#include "rs232/editor/rs232editorsession.h"

#include "rs232/editor/crs232indexctrl.h"
#include "rs232/editor/rs232messages.h"
#include "rs232/state/rs232state.h"
#include "tessel/config/consoleconfig.h"
#include "tessel/config/programname.h"
#include "tessel/protocol/commands.h"
#include "tessel/protocol/link.h"

namespace rs232 {
namespace {

constexpr char kDefaultPort[] = "5001";
constexpr std::size_t kProgramNameLimit = 127;

} // namespace

RS232EditorSession::RS232EditorSession(CRS232IndexCtrl& list) : m_list(list) {}

RS232EditorSession::~RS232EditorSession()
{
    Disconnect();
}

bool RS232EditorSession::Open(const std::optional<std::string>& program)
{
    const std::string root = GetRootPath();
    SetRS232MediaPath(root + "media_db/pic/");
    const auto name = program ? program : tessel::CConsoleConfig().ReadProgramMarker();
    // A name longer than the marker is read is not cut short: its first
    // part could name another program.
    // A planted marker must not lead the editor's files out of programs/.
    const bool known =
        name && name->size() <= kProgramNameLimit && tessel::ProgramName::IsValid(*name);
    if (!known) {
        // The missing name is tested first because the other two branches dereference it.
        Tell(!name                              ? "Open the program name file error!\n"
             : name->size() > kProgramNameLimit ? "The program name in _programfile.txt is "
                                                  "longer than 127 characters."
                                                : "The program name in _programfile.txt is "
                                                  "not the name of a program: " +
                                                      *name);
    }
    // LoadScript reads name and path back from the module state, so both must be set before it.
    // With root "/r/" and program "demo" the path is "/r/programs/demo"; the root must bring its
    // own final slash, as none is added. An unknown program clears both, so those of the program
    // before do not linger.
    SetRS232ProgramName(known ? *name : std::string());
    SetRS232ProgramPath(known ? root + "programs/" + *name : std::string());
    m_list.LoadScript();
    return known;
}

bool RS232EditorSession::ToggleConnection(const std::string& address, std::string& portText)
{
    if (Connected()) {
        Disconnect();
        return false;
    }
    const int port = tessel::CConsoleConfig::LeadingNumber(portText);
    // The range also makes the later cast to 16 bits lossless. For "1999" the edit is set to
    // "5001" and no connection is tried; the operator has to toggle again.
    if (port < kMinPort || port > kMaxPort) {
        Tell("The Socket Port input value is out of range!");
        portText = kDefaultPort;
        return false;
    }
    const std::string key = tessel::CConsoleConfig::ReadSecurityKey();
    tessel::DSP* handle =
        tessel::Connect(address.c_str(), static_cast<std::uint16_t>(port), key.c_str());
    if (handle == nullptr) {
        Tell("No COM Port Resource!");
        return false;
    }
    // A refused key comes back as a special non-null handle. It must not reach m_handle, or
    // Connected would report true and Disconnect would be called on it.
    if (handle == tessel::KeyRefusedHandle()) {
        Tell("The Security Key mismatch!", "Warning");
        return false;
    }
    m_handle = handle;
    return true;
}

void RS232EditorSession::Disconnect()
{
    if (m_handle != nullptr) {
        tessel::Disconnect(m_handle);
        // Clearing the handle makes a second call harmless, such as the destructor's after a
        // toggle has already disconnected.
        m_handle = nullptr;
    }
}

bool RS232EditorSession::WithRetries(const std::function<bool()>& attempt)
{
    // The attempts follow each other without a pause, and the first success ends them.
    for (int i = 0; i < kAttempts; ++i) {
        if (attempt()) {
            return true;
        }
    }
    return false;
}

void RS232EditorSession::GetSettings(std::string& baudRate, std::string& slaveId)
{
    if (!Connected()) {
        return;
    }
    // Plain variables rather than structured bindings: clang before 16
    // cannot capture those in the lambda.
    for (const auto& setting :
         {std::pair{"BAUD_RATE", &baudRate}, std::pair{"SLAVE_ID", &slaveId}}) {
        const char* const key = setting.first;
        std::string* const field = setting.second;
        char value[kValueBuffer] = {};
        const bool read = WithRetries([&] {
            // Each attempt starts with an empty text, so nothing left by a failed one can pass for
            // the value. Results other than -3 count as read.
            value[0] = '\0';
            return tessel::GetRS232ConfigEx(m_handle, key, value, sizeof value) != -3;
        });
        if (!read) {
            Tell("Get RS232 Config Error");
            value[0] = '\0';
        }
        *field = value;
    }
}

void RS232EditorSession::SetSettings(const std::string& baudRate, const std::string& slaveId)
{
    if (!Connected()) {
        return;
    }
    for (const auto& setting :
         {std::pair{"BAUD_RATE", &baudRate}, std::pair{"SLAVE_ID", &slaveId}}) {
        const char* const key = setting.first;
        const std::string* const value = setting.second;
        if (!WithRetries(
                [&] { return tessel::SetRS232Config(m_handle, key, value->c_str()) != -3; })) {
            // The message comes once for a setting, after its four attempts, and the loop then
            // goes on to the next.
            Tell("Set RS232 Config Error");
        }
    }
}

} // namespace rs232
