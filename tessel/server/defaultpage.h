#pragma once

#include <mutex>
#include <string>

namespace tessel::server {

// The file served for a folder. Set from the user-interface thread, read by
// connection threads.
class DefaultPage
{
public:
    void Set(std::string name);
    std::string Get() const;

private:
    mutable std::mutex m_mutex;
    std::string m_name = "Default.htm";
};

} // namespace tessel::server
