/*
 * Carries the settings dialog's values from the console configuration to the caller and back. Open
 * has to run before Apply, because it records the port, root and server text that Apply compares
 * with to decide what to save. Apply moves the port and root of that record forward as it saves
 * them. The logo and library functions are static and use none of this state.
 */
#include "halyard/shell/configsettings.h"

#include "corvane/groups/cdspgroup.h"
#include "rs232/state/rs232state.h"
#include "tessel/config/atomicfile.h"
#include "tessel/config/consoleconfig.h"

#include <filesystem>

namespace halyard {

ConfigSettings::ConfigSettings(tessel::CConsoleConfig& config) : m_config(config) {}

// The port is shown as the number the configuration makes of it, so a stored "9000abc" appears as
// "9000".
ConfigSettings::Values ConfigSettings::Open()
{
    Values values;
    values.root = m_config.EffectiveRoot();
    values.port = std::to_string(m_config.WebPort());
    values.securityKey = m_config.SecurityKey();
    const tessel::ServerIpSetting server = m_config.LoadServerIp();
    values.defaultMode = server.mode.find("Default") != std::string::npos;
    if (values.defaultMode) {
        values.address = tessel::CConsoleConfig::LocalHostIp();
        m_openServer = server.mode;
    } else {
        values.address =
            server.address.empty() ? tessel::CConsoleConfig::LocalHostIp() : server.address;
        // Remembers the stored address, not the one shown. With none stored the field shows the
        // local address, which differs from the remembered "", so even an untouched OK goes on to
        // save it.
        m_openServer = server.address;
    }
    m_openPort = values.port;
    m_openRoot = values.root;
    return values;
}

bool ConfigSettings::Unchanged(const std::string& port, const std::string& root,
                               const std::string& address) const
{
    return port == m_openPort && root == m_openRoot && address == m_openServer;
}

ConfigSettings::Commit ConfigSettings::Apply(const Values& values, bool& portChanged,
                                             bool& rootChanged)
{
    portChanged = false;
    rootChanged = false;
    // The RS232 editor builds its paths on the workspace prefix, so it gets
    // the effective root (ending with "/"), not the text as typed.
    if (Unchanged(values.port, values.root, values.address)) {
        rs232::SetRootPath(m_config.EffectiveRoot());
        return Commit::Unchanged;
    }
    // Runs before the address is checked, so the current program is also cleared when the result
    // is BadAddress.
    m_config.SetCurrentProgram({});
    if (values.port != m_openPort) {
        m_config.SaveWebPort(values.port);
        portChanged = true;
    }
    if (values.root != m_openRoot) {
        m_config.SaveRootFolder(values.root);
        rootChanged = true;
    }
    // Asked for after SaveRootFolder, so that it reflects a root saved just above.
    rs232::SetRootPath(m_config.EffectiveRoot());
    // A second OK after a refused address must not save port and root twice.
    m_openPort = values.port;
    m_openRoot = values.root;
    if (values.defaultMode) {
        m_config.SaveServerIp("Default", tessel::CConsoleConfig::LocalHostIp());
        return Commit::Committed;
    }
    if (!StrIsIp(values.address)) {
        return Commit::BadAddress;
    }
    m_config.SaveServerIp("Advanced", values.address);
    return Commit::Committed;
}

// The limit applies to the caller's character count and not to key.size(), which counts bytes: in
// UTF-8 one accented letter takes two.
ConfigSettings::KeyResult ConfigSettings::SetSecurityKey(const std::string& key,
                                                         std::size_t characters)
{
    if (characters == 0) {
        return KeyResult::Empty;
    }
    if (characters > kKeyLimit) {
        return KeyResult::TooLong;
    }
    return m_config.SaveSecurityKey(key) ? KeyResult::Stored : KeyResult::NotStored;
}

std::string ConfigSettings::LogoIni(int width, int height)
{
    return "FILE=logo.jpg\r\nW=" + std::to_string(width) + "\r\nH=" + std::to_string(height) +
           "\r\n";
}

// Relies on the caller for the picture's size; nothing here decodes the file. The limits are
// inclusive, so 720 x 480 is stored and 721 x 480 is refused before anything is written.
ConfigSettings::LogoResult ConfigSettings::SaveLogo(const std::string& source, int width,
                                                    int height, const std::string& root)
{
    if (width > kLogoWidth || height > kLogoHeight) {
        return LogoResult::TooLarge;
    }
    std::string bytes;
    // Replaced in one step, so the players never fetch half a picture.
    if (!tessel::ReadWholeFile(source, bytes) ||
        !tessel::WriteFileAtomic(root + "logo.jpg", bytes)) {
        return LogoResult::CopyFailed;
    }
    if (!tessel::WriteFileAtomic(root + "logo.ini", LogoIni(width, height))) {
        return LogoResult::IniNotWritten;
    }
    return LogoResult::Stored;
}

std::uint64_t ConfigSettings::LibrarySize(const std::string& folder)
{
    namespace fs = std::filesystem;
    std::uint64_t total = 0;
    std::error_code error;
    // The error-code forms keep a missing folder from throwing: the walk ends at once with 0. An
    // error while advancing ends it with the sum so far.
    fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied,
                                        error);
    for (; !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
        // Kept apart from the loop's own error, so a file whose size cannot be read is skipped
        // without ending the walk.
        std::error_code sizeError;
        if (it->is_regular_file(sizeError)) {
            const std::uintmax_t size = it->file_size(sizeError);
            if (!sizeError) {
                total += size;
            }
        }
    }
    return total;
}

} // namespace halyard
