#pragma once

#include "tessel/tessel_export.h"

#include <cstddef>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

// The key=value table of one record. Entries keep the order in which their
// keys were first set, so a list saved without a key order is written the same
// way every time; replacing a value keeps the entry where it was.
class TESSEL_API ParamTable
{
public:
    using Entry = std::pair<std::string, std::string>;
    using const_iterator = std::vector<Entry>::const_iterator;

    ParamTable() = default;
    ParamTable(const ParamTable& other);
    ParamTable& operator=(const ParamTable& other);
    ParamTable(ParamTable&&) noexcept = default;
    ParamTable& operator=(ParamTable&&) noexcept = default;
    ~ParamTable();

    // Sets key to value, replacing the value of an existing key in place.
    void Set(const std::string& key, std::string value);
    const std::string* Find(const std::string& key) const;
    std::string* Find(const std::string& key);
    bool Contains(const std::string& key) const { return Find(key) != nullptr; }
    bool Remove(const std::string& key);
    void RemoveAt(std::size_t position);

    std::size_t size() const { return m_entries.size(); }
    bool empty() const { return m_entries.empty(); }
    const Entry& at(std::size_t position) const { return m_entries.at(position); }
    const_iterator begin() const { return m_entries.begin(); }
    const_iterator end() const { return m_entries.end(); }

private:
    // Records hold a handful of keys: below this many a search through the
    // entries is as quick as a hash and keeps a big list's memory small.
    static constexpr std::size_t kIndexedFrom = 16;

    std::size_t Position(const std::string& key) const; // size() when missing
    void Reindex();

    std::vector<Entry> m_entries;
    // Only from kIndexedFrom entries; a pointer, so that the many small
    // tables of a big list do not each carry an empty map.
    std::unique_ptr<std::unordered_map<std::string, std::size_t>> m_index;
};
