/*
 * Get copies the name under the lock Set takes, so readers never see it half-written.
 */
#include "tessel/server/defaultpage.h"

namespace tessel::server {

void DefaultPage::Set(std::string name)
{
    std::lock_guard lock(m_mutex);
    m_name = std::move(name);
}

std::string DefaultPage::Get() const
{
    std::lock_guard lock(m_mutex);
    return m_name;
}

} // namespace tessel::server
