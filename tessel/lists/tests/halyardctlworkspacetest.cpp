// Black-box tests of halyardctl's workspace commands: the real program on
// real files.
#include "tessel/lists/tests/tempfolder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <vector>

using namespace std::string_literals;

namespace {

// The status stays -1 when the program could not be started or did not exit normally; out holds
// its standard output only.
struct Outcome
{
    int status = -1;
    std::string out;
};

// ordinaryUser: run as nobody when the tests run as root (who may open any
// file for writing), so a read-only file is read-only for the program too.
Outcome Halyardctl(std::vector<std::string> args, bool ordinaryUser = false)
{
    args.insert(args.begin(), HALYARDCTL);
    if (ordinaryUser && geteuid() == 0) {
        // Inserted in front of the program, so setpriv becomes argv[0], drops root and runs the
        // rest. The full path is needed because posix_spawn does not search PATH.
        args.insert(args.begin(),
                    {"/usr/bin/setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"});
    }
    std::vector<char*> argv;
    // The pointers refer to the strings inside args, so args must not change between here and the
    // spawn.
    for (auto& arg : args) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);
    int pipeFds[2];
    if (pipe(pipeFds) != 0) {
        return {};
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    // Error messages are discarded, so the tests compare standard output and exit status alone.
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent has to close its copy of the write end; while it is open the read below never
    // sees the end of the output and the loop would hang.
    close(pipeFds[1]);
    Outcome outcome;
    char buffer[4096];
    ssize_t got = 0;
    // The output is drained before waitpid. A program that writes more than the pipe holds would
    // block, and waiting for it first would never end.
    while ((got = read(pipeFds[0], buffer, sizeof buffer)) > 0) {
        outcome.out.append(buffer, static_cast<std::size_t>(got));
    }
    close(pipeFds[0]);
    // Checked only after both pipe ends are closed, so a failed start leaks no descriptors; there
    // is no child to wait for then.
    if (spawned != 0) {
        return {};
    }
    int status = 0;
    waitpid(pid, &status, 0);
    outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return outcome;
}

TEST(HalyardctlWorkspace, Groups)
{
    TempFolder folder;
    EXPECT_EQ(Halyardctl({"groups", folder.path().string()}).out, ""); // no Group.dsp: no groups
    // A repeated name keeps its first place and takes the last address: Screen2 stays in front of
    // Screen1 but shows 127.0.0.9. The bare line end, the extra blanks and the last line without
    // an end must make no difference.
    folder.write("Group.dsp", "Lobby Screen2=127.0.0.22 Screen1=127.0.0.21 Screen2=127.0.0.9\r\n"
                              "Hall\n"
                              "Stage   a=127.0.0.5   b=");
    const Outcome outcome = Halyardctl({"groups", folder.path().string()});
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.out, "Lobby Screen2=127.0.0.9 Screen1=127.0.0.21\n"
                           "Hall\n"
                           "Stage a=127.0.0.5 b=\n");
    // A folder that does not exist gives 4, unlike an existing one without Group.dsp; a missing
    // argument is a usage error and gives 64.
    EXPECT_EQ(Halyardctl({"groups", folder.file("nothing")}).status, 4);
    EXPECT_EQ(Halyardctl({"groups"}).status, 64);
}

TEST(HalyardctlWorkspace, List)
{
    struct Case
    {
        const char* name;
        const char* fileName;
        std::string bytes;
        std::vector<std::string> options;
        int status;
        std::string out;
    };
    // Without an order the parameters keep their place, the last comment moves to the top and each
    // line ends in CR LF. With one, only its keys that have a value are printed: in video order
    // "x=1 q=2 f=a.mpg t=" becomes "f=a.mpg x=1", losing q, which is not in the order, and the
    // empty t. The schedule row shows the slist upgrade in the output, while the file itself must
    // stay as it was.
    const Case cases[] = {
        {"own order, comment first, CR LF",
         "list_video",
         "movie f=a.mpg x=0\n#old\n#new\r\nimage z=1 f=b.jpg",
         {},
         0,
         "#new\r\nmovie f=a.mpg x=0\r\nimage z=1 f=b.jpg\r\n"},
        {"video order",
         "list_video",
         "movie x=1 q=2 f=a.mpg t=\r\n",
         {"--order", "video"},
         0,
         "movie f=a.mpg x=1\r\n"},
        {"picture order",
         "list_pic",
         "image l=1 k=2 f=p.jpg u=3\r\n",
         {"--order", "picture"},
         0,
         "image f=p.jpg u=3 k=2\r\n"},
        {"message order",
         "list_txt",
         "message l=5 a=1 f=m\r\n",
         {"--order", "message"},
         0,
         "message f=m a=1 l=5\r\n"},
        {"im order", "list_im", "message d=1 f=m\r\n", {"--order", "im"}, 0, "message f=m d=1\r\n"},
        {"color order",
         "list_color",
         "color p=1 c=255\r\n",
         {"--order", "color"},
         0,
         "color c=255 p=1\r\n"},
        {"schedule order with upgrade",
         "slist",
         "default pl=2 image1_list=list_pic message1_list=list_im movie_list=list_video\r\n"
         "weekly=1111110\r\n",
         {"--order", "schedule"},
         0,
         "default movie_list=list_video message1_list=list_txt image1_list=list_pic "
         "instmsg_list=list_im pl=2\r\nweekly=1111110\r\n"},
        {"no upgrade outside slist",
         "list_video",
         "default message1_list=list_im\r\n",
         {},
         0,
         "default message1_list=list_im\r\n"},
        {"NUL bytes and a lone =", "odd", "a\0b =\r\n"s, {}, 0, "a\0b =\r\n"s},
        {"unknown order", "list_video", "movie\r\n", {"--order", "sideways"}, 64, ""},
        {"order without name", "list_video", "movie\r\n", {"--order"}, 64, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        std::vector<std::string> args{"list", folder.write(c.fileName, c.bytes)};
        args.insert(args.end(), c.options.begin(), c.options.end());
        const Outcome outcome = Halyardctl(args);
        EXPECT_EQ(outcome.status, c.status);
        EXPECT_EQ(outcome.out, c.out);
        EXPECT_EQ(TempFolder::read(folder.file(c.fileName)), c.bytes); // never written
    }
    // A missing list fails with 4, where a bad option gives 64.
    TempFolder folder;
    EXPECT_EQ(Halyardctl({"list", folder.file("missing")}).status, 4);
    // The order option may come first.
    const std::string path = folder.write("list_video", "movie x=1 f=a\r\n");
    EXPECT_EQ(Halyardctl({"list", "--order", "video", path}).out, "movie f=a x=1\r\n");
}

TEST(HalyardctlWorkspace, Schedule)
{
    struct Case
    {
        const char* name;
        std::string bytes;
        int status;
        std::string out;
    };
    // Start times are padded, and a slot's list names come from its start: st=8:0:0 prints as
    // 08:00:00 with video080000, pic080000 and msg080000, while the movie_list in the 13:00:00
    // slot has no effect. A missing pl shows as 2, a missing weekly line as 1111111 and a missing
    // default list as "-". The slot without an end time is not printed.
    const Case cases[] = {
        {"new program",
         "default movie_list=list_video message1_list=list_txt image1_list=list_pic "
         "instmsg_list=list_im\r\n",
         0, "default list_video list_pic list_txt 2\nweekly 1111111\n"},
        {"slots in file order",
         "default movie_list=list_video message1_list=list_im pl=1\r\n"
         "weekly=0111110\r\n"
         "timeslot st=13:00:00 et=14:00:00 movie_list=whatever pl=3\r\n"
         "timeslot st=8:0:0 et=12:29:59\n"
         "timeslot st=09:00:00\r\n",
         0,
         "default list_video - list_txt 1\nweekly 0111110\n"
         "slot 13:00:00 14:00:00 video130000 pic130000 msg130000 3\n"
         "slot 08:00:00 12:29:59 video080000 pic080000 msg080000 2\n"},
        {"first line not default", "timeslot st=08:00:00 et=09:00:00\r\n", 4, "malformed\n"},
        {"no records", "#only a comment\r\n", 4, "malformed\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        folder.write("slist", c.bytes);
        const Outcome outcome = Halyardctl({"schedule", folder.path().string()});
        EXPECT_EQ(outcome.status, c.status);
        EXPECT_EQ(outcome.out, c.out);
    }
    TempFolder empty;
    // Without an slist the status is 4, as for a malformed one, but nothing is printed, so the
    // output tells the two apart.
    const Outcome missing = Halyardctl({"schedule", empty.path().string()});
    EXPECT_EQ(missing.status, 4);
    EXPECT_EQ(missing.out, "");
}

// Inspecting never writes, so a workspace the operator may only read is
// shown, not taken for an empty or missing one.
TEST(HalyardctlWorkspace, ReadOnlyFilesAreShown)
{
    TempFolder folder;
    // The program may run as nobody, who has to be able to enter the folder before the modes of
    // the files matter.
    chmod(folder.path().c_str(), 0755);
    const std::string groups = folder.write("Group.dsp", "Lobby Screen1=127.0.0.21\r\n");
    const std::string list = folder.write("list_video", "movie x=1 f=a\r\n");
    const std::string slist = folder.write("slist", "default movie_list=list_video\r\n");
    for (const auto& path : {groups, list, slist}) {
        ASSERT_EQ(chmod(path.c_str(), 0444), 0);
    }
    EXPECT_EQ(Halyardctl({"groups", folder.path().string()}, true).out,
              "Lobby Screen1=127.0.0.21\n");
    EXPECT_EQ(Halyardctl({"list", list, "--order", "video"}, true).out, "movie f=a x=1\r\n");
    // Only the video list is named in this slist, so the picture and message lists print as "-"
    // and the weekly line and the last number take their defaults.
    const Outcome schedule = Halyardctl({"schedule", folder.path().string()}, true);
    EXPECT_EQ(schedule.status, 0);
    EXPECT_EQ(schedule.out, "default list_video - - 2\nweekly 1111111\n");

    // A Group.dsp that is there but cannot be read is a failure, not "no
    // groups".
    ASSERT_EQ(chmod(groups.c_str(), 0), 0);
    // Run as an ordinary user because root can read a file of mode 0. The output is empty just as
    // it is without a Group.dsp, so the exit status has to carry the failure.
    const Outcome unreadable = Halyardctl({"groups", folder.path().string()}, true);
    EXPECT_EQ(unreadable.status, 4);
    EXPECT_EQ(unreadable.out, "");
}

} // namespace
