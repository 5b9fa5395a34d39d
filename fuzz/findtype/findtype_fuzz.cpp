/*
 * Hands each libFuzzer input to FuzzFindTypeOnce, which aborts on an unexpected result.
 */
#include "fuzz/findtype/findtypefuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return vexofuzz::FuzzFindTypeOnce(data, size);
}
