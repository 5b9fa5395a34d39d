#pragma once

#include "tessel/config/profilefile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

// One round of the profile-file fuzzer, shared by the libFuzzer target and
// the test that replays the inputs it found.
//
// Input: byte 0 gives the section length, byte 1 the key length, byte 2 the
// value length (each modulo what is left); then section, key, value; the
// rest is the file. Reads must stay inside their buffers; a write that is
// accepted must read back and be stable when repeated.
namespace vexofuzz {

inline std::string_view take(std::string_view& rest, std::size_t wanted)
{
    const std::size_t n = rest.empty() ? 0 : wanted % (rest.size() + 1);
    const std::string_view part = rest.substr(0, n);
    rest.remove_prefix(n);
    return part;
}

inline void check(bool ok)
{
    if (!ok) {
        std::abort();
    }
}

inline bool plainValue(std::string_view v)
{
    if (!v.empty() &&
        (v.front() == ' ' || v.front() == '\t' || v.back() == ' ' || v.back() == '\t')) {
        return false;
    }
    return !(v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front());
}

inline int FuzzProfileOnce(const std::uint8_t* data, std::size_t size)
{
    if (size < 3) {
        return 0;
    }
    std::string_view rest(reinterpret_cast<const char*>(data) + 3, size - 3);
    const std::string_view section = take(rest, data[0]);
    const std::string_view key = take(rest, data[1]);
    const std::string_view value = take(rest, data[2]);
    const std::string_view file = rest;
    using tessel::ProfileFile;

    for (const std::size_t buffer : {std::size_t{0}, std::size_t{1}, std::size_t{64}}) {
        check(ProfileFile::ReadValue(file, section, key, buffer, value).size() <
              (buffer == 0 ? 1 : buffer));
    }
    const bool hadKey = ProfileFile::HasKey(file, section, key);
    check(!hadKey || ProfileFile::HasSection(file, section));

    std::string text(file);
    if (ProfileFile::WriteValue(text, section, key, value)) {
        check(ProfileFile::HasKey(text, section, key));
        if (plainValue(value)) {
            check(ProfileFile::ReadValue(text, section, key, value.size() + 1) == value);
        }
        std::string again = text;
        check(ProfileFile::WriteValue(again, section, key, value) && again == text);
    } else {
        check(text == file);
    }
    std::string ensured(file);
    if (ProfileFile::EnsureSection(ensured, section)) {
        check(ProfileFile::HasSection(ensured, section));
    }
    return 0;
}

} // namespace vexofuzz
