#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <string>

namespace mirrortest {

constexpr const char* kNginx = "/usr/sbin/nginx";

// nginx on 127.0.0.1:port (0: a free port) with the site halyardctl prints
// for the console home and root, every path of its own below work/nginx.
class NginxSite
{
public:
    NginxSite(const std::string& work, const std::string& home, const std::string& root,
              std::uint16_t port = 0);
    ~NginxSite();
    NginxSite(const NginxSite&) = delete;
    NginxSite& operator=(const NginxSite&) = delete;

    bool WaitReady();
    std::string Get(const std::string& target, const std::string& method = "GET");
    std::string AccessLog() const { return m_work + "/nginx/access.log"; }
    std::string ErrorLog() const;
    bool generated() const { return m_generated; }
    std::uint16_t port() const { return m_port; }

private:
    std::string m_work;
    std::uint16_t m_port;
    bool m_generated = false;
    pid_t m_pid = -1;
};

} // namespace mirrortest
