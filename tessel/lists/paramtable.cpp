/*
 * Stores entries in a vector and, from 16 of them on, a map from key to position beside it.
 * Lookups go through Position, which relies on the map at that size, so a change of the entries
 * must leave the map matching: Set extends it, while copying and removing call Reindex. A pointer
 * from Find may be lost once an entry is added or removed.
 */
#include "tessel/lists/paramtable.h"

ParamTable::ParamTable(const ParamTable& other) : m_entries(other.m_entries)
{
    // The map sits behind a unique_ptr and cannot be copied along with the entries.
    Reindex();
}

ParamTable& ParamTable::operator=(const ParamTable& other)
{
    if (this != &other) {
        m_entries = other.m_entries;
        Reindex();
    }
    return *this;
}

ParamTable::~ParamTable() = default;

void ParamTable::Set(const std::string& key, std::string value)
{
    if (std::string* existing = Find(key)) {
        *existing = std::move(value);
        return;
    }
    m_entries.emplace_back(key, std::move(value));
    // The 16th entry builds the map from all entries; the 17th is added to it with position 16.
    if (m_entries.size() == kIndexedFrom) {
        Reindex();
    } else if (m_entries.size() > kIndexedFrom) {
        m_index->emplace(key, m_entries.size() - 1);
    }
}

std::size_t ParamTable::Position(const std::string& key) const
{
    if (m_entries.size() >= kIndexedFrom) {
        const auto found = m_index->find(key);
        return found == m_index->end() ? m_entries.size() : found->second;
    }
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        if (m_entries[i].first == key) {
            return i;
        }
    }
    return m_entries.size();
}

const std::string* ParamTable::Find(const std::string& key) const
{
    const std::size_t position = Position(key);
    return position == m_entries.size() ? nullptr : &m_entries[position].second;
}

std::string* ParamTable::Find(const std::string& key)
{
    const std::size_t position = Position(key);
    return position == m_entries.size() ? nullptr : &m_entries[position].second;
}

bool ParamTable::Remove(const std::string& key)
{
    const std::size_t position = Position(key);
    if (position == m_entries.size()) {
        return false;
    }
    RemoveAt(position);
    return true;
}

void ParamTable::RemoveAt(std::size_t position)
{
    if (position >= m_entries.size()) {
        return;
    }
    m_entries.erase(m_entries.begin() + static_cast<std::ptrdiff_t>(position));
    // Later entries have moved down by one, so their stored positions are out of date. Going from
    // 16 entries to 15 drops the map.
    Reindex();
}

void ParamTable::Reindex()
{
    if (m_entries.size() < kIndexedFrom) {
        m_index.reset();
        return;
    }
    m_index = std::make_unique<std::unordered_map<std::string, std::size_t>>();
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        m_index->emplace(m_entries[i].first, i);
    }
}
