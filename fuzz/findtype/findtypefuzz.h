#pragma once

#include "tessel/media/mediainspection.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

// One round of the FindType fuzzer, shared by the libFuzzer target and the
// test that replays the inputs it kept. FindType reads stream heads from
// files of any origin: no input may make it read outside the buffer or write
// outside out.
//
// Input: byte 0 picks the output size (0..23, below and above the least
// size of 10); the rest is the head of a file.
namespace vexofuzz {

inline int FuzzFindTypeOnce(const std::uint8_t* data, std::size_t size)
{
    if (size < 1) {
        return 0;
    }
    const int outSize = data[0] % 24;
    // Exact-size copies so that the sanitizer sees every byte beyond them.
    std::vector<unsigned char> buffer(data + 1, data + size);
    std::vector<unsigned char> out(static_cast<std::size_t>(outSize));
    const int result =
        tessel::FindType(buffer.empty() ? nullptr : buffer.data(), static_cast<int>(buffer.size()),
                         out.empty() ? nullptr : out.data(), outSize);
    if (result != 0 && result != 1) {
        std::abort();
    }
    return 0;
}

} // namespace vexofuzz
