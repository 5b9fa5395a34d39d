#include "halyard/console/tests/mediasamplefiles.h"
#include "tessel/lists/tests/tempfolder.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct ToolRun
{
    int status = -1;
    std::vector<std::string> lines;
};

std::string quoted(const std::string& text)
{
    std::string out = "'";
    for (const char c : text) {
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return out + "'";
}

ToolRun halyardctl(const std::string& home, const std::vector<std::string>& args)
{
    std::string command =
        "QT_QPA_PLATFORM=offscreen " + quoted(HALYARDCTL_PATH) + " --home " + quoted(home);
    for (const auto& arg : args) {
        command += " " + quoted(arg);
    }
    command += " 2>/dev/null";
    ToolRun run;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return run;
    }
    std::string output;
    std::array<char, 256> chunk{};
    std::size_t got = 0;
    while ((got = std::fread(chunk.data(), 1, chunk.size(), pipe)) > 0) {
        output.append(chunk.data(), got);
    }
    const int status = ::pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::istringstream in(output);
    for (std::string line; std::getline(in, line);) {
        run.lines.push_back(line);
    }
    return run;
}

bool isStoredName(const std::string& text, const std::string& prefix, const std::string& ext)
{
    return text.size() == 2 + 12 + ext.size() && text.rfind(prefix, 0) == 0 &&
           text.substr(text.size() - ext.size()) == ext &&
           text.find_first_not_of("0123456789", 0) == 14;
}

TEST(HalyardctlLibrary, ImportListDeleteAndMessage)
{
    TempFolder home;
    const std::string video = mediasamples::Video("ctl.mpg", "-c:v mpeg2video -c:a ac3");
    const std::string pcm =
        mediasamples::Video("ctl-pcm.avi", "-c:v mpeg4 -vtag DX50 -c:a pcm_s16le");
    const std::string picture = mediasamples::Picture("ctl.jpg", 100, 50);
    ASSERT_FALSE(video.empty() || pcm.empty() || picture.empty());

    const ToolRun imported =
        halyardctl(home.path().string(), {"media", "import", video, pcm, picture, "x.png"});
    EXPECT_EQ(imported.status, 4);
    ASSERT_EQ(imported.lines.size(), 4u);
    EXPECT_TRUE(isStoredName(imported.lines[0], "01", ".mpg")) << imported.lines[0];
    EXPECT_EQ(imported.lines[1], "The Audio Format is not supported(PCM)!");
    EXPECT_TRUE(isStoredName(imported.lines[2], "02", ".jpg")) << imported.lines[2];
    EXPECT_EQ(imported.lines[3], "File type not support");

    const ToolRun videos = halyardctl(home.path().string(), {"media", "list", "video"});
    ASSERT_EQ(videos.lines.size(), 1u);
    EXPECT_EQ(videos.lines[0].rfind("00001|" + imported.lines[0] + "|vob|" + video + "|", 0), 0u);

    // Deleting cleans the play-lists of every program.
    home.write("programs/lobby/slist", "default movie_list=list_video message1_list=list_txt "
                                       "image1_list=list_pic instmsg_list=list_im\r\n");
    home.write("programs/lobby/list_video", "movie f=" + imported.lines[0] + " l=1\r\n");
    EXPECT_EQ(halyardctl(home.path().string(), {"media", "delete", imported.lines[0]}).status, 0);
    EXPECT_EQ(TempFolder::read(home.file("programs/lobby/list_video")), "");
    EXPECT_EQ(TempFolder::read(home.file("media_db/video.db")), "");
    EXPECT_EQ(halyardctl(home.path().string(), {"media", "delete", "../media_db/pic.db"}).status,
              4);
    EXPECT_EQ(halyardctl(home.path().string(), {"media", "list", "pic"}).lines.size(), 1u);

    const ToolRun message =
        halyardctl(home.path().string(), {"media", "message", "Big sale", "--color", "white,navy"});
    EXPECT_EQ(message.status, 0);
    ASSERT_EQ(message.lines.size(), 1u);
    EXPECT_TRUE(isStoredName(message.lines[0], "03", ".jpg")) << message.lines[0];
    const ToolRun messages = halyardctl(home.path().string(), {"media", "list", "txt"});
    ASSERT_EQ(messages.lines.size(), 1u);
    EXPECT_NE(messages.lines[0].find("|jpg|"), std::string::npos);
    EXPECT_NE(messages.lines[0].find("|60|"), std::string::npos);

    EXPECT_EQ(halyardctl(home.path().string(), {"media", "list", "films"}).status, 64);
}

} // namespace
