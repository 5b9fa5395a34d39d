/*
 * Runs a private nginx for one test, from the configuration that halyardctl prints. The
 * constructor saves that snippet, wraps it in a main configuration and starts nginx as a child
 * process. WaitReady should succeed before Get is used, and the destructor stops the child. Logs,
 * configuration and the pid file lie in the work folder, which must therefore outlive the object.
 */
#include "nginxsite.h"

#include "httpclient.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <thread>

extern char** environ;

namespace fs = std::filesystem;
using namespace servertest;
using namespace std::chrono_literals;

namespace mirrortest {

NginxSite::NginxSite(const std::string& work, const std::string& home, const std::string& root,
                     std::uint16_t port)
    : m_work(work), m_port(port != 0 ? port : FreePort())
{
    // The shell redirection into site.conf and nginx's own logs need this folder to exist first.
    fs::create_directories(work + "/nginx");
    const std::string site = work + "/nginx/site.conf";
    const std::string generate = std::string(HALYARDCTL_PATH) + " --home " + home +
                                 " web-config nginx --listen 127.0.0.1:" + std::to_string(m_port) +
                                 " --root " + root + " --access-log " + AccessLog() + " > " + site;
    m_generated = RunShell(generate) == 0;
    // Workers run as the current user: root would hand them to nobody,
    // who may not read the test folder.
    std::string user;
    if (geteuid() == 0) {
        user = "user root root;\n";
    }
    // With "daemon off" the spawned process is the nginx master itself, so m_pid is the right
    // process to signal and wait for.
    WriteFile(work + "/nginx/nginx.conf",
              user + "worker_processes 1;\ndaemon off;\npid " + work +
                  "/nginx/nginx.pid;\nerror_log " + work +
                  "/nginx/error.log;\nevents { worker_connections 64; }\nhttp {\n"
                  "  client_body_temp_path " +
                  work + "/nginx/body;\n  proxy_temp_path " + work +
                  "/nginx/proxy;\n  fastcgi_temp_path " + work +
                  "/nginx/fastcgi;\n  uwsgi_temp_path " + work +
                  "/nginx/uwsgi;\n  scgi_temp_path " + work + "/nginx/scgi;\n  include " + site +
                  ";\n}\n");
    const std::string conf = work + "/nginx/nginx.conf";
    const std::string prefix = work + "/nginx";
    const std::string errorLog = work + "/nginx/error.log";
    const char* argv[] = {kNginx,       "-p", prefix.c_str(),   "-c",
                          conf.c_str(), "-e", errorLog.c_str(), nullptr};
    // When generation failed nothing is started and m_pid stays -1, which WaitReady and the
    // destructor both read as no process.
    if (m_generated && posix_spawn(&m_pid, kNginx, nullptr, nullptr, const_cast<char* const*>(argv),
                                   environ) != 0) {
        m_pid = -1;
    }
}

NginxSite::~NginxSite()
{
    if (m_pid > 0) {
        kill(m_pid, SIGQUIT);
        waitpid(m_pid, nullptr, 0);
    }
}

bool NginxSite::WaitReady()
{
    // Up to 100 tries 50 ms apart, so about 5 seconds; without a process it returns false at once.
    for (int i = 0; i < 100 && m_pid > 0; ++i) {
        const int fd = ConnectLoopback(m_port);
        if (fd >= 0) {
            close(fd);
            return true;
        }
        std::this_thread::sleep_for(50ms);
    }
    return false;
}

std::string NginxSite::Get(const std::string& target, const std::string& method)
{
    // HTTP/1.0 needs no Host header, and nginx closes the connection after its answer. The target
    // goes out unescaped, so tests can send dot segments and raw bytes.
    return Exchange(m_port, method + " " + target + " HTTP/1.0\r\n\r\n", 5s);
}

std::string NginxSite::ErrorLog() const
{
    return ReadFile(m_work + "/nginx/error.log");
}

} // namespace mirrortest
