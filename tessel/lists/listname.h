#pragma once

#include "tessel/tessel_export.h"

#include <string>
#include <string_view>

// A play-list name read from a program file (the schedule lists' default
// lines, the event slots, the order lists). Such a name is a file of the
// program folder and never a path: the list is rewritten under it on every
// save, so a path would let the file overwrite whatever it names.
class TESSEL_API ListName
{
public:
    // No "/", "\", "..", NUL and not empty: a name and not a path.
    static bool IsPlain(std::string_view name);

    // Empty when name is a file of folder (plain, and not a symbolic link
    // that leads out of folder) or empty itself. Otherwise why not, for the
    // operator.
    static std::string Problem(const std::string& folder, std::string_view name);

    // The refusal of name as the operator reads it: "FILE line N: ...".
    // The line is the first of file that holds key=name (0 when none does).
    static std::string Refusal(const std::string& file, const std::string& key,
                               std::string_view name, const std::string& problem);
};
