#include "halyard/console/tests/mediasamplefiles.h"
#include "tessel/lists/tests/tempfolder.h"
#include "testsupport/childprocess.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <future>
#include <set>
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

namespace fs = std::filesystem;

std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        lines.push_back(line);
    }
    return lines;
}

// Every hidden file below the library folder.
std::vector<std::string> hiddenFiles(const std::string& library)
{
    std::vector<std::string> hidden;
    for (const auto& entry : fs::recursive_directory_iterator(library)) {
        if (entry.path().filename().string()[0] == '.') {
            hidden.push_back(fs::relative(entry.path(), library).string());
        }
    }
    std::sort(hidden.begin(), hidden.end());
    return hidden;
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

TEST(HalyardctlLibrary, RunsImportingAtOnceKeepEveryRecord)
{
    TempFolder home;
    // One extension: pictures of one second would get one stored name.
    const std::string a = mediasamples::Picture("at-once-a.jpg", 60, 40);
    const std::string b = mediasamples::Picture("at-once-b.jpg", 30, 20);
    ASSERT_FALSE(a.empty() || b.empty());
    const std::vector<std::vector<std::string>> runs = {{"media", "import", a, b},
                                                        {"media", "import", b, a},
                                                        {"media", "message", "First"},
                                                        {"media", "message", "Second"}};
    std::vector<std::future<vexotest::ChildOutcome>> children;
    for (std::vector<std::string> args : runs) {
        args.insert(args.begin(), {"--home", home.path().string()});
        children.push_back(std::async(std::launch::async, [args] {
            return vexotest::RunChild(HALYARDCTL_PATH, args, std::chrono::seconds(120));
        }));
    }
    for (auto& child : children) {
        const vexotest::ChildOutcome outcome = child.get();
        EXPECT_EQ(outcome.status, 0) << outcome.out << outcome.err;
    }

    const struct
    {
        const char* index;
        std::size_t records;
        const char* folder;
    } kinds[] = {{"pic.db", 4, "pic"}, {"txt.db", 2, "txt"}};
    for (const auto& kind : kinds) {
        const std::vector<std::string> records =
            linesOf(TempFolder::read(home.file(std::string("media_db/") + kind.index)));
        ASSERT_EQ(records.size(), kind.records) << kind.index;
        std::set<std::string> names;
        for (std::size_t i = 0; i < records.size(); ++i) {
            char number[24];
            std::snprintf(number, sizeof number, "%05zu", i + 1);
            EXPECT_EQ(records[i].substr(0, 6), std::string(number) + "|") << records[i];
            const std::string name = records[i].substr(6, 18);
            names.insert(name);
            const std::string stored =
                home.file(std::string("media_db/") + kind.folder + "/" + name);
            EXPECT_TRUE(fs::exists(stored)) << stored;
        }
        EXPECT_EQ(names.size(), kind.records) << kind.index;
    }
    // Each picture stored once per run, whole.
    for (const std::string& record : linesOf(TempFolder::read(home.file("media_db/pic.db")))) {
        const std::string source = record.find(a) != std::string::npos ? a : b;
        EXPECT_EQ(TempFolder::read(home.file("media_db/pic/" + record.substr(6, 18))),
                  TempFolder::read(source));
    }
    EXPECT_EQ(hiddenFiles(home.file("media_db")), std::vector<std::string>{});
}

TEST(HalyardctlLibrary, WhatAKilledImportLeftIsClearedOrReportedAtTheNextStart)
{
    TempFolder home;
    const std::string root = home.path().string();
    const std::string library = home.file("media_db");
    // Killed by the file size limit: first while copying, then while
    // writing the index, after the file was stored.
    const std::string limit = "--fsize=" + std::to_string(2 << 20);
    const std::string big = home.write("in/big.vob", std::string(3 << 20, 'b'));
    const std::string small = home.write("in/small.vob", std::string(1000, 's'));
    const vexotest::ChildOutcome copying =
        vexotest::RunChild("/usr/bin/prlimit", {limit, "--core=0", HALYARDCTL_PATH, "--home", root,
                                                "media", "import", big});
    EXPECT_EQ(copying.status, -1) << copying.out << copying.err;
    std::string records;
    while (records.size() <= (2u << 20)) {
        records += "00001|01061027082758.mpg|mpeg1|/in/clip.mpg|1|27/10/2006  8:27|mpeg1||mp2\r\n";
    }
    home.write("media_db/video.db", records);
    const vexotest::ChildOutcome indexing =
        vexotest::RunChild("/usr/bin/prlimit", {limit, "--core=0", HALYARDCTL_PATH, "--home", root,
                                                "media", "import", small});
    EXPECT_EQ(indexing.status, -1) << indexing.out << indexing.err;

    const std::vector<std::string> left = hiddenFiles(library);
    const auto count = [&](const std::string& part) {
        return std::count_if(left.begin(), left.end(), [&](const std::string& name) {
            return name.find(part) != std::string::npos;
        });
    };
    EXPECT_EQ(count(".vob.part-"), 1) << ::testing::PrintToString(left);
    EXPECT_EQ(count(".vob.taken"), 2) << ::testing::PrintToString(left);
    EXPECT_EQ(count(".video.db."), 1) << ::testing::PrintToString(left);
    std::vector<std::string> stored;
    for (const auto& entry : fs::directory_iterator(library + "/video")) {
        if (entry.path().filename().string()[0] != '.') {
            stored.push_back(entry.path().filename().string());
        }
    }
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(TempFolder::read(library + "/video/" + stored[0]), std::string(1000, 's'));

    // Hidden files of a minute ago and more belong to no running import.
    for (const std::string& name : left) {
        const timespec then{std::time(nullptr) - 120, 0};
        const timespec times[2] = {then, then};
        ::utimensat(AT_FDCWD, (library + "/" + name).c_str(), times, AT_SYMLINK_NOFOLLOW);
    }
    const vexotest::ChildOutcome list =
        vexotest::RunChild(HALYARDCTL_PATH, {"--home", root, "media", "list", "video"});
    EXPECT_EQ(list.status, 0);
    std::string printed = records;
    for (std::size_t cr = printed.find('\r'); cr != std::string::npos;
         cr = printed.find('\r', cr)) {
        printed.erase(cr, 1);
    }
    EXPECT_TRUE(list.out == printed) << "the records as listed";
    EXPECT_NE(list.err.find("halyardctl: media_db/video/" + stored[0] +
                            " belongs to no record; it was kept\n"),
              std::string::npos)
        << list.err;
    EXPECT_EQ(hiddenFiles(library), std::vector<std::string>{});
    EXPECT_TRUE(fs::exists(library + "/video/" + stored[0]));
    EXPECT_EQ(TempFolder::read(library + "/video.db"), records);
}

} // namespace
