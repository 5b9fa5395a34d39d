/*
 * Moves one client's settings between its section of the group's information.ini and a
 * ClientInformation. One table pairs each key with its field and drives both loading and saving,
 * so a key added there is read and written alike. Both work on the file's text in memory; saving
 * then replaces the whole file. The port functions take a finished file path instead of root and
 * group, which InformationFile can build.
 */
#include "halyard/shell/clientinformation.h"

#include "corvane/maintenance/clientsocketport.h"
#include "tessel/config/atomicfile.h"
#include "tessel/config/consoleconfig.h"
#include "tessel/config/profilefile.h"

#include <array>
#include <utility>

namespace halyard {

namespace {

// Counts the terminating null too, hence the 63 characters a value keeps.
constexpr std::size_t kReadBuffer = 64;

using Field = std::string ClientInformation::*;

// The keys in the order they are written.
constexpr std::array<std::pair<const char*, Field>, 6> kKeys = {{
    {"NAME", &ClientInformation::alias},
    {"LOCATION", &ClientInformation::location},
    {"DESCRIPTION", &ClientInformation::description},
    {"ADMINISTRATOR", &ClientInformation::administrator},
    {"TEL", &ClientInformation::telephone},
    {"SOCKET_PORT", &ClientInformation::socketPort},
}};

} // namespace

// Joins the parts as they are: "/work/" and "shops" give "/work/programs/shops/information.ini".
std::string InformationFile(const std::string& root, const std::string& group)
{
    return root + "programs/" + group + "/information.ini";
}

ClientInformation LoadClientInformation(const std::string& root, const std::string& group,
                                        const std::string& client)
{
    ClientInformation info;
    std::string text;
    if (!tessel::ReadWholeFile(InformationFile(root, group), text)) {
        return info;
    }
    for (const auto& [key, field] : kKeys) {
        info.*field = tessel::ProfileFile::ReadValue(text, client, key, kReadBuffer);
    }
    return info;
}

bool SaveClientInformation(const std::string& root, const std::string& group,
                           const std::string& client, const ClientInformation& info)
{
    const std::string path = InformationFile(root, group);
    std::string text;
    tessel::ReadWholeFile(path, text); // a missing file starts empty
    // All six keys land in one rewrite, so a failure leaves the old file whole.
    for (const auto& [key, field] : kKeys) {
        if (!tessel::ProfileFile::WriteValue(text, client, key, info.*field)) {
            return false;
        }
    }
    return tessel::WriteFileAtomic(path, text);
}

std::string ReadSocketPortText(const std::string& informationFile, const std::string& client)
{
    return tessel::ProfileFile::Read(informationFile, client, "SOCKET_PORT", kReadBuffer);
}

int ReadSocketPort(const std::string& informationFile, const std::string& client)
{
    return corvane::ReadClientSocketPort(informationFile, client);
}

// Tests the stored text, not its number, so an entry such as "abc" counts as present and is left
// alone.
bool EnsureSocketPort(const std::string& informationFile, const std::string& client)
{
    if (!ReadSocketPortText(informationFile, client).empty()) {
        return false;
    }
    return tessel::ProfileFile::Write(informationFile, client, "SOCKET_PORT",
                                      kDefaultSocketPortText);
}

long long PortTextValue(const std::string& text)
{
    // As the console has always read numbers: blanks, a sign, then digits.
    return tessel::CConsoleConfig::LeadingNumber(text);
}

// Text without leading digits counts as 0 and fails; "5001abc" counts as 5001 and passes. The
// lower bound is stricter than that of ReadSocketPort, so a stored "80" can be connected to
// although this check refuses it.
bool PortInRange(const std::string& text)
{
    const long long value = PortTextValue(text);
    return value >= 2000 && value <= 65535;
}

} // namespace halyard
