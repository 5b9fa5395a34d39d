#pragma once

#include "tessel/lists/cmylist.h"
#include "tessel/lists/keyorders.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

// One round of the record-list fuzzer, shared by the libFuzzer target and the
// test that replays the inputs it found.
//
// Input: byte 0 bit 0 reads the rest as a schedule list (with the upgrade of
// old default lines); the rest is the file. Reading must keep every record,
// and what a list writes must read back to the same bytes once any record
// whose first word begins with "#" has turned into a comment.
namespace vexofuzz {

class FuzzList : public CMyList
{
public:
    using CMyList::CMyList;
    using CMyList::ReadFrom;
};

inline void checkList(bool ok)
{
    if (!ok) {
        std::abort();
    }
}

inline std::string readAndWrite(const std::string& name, const std::string& bytes,
                                const KeyOrder* order, int* count = nullptr)
{
    FuzzList list(name);
    std::istringstream in(bytes);
    const int read = list.ReadFrom(in);
    checkList(read == list.GetCount());
    if (count != nullptr) {
        *count = read;
    }
    return list.FileText(order);
}

inline int FuzzRecordListOnce(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) {
        return 0;
    }
    const bool schedule = (data[0] & 1) != 0;
    const std::string name = schedule ? "/p/slist" : "/p/list";
    const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);

    int records = 0;
    const std::string once = readAndWrite(name, bytes, nullptr, &records);
    // No more records than non-empty lines.
    std::size_t lines = 0;
    for (char c : bytes) {
        lines += c == '\n' ? 1 : 0;
    }
    checkList(static_cast<std::size_t>(records) <= lines + 1);

    const KeyOrder* orders[] = {nullptr,
                                &keyorders::Video(),
                                &keyorders::Picture(),
                                &keyorders::Message(),
                                &keyorders::Color(),
                                &keyorders::Schedule()};
    for (const KeyOrder* order : orders) {
        // The upgrade may change a line again on every read; only plain lists
        // must settle.
        const std::string twice = readAndWrite(name, readAndWrite(name, bytes, order), order);
        if (!schedule) {
            checkList(readAndWrite(name, twice, order) == twice);
        }
    }
    (void)once;
    return 0;
}

} // namespace vexofuzz
