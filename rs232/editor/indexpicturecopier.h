#pragma once

#include "rs232/rs232_export.h"

#include <cstdint>
#include <functional>
#include <string>

// Copies an index picture into the picture store in pieces, reporting
// progress and letting the operator cancel, and asking before it replaces a
// picture of the same name. The target appears whole or not at all.

namespace rs232 {

class RS232_API IndexPictureCopier
{
public:
    enum class Result
    {
        Done,
        Failed,
        Cancelled,
    };

    // Called after each piece with the bytes copied so far and the total;
    // false cancels the copy.
    using Progress = std::function<bool(std::int64_t done, std::int64_t total)>;

    // Makes the copies of this process show their progress (the editor's
    // window sets a progress dialog here); empty: no progress shown.
    static void SetProgress(Progress progress);

    // The question before an existing picture is replaced (Yes/No through the
    // message seam); No cancels.
    static Result Copy(const std::string& source, const std::string& target);
};

} // namespace rs232
