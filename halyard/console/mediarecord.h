#pragma once

#include <optional>
#include <string>
#include <vector>

namespace halyard {

// One line of a library index: fields split at "|" with no escaping, the
// stored name in field 1, a five-digit record index in field 0.
class MediaRecord
{
public:
    // Record indexes are five digits: a sixth would shift every field after
    // it for the readers of the index.
    static constexpr int MaxIndex = 99999;

    // a|b| gives two fields, no "|" none at all.
    static std::vector<std::string> Split(const std::string& record);
    static std::string Join(const std::vector<std::string>& fields);
    // True when one of the records holds the stored name.
    static bool Names(const std::vector<std::string>& records, const std::string& storedName);
    // The file name of a record's source path.
    static std::string SourceName(const std::string& path);
    // The index after the last record: its first five digits plus one;
    // nothing once the five digits are used up.
    static std::optional<std::string> IndexAfter(const std::string& last);
};

} // namespace halyard
