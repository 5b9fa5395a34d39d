#pragma once

#include <cstdint>
#include <string>

namespace tessel {
class CConsoleConfig;
}

namespace halyard {

// The rules of the settings dialog without its widgets: what it shows on
// opening, the change test and the commit steps of OK, the security key's
// length rule, the logo files and the library size.
class ConfigSettings
{
public:
    explicit ConfigSettings(tessel::CConsoleConfig& config);

    struct Values
    {
        std::string root;
        std::string port;
        std::string securityKey;
        bool defaultMode = true; // server address mode "Default"
        std::string address;     // the server address field
    };

    // The fields on opening; remembers port, root and the server value.
    Values Open();
    // True when port, root and address all equal what Open remembered (in
    // "Default" mode the remembered server value is the mode text, so this
    // is false there).
    bool Unchanged(const std::string& port, const std::string& root,
                   const std::string& address) const;

    enum class Commit
    {
        Unchanged, // close as if cancelled
        Committed, // close with OK
        BadAddress // string 15; the dialog stays, the steps before stay done
    };
    // OK's steps 1 to 7; the caller runs the main window's steps between them
    // through libraryChanged (step 6).
    Commit Apply(const Values& values, bool& portChanged, bool& rootChanged);

    enum class KeyResult
    {
        Empty,
        TooLong, // more than 8 characters
        Stored,
        NotStored // could not be kept in its protected form
    };
    KeyResult SetSecurityKey(const std::string& key, std::size_t characters);

    enum class LogoResult
    {
        Stored,
        TooLarge,     // over 720 x 480
        CopyFailed,   // logo.jpg not written
        IniNotWritten // logo.ini not written; the picture stays
    };
    // Writes root + "logo.jpg" (a copy of the picture) and root + "logo.ini".
    static LogoResult SaveLogo(const std::string& source, int width, int height,
                               const std::string& root);
    static std::string LogoIni(int width, int height);

    // Bytes of every file in folder and below it.
    static std::uint64_t LibrarySize(const std::string& folder);

    static constexpr int kLogoWidth = 720;
    static constexpr int kLogoHeight = 480;
    static constexpr std::size_t kKeyLimit = 8;

private:
    tessel::CConsoleConfig& m_config;
    std::string m_openPort;
    std::string m_openRoot;
    std::string m_openServer;
};

} // namespace halyard
