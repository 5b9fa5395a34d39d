/*
 * Reads, writes and classifies the one-line file that holds the password's digest and the last
 * time stamp. Write and ReadLine have to agree on the ";" between the two parts.
 */
#include "corvane/login/passwordfile.h"

#include "corvane/login/exgetmd5.h"
#include "tessel/config/atomicfile.h"
#include "tessel/config/consolefolder.h"
#include "tessel/core/seams.h"

#include <cstdio>
#include <sys/stat.h>

namespace corvane {

PasswordFile::PasswordFile() : m_path(tessel::ConsoleFolder::Path() + "Dsp.ini") {}

PasswordFile::PasswordFile(std::string path) : m_path(std::move(path)) {}

// Also true for a directory of that name, which ReadLine then fails to read.
bool PasswordFile::Exists() const
{
    struct stat st
    {};
    return ::stat(m_path.c_str(), &st) == 0;
}

bool PasswordFile::IsFirstRun() const
{
    struct stat st
    {};
    if (::stat(m_path.c_str(), &st) != 0) {
        return true;
    }
    // 9 bytes still count as a first run, 10 do not. Anything but a regular file is no first run,
    // whatever its size.
    return S_ISREG(st.st_mode) && st.st_size < static_cast<off_t>(kFirstRunBelow);
}

std::optional<PasswordFile::Line> PasswordFile::ReadLine() const
{
    std::string bytes;
    if (!tessel::ReadWholeFile(m_path, bytes)) {
        return std::nullopt;
    }
    // Without a line end find gives npos and substr takes everything.
    std::string first = bytes.substr(0, bytes.find('\n'));
    // Drops the rest of a CRLF line end, which would otherwise become part of the time.
    if (!first.empty() && first.back() == '\r') {
        first.pop_back();
    }
    Line line;
    const auto separator = first.find(';');
    line.hasSeparator = separator != std::string::npos;
    // npos as the length keeps the whole line.
    line.digest = first.substr(0, separator);
    if (line.hasSeparator) {
        line.last = first.substr(separator + 1);
    }
    return line;
}

bool PasswordFile::Write(const std::string& password) const
{
    return tessel::WriteFileAtomic(m_path,
                                   ExGetMd5(password, "", "") + ";" + FormatTime(tessel::Now()),
                                   tessel::FileAccess::Private);
}

std::string PasswordFile::FormatTime(std::time_t when)
{
    // English month names whatever the process locale says: the file has
    // always carried them.
    static constexpr const char* kMonths[] = {"January",   "February", "March",    "April",
                                              "May",       "June",     "July",     "August",
                                              "September", "October",  "November", "December"};
    std::tm local{};
    // The month indexes kMonths, so it is checked first; on failure the time is empty and Write
    // stores the digest and ";" alone.
    if (::localtime_r(&when, &local) == nullptr || local.tm_mon < 0 || local.tm_mon > 11) {
        return {};
    }
    char text[64];
    // tm_year counts from 1900, so 126 is printed as 2026.
    std::snprintf(text, sizeof text, "%02d:%02d:%02d %s %02d,%d", local.tm_hour, local.tm_min,
                  local.tm_sec, kMonths[local.tm_mon], local.tm_mday, local.tm_year + 1900);
    return text;
}

} // namespace corvane
