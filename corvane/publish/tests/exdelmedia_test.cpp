/*
 * Runs the media clean-up, usage and database checks on real files in a temporary folder. The
 * fixture builds two programs that share one schedule list text, plus a folder without a schedule
 * list, and each test then compares the files left on disk or the container that was filled.
 * Messages to the operator go to scripted prompts, where the tests look for them.
 */
#include "corvane/publish/excheckmediadb.h"
#include "corvane/publish/exdelmedia.h"
#include "corvane/publish/getusedmediafiles.h"
#include "tessel/lists/tests/tempfolder.h"
#include "testsupport/scriptedprompts.h"

#include <gtest/gtest.h>

namespace {

// The default line and the time slot name seven lists between them, but the fixture writes only
// some of these, so the utilities also meet names without a file.
const char* const kSlist = "default movie_list=list_video message1_list=list_txt "
                           "image1_list=list_pic instmsg_list=list_im\r\n"
                           "weekly=1111111\r\n"
                           "timeslot st=08:00:00 et=12:29:59 movie_list=video080000 "
                           "message1_list=msg080000 image1_list=pic080000 pl=2\r\n";

class MediaUtilities : public ::testing::Test
{
protected:
    void SetUp() override
    {
        programs = dir.file("programs");
        dir.write("programs/lobby/slist", kSlist);
        // The name 01a.mpg stands twice in this list and again in the time slot's list, so
        // stopping at the first match would fail the deletion test.
        dir.write("programs/lobby/list_video", "movie f=01a.mpg l=1\r\n"
                                               "movie f=01b.mpg l=1\r\n"
                                               "movie f=01a.mpg l=2\r\n");
        dir.write("programs/lobby/video080000", "movie f=01a.mpg l=1\r\n");
        dir.write("programs/lobby/list_pic", "image f=02p.jpg p=10\r\n");
        dir.write("programs/hall/slist", kSlist);
        dir.write("programs/hall/list_txt", "message f=03m.jpg s=1\r\n");
        // A folder without a schedule list is no program.
        dir.write("programs/loose/list_video", "movie f=01a.mpg\r\n");
    }

    TempFolder dir;
    std::string programs;
    vexotest::ScriptedPrompts prompts;
};

TEST_F(MediaUtilities, DelMediaRemovesEveryRecordOfTheNameFromEveryProgram)
{
    // Three records go and the result is still 1, so it is not a count of removed records.
    EXPECT_EQ(ExDelMedia("01a.mpg", programs), 1);
    EXPECT_EQ(TempFolder::read(dir.file("programs/lobby/list_video")), "movie f=01b.mpg l=1\r\n");
    EXPECT_EQ(TempFolder::read(dir.file("programs/lobby/video080000")), "");
    EXPECT_EQ(TempFolder::read(dir.file("programs/loose/list_video")), "movie f=01a.mpg\r\n");
    // Lists the schedule names but that do not exist are not made.
    EXPECT_FALSE(std::filesystem::exists(dir.file("programs/lobby/msg080000")));
    EXPECT_TRUE(prompts.Prompts().empty());
}

// A schedule list's list name that leads out of its program folder (a link
// to a file elsewhere) is passed over: the file it names keeps its records.
TEST_F(MediaUtilities, DelMediaLeavesListsOutsideTheProgramFolder)
{
    TempFolder elsewhere;
    const std::string outside = elsewhere.write("list", "movie f=01a.mpg l=1\r\n");
    // Two ways out of the folder are tried: a symbolic link with a harmless name, and a parent
    // path written with a backslash.
    dir.write("programs/trap/slist", "default movie_list=link image1_list=..\\list\r\n");
    std::filesystem::create_symlink(outside, dir.file("programs/trap/link"));
    EXPECT_EQ(ExDelMedia("01a.mpg", programs), 1);
    EXPECT_EQ(TempFolder::read(outside), "movie f=01a.mpg l=1\r\n");
    // The link itself must survive too; replacing it with a rewritten regular file would leave the
    // outside file intact but still be wrong.
    EXPECT_TRUE(std::filesystem::is_symlink(dir.file("programs/trap/link")));
    EXPECT_EQ(TempFolder::read(dir.file("programs/lobby/list_video")), "movie f=01b.mpg l=1\r\n");
}

TEST_F(MediaUtilities, DelMediaRefusesMissingArgumentsAndFolders)
{
    EXPECT_EQ(ExDelMedia("", programs), 0);
    EXPECT_EQ(ExDelMedia("01a.mpg", dir.file("nothing")), 0);
    EXPECT_TRUE(prompts.Saw("Error: File or directory is not found!"));
}

TEST_F(MediaUtilities, UsedMediaOfOneProgramOrOfAll)
{
    // The stale entry shows that the map is emptied before it is filled. The false result does not
    // mean an empty map, as the next check shows.
    std::map<std::string, std::string> used{{"stale", "1"}};
    EXPECT_FALSE(GetUsedMediaFiles(programs, used, "lobby"));
    EXPECT_EQ(used, (std::map<std::string, std::string>{
                        {"01a.mpg", "1"}, {"01b.mpg", "1"}, {"02p.jpg", "1"}}));
    GetUsedMediaFiles(programs, used, "");
    // An empty program name covers all programs: lobby's three names and 03m.jpg from hall make
    // four.
    EXPECT_EQ(used.size(), 4u);
    EXPECT_EQ(used.count("03m.jpg"), 1u);
}

TEST_F(MediaUtilities, CheckMediaDbListsTheRecordsWhoseFileIsGone)
{
    dir.write("media_db/pic/02060101000000.jpg", "x");
    // The empty line between the two records must not be reported as a missing file.
    dir.write("media_db/pic.db", "00001|02060101000000.jpg|jpg|1|1|/a.jpg|1|1/1/2006  0:0\r\n"
                                 "\r\n"
                                 "00002|02060101000001.jpg|jpg|1|1|/b.jpg|1|1/1/2006  0:0\r\n");
    std::vector<std::string> missing{"stale"};
    // The result is 0 when a record lacks its file and 1 when none does. An absent database also
    // gives 0, and there the prompt tells the cases apart.
    EXPECT_EQ(ExCheckMediaDB(dir.file("media_db/pic"), dir.file("media_db/pic.db"), missing), 0);
    EXPECT_EQ(missing,
              std::vector<std::string>{"00002|02060101000001.jpg|jpg|1|1|/b.jpg|1|1/1/2006  0:0"});

    dir.write("media_db/pic/02060101000001.jpg", "x");
    EXPECT_EQ(ExCheckMediaDB(dir.file("media_db/pic"), dir.file("media_db/pic.db"), missing), 1);
    EXPECT_TRUE(missing.empty());

    EXPECT_EQ(ExCheckMediaDB(dir.file("media_db/pic"), dir.file("none.db"), missing), 0);
    EXPECT_TRUE(prompts.Saw("Error: File or directory is not found!"));
}

} // namespace
