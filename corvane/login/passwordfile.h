#pragma once

#include "corvane/corvane_export.h"

#include <ctime>
#include <optional>
#include <string>

namespace corvane {

// The administrator password file "Dsp.ini": one line without a line end,
//   <md5 of the password, 32 lowercase hex digits>;<time>
// with the time of the last login or change as "%H:%M:%S %B %d,%Y" in local
// time and English month names ("09:05:03 December 18,2026"). A file under
// 10 bytes holds no password (first run). The password itself is never kept.
class CORVANE_API PasswordFile
{
public:
    // The console folder's Dsp.ini.
    PasswordFile();
    explicit PasswordFile(std::string path);

    const std::string& Path() const { return m_path; }
    bool Exists() const;
    // Missing, or shorter than 10 bytes.
    bool IsFirstRun() const;

    struct Line
    {
        std::string digest; // text before the first ";" (the whole line if none)
        std::string last;   // text after it
        bool hasSeparator = false;
    };
    // The first line of the file; nothing when it cannot be read.
    std::optional<Line> ReadLine() const;

    // Replaces the file, atomically, with ExGetMd5(password) + ";" + the time
    // of tessel::Now(). False when it could not be written (the old file then
    // stays as it was).
    bool Write(const std::string& password) const;

    static std::string FormatTime(std::time_t when);

    static constexpr std::size_t kFirstRunBelow = 10;

private:
    std::string m_path;
};

} // namespace corvane
