#pragma once

#include "tessel/tessel_export.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The console's configuration for one run, and the workspace paths built
// from it.
//
// Files, all in the console folder unless said otherwise:
//   config.ini        [Local] WEB_PORT, SECURITY (protected), Language,
//                     CLIENTIP; [Dir] ROOTDIR
//   <root>config.ini  [Server_IP] Server_IP_MODE, ServerIP (the root
//                     configuration file; with the default root it is the
//                     console's own config.ini)
//   _programfile.txt  the current program's name, no line end
//
// Root folder rules: ROOTDIR is read into 64 bytes (63 kept). Exactly "."
// becomes the console folder and is written back; an absolute ROOTDIR
// (starting with "/") is the workspace, anything else means the console
// folder. Every folder text used as a prefix ends with "/".
//
// Save operations write at once and return false when the file could not be
// written; the in-memory value changes either way, so the running console
// does what the operator chose.

namespace tessel {

struct ServerIpSetting
{
    std::string mode;    // "Default" or "Advanced" ("Default" when missing)
    std::string address; // dotted IPv4, may be empty
};

class TESSEL_API CConsoleConfig
{
public:
    // Uses ConsoleFolder::Path() as it is at construction, so the program
    // sets its --home folder first.
    CConsoleConfig();
    // Uses the given folder (tests, tools); a trailing "/" is added if missing.
    explicit CConsoleConfig(const std::string& consoleFolder);

    // Reads WEB_PORT, SECURITY and ROOTDIR. A missing file reads empty and
    // is not created. A plain SECURITY value is rewritten in the protected
    // form (its first 63 characters, the key the console uses).
    void Load();

    // The workspace prefix, ending with "/": computed from the root folder
    // each time.
    std::string EffectiveRoot() const;

    bool SaveWebPort(const std::string& text);
    bool SaveRootFolder(const std::string& text);
    // Stores the key in its protected form only; false (file untouched) when
    // it cannot be protected or written.
    bool SaveSecurityKey(const std::string& key);

    ServerIpSetting LoadServerIp() const;
    bool SaveServerIp(const std::string& mode, const std::string& address);

    // Local / Language (40-byte buffer) and Local / CLIENTIP (64).
    std::string LoadLanguage() const;
    bool SaveLanguage(const std::string& language);
    std::string LoadClientIp();
    bool SaveClientIp(const std::string& address);

    // The first IPv4 address of an interface that is up and not loopback;
    // when there is none, the first IPv4 address of the host name. Empty
    // when neither gives one.
    static std::string LocalHostIp();
    // Every address this computer could give the players as the server's:
    // the IPv4 addresses of the interfaces that are up and not loopback,
    // each once, LocalHostIp's first (a desktop often has several: cable,
    // Wi-Fi, a VPN, a container bridge).
    static std::vector<std::string> LocalIpv4Addresses();

    // Gives a console folder without config.ini one that names the default
    // web port, so that a first start serves the players at once. An
    // existing file is left as it is. True when the file was created.
    bool CreateDefaultFile();
    static constexpr int kDefaultWebPort = 8000;

    // Creates programs, media_db, media_db/{pic,video,txt} and the empty
    // indexes media_db/{pic,video,txt}.db under root where nothing of the
    // name exists. Failures are ignored.
    static void EnsureWorkspace(const std::string& root);

    // The current-program marker _programfile.txt.
    bool WriteProgramMarker(const std::string& programName) const;
    void DeleteProgramMarker() const;
    bool HasProgramMarker() const;
    std::optional<std::string> ReadProgramMarker() const;

    // The plain security key from config.ini of the console folder, for the
    // Parts that connect to players without holding a CConsoleConfig.
    // Empty when unset or when a protected value cannot be opened.
    static std::string ReadSecurityKey();
    // The same for a given console configuration file.
    static std::string ReadSecurityKeyFrom(const std::string& configFile);

    int WebPort() const { return m_webPort; }
    const std::string& SecurityKey() const { return m_securityKey; }
    const std::string& RootFolder() const { return m_rootFolder; }
    const std::string& ClientIp() const { return m_clientIp; }
    // The console folder with and without its trailing "/".
    const std::string& ConsoleFolderPath() const { return m_consoleFolder; }
    std::string ConsoleFolderWithoutSlash() const;
    // EffectiveRoot() + "media_db" / + "programs" (no trailing "/").
    std::string MediaFolder() const { return EffectiveRoot() + "media_db"; }
    std::string ProgramsFolder() const { return EffectiveRoot() + "programs"; }
    const std::string& CurrentProgram() const { return m_currentProgram; }
    void SetCurrentProgram(const std::string& name) { m_currentProgram = name; }

    // Leading decimal digits after blanks and an optional sign; no digits
    // give 0; values beyond 32 bits stop at the limit.
    static int LeadingNumber(const std::string& text);
    // The same read to 64 bits (counts that players report).
    static std::int64_t LeadingNumber64(std::string_view text);

    static constexpr std::size_t kValueBuffer = 64;
    static constexpr std::size_t kLanguageBuffer = 40;

private:
    std::string configFile() const;
    std::string markerFile() const;

    std::string m_consoleFolder;
    int m_webPort = 0;
    std::string m_securityKey;
    std::string m_rootFolder = ".";
    std::string m_clientIp;
    std::string m_currentProgram;
};

} // namespace tessel
