#include "tessel/lists/paramtable.h"

void ParamTable::Set(const std::string& key, std::string value)
{
    if (std::string* existing = Find(key)) {
        *existing = std::move(value);
        return;
    }
    m_entries.emplace_back(key, std::move(value));
    m_index.emplace(key, m_entries.size() - 1);
}

const std::string* ParamTable::Find(const std::string& key) const
{
    const auto found = m_index.find(key);
    return found == m_index.end() ? nullptr : &m_entries[found->second].second;
}

std::string* ParamTable::Find(const std::string& key)
{
    const auto found = m_index.find(key);
    return found == m_index.end() ? nullptr : &m_entries[found->second].second;
}

bool ParamTable::Remove(const std::string& key)
{
    const auto found = m_index.find(key);
    if (found == m_index.end()) {
        return false;
    }
    RemoveAt(found->second);
    return true;
}

void ParamTable::RemoveAt(std::size_t position)
{
    if (position >= m_entries.size()) {
        return;
    }
    m_entries.erase(m_entries.begin() + static_cast<std::ptrdiff_t>(position));
    Reindex();
}

void ParamTable::Reindex()
{
    m_index.clear();
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        m_index.emplace(m_entries[i].first, i);
    }
}
