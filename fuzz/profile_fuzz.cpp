/*
 * Hands each libFuzzer input to FuzzProfileOnce, which aborts when a check fails.
 */
#include "fuzz/profilefuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return vexofuzz::FuzzProfileOnce(data, size);
}
