/*
 * Checks characters before length, so a name that is both too long and badly spelled reports the
 * first bad character; an empty name passes the loop and is TooShort.
 */
#include "tessel/config/programname.h"

namespace tessel {

bool ProgramName::Accepted(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

ProgramName::Verdict ProgramName::Check(std::string_view name)
{
    for (const char c : name) {
        if (!Accepted(c)) {
            return {Fault::BadCharacter, c};
        }
    }
    if (name.size() > kMaxLength) {
        return {Fault::TooLong, '\0'};
    }
    if (name.size() < kMinLength) {
        return {Fault::TooShort, '\0'};
    }
    return {};
}

} // namespace tessel
