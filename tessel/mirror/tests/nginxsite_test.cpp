#include "tessel/mirror/nginxconfig.h"

#include "httpclient.h"
#include "nginxsite.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace fs = std::filesystem;
using namespace servertest;
using namespace mirrortest;
using namespace std::chrono_literals;

namespace {

constexpr const char* kNotFoundBody =
    "<html><h1><body>HTTP/1.0 404 Object not found.</h1></body></html>\r\n";

std::string Body(const std::string& answer)
{
    const std::size_t end = answer.find("\r\n\r\n");
    return end == std::string::npos ? std::string() : answer.substr(end + 4);
}

std::string StatusLine(const std::string& answer)
{
    return answer.substr(0, answer.find("\r\n"));
}

class NginxSiteTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (access(kNginx, X_OK) != 0) {
            GTEST_SKIP() << "nginx is not installed (scripts/deps installs nginx-light)";
        }
        char pattern[] = "/tmp/nginx-site-XXXXXX";
        m_base = mkdtemp(pattern);
        m_root = m_base + "/ws/";
        m_home = m_base + "/home";
        fs::create_directories(m_home);
        fs::create_directories(m_root + "programs/Lobby");
        fs::create_directories(m_root + "media_db/video");
        WriteFile(m_root + "Dsp.ini", "[Password]\r\nPASSWD=secretdigest\r\n");
        WriteFile(m_root + "Dsp.ini~", "secretdigest");
        WriteFile(m_root + "CONFIG.INI.bak", "[Local]\r\nSECURITY=x\r\n");
        WriteFile(m_root + "Group.dsp", "group name=Lobby\r\n");
        WriteFile(m_root + ".hidden", "hidden");
        WriteFile(m_root + "programs/Lobby/.slist.tmpAbCdEf", "half");
        WriteFile(m_root + "programs/Lobby/slist", "slist line\r\n");
        WriteFile(m_root + "programs/Lobby/information.ini", "[c1]\r\nTEL=secretdigest\r\n");
        WriteFile(m_root + "programs/Lobby/Information.INI", "[c1]\r\nTEL=secretdigest\r\n");
        WriteFile(m_root + "programs/Lobby/information.ini.bak", "[c1]\r\nTEL=secretdigest\r\n");
        std::string media;
        for (int i = 0; i < 200000; ++i) {
            media += static_cast<char>((i * 7919) & 0xFF);
        }
        WriteFile(m_root + "media_db/video/01000000000001.mpg", media);
        WriteFile(m_base + "/outside.txt", "outside");
        fs::create_symlink(m_base + "/outside.txt", m_root + "programs/Lobby/leak");
        fs::create_directories(m_root + "programs/Paged");
        WriteFile(m_root + "programs/Paged/Default.htm", "paged default");
        WriteFile(m_home + "/config.ini", "[Dir]\r\nROOTDIR=" + m_root + "\r\n");
        m_site = std::make_unique<NginxSite>(m_base, m_home, m_root);
        ASSERT_TRUE(m_site->generated());
        ASSERT_TRUE(m_site->WaitReady()) << m_site->ErrorLog();
    }
    void TearDown() override
    {
        m_site.reset();
        if (!m_base.empty()) {
            fs::remove_all(m_base);
        }
    }

    std::string m_base, m_root, m_home;
    std::unique_ptr<NginxSite> m_site;
};

TEST_F(NginxSiteTest, ServesListsAndMediaByteForByte)
{
    const std::string list = m_site->Get("/programs/Lobby/slist");
    EXPECT_EQ(StatusLine(list), "HTTP/1.1 200 OK");
    EXPECT_NE(list.find("Content-Type: text/html\r\n"), std::string::npos);
    EXPECT_EQ(Body(list), "slist line\r\n");
    const std::string media = m_site->Get("/media_db/video/01000000000001.mpg");
    EXPECT_EQ(Body(media), ReadFile(m_root + "media_db/video/01000000000001.mpg"));
    EXPECT_EQ(Body(m_site->Get("/programs/Paged")), "paged default");
    EXPECT_EQ(Body(m_site->Get("/custom")).size(), 204u);
    EXPECT_EQ(Body(m_site->Get("/CUSTOM")).substr(0, 8), "<html>\r\n");
}

TEST_F(NginxSiteTest, RefusedNamesGetTheNotFoundAnswer)
{
    for (const char* target : {"/Dsp.ini",
                               "/dsp.INI",
                               "/Dsp.ini~",
                               "/CONFIG.INI.bak",
                               "/config.ini",
                               "/Group.dsp",
                               "//Dsp.ini",
                               "/.hidden",
                               "/programs/Lobby/.slist.tmpAbCdEf",
                               "/programs/Lobby/leak",
                               "/programs/",
                               "/programs/Lobby",
                               "/missing.mpg",
                               "/programs/../Dsp.ini",
                               "/programs/Lobby/information.ini",
                               "/programs/Lobby/Information.INI",
                               "//programs//Lobby//information.ini",
                               "/programs/Lobby/information%2eini",
                               "/programs/Lobby/./information.ini",
                               "/programs/Lobby/information.ini.bak"}) {
        const std::string answer = m_site->Get(target);
        EXPECT_EQ(StatusLine(answer).substr(0, 12), "HTTP/1.1 404") << target;
        EXPECT_EQ(Body(answer), kNotFoundBody) << target;
        EXPECT_EQ(answer.find("secretdigest"), std::string::npos) << target;
    }
    EXPECT_EQ(Body(m_site->Get("/programs/Lobby/slist", "POST")), kNotFoundBody);
}

TEST_F(NginxSiteTest, QueriesAndOtherMethodsCloseUnanswered)
{
    EXPECT_EQ(m_site->Get("/programs/Lobby/slist?x=1"), "");
    EXPECT_EQ(m_site->Get("/programs/Lobby/slist", "HEAD"), "");
    EXPECT_EQ(m_site->Get("/programs/Lobby/slist", "DELETE"), "");
}

TEST_F(NginxSiteTest, AccessLogLinesReadBack)
{
    m_site->Get("/programs/Lobby/slist");
    m_site->Get("/Dsp.ini");
    std::vector<tessel::NginxAccessLine> lines;
    for (int i = 0; i < 50 && lines.size() < 2; ++i) {
        lines.clear();
        std::istringstream log(ReadFile(m_site->AccessLog()));
        for (std::string line; std::getline(log, line);) {
            tessel::NginxAccessLine parsed;
            ASSERT_TRUE(tessel::ParseNginxAccessLine(line, parsed)) << line;
            lines.push_back(parsed);
        }
        std::this_thread::sleep_for(20ms);
    }
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].address, "127.0.0.1");
    EXPECT_EQ(lines[0].request, "GET /programs/Lobby/slist HTTP/1.0");
    EXPECT_EQ(lines[0].status, 200);
    EXPECT_EQ(lines[0].bytes, 12);
    EXPECT_GT(lines[0].port, 0);
    EXPECT_EQ(lines[1].status, 404);
}

TEST(NginxSiteConfig, RefusesValuesThatWouldBreakTheConfiguration)
{
    for (const char* listen : {"8000; include /etc/passwd", "8000 }", "$port"}) {
        const std::string command = std::string(HALYARDCTL_PATH) + " web-config nginx --listen '" +
                                    listen + "' --root /srv/ws > /dev/null 2>&1";
        EXPECT_EQ(RunShell(command), 64) << listen;
    }
}

} // namespace
