// halyardctl's program commands, run as a program on a temporary console
// folder that is also the workspace.
#include "tessel/lists/tests/tempfolder.h"
#include "testsupport/childprocess.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

namespace {

using Outcome = vexotest::ChildOutcome;

// The arguments are taken by value, so putting the folder option in front leaves the caller's
// vector alone.
Outcome Halyardctl(const std::string& home, std::vector<std::string> args)
{
    args.insert(args.begin(), {"--home", home});
    return vexotest::RunChild(HALYARDCTL, std::move(args));
}

// Every test starts with a fresh console folder that holds a configuration and the program shop.
// Commands are separate processes, so only files carry anything from one step to the next.
class ProgramCommands : public ::testing::Test
{
protected:
    void SetUp() override
    {
        home.write("config.ini", "[Local]\r\nWEB_PORT=8080\r\n[Server_IP]\r\n"
                                 "Server_IP_MODE=Advanced\r\nServerIP=127.0.0.1\r\n");
        // A bare folder, without a schedule list or any other file: the first command that saves
        // the program has to write them.
        std::filesystem::create_directories(home.file("programs/shop"));
    }
    Outcome run(std::vector<std::string> args) { return Halyardctl(home.path().string(), args); }
    // The program "Lobby" in layout 2 and a text message of the library; its
    // stored name.
    std::string lobbyWithMessage()
    {
        EXPECT_EQ(run({"program", "new", "Lobby", "--layout", "2"}).status, 0);
        const Outcome message = run({"media", "message", "Doors close at six"});
        EXPECT_EQ(message.status, 0) << message.err;
        std::string stored = message.out;
        // The name is handed on as an argument and searched for inside files, where a trailing
        // newline would keep it from matching.
        while (!stored.empty() && stored.back() == '\n') {
            stored.pop_back();
        }
        return stored;
    }
    // Looks in the folder of shop only; tests that use another program read its files by their
    // full path.
    std::string read(const std::string& name) const
    {
        return TempFolder::read(home.file("programs/shop/" + name));
    }

    TempFolder home;
};

// One long run on the same program: each step relies on the slots, the week and the files that the
// steps before it have left.
TEST_F(ProgramCommands, SlotsWeeklyShowAndSave)
{
    EXPECT_EQ(run({"program", "slot", "shop", "add", "08:00:00", "12:00:00"}).status, 0);
    // Touching the stored end (11:59:59) is fine for 12:00:00 but not earlier.
    EXPECT_EQ(run({"program", "slot", "shop", "add", "12:00:00", "13:00:00"}).status, 0);
    // 11:00:00 to 11:30:00 lies inside the first slot, which is stored as 08:00:00 to 11:59:59, so
    // it is refused.
    EXPECT_EQ(run({"program", "slot", "shop", "add", "11:00:00", "11:30:00"}).status, 4);
    // Hour 25 does not exist, and the slot on the next line would have no length; both give 4.
    EXPECT_EQ(run({"program", "slot", "shop", "add", "25:00:00", "26:00:00"}).status, 4);
    EXPECT_EQ(run({"program", "slot", "shop", "add", "14:00:00", "14:00:00"}).status, 4);
    EXPECT_EQ(run({"program", "weekly", "shop", "0111110"}).status, 0);
    EXPECT_EQ(run({"program", "weekly", "shop"}).out, "0111110\n");
    // Two digits where seven are needed is a usage error, so 64 and not the 4 of a refused slot.
    EXPECT_EQ(run({"program", "weekly", "shop", "01"}).status, 64);
    // Comparing the whole file also shows that the refused slots left nothing behind. Ends are
    // stored one second early, 13:00:00 as 12:59:59, and each slot's list names end in its start
    // time without the colons, 12:00:00 giving video120000.
    EXPECT_EQ(read("slist"),
              "default movie_list=list_video message1_list=list_txt image1_list=list_pic "
              "instmsg_list=list_im pl=2\r\nweekly=0111110\r\n"
              "timeslot st=08:00:00 et=11:59:59 movie_list=video080000 message1_list=msg080000 "
              "image1_list=pic080000 pl=2\r\n"
              "timeslot st=12:00:00 et=12:59:59 movie_list=video120000 message1_list=msg120000 "
              "image1_list=pic120000 pl=2\r\n");
    // Puts a video into the 12:00:00 slot by writing its list file directly, under the name the
    // schedule list gives it.
    home.write("programs/shop/video120000", "video f=01000000000001.mpg\r\n");
    const std::string shown = run({"program", "show", "shop"}).out;
    EXPECT_NE(shown.find("weekly 0111110\n"), std::string::npos) << shown;
    EXPECT_NE(shown.find("slot 12:00:00 12:59:59 mode=2\n  video video120000\n"
                         "    video f=01000000000001.mpg\n"),
              std::string::npos)
        << shown;
    EXPECT_EQ(run({"program", "save", "shop"}).status, 0);
    // The address is made of ServerIP and WEB_PORT from the configuration written in SetUp. The
    // video is listed because the slot's list names it.
    EXPECT_EQ(read("orderlist"), "BASEURL 127.0.0.1:8080/media_db\r\n01000000000001.mpg 800 "
                                 "127.0.0.1:8080/media_db/video/01000000000001.mpg\r\n");
    EXPECT_EQ(read("temp"), read("orderlist"));

    // A slot is found by its exact start: 09:00:00 falls within the first slot but starts none, so
    // nothing is deleted.
    EXPECT_EQ(run({"program", "slot", "shop", "delete", "09:00:00"}).status, 4);
    EXPECT_EQ(run({"program", "slot", "shop", "delete", "12:00:00"}).status, 0);
    // Deleting the slot removes its list file and also rewrites the order list without the video,
    // with no separate save in between.
    EXPECT_FALSE(std::filesystem::exists(home.file("programs/shop/video120000")));
    EXPECT_EQ(read("orderlist"), "BASEURL 127.0.0.1:8080/media_db\r\n");
}

TEST_F(ProgramCommands, UsageMissingProgramsAndNew)
{
    // Status 64 stands for a command line that makes no sense, 4 for a proper one that cannot be
    // carried out, as with a missing program below.
    EXPECT_EQ(run({"program"}).status, 64);
    EXPECT_EQ(run({"program", "bogus", "shop"}).status, 64);
    EXPECT_EQ(run({"program", "show", "nothere"}).status, 4);
    EXPECT_EQ(run({"program", "save", "nothere"}).status, 4);
}

TEST_F(ProgramCommands, NewProgramIsReadyToShowAndSave)
{
    ASSERT_EQ(run({"program", "new", "fresh"}).status, 0);
    EXPECT_EQ(run({"program", "new", "fresh"}).status, 4); // never covers a program
    EXPECT_EQ(run({"program", "show", "fresh"}).status, 0);
    EXPECT_EQ(run({"program", "save", "fresh"}).status, 0);
}

// Every command that takes a program or group name holds it to the rule of
// program new: a path to a folder elsewhere is refused before anything is
// read or written there.
TEST_F(ProgramCommands, NamesThatArePathsAreRefused)
{
    // The folder must really exist: programs/../elsewhere leads to it, so the commands cannot fail
    // merely because nothing is there, and anything written to it would show up in the check at
    // the end.
    std::filesystem::create_directories(home.file("elsewhere"));
    const std::string dest = home.file("copy");
    const std::vector<std::vector<std::string>> commands = {
        {"program", "save", "../elsewhere"},
        {"program", "slot", "../elsewhere", "add", "08:00:00", "09:00:00"},
        {"program", "slot", "../elsewhere", "delete", "08:00:00"},
        {"program", "weekly", "../elsewhere", "0111110"},
        {"program", "weekly", "../elsewhere"},
        {"program", "show", "../elsewhere"},
        {"program", "add", "../elsewhere", "default", "video", "01000000000001.mpg"},
        {"program", "new", "../elsewhere"},
        {"publish", "../elsewhere", "--local", dest},
        {"publish", "shop", "--group", "shop", "../elsewhere"},
        {"group-status", "../elsewhere"},
        {"group-logs", "../elsewhere", "070105", "070105", dest},
    };
    for (const auto& command : commands) {
        const Outcome outcome = run(command);
        EXPECT_EQ(outcome.status, 4) << command[0] << ' ' << command[1];
        // Status 4 alone could also mean a missing program. The message shows that the name itself
        // was refused, at its first character.
        EXPECT_NE(outcome.err.find("Unaccept character '.'"), std::string::npos) << outcome.err;
    }
    // Looks for traces of all the commands together: nothing in the folder the path leads to, and
    // no copy at the destination.
    EXPECT_TRUE(std::filesystem::is_empty(home.file("elsewhere")));
    EXPECT_FALSE(std::filesystem::exists(home.file("_programfile.txt")));
    EXPECT_FALSE(std::filesystem::exists(dest));
}

// A list name of the schedule list that is a path, or a link out of the
// program folder, stops every command that would save the program: the file
// it names keeps its bytes, and the message names the file and the line.
TEST_F(ProgramCommands, ListNamesThatLeaveTheFolderStopTheSave)
{
    // The content has no meaning as a play list, so any rewrite of the file as one would change
    // its bytes.
    const std::string script = "#!/bin/sh\necho words\n";
    const std::string victim = home.write("victim.sh", script);
    const std::string slist = home.file("programs/shop/slist");
    const struct
    {
        std::string lines;
        int line;
    } cases[] = {
        {"default movie_list=../../victim.sh\r\n", 1},
        {"#\r\ndefault image1_list=" + victim + "\r\n", 2},
        {"default movie_list=list_video message1_list=link\r\n", 1},
    };
    // The name link has neither dots nor slashes, so it looks like an ordinary list name; only
    // following it shows that it leaves the program folder.
    std::filesystem::create_symlink(victim, home.file("programs/shop/link"));
    const std::vector<std::vector<std::string>> commands = {
        {"program", "save", "shop"},
        {"program", "slot", "shop", "add", "08:00:00", "09:00:00"},
        {"program", "weekly", "shop", "0111110"},
        {"program", "show", "shop"},
    };
    // The first case climbs from programs/shop by two folders to victim.sh, the second names it by
    // its absolute path and the third goes through the link.
    for (const auto& c : cases) {
        // Written once per case and not per command, since each command must leave the list
        // exactly as it found it.
        home.write("programs/shop/slist", c.lines);
        for (const auto& command : commands) {
            const Outcome outcome = run(command);
            EXPECT_EQ(outcome.status, 4) << c.lines << command[1];
            // The message must give the full path of the schedule list and then the line, so the
            // user can find the entry.
            EXPECT_NE(outcome.err.find(slist + " line " + std::to_string(c.line) + ": "),
                      std::string::npos)
                << outcome.err;
            EXPECT_EQ(TempFolder::read(victim), script) << c.lines << command[1];
            EXPECT_EQ(read("slist"), c.lines) << command[1];
        }
    }
}

TEST_F(ProgramCommands, ProgramNewAndAddFindTheShippedLayoutsFromTheBuildTree)
{
    // No newProCon.ini in the console folder: the one beside the program's
    // bin/ is used, so layout 2 is offered and its message band is real.
    const std::string stored = lobbyWithMessage();
    // With an empty name the add below would fail for a reason that has nothing to do with
    // layouts.
    ASSERT_FALSE(stored.empty());
    const Outcome added = run({"program", "add", "Lobby", "default", "txt", stored});
    ASSERT_EQ(added.status, 0) << added.err;
    // The position comes from the layout: a band 1024 wide that starts at 708 and, being 60 high,
    // ends at 768.
    EXPECT_NE(added.out.find(" x=0 y=708 h=60 w=1024 "), std::string::npos) << added.out;
}

TEST_F(ProgramCommands, ProgramAddRefusesAProgramWhoseLayoutIsNotInTheTable)
{
    // The program has to be made before the empty table is written, while layout 2 can still be
    // found.
    const std::string stored = lobbyWithMessage();
    ASSERT_FALSE(stored.empty());
    // A console folder's own table wins over the shipped one; this one is empty.
    home.write("newProCon.ini", "");
    // Kept to show that the refused add does not touch the message list.
    const std::string before = TempFolder::read(home.file("programs/Lobby/list_txt"));
    const Outcome added = run({"program", "add", "Lobby", "default", "txt", stored});
    EXPECT_EQ(added.status, 4);
    EXPECT_NE(added.err.find("layout 2"), std::string::npos) << added.err;
    EXPECT_EQ(added.out, "");
    EXPECT_EQ(TempFolder::read(home.file("programs/Lobby/list_txt")), before);
}

TEST_F(ProgramCommands, InstantMessageModeWritesTheInstantMessageList)
{
    const std::string stored = lobbyWithMessage();
    ASSERT_FALSE(stored.empty());
    home.write("registry.ini", "[Vexo]\r\nMessageMode=1\r\n");
    // Kept for the comparison below: adding an instant message must leave the schedule list as it
    // was.
    const std::string slist = TempFolder::read(home.file("programs/Lobby/slist"));

    const Outcome added = run({"program", "add", "Lobby", "default", "txt", stored});
    ASSERT_EQ(added.status, 0) << added.err;
    // rfind with position 0 matches only at the start, so the printed entry must begin with
    // instmsg.
    EXPECT_EQ(added.out.rfind("instmsg f=" + stored + " ", 0), 0u) << added.out;
    const std::string im = TempFolder::read(home.file("programs/Lobby/list_im"));
    // The width stands before the height here, the other way round from the entry that the
    // ordinary message list gets.
    EXPECT_EQ(im.rfind("instmsg f=" + stored + " x=0 y=708 w=1024 h=60 ", 0), 0u) << im;
    EXPECT_NE(TempFolder::read(home.file("programs/Lobby/im_orderlist")).find(stored),
              std::string::npos);
    // The message goes to the instant list in place of the ordinary one, which stays empty.
    EXPECT_EQ(TempFolder::read(home.file("programs/Lobby/list_txt")), "");
    EXPECT_EQ(TempFolder::read(home.file("programs/Lobby/slist")), slist);

    // Only the default slot's message list is edited in this mode.
    ASSERT_EQ(run({"program", "slot", "Lobby", "add", "08:00:00", "09:00:00"}).status, 0);
    // The first case names a slot that exists, as it was added just above, but is not the default
    // one; the second names the default slot but pictures instead of messages. The error must
    // point to the setting that forbids them.
    for (const std::vector<std::string>& refused :
         {std::vector<std::string>{"08:00:00", "txt", stored},
          std::vector<std::string>{"default", "pic", stored}}) {
        std::vector<std::string> args = {"program", "add", "Lobby"};
        args.insert(args.end(), refused.begin(), refused.end());
        const Outcome outcome = run(args);
        EXPECT_EQ(outcome.status, 4) << refused[0] << " " << refused[1];
        EXPECT_NE(outcome.err.find("MessageMode=1"), std::string::npos) << outcome.err;
    }
    // Neither refused add may have changed the instant message list.
    EXPECT_EQ(TempFolder::read(home.file("programs/Lobby/list_im")), im);
}

} // namespace
