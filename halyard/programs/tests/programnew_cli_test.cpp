/*
 * Runs the real halyardctl binary as a child process on a temporary home and checks its exit
 * status, its output and the files it leaves. ProgramNew starts one command and collects an
 * Outcome, while Config builds the expected config.ini through ProgramSetup itself. These tests
 * therefore cover how options reach the settings, not the exact bytes of the config text.
 */
#include "halyard/programs/programsetup.h"
#include "tessel/lists/tests/tempfolder.h"

#include <QDir>
#include <QProcess>
#include <gtest/gtest.h>

#include <filesystem>

using halyard::ProgramSetup;

namespace {

// The status stays at -1 when the program fails to start, crashes or exceeds the time limit, so it
// matches none of the expected codes 0, 4 and 64.
struct Outcome
{
    int status = -1;
    std::string out;
    std::string err;
};

// halyardctl --home HOME program new ARGS..., with the shipped layouts of
// the build tree.
Outcome ProgramNew(const TempFolder& home, const QStringList& args)
{
    QProcess process;
    auto environment = QProcessEnvironment::systemEnvironment();
    // Replaces any inherited value instead of extending it; the rest of the environment is passed
    // on unchanged.
    environment.insert("XDG_DATA_DIRS",
                       QDir(qEnvironmentVariable("VEXO_BINARY_DIR")).filePath("share"));
    process.setProcessEnvironment(environment);
    process.start(
        QStringLiteral(HALYARDCTL_PATH),
        QStringList{"--home", QString::fromStdString(home.path().string()), "program", "new"} +
            args);
    Outcome outcome;
    // Allows 30 seconds. On a timeout the early return destroys the QProcess, which kills the
    // child.
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit) {
        return outcome;
    }
    outcome.status = process.exitCode();
    outcome.out = process.readAllStandardOutput().toStdString();
    outcome.err = process.readAllStandardError().toStdString();
    return outcome;
}

// The delays are fixed at "20" and "2", which the command must use by itself because the tests
// pass no option for them.
std::string Config(const char* format, int w, int h, int layout, const char* output)
{
    ProgramSetup::Settings settings{format, w, h, layout, output, "20", "2"};
    return ProgramSetup::ProgramConfigText(settings);
}

TEST(HalyardctlProgramNew, CreatesTheGroupAndItsProgram)
{
    TempFolder home;
    home.write("Group.dsp", "Lobby s1=10.0.0.5\r\n");
    const Outcome first =
        ProgramNew(home, {"Lobby_1", "--layout", "2", "--resolution", "1280x768 60Hz"});
    ASSERT_EQ(first.status, 0) << first.err;
    const std::string folder = home.path().string() + "/programs/Lobby_1/";
    EXPECT_EQ(first.out, folder + "\n");
    EXPECT_EQ(TempFolder::read(folder + "config.ini"),
              Config("VESA_1280x768x60", 1280, 768, 2, "DVI"));
    EXPECT_EQ(TempFolder::read(folder + "slist"), ProgramSetup::kDefaultScheduleLine);
    EXPECT_EQ(TempFolder::read(folder + "list_time"),
              std::string(ProgramSetup::kDefaultTimeLine) + "\r\nCLOCK_ENABLE=n");

    // Without options the command takes layout 0, output DVI and 1024x768.
    ASSERT_EQ(ProgramNew(home, {"Hall"}).status, 0);
    EXPECT_EQ(TempFolder::read(home.file("programs/Hall/config.ini")),
              Config("VESA_1024x768x60", 1024, 768, 0, "DVI"));
    // The option is spelled SVIDEO, while the settings use "S VIDEO" with a blank.
    ASSERT_EQ(ProgramNew(home, {"Tv", "--output", "SVIDEO", "--resolution", "PAL_BG"}).status, 0);
    EXPECT_EQ(TempFolder::read(home.file("programs/Tv/config.ini")),
              Config("PAL_BG", 720, 576, 0, "S VIDEO"));
    // New programs are appended in order of creation, and the existing line keeps its s1 value.
    EXPECT_EQ(TempFolder::read(home.file("Group.dsp")),
              "Lobby s1=10.0.0.5\r\nLobby_1\r\nHall\r\nTv\r\n");
}

// All cases run against one home, so a refusal that changed something would show in the checks at
// the end. Status 4 is for a refused name, 64 for a wrong command line. Each message only has to
// occur somewhere in the error output.
TEST(HalyardctlProgramNew, Refusals)
{
    TempFolder home;
    ASSERT_EQ(ProgramNew(home, {"Lobby"}).status, 0);
    // A witness file: creating a program over an existing one deletes such lists, so its survival
    // shows that the refusal came first.
    home.write("programs/Lobby/video080000", "movie f=a\r\n");
    const struct
    {
        QStringList args;
        int status;
        const char* message;
    } cases[] = {
        {{"Lobby"}, 4, "The Program is already exist,do you  cover it?"},
        {{"Main Hall"}, 4, "Unaccept character ' '"},
        {{"A"}, 4, "Please input a name or your name too short!"},
        {{QString(31, u'a')}, 4, "the size of name is too long"},
        {{"Hall", "--layout", "9"}, 64, "--layout is a layout number from 0 to 8: 9"},
        {{"Hall", "--layout", "x"}, 64, "--layout"},
        {{"Hall", "--resolution", "PAL_BG"}, 64, "resolutions for DVI"},
        {{"Hall", "--output", "HDMI"}, 64, "--output is DVI or SVIDEO"},
        {{"Hall", "--output"}, 64, "--output needs a value"},
        {{}, 64, "usage: program new NAME"},
        {{"Hall", "Lobby"}, 64, "usage: program new NAME"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const Outcome outcome = ProgramNew(home, c.args);
        EXPECT_EQ(outcome.status, c.status);
        EXPECT_NE(outcome.err.find(c.message), std::string::npos) << outcome.err;
    }
    EXPECT_EQ(TempFolder::read(home.file("Group.dsp")), "Lobby\r\n");
    EXPECT_TRUE(std::filesystem::exists(home.path() / "programs/Lobby/video080000"));
    EXPECT_FALSE(std::filesystem::exists(home.path() / "programs/Hall"));
}

} // namespace
