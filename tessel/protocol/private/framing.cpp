/*
 * Builds requests by appending semicolon-terminated fields to a text buffer, and takes single
 * fields back out of replies. The buffer's own terminator marks where the next field goes, so
 * callers start from cleared text and append in order. No state is kept between calls.
 */
#include "tessel/protocol/private/framing.h"

#include "tessel/protocol/link.h"

#include <cstdio>
#include <cstring>

namespace tessel {

int AppendField(const char* field, char* buffer, int size, bool withLength)
{
    if (field == nullptr || buffer == nullptr) {
        return -3;
    }
    // The scan stops at size, so a buffer without a terminator measures as full and is refused
    // below.
    const std::size_t current = ::strnlen(buffer, size > 0 ? static_cast<std::size_t>(size) : 0);
    const std::size_t length = std::strlen(field);
    // The margin of 10 covers prefix, separator and terminator. With 6 characters in a 4096-byte
    // buffer, a field of 4079 fits and one of 4080 is refused.
    if (size <= 0 || current + length + 10 >= static_cast<std::size_t>(size)) {
        return -3;
    }
    char* end = buffer + current;
    if (withLength) {
        IntToHex(static_cast<int>(length % 256), end);
        end += 2;
    }
    std::memcpy(end, field, length);
    end += length;
    *end++ = ';';
    *end = '\0';
    return static_cast<int>(end - buffer);
}

int AppendNumberField(int value, char* buffer, int size, bool withLength, bool hex)
{
    if (buffer == nullptr) {
        return -3;
    }
    // IntToHex writes no terminator; the zero fill supplies it.
    char text[16] = {};
    if (hex) {
        IntToHex(value, text);
    } else {
        std::snprintf(text, sizeof text, "%d", value);
    }
    return AppendField(text, buffer, size, withLength);
}

int GetReplyField(const char* reply, char* out, int size, int position, bool dropPrefix)
{
    if (reply == nullptr || out == nullptr || position < 1 || size < 1) {
        return 0;
    }
    const char* start = reply;
    const char* separator = nullptr;
    // The last round leaves start on the wanted field and separator at its end, so a final field
    // without its ";" counts as missing.
    for (int p = 1; p <= position; ++p) {
        separator = std::strchr(start, ';');
        if (separator == nullptr) {
            return 0;
        }
        if (p < position) {
            start = separator + 1;
        }
    }
    std::size_t length = static_cast<std::size_t>(separator - start);
    // Taken before the prefix goes: "03abc" with dropPrefix and size 16 gives 5, while "abc" is
    // copied.
    const int n = length < static_cast<std::size_t>(size) ? static_cast<int>(length) : size;
    if (dropPrefix) {
        const std::size_t drop = length < 2 ? length : 2;
        start += drop;
        length -= drop;
    }
    const std::size_t room = static_cast<std::size_t>(size) - 1;
    const std::size_t copy = length < room ? length : room;
    std::memcpy(out, start, copy);
    out[copy] = '\0';
    return n;
}

unsigned ParseHex(const char* text)
{
    unsigned value = 0;
    if (text == nullptr) {
        return 0;
    }
    for (; *text != '\0'; ++text) {
        const char c = *text;
        unsigned digit;
        if (c >= '0' && c <= '9') {
            digit = static_cast<unsigned>(c - '0');
        } else if (c >= 'A' && c <= 'F') {
            digit = static_cast<unsigned>(c - 'A' + 10);
        } else if (c >= 'a' && c <= 'f') {
            digit = static_cast<unsigned>(c - 'a' + 10);
        } else {
            break;
        }
        value = value * 16 + digit;
    }
    return value;
}

} // namespace tessel
