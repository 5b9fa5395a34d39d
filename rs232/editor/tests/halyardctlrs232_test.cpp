// halyardctl rs232 list/add/delete on a console folder that is also the
// workspace, with the program Lobby open.

#include <QImage>

#include "testsupport/childprocess.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using Outcome = vexotest::ChildOutcome;

// Runs halyardctl with the arguments as given (no shell in between).
Outcome halyardctl(std::vector<std::string> args)
{
    return vexotest::RunChild(HALYARDCTL_PATH, std::move(args));
}

// Sets up everything through files, because halyardctl runs as a process of its own and learns of
// this folder by --home. Two programs exist, but _programfile.txt names Lobby, so Hall is reached
// by --program.
class HalyardctlRs232 : public ::testing::Test
{
protected:
    void SetUp() override
    {
        home = std::filesystem::temp_directory_path() /
               ("vexo-rs232cli-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(home);
        for (const char* program : {"Lobby", "Hall"}) {
            std::filesystem::create_directories(home / "programs" / program);
            std::ofstream(home / "programs" / program / "config.ini", std::ios::binary)
                << "OSD_W=1024\r\nOSD_H=768\r\n";
        }
        std::filesystem::create_directories(home / "media_db" / "pic");
        std::ofstream(home / "_programfile.txt", std::ios::binary) << "Lobby";
        QImage image(200, 100, QImage::Format_RGB32);
        image.fill(Qt::yellow);
        // A failed ASSERT in SetUp keeps the test body from running, so no test works without its
        // pictures.
        ASSERT_TRUE(image.save(QString::fromStdString((home / "logo.jpg").string())));
        ASSERT_TRUE(image.save(QString::fromStdString((home / "logo.bmp").string())));
    }
    void TearDown() override { std::filesystem::remove_all(home); }

    Outcome run(std::vector<std::string> args)
    {
        // Puts the common part in front: run({"list"}) becomes --home, the folder, rs232, list. An
        // empty args therefore tests a bare rs232.
        args.insert(args.begin(), {"--home", home.string(), "rs232"});
        return halyardctl(std::move(args));
    }
    std::string script(const char* program = "Lobby") const
    {
        // A missing script gives an empty string, which is what the checks for an unchanged folder
        // compare with.
        std::ifstream in(home / "programs" / program / "RS232Script", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    std::string picture(const char* name) const { return (home / name).string(); }

    std::filesystem::path home;
};

// Follows one script through add, list and delete; each step builds on the rows left by the one
// before.
TEST_F(HalyardctlRs232, AddListDeleteAsTheEditorDoes)
{
    // Without --width and --height the size is the picture's own 200 x 100, and the gap is 10: x =
    // 1024 - 200 - 10 = 814, y = 768 - 100 - 10 = 658.
    EXPECT_EQ(run({"add", "4", picture("logo.jpg"), "--corner", "bottom-right"}).status, 0);
    // Sizes given by hand win over the picture's 200 x 100, and the stored name keeps the
    // extension .bmp.
    EXPECT_EQ(run({"add", "5", picture("logo.bmp"), "--x", "1", "--y", "2", "--width", "50",
                   "--height", "60"})
                  .status,
              0);
    EXPECT_EQ(run({"add", "6", picture("logo.jpg")}).status, 0) << "top left, gap 10";
    EXPECT_EQ(script(), "index=4 f=Lobby4.jpg x=814 y=658 w=200 h=100 a=255 \r\n"
                        "index=5 f=Lobby5.bmp x=1 y=2 w=50 h=60 a=255 \r\n"
                        "index=6 f=Lobby6.jpg x=10 y=10 w=200 h=100 a=255 \r\n");
    EXPECT_TRUE(std::filesystem::exists(home / "media_db/pic/Lobby5.bmp"));

    const Outcome listed = run({"list"});
    EXPECT_EQ(listed.status, 0);
    EXPECT_EQ(listed.out, "Index\tFile\tX\tY\tW\tH\tAlpha\n"
                          "4\tLobby4.jpg\t814\t658\t200\t100\t255\n"
                          "5\tLobby5.bmp\t1\t2\t50\t60\t255\n"
                          "6\tLobby6.jpg\t10\t10\t200\t100\t255\n");

    // Delete takes the index, not a row number, and removes both the row and its picture.
    // Repeating it gives 4, as index 4 is gone.
    EXPECT_EQ(run({"delete", "4"}).status, 0);
    EXPECT_FALSE(std::filesystem::exists(home / "media_db/pic/Lobby4.jpg"));
    EXPECT_EQ(run({"delete", "4"}).status, 4);
    EXPECT_EQ(script(), "index=5 f=Lobby5.bmp x=1 y=2 w=50 h=60 a=255 \r\n"
                        "index=6 f=Lobby6.jpg x=10 y=10 w=200 h=100 a=255 \r\n");

    // Another program by name; the open one is untouched.
    EXPECT_EQ(
        run({"add", "1", picture("logo.jpg"), "--x", "0", "--y", "0", "--program", "Hall"}).status,
        0);
    // The stored name begins with the program named by --program, not with the open one, and the
    // size again comes from the picture.
    EXPECT_EQ(script("Hall"), "index=1 f=Hall1.jpg x=0 y=0 w=200 h=100 a=255 \r\n");
}

// Separates two exit codes: 4 for a well-formed request that cannot be carried out, 64 for a
// command line that is itself wrong.
TEST_F(HalyardctlRs232, RefusalsAndUsage)
{
    struct Case
    {
        std::vector<std::string> args;
        int status;
    };
    // With gap 900 the corner would be x = 1024 - 200 - 900 = -76, off the screen. An index of 32
    // characters is one over kIndexLimit. The names ../programs/Lobby and .. lead to folders that
    // do exist, so they show that a path is refused as a program name. The usage errors include
    // --x without --y, and coordinates together with a corner.
    const std::vector<Case> cases = {
        {{"add", "7", picture("logo.jpg"), "--corner", "bottom-right", "--gap", "900"}, 4},
        {{"add", "7", picture("none.jpg"), "--x", "0", "--y", "0"}, 4},
        {{"add", std::string(32, '7'), picture("logo.jpg"), "--x", "0", "--y", "0"}, 4},
        {{"list", "--program", "Nowhere"}, 4},
        {{"list", "--program", "../programs/Lobby"}, 4},
        {{"list", "--program", ".."}, 4},
        {{"add", "7", picture("logo.jpg"), "--program", ".."}, 4},
        {{"add", "7", picture("logo.jpg"), "--x", "0"}, 64},
        {{"add", "7", picture("logo.jpg"), "--x", "0", "--y", "0", "--corner", "top-left"}, 64},
        {{"add", "7", picture("logo.jpg"), "--corner", "middle"}, 64},
        {{"move", "7"}, 64},
        {{}, 64},
    };
    // All cases share one folder, so the single look at the script afterwards covers every one of
    // them.
    for (const Case& c : cases) {
        EXPECT_EQ(run(c.args).status, c.status) << (c.args.empty() ? "" : c.args[0]);
    }
    EXPECT_EQ(script(), "") << "nothing was written";
    // With this file gone no program is open, and a list without --program has nothing to work on.
    std::filesystem::remove(home / "_programfile.txt");
    EXPECT_EQ(run({"list"}).status, 4);
}

// After the word rs232, --help prints that command's usage, with or without a subcommand before
// it.
TEST_F(HalyardctlRs232, HelpPrintsTheRs232Usage)
{
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--help"}, std::vector<std::string>{"add", "--help"}}) {
        const Outcome help = run(args);
        EXPECT_EQ(help.status, 0);
        // rfind with position 0 can match at the very start alone, so this checks that the output
        // begins with the usage line.
        EXPECT_EQ(help.out.rfind("usage: rs232 list [--program NAME]\n", 0), 0u) << help.out;
        EXPECT_NE(help.out.find("       rs232 delete INDEX [--program NAME]\n"), std::string::npos);
        EXPECT_EQ(help.out.find("Player commands"), std::string::npos);
    }
    EXPECT_EQ(script(), "") << "help changes nothing";
    // Before the command word, --help is still the whole text.
    const Outcome all = halyardctl({"--help", "rs232"});
    EXPECT_EQ(all.status, 0);
    EXPECT_NE(all.out.find("Player commands"), std::string::npos);
}

} // namespace
