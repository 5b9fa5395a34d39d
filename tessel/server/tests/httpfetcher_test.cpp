/*
 * Runs HttpFetcher against a real file server on the loopback address, first by itself and then
 * inside a simulated player driven over its command link. The fixture starts the server, then
 * fills a workspace whose lists carry the server's own port, and leaves the player folder
 * uncreated. A test starts an update, polls the progress until the state is no longer 3, and
 * compares the state, the counts and the stored bytes with the workspace. State 0 is the
 * successful end and 1 the failed one.
 */
#include "tessel/tessel.h"
#include "tools/dsp-sim/dspsimulator.h"
#include "tools/dsp-sim/httpfetcher.h"

#include "httpclient.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <thread>

namespace fs = std::filesystem;
using namespace servertest;
using namespace std::chrono_literals;
using dspsim::ContentKind;
using dspsim::FetchProgress;
using dspsim::HttpFetcher;

namespace {

// A workspace served by the console's file server, and a player folder.
class FetchTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // mkdtemp writes the final name over the six X's, so the pattern must be a writable array
        // and not a pointer to a literal.
        char pattern[] = "/tmp/fetch-test-XXXXXX";
        m_base = mkdtemp(pattern);
        m_root = m_base + "/workspace";
        m_player = m_base + "/player";
        // Another process can take the port between FreePort and the start, so up to five ports
        // are tried, and m_port stays 0 until a start answers 1. The port must be settled before
        // the files are written, because their contents name it.
        for (int attempt = 0; attempt < 5 && m_port == 0; ++attempt) {
            const std::uint16_t port = FreePort();
            if (tessel::DspStartWebServer(m_root, {}, port) == 1) {
                m_port = port;
            }
        }
        ASSERT_NE(m_port, 0);
        const std::string server = "127.0.0.1:" + std::to_string(m_port);
        // P is complete. Missing names a video the workspace lacks, Outside climbs out of media_db
        // with "..", and Far names a host other than this server, so each of these three breaks an
        // update in its own way.
        const struct
        {
            std::string path;
            std::string bytes;
        } files[] = {
            {"media_db/video/01000000000001.mpg", std::string(70000, 'v')},
            {"media_db/pic/02000000000001.jpg", "JPEG"},
            {"media_db/txt/03000000000001.jpg", "TEXT"},
            {"programs/P/slist", "default movie_list=list_video image1_list=list_pic "
                                 "instmsg_list=list_im pl=2\r\ntimeslot st=08:00:00 "
                                 "et=12:30:00 movie_list=list_video\r\n"},
            {"programs/P/config.ini", "[program]\r\n"},
            {"programs/P/list_video", "movie f=01000000000001.mpg x=0 y=0 w=800 h=600\r\n"},
            {"programs/P/list_pic", "image f=02000000000001.jpg x=0 y=0 w=800 h=600\r\n"},
            {"programs/P/list_im", "message f=03000000000001.jpg x=0 y=0 w=800 h=60\r\n"},
            {"programs/P/im_orderlist", "BASEURL " + server + "/media_db\r\n03000000000001.jpg 4 " +
                                            server + "/media_db/txt/03000000000001.jpg\r\n"},
            {"programs/Missing/orderlist", "BASEURL " + server +
                                               "/media_db\r\n01000000000009.mpg 10 " + server +
                                               "/media_db/video/01000000000009.mpg\r\n"},
            {"programs/Outside/orderlist",
             "BASEURL " + server + "/media_db\r\nx 10 " + server + "/media_db/../Dsp.ini\r\n"},
            {"programs/Far/orderlist",
             "BASEURL players.example:8000/media_db\r\n"
             "01000000000001.mpg 10 "
             "players.example:8000/media_db/video/01000000000001.mpg\r\n"},
        };
        for (const auto& file : files) {
            fs::create_directories(fs::path(m_root + "/" + file.path).parent_path());
            WriteFile(m_root + "/" + file.path, file.bytes);
        }
        // P's order list as the console writes it, through the builder.
        setenv("HALYARD_HOME", m_base.c_str(), 1); // no instant-message mode
        const std::string base = server + "/media_db";
        // The sizes given to the builder, 70000 and 4, are the real lengths of the two media files
        // written above.
        DSPODR* order = CreateOrderList((m_root + "/programs/P/orderlist").c_str());
        ASSERT_EQ(OrderListSetBaseURL(order, base.c_str()), 0);
        ASSERT_EQ(OrderListAddEntry(order, "01000000000001.mpg",
                                    (base + "/video/01000000000001.mpg").c_str(), 70000),
                  0);
        ASSERT_EQ(OrderListAddEntry(order, "02000000000001.jpg",
                                    (base + "/pic/02000000000001.jpg").c_str(), 4),
                  0);
        ASSERT_EQ(CloseOrderList(order), 0);
        // Later checks add this file's size to 70000 and 4 to get the expected byte count, so its
        // exact content matters beyond the builder.
        ASSERT_EQ(ReadFile(m_root + "/programs/P/orderlist"),
                  "BASEURL " + base + "\r\n01000000000001.mpg 70000 " + base +
                      "/video/01000000000001.mpg\r\n02000000000001.jpg 4 " + base +
                      "/pic/02000000000001.jpg\r\n");
    }
    // The server stops before the folder it serves is removed. This also runs when an assertion in
    // SetUp fails, so stopping must be harmless when no start succeeded.
    void TearDown() override
    {
        tessel::DspStopWebServer({});
        unsetenv("HALYARD_HOME");
        fs::remove_all(m_base);
    }
    // The progress once the fetch has ended (state other than 3), or the last
    // seen after 10 s.
    static FetchProgress WaitForEnd(const std::function<FetchProgress()>& progress)
    {
        // At most 1000 polls of 10 ms follow the first look. A fetch that hangs comes back with
        // state 3, which the callers' checks then report.
        FetchProgress seen = progress();
        for (int i = 0; i < 1000 && seen.state == 3; ++i) {
            std::this_thread::sleep_for(10ms);
            seen = progress();
        }
        return seen;
    }
    // The address has no scheme and ends in a slash, so that file names can be put straight after
    // it.
    std::string Program(const std::string& name) const
    {
        return "127.0.0.1:" + std::to_string(m_port) + "/programs/" + name + "/";
    }

    std::string m_base;
    std::string m_root;
    std::string m_player;
    std::uint16_t m_port = 0;
};

TEST_F(FetchTest, FetchesWhatEachUpdateNames)
{
    // The total counts the list itself as well as what it names: the order list of P and its two
    // media files make 3, while slist, config.ini and three lists make 5. The program Nothing has
    // no folder, so no list arrives and the total stays 0.
    const struct
    {
        ContentKind kind;
        std::string program;
        int state;
        int total;
        std::vector<std::string> stored;
    } rows[] = {
        {ContentKind::Media,
         "P",
         0,
         3,
         {"programs/P/orderlist", "media_db/video/01000000000001.mpg",
          "media_db/pic/02000000000001.jpg"}},
        {ContentKind::Schedule,
         "P",
         0,
         5,
         {"programs/P/slist", "programs/P/config.ini", "programs/P/list_video",
          "programs/P/list_pic", "programs/P/list_im"}},
        {ContentKind::InstantMessage,
         "P",
         0,
         3,
         {"programs/P/im_orderlist", "programs/P/list_im", "media_db/txt/03000000000001.jpg"}},
        {ContentKind::Media, "Missing", 1, 2, {"programs/Missing/orderlist"}},
        {ContentKind::Media, "Outside", 1, 2, {}},
        {ContentKind::Media, "Far", 1, 2, {}},
        {ContentKind::Media, "Nothing", 1, 0, {}},
    };
    for (const auto& row : rows) {
        // An empty player folder for each row makes sure that a file found there was stored by
        // this row's fetch and not by an earlier one.
        fs::remove_all(m_player);
        HttpFetcher fetcher(m_player);
        fetcher.start(row.kind, Program(row.program), "KEEP");
        const FetchProgress end = WaitForEnd([&] { return fetcher.progress(); });
        EXPECT_EQ(end.state, row.state) << row.program;
        EXPECT_EQ(end.total, row.total) << row.program;
        // The done count is compared for successful rows only; how far a failing update gets is
        // left open.
        if (row.state == 0) {
            EXPECT_EQ(end.done, row.total) << row.program;
        }
        // On success, extra must equal the summed sizes of the stored files. For the media of P
        // that is the order list plus 70000 plus 4.
        std::int64_t bytes = 0;
        for (const std::string& path : row.stored) {
            EXPECT_TRUE(ReadFile(m_player + "/" + path) == ReadFile(m_root + "/" + path)) << path;
            bytes += static_cast<std::int64_t>(ReadFile(m_root + "/" + path).size());
        }
        if (row.state == 0) {
            EXPECT_EQ(end.extra, bytes) << row.program;
        }
        // The path media_db/../Dsp.ini from the Outside list would resolve to this place in the
        // player folder.
        EXPECT_FALSE(fs::exists(m_player + "/Dsp.ini"));
    }
}

TEST_F(FetchTest, NoKeepDropsOldMediaAndKeepKeepsIt)
{
    // P's order list does not name this video, so it stands for media left over from an earlier
    // update. It is written anew for each mode.
    const std::string old = m_player + "/media_db/video/01000000000000.mpg";
    for (const char* mode : {"KEEP", "NOKEEP"}) {
        fs::create_directories(fs::path(old).parent_path());
        WriteFile(old, "old");
        HttpFetcher fetcher(m_player);
        fetcher.start(ContentKind::Media, Program("P"), mode);
        EXPECT_EQ(WaitForEnd([&] { return fetcher.progress(); }).state, 0);
        EXPECT_EQ(fs::exists(old), std::string(mode) == "KEEP") << mode;
        EXPECT_TRUE(fs::exists(m_player + "/media_db/pic/02000000000001.jpg"));
    }
}

TEST_F(FetchTest, DiscardedMediaIsCountedButNotStored)
{
    // One fetcher serves both updates here; the second start comes after the first fetch has
    // ended, and the keep-media setting still holds for it.
    HttpFetcher fetcher(m_player);
    fetcher.setKeepMedia(false);
    fetcher.start(ContentKind::Media, Program("P"), "KEEP");
    const FetchProgress end = WaitForEnd([&] { return fetcher.progress(); });
    EXPECT_EQ(end.state, 0);
    EXPECT_EQ(end.done, 3);
    // The byte count is the same as if the two media files had been stored: they are fetched in
    // full and then dropped.
    EXPECT_EQ(end.extra, static_cast<std::int64_t>(
                             ReadFile(m_root + "/programs/P/orderlist").size() + 70000 + 4));
    EXPECT_TRUE(fs::exists(m_player + "/programs/P/orderlist"));
    EXPECT_FALSE(fs::exists(m_player + "/media_db"));
    // A missing media file still fails the update.
    fetcher.start(ContentKind::Media, Program("Missing"), "KEEP");
    EXPECT_EQ(WaitForEnd([&] { return fetcher.progress(); }).state, 1);
}

TEST_F(FetchTest, PlayerReportsProgressOverTheCommandLink)
{
    // The simulated player takes ownership of the fetcher. From here on the test sees progress
    // only through the replies on the link.
    dspsim::DspSimulator player;
    player.setContentFetcher(std::make_unique<HttpFetcher>(m_player));
    ASSERT_TRUE(player.start());
    tessel::DSP* link = tessel::Connect("127.0.0.1", player.port(), "");
    ASSERT_TRUE(tessel::IsConnected(link));
    ASSERT_EQ(tessel::UpdateMediaDB_RunTime(link, Program("P").c_str(), "KEEP"), 0);
    char state[4096] = "";
    // Beginning with 3, the running state, makes the loop ask at least once.
    int result = 3;
    for (int i = 0; i < 1000 && result == 3; ++i) {
        result = tessel::GetMediaDBState(link, state, sizeof state);
        if (result == 3) {
            std::this_thread::sleep_for(10ms);
        }
    }
    EXPECT_EQ(result, 0);
    const std::size_t mediaBytes = ReadFile(m_root + "/programs/P/orderlist").size() + 70000 + 4;
    // The reply reads as state, done/total and bytes, with the same figures the fetcher gives when
    // asked directly.
    EXPECT_EQ(std::string(state), "0 3/3 " + std::to_string(mediaBytes));
    ASSERT_EQ(tessel::UpdateSchedule(link, Program("P").c_str()), 0);
    std::size_t bytes = 0;
    for (const char* name : {"slist", "config.ini", "list_video", "list_pic", "list_im"}) {
        bytes += ReadFile(m_root + "/programs/P/" + name).size();
    }
    const std::string done = "0 5/5 " + std::to_string(bytes);
    // This loop waits for the text and not for the result, which is still 0 from the media update
    // and would end the loop before the schedule had been fetched.
    for (int i = 0; i < 1000 && std::string(state) != done; ++i) {
        std::this_thread::sleep_for(10ms);
        result = tessel::GetMediaDBState(link, state, sizeof state);
    }
    EXPECT_STREQ(state, done.c_str());
    EXPECT_TRUE(ReadFile(m_player + "/programs/P/slist") == ReadFile(m_root + "/programs/P/slist"));
    EXPECT_TRUE(ReadFile(m_player + "/media_db/video/01000000000001.mpg") ==
                ReadFile(m_root + "/media_db/video/01000000000001.mpg"));
    EXPECT_EQ(result, 0);

    // A file the order list names and the server does not have: the update
    // ends in the failure state.
    ASSERT_EQ(tessel::UpdateMediaDB_RunTime(link, Program("Missing").c_str(), "KEEP"), 0);
    // Without this reset the 0 left by the schedule update would skip the loop.
    result = 3;
    for (int i = 0; i < 1000 && result == 3; ++i) {
        result = tessel::GetMediaDBState(link, state, sizeof state);
        if (result == 3) {
            std::this_thread::sleep_for(10ms);
        }
    }
    EXPECT_EQ(result, 1) << state;
    tessel::Disconnect(link);
}

} // namespace
