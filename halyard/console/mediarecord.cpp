/*
 * Reads and builds the "|"-separated records of a library index. Split and Join convert between a
 * record and its fields, Names looks a stored name up through Split, and IndexAfter derives the
 * next record index. The functions keep no state.
 */
#include "halyard/console/mediarecord.h"

#include <algorithm>
#include <cstdio>

namespace halyard {

std::vector<std::string> MediaRecord::Split(const std::string& record)
{
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (std::size_t bar = record.find('|'); bar != std::string::npos;
         bar = record.find('|', start)) {
        fields.push_back(record.substr(start, bar - start));
        start = bar + 1;
    }
    // "a|b" and "a|b|" both give a and b, because an end bar leaves start at the record's size.
    // Join therefore writes no closing bar; "a||b" does keep its empty middle field.
    if (!fields.empty() && start < record.size()) {
        fields.push_back(record.substr(start));
    }
    return fields;
}

std::string MediaRecord::Join(const std::vector<std::string>& fields)
{
    std::string out;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) {
            out += '|';
        }
        out += fields[i];
    }
    return out;
}

bool MediaRecord::Names(const std::vector<std::string>& records, const std::string& storedName)
{
    return std::any_of(records.begin(), records.end(), [&](const std::string& record) {
        const std::vector<std::string> fields = Split(record);
        return fields.size() > 1 && fields[1] == storedName;
    });
}

std::optional<std::string> MediaRecord::IndexAfter(const std::string& last)
{
    int number = 0;
    const std::string head = last.substr(0, 5);
    if (head.size() == 5 && head.find_first_not_of("0123456789") == std::string::npos) {
        number = std::stoi(head);
    } else {
        // The leading digits, as the platform's number reading takes them.
        std::size_t digits = 0;
        while (digits < head.size() && head[digits] >= '0' && head[digits] <= '9') {
            ++digits;
        }
        // "12|ab" gives 12 and so "00013"; no leading digit counts as 0 and gives "00001". At most
        // five digits reach stoi, so it can't overflow.
        number = digits == 0 ? 0 : std::stoi(head.substr(0, digits));
    }
    if (number >= MaxIndex) {
        return std::nullopt;
    }
    char text[16];
    std::snprintf(text, sizeof text, "%05d", number + 1);
    return std::string(text);
}

std::string MediaRecord::SourceName(const std::string& path)
{
    const std::size_t cut = path.find_last_of("/\\");
    return cut == std::string::npos ? path : path.substr(cut + 1);
}

} // namespace halyard
