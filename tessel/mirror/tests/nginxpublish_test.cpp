// halyardctl publish to simulated players whose server address is nginx on
// loopback, serving a mirror of the workspace: every file the players fetch
// comes from nginx, none from the console.

#include "corvane/publish/tests/shopprogram.h"
#include "tessel/lists/tests/tempfolder.h"
#include "tessel/mirror/nginxconfig.h"
#include "tools/dsp-sim/dspsimulator.h"
#include "tools/dsp-sim/httpfetcher.h"

#include "httpclient.h"
#include "nginxsite.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;
using namespace servertest;
using namespace mirrortest;
using namespace std::chrono_literals;

namespace {

class NginxPublish : public ::testing::Test
{
protected:
    static constexpr int kPlayers = 3;

    void SetUp() override
    {
        if (access(kNginx, X_OK) != 0) {
            GTEST_SKIP() << "nginx is not installed (scripts/deps installs nginx-light)";
        }
        webPort = FreePort();
        // The players are told ServerIP:WEB_PORT, where nginx listens.
        const publishtest::ShopProgram shop("127.0.0.1:" + std::to_string(webPort));
        shop.Write(home, webPort);
        media = shop.media;
        lists = shop.lists;
        std::string info;
        std::string group = "Shop";
        for (int i = 0; i < kPlayers; ++i) {
            auto sim = std::make_unique<dspsim::DspSimulator>();
            sim->setContentFetcher(std::make_unique<dspsim::HttpFetcher>(
                (players.path() / ("p" + std::to_string(i))).string()));
            ASSERT_TRUE(sim->start());
            const std::string name = "c" + std::to_string(i);
            info += "[" + name + "]\r\nSOCKET_PORT=" + std::to_string(sim->port()) + "\r\n";
            group += " " + name + "=127.0.0.1";
            sims.push_back(std::move(sim));
        }
        home.write("programs/Shop/information.ini", info);
        home.write("Group.dsp", group + "\r\n");

        mirror = web.file("mirror");
        ASSERT_EQ(Halyardctl("mirror " + mirror), 0);
        site = std::make_unique<NginxSite>(web.file("site"), home.path().string(), mirror, webPort);
        ASSERT_TRUE(site->generated());
        ASSERT_TRUE(site->WaitReady()) << site->ErrorLog();
    }

    int Halyardctl(const std::string& args)
    {
        return RunShell(std::string(HALYARDCTL_PATH) + " --home " + home.path().string() + " " +
                        args + " > " + web.file("out") + " 2>&1");
    }

    // "GET PATH" of every access-log line with status 200, counted.
    std::map<std::string, int> ServedFromLog() const
    {
        std::map<std::string, int> served;
        std::istringstream log(ReadFile(site->AccessLog()));
        for (std::string line; std::getline(log, line);) {
            tessel::NginxAccessLine parsed;
            EXPECT_TRUE(tessel::ParseNginxAccessLine(line, parsed)) << line;
            EXPECT_EQ(parsed.address, "127.0.0.1");
            if (parsed.status == 200) {
                ++served[parsed.request.substr(0, parsed.request.rfind(' '))];
            }
        }
        return served;
    }

    TempFolder home;
    TempFolder players;
    TempFolder web;
    std::string mirror;
    std::uint16_t webPort = 0;
    publishtest::Files media;
    publishtest::Files lists;
    std::vector<std::unique_ptr<dspsim::DspSimulator>> sims;
    std::unique_ptr<NginxSite> site;
};

TEST_F(NginxPublish, EveryFileComesFromNginx)
{
    // The console's own server cannot have the port nginx holds: the plain
    // publish says so instead of telling the players a server it does not run.
    EXPECT_EQ(Halyardctl("publish Shop --group Shop"), 4);
    EXPECT_NE(ReadFile(web.file("out")).find("the file server could not start on port"),
              std::string::npos);
    EXPECT_EQ(sims[0]->connectionsAccepted(), 0);

    ASSERT_EQ(Halyardctl("publish Shop --group Shop --no-file-server"), 0)
        << ReadFile(web.file("out"));
    const std::string out = ReadFile(web.file("out"));
    EXPECT_NE(out.find("Information: The Transfer Completed!\n"), std::string::npos) << out;

    // Each player holds every list and media file byte for byte.
    for (int i = 0; i < kPlayers; ++i) {
        const fs::path folder = players.path() / ("p" + std::to_string(i));
        for (const std::string& name : publishtest::ShopProgram::PublishedLists()) {
            EXPECT_EQ(ReadFile((folder / "programs/Shop" / name).string()),
                      ReadFile(home.file("programs/Shop/" + name)))
                << i << name;
        }
        for (const auto& [path, bytes] : media) {
            EXPECT_TRUE(ReadFile((folder / path).string()) == bytes) << i << " " << path;
        }
        EXPECT_EQ(sims[i]->reboots(), 1);
    }

    // nginx served each of them to every player; its log is written as each
    // answer ends, which may be a moment after the player has it.
    std::map<std::string, int> expected;
    for (const std::string& name : publishtest::ShopProgram::PublishedLists()) {
        expected["GET /programs/Shop/" + name] = kPlayers;
    }
    for (const auto& [path, bytes] : media) {
        expected["GET /" + path] = kPlayers;
    }
    std::map<std::string, int> served;
    for (int wait = 0; wait < 50 && served != expected; ++wait) {
        served = ServedFromLog();
        std::this_thread::sleep_for(20ms);
    }
    EXPECT_EQ(served, expected);
    // The players were told nginx's address and port, and nothing else
    // listens there.
    for (const auto& request : sims[0]->requests()) {
        if (request.code == "20" || request.code == "22") {
            ASSERT_FALSE(request.fields.empty());
            EXPECT_EQ(request.fields[0], "127.0.0.1:" + std::to_string(webPort) + "/programs/Shop");
        }
    }
}

TEST_F(NginxPublish, InstantMessagesComeFromNginxToo)
{
    home.write("registry.ini", "[Vexo]\r\nMessageMode=1\r\n");
    ASSERT_EQ(Halyardctl("publish Shop --group Shop --no-file-server"), 0)
        << ReadFile(web.file("out"));
    EXPECT_NE(ReadFile(web.file("out")).find("Instant Message Transfer Completed!"),
              std::string::npos);
    // The players fetch after the command was taken: wait for nginx's log.
    const std::map<std::string, int> expected = {
        {"GET /programs/Shop/im_orderlist", kPlayers},
        {"GET /programs/Shop/list_im", kPlayers},
        {"GET /media_db/txt/03261218101700.jpg", kPlayers}};
    std::map<std::string, int> served;
    for (int wait = 0; wait < 250 && served != expected; ++wait) {
        served = ServedFromLog();
        std::this_thread::sleep_for(20ms);
    }
    EXPECT_EQ(served, expected);
}

} // namespace
