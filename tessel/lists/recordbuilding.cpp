/*
 * Turns a command and two groups of pairs into one record, and cuts paths down to file names.
 * Texts go in before numbers, which fixes the order of the keys when a list is saved without a key
 * order.
 */
#include "tessel/lists/recordbuilding.h"

namespace tessel::lists {

int AddRecord(CMyList& list, const char* command,
              const std::vector<std::pair<const char*, const char*>>& texts,
              std::initializer_list<std::pair<const char*, long long>> numbers)
{
    try {
        const int record = list.NewRecord();
        if (list.AddCmd(record, command) < 0) {
            return -3;
        }
        for (const auto& [key, value] : texts) {
            if (value != nullptr && list.AddPara(record, key, value) < 0) {
                return -3;
            }
        }
        for (const auto& [key, value] : numbers) {
            if (list.AddPara(record, key, std::to_string(value)) < 0) {
                return -3;
            }
        }
        return 0;
    } catch (...) {
        return -3;
    }
}

std::string BaseName(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    // A path ending in "/" gives an empty name.
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace tessel::lists
