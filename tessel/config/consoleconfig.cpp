/*
 * Reads and writes the console's settings through ProfileFile, and derives the workspace paths
 * from them. Load fills the port, key and root folder; until then the root is "." and
 * EffectiveRoot gives the console folder. Settings go to config.ini in the console folder, except
 * the server address, which follows EffectiveRoot and so moves when the root folder changes. The
 * program marker is a separate file read and replaced as a whole. Security keys pass through
 * ProtectSecret on the way out and RevealSecret on the way in.
 */
#include "tessel/config/consoleconfig.h"

#include "tessel/config/atomicfile.h"
#include "tessel/config/consolefolder.h"
#include "tessel/config/profilefile.h"
#include "tessel/config/protectedsecret.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <fcntl.h>
#include <ifaddrs.h>
#include <memory>
#include <net/if.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace tessel {
namespace {

constexpr const char* kConfigName = "config.ini";
constexpr const char* kMarkerName = "_programfile.txt";
constexpr const char* kLocal = "Local";
constexpr const char* kDir = "Dir";
constexpr const char* kServerIp = "Server_IP";
// A protected key is longer than the 63 bytes a plain one may have.
constexpr std::size_t kProtectedBuffer = 1024;

// An empty folder stays empty; adding a slash would turn it into the file system's root.
std::string withSlash(std::string dir)
{
    if (!dir.empty() && dir.back() != '/') {
        dir.push_back('/');
    }
    return dir;
}

// lstat looks at the name itself, so a symbolic link that points nowhere counts as existing.
bool exists(const std::string& path)
{
    struct stat st
    {};
    return ::lstat(path.c_str(), &st) == 0;
}

std::string dotted(const in_addr& address)
{
    char text[INET_ADDRSTRLEN] = {};
    return ::inet_ntop(AF_INET, &address, text, sizeof text) ? std::string(text) : std::string();
}

bool isLoopback(const in_addr& address)
{
    return (ntohl(address.s_addr) >> 24) == 127;
}

// Every IPv4 address of an interface that is up and not loopback, in the
// order the system lists them, each once.
std::vector<std::string> interfaceAddresses()
{
    std::vector<std::string> addresses;
    ifaddrs* list = nullptr;
    if (::getifaddrs(&list) != 0) {
        return addresses;
    }
    // Frees the list on every way out; the addresses are copied to strings before that.
    std::unique_ptr<ifaddrs, void (*)(ifaddrs*)> owner(list, ::freeifaddrs);
    for (const ifaddrs* entry = list; entry != nullptr; entry = entry->ifa_next) {
        // An entry may have no address at all, so the null test must come before the family is
        // read.
        if (entry->ifa_addr == nullptr || entry->ifa_addr->sa_family != AF_INET ||
            (entry->ifa_flags & IFF_UP) == 0 || (entry->ifa_flags & IFF_LOOPBACK) != 0) {
            continue;
        }
        const auto* inet = reinterpret_cast<const sockaddr_in*>(entry->ifa_addr);
        // Also drops a 127.x address that was given to an interface without the loopback flag.
        if (isLoopback(inet->sin_addr)) {
            continue;
        }
        std::string address = dotted(inet->sin_addr);
        if (std::find(addresses.begin(), addresses.end(), address) == addresses.end()) {
            addresses.push_back(std::move(address));
        }
    }
    return addresses;
}

std::string firstHostNameAddress()
{
    // gethostname need not terminate a name it cuts; the zeroed last byte, which it is not
    // offered, does.
    char name[HOST_NAME_MAX + 1] = {};
    if (::gethostname(name, sizeof name - 1) != 0) {
        return {};
    }
    addrinfo hints{};
    // Restricts the results to IPv4, which the cast to sockaddr_in below relies on.
    hints.ai_family = AF_INET;
    addrinfo* found = nullptr;
    if (::getaddrinfo(name, nullptr, &hints, &found) != 0 || found == nullptr) {
        return {};
    }
    std::unique_ptr<addrinfo, void (*)(addrinfo*)> owner(found, ::freeaddrinfo);
    return dotted(reinterpret_cast<const sockaddr_in*>(found->ai_addr)->sin_addr);
}

} // namespace

CConsoleConfig::CConsoleConfig() : CConsoleConfig(ConsoleFolder::Path()) {}

CConsoleConfig::CConsoleConfig(const std::string& consoleFolder)
    : m_consoleFolder(withSlash(consoleFolder))
{}

std::string CConsoleConfig::configFile() const
{
    return m_consoleFolder + kConfigName;
}

std::string CConsoleConfig::markerFile() const
{
    return m_consoleFolder + kMarkerName;
}

// Removes the slash the constructor added. The size test keeps "/" whole and leaves an empty
// folder alone.
std::string CConsoleConfig::ConsoleFolderWithoutSlash() const
{
    std::string folder = m_consoleFolder;
    if (folder.size() > 1) {
        folder.pop_back();
    }
    return folder;
}

int CConsoleConfig::LeadingNumber(const std::string& text)
{
    const std::int64_t value = LeadingNumber64(text);
    // Clamped before the cast, so 3000000000 gives INT_MAX and not a wrapped negative number.
    return static_cast<int>(std::clamp<std::int64_t>(value, INT_MIN, INT_MAX));
}

std::int64_t CConsoleConfig::LeadingNumber64(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) {
        ++i;
    }
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    // Collected as a negative number, whose range is one larger.
    constexpr std::int64_t kMin = INT64_MIN;
    std::int64_t value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        const int digit = text[i] - '0';
        // "12a" runs 0, -1, -12 and stops at the letter. The test is made before multiplying, so
        // the arithmetic cannot overflow; once at kMin, the value stays there for all further
        // digits.
        value = value < (kMin + digit) / 10 ? kMin : value * 10 - digit;
    }
    if (negative) {
        return value;
    }
    // kMin has no positive counterpart, so negating it would overflow; the result stops at
    // INT64_MAX.
    return value == kMin ? INT64_MAX : -value;
}

void CConsoleConfig::Load()
{
    const std::string file = configFile();
    m_webPort = LeadingNumber(ProfileFile::Read(file, kLocal, "WEB_PORT", kValueBuffer));
    // Must be read before the rewrite below, which protects this value and not the raw text from
    // the file.
    m_securityKey = ReadSecurityKeyFrom(file);
    // A plain key left by an earlier installation does not stay readable in
    // the file: it is stored again in the protected form. When that cannot
    // be done the plain value stays and still works.
    const std::string stored = ProfileFile::Read(file, kLocal, "SECURITY", kProtectedBuffer);
    std::string protectedKey;
    // An empty entry stays empty, and an already protected one is not wrapped a second time. A
    // protected value that cannot be opened is therefore left in the file, while the key in memory
    // is empty.
    if (!stored.empty() && !IsProtectedSecret(stored) &&
        ProtectSecret(m_securityKey, protectedKey)) {
        ProfileFile::Write(file, kLocal, "SECURITY", protectedKey, FileAccess::Private);
    }
    m_rootFolder = ProfileFile::Read(file, kDir, "ROOTDIR", kValueBuffer);
    // The memory gets the full folder in either case; only the write depends on the length. The
    // buffer of 64 keeps 63 characters, so a folder of 63 is written and one of 64 is not.
    if (m_rootFolder == ".") {
        m_rootFolder = m_consoleFolder;
        // A folder longer than the read buffer would come back cut and name
        // another folder; "." keeps meaning the console folder instead.
        if (m_rootFolder.size() < kValueBuffer) {
            ProfileFile::Write(file, kDir, "ROOTDIR", m_rootFolder, FileAccess::Private);
        }
    }
}

std::string CConsoleConfig::EffectiveRoot() const
{
    // Only absolute folders count: "data", "." or an empty text all lead to the console folder,
    // which already ends with "/".
    if (!m_rootFolder.empty() && m_rootFolder.front() == '/') {
        return withSlash(m_rootFolder);
    }
    return m_consoleFolder;
}

bool CConsoleConfig::SaveWebPort(const std::string& text)
{
    // The file gets the text as typed, the memory its leading number: "80a" is stored as such and
    // gives port 80, just as Load would read it.
    m_webPort = LeadingNumber(text);
    return ProfileFile::Write(configFile(), kLocal, "WEB_PORT", text, FileAccess::Private);
}

bool CConsoleConfig::SaveRootFolder(const std::string& text)
{
    m_rootFolder = text;
    return ProfileFile::Write(configFile(), kDir, "ROOTDIR", text, FileAccess::Private);
}

bool CConsoleConfig::SaveSecurityKey(const std::string& key)
{
    m_securityKey = key;
    std::string stored;
    // Stops before the file is touched, so a key is not written in plain form when protecting it
    // fails.
    if (!ProtectSecret(key, stored)) {
        return false;
    }
    return ProfileFile::Write(configFile(), kLocal, "SECURITY", stored, FileAccess::Private);
}

ServerIpSetting CConsoleConfig::LoadServerIp() const
{
    const std::string file = EffectiveRoot() + kConfigName;
    ServerIpSetting setting;
    setting.mode = ProfileFile::Read(file, kServerIp, "Server_IP_MODE", kValueBuffer, "Default");
    setting.address = ProfileFile::Read(file, kServerIp, "ServerIP", kValueBuffer);
    return setting;
}

bool CConsoleConfig::SaveServerIp(const std::string& mode, const std::string& address)
{
    const std::string file = EffectiveRoot() + kConfigName;
    // Kept aside so that the address is still written when the mode could not be; the result is
    // true only if both were.
    const bool modeSaved =
        ProfileFile::Write(file, kServerIp, "Server_IP_MODE", mode, FileAccess::Private);
    return ProfileFile::Write(file, kServerIp, "ServerIP", address, FileAccess::Private) &&
           modeSaved;
}

std::string CConsoleConfig::LoadLanguage() const
{
    return ProfileFile::Read(configFile(), kLocal, "Language", kLanguageBuffer);
}

bool CConsoleConfig::SaveLanguage(const std::string& language)
{
    return ProfileFile::Write(configFile(), kLocal, "Language", language, FileAccess::Private);
}

std::string CConsoleConfig::LoadClientIp()
{
    // Refreshes the copy that ClientIp() returns, which is why this load is not const.
    m_clientIp = ProfileFile::Read(configFile(), kLocal, "CLIENTIP", kValueBuffer);
    return m_clientIp;
}

bool CConsoleConfig::SaveClientIp(const std::string& address)
{
    m_clientIp = address;
    return ProfileFile::Write(configFile(), kLocal, "CLIENTIP", address, FileAccess::Private);
}

std::string CConsoleConfig::LocalHostIp()
{
    const std::vector<std::string> addresses = interfaceAddresses();
    return addresses.empty() ? firstHostNameAddress() : addresses.front();
}

std::vector<std::string> CConsoleConfig::LocalIpv4Addresses()
{
    std::vector<std::string> addresses = interfaceAddresses();
    if (addresses.empty()) {
        // The host name is asked only when no interface gave an address, and its empty answer is
        // not listed. The list can thus be empty but holds no empty text.
        if (std::string address = firstHostNameAddress(); !address.empty()) {
            addresses.push_back(std::move(address));
        }
    }
    return addresses;
}

bool CConsoleConfig::CreateDefaultFile()
{
    struct stat st
    {};
    // errno is looked at only after lstat failed. Any reason other than ENOENT, such as a folder
    // without search rights, does not prove that the file is missing, so nothing is written.
    if (::lstat(configFile().c_str(), &st) == 0 || errno != ENOENT) {
        return false;
    }
    return ProfileFile::Write(configFile(), kLocal, "WEB_PORT", std::to_string(kDefaultWebPort));
}

void CConsoleConfig::EnsureWorkspace(const std::string& root)
{
    const std::string base = withSlash(root);
    const std::string media = base + "media_db/";
    // The order matters: mkdir makes one level only, so media_db has to come before its
    // subfolders, and the folders before the index files.
    for (const std::string& folder :
         {base + "programs", base + "media_db", media + "pic", media + "video", media + "txt"}) {
        if (!exists(folder)) {
            ::mkdir(folder.c_str(), 0777);
        }
    }
    for (const std::string& index : {media + "pic.db", media + "video.db", media + "txt.db"}) {
        // O_EXCL: an index that appeared meanwhile is never truncated.
        const int fd = ::open(index.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        // Opening was only meant to create the empty file; a failure, also for an index that
        // exists, is passed over.
        if (fd >= 0) {
            ::close(fd);
        }
    }
}

bool CConsoleConfig::WriteProgramMarker(const std::string& programName) const
{
    return WriteFileAtomic(markerFile(), programName, FileAccess::Private);
}

void CConsoleConfig::DeleteProgramMarker() const
{
    ::unlink(markerFile().c_str());
}

// Asks whether the marker can be read, not just whether it exists.
bool CConsoleConfig::HasProgramMarker() const
{
    return ::access(markerFile().c_str(), R_OK) == 0;
}

std::optional<std::string> CConsoleConfig::ReadProgramMarker() const
{
    std::string name;
    // An empty marker gives an empty name, while one that cannot be read gives no value; callers
    // can tell the two apart.
    if (!ReadWholeFile(markerFile(), name)) {
        return std::nullopt;
    }
    return name;
}

std::string CConsoleConfig::ReadSecurityKey()
{
    // The name is appended directly, so this relies on Path() ending with "/".
    return ReadSecurityKeyFrom(ConsoleFolder::Path() + kConfigName);
}

std::string CConsoleConfig::ReadSecurityKeyFrom(const std::string& configFile)
{
    const std::string stored = ProfileFile::Read(configFile, kLocal, "SECURITY", kProtectedBuffer);
    std::string plain;
    if (!IsProtectedSecret(stored)) {
        // Cut to 63 characters like the revealed key below, so a key is the same before and after
        // Load rewrites it in protected form.
        return stored.substr(0, kValueBuffer - 1);
    }
    if (!RevealSecret(stored, plain)) {
        return {};
    }
    return plain.substr(0, kValueBuffer - 1);
}

} // namespace tessel
