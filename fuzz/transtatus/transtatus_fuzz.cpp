/*
 * Hands each libFuzzer input to FuzzStatusOnce, which aborts when a check fails.
 */
#include "fuzz/transtatus/transtatusfuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return vexofuzz::FuzzStatusOnce(data, size);
}
