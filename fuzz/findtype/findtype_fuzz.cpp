// FindType reads stream heads from files of any origin: no input may make it
// read outside the buffer or write outside out.
#include "tessel/media/mediainspection.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1) {
        return 0;
    }
    const int outSize = data[0] % 24; // below and above the least size of 10
    // Exact-size copies so that the sanitizer sees every byte beyond them.
    std::vector<unsigned char> buffer(data + 1, data + size);
    std::vector<unsigned char> out(static_cast<std::size_t>(outSize));
    const int result =
        tessel::FindType(buffer.empty() ? nullptr : buffer.data(), static_cast<int>(buffer.size()),
                         out.empty() ? nullptr : out.data(), outSize);
    if (result != 0 && result != 1) {
        __builtin_trap();
    }
    return 0;
}
