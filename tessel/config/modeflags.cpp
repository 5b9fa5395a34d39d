#include "tessel/config/modeflags.h"

#include "tessel/config/consolefolder.h"
#include "tessel/config/profilefile.h"

#include <charconv>

namespace tessel {
namespace {

constexpr const char* kSection = "Vexo";
// Read wide so that a long value is seen as too long rather than cut to
// something that looks valid.
constexpr std::size_t kReadBuffer = 4096;
constexpr std::size_t kValueBuffer = 10; // digits of the largest 32-bit value

} // namespace

std::string ModeFlagFile()
{
    const std::string folder = ConsoleFolder::Path();
    return folder.empty() ? std::string() : folder + "registry.ini";
}

std::uint32_t ReadModeFlag(const std::string& name)
{
    const std::string file = ModeFlagFile();
    if (file.empty()) {
        return 0;
    }
    const std::string text = ProfileFile::Read(file, kSection, name, kReadBuffer);
    if (text.empty() || text.size() > kValueBuffer) {
        return 0;
    }
    std::uint32_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) {
        return 0;
    }
    return value;
}

bool WriteModeFlag(const std::string& name, std::uint32_t value)
{
    const std::string file = ModeFlagFile();
    return !file.empty() &&
           ProfileFile::Write(file, kSection, name, std::to_string(value), FileAccess::Private);
}

bool EnsureModeKey()
{
    const std::string file = ModeFlagFile();
    return !file.empty() && ProfileFile::EnsureSectionInFile(file, kSection, FileAccess::Private);
}

} // namespace tessel
