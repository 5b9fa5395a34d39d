#pragma once

// Request building and reply taking-apart: pure functions over byte strings,
// no I/O. Internal to tessel.

namespace tessel {

constexpr int kBufferSize = 4096;

// Appends [two-digit length if withLength] field ";" to the text in buffer.
// Gives the new text length, or -3 (nothing changed) when an argument is
// missing or the text would reach size - 10.
int AppendField(const char* field, char* buffer, int size, bool withLength);

// The value as two hexadecimal digits (hex) or as decimal text, appended
// with AppendField.
int AppendNumberField(int value, char* buffer, int size, bool withLength, bool hex);

// Copies the field at position (1 = the code) of a ";"-separated reply into
// out (at most size bytes with the terminator), without its two-character
// length prefix if dropPrefix. Gives min(field length, size) counted before
// the prefix is dropped, or 0 when there is no such field.
int GetReplyField(const char* reply, char* out, int size, int position, bool dropPrefix);

// Hexadecimal digits of any count and letter case, up to the first other
// character; an empty text gives 0.
unsigned ParseHex(const char* text);

} // namespace tessel
