#pragma once

#include "tessel/tessel_export.h"

#include <cstddef>
#include <string_view>

namespace tessel {

// What a program (and so a group) may be called. The name becomes a folder of
// programs/ and a word of Group.dsp, so only ASCII letters, digits and "_"
// are taken: no separator, no dot, no space can turn it into a path.
class TESSEL_API ProgramName
{
public:
    static constexpr std::size_t kMinLength = 2;
    static constexpr std::size_t kMaxLength = 30;

    enum class Fault
    {
        None,
        BadCharacter, // the first one is in character
        TooLong,
        TooShort,
    };
    struct Verdict
    {
        Fault fault = Fault::None;
        char character = '\0';
    };

    static bool Accepted(char c);
    static Verdict Check(std::string_view name);
    static bool IsValid(std::string_view name) { return Check(name).fault == Fault::None; }
};

} // namespace tessel
