// The file side of publishing: the local copy, the media database check,
// the weekly question, the schedule-list repair and the transfer arguments.

#include "corvane/publish/excheckmediadb.h"
#include "corvane/publish/localcopy.h"
#include "corvane/publish/publishupdate.h"
#include "tessel/config/atomicfile.h"
#include "tessel/config/consoleconfig.h"
#include "tessel/lists/tests/tempfolder.h"
#include "testsupport/scriptedprompts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

using namespace corvane;
namespace fs = std::filesystem;

namespace {

// Runs the file steps of publishing on real files in temporary folders, then compares what is left
// on disk with what the calls report. The copy tests build a workspace of programs/ and media_db/
// and export one program from it into a second folder. The PublishUpdate tests take the weekly
// question, the schedule-list repair and the transfer arguments one by one before AfterSave runs
// them as a chain. ScriptedPrompts supplies the operator's answers and records the questions. Read
// ignores whether the file could be read, so a comparison with its text does not by itself prove
// that a file exists.
std::string Read(const std::string& path)
{
    std::string text;
    tessel::ReadWholeFile(path, text);
    return text;
}

TEST(LocalCopy, DestinationWithoutFinalSlashGetsMediaAndList)
{
    TempFolder root;
    // Each order-list line starts with a file name, and the media lie in video, pic or txt below
    // media_db. The last line points out of the workspace; it must be neither copied nor listed as
    // failed.
    root.write("programs/P/orderlist",
               "BASEURL 127.0.0.1:8000/media_db\r\n"
               "01000000000001.mpg 900 127.0.0.1:8000/media_db/video/01000000000001.mpg\r\n"
               "02000000000002.jpg 12 127.0.0.1:8000/media_db/pic/02000000000002.jpg\r\n"
               "03000000000003.jpg 7 127.0.0.1:8000/media_db/txt/03000000000003.jpg\r\n"
               "../../etc/passwd 1 x\r\n");
    root.write("programs/P/slist", "default movie_list=list_video\r\n");
    root.write("programs/P/list_video", "");
    root.write("media_db/video/01000000000001.mpg", std::string(200000, 'v'));
    root.write("media_db/pic/02000000000002.jpg", "picture");
    root.write("media_db/txt/03000000000003.jpg", "message");
    TempFolder out;
    const std::string destination = (out.path() / "export").string(); // no final "/"

    // The source has its final slash and the destination has none, so the copy has to put in the
    // separator itself.
    LocalCopy copy(root.path().string() + "/", "P", destination);
    int calls = 0;
    std::uint64_t last = 0;
    // The callback gets the bytes copied so far and the total. Returning true lets the copy go on;
    // returning false cancels it.
    const auto result =
        copy.Run([&](std::uint64_t copied, std::uint64_t total, const std::string&) {
            ++calls;
            EXPECT_LE(copied, total);
            last = copied;
            return true;
        });
    EXPECT_TRUE(result.failed.empty());
    // Three media files plus orderlist, slist and list_video, the last of which is empty and still
    // counts.
    EXPECT_EQ(result.copied.size(), 6u);
    EXPECT_GT(calls, 3);
    EXPECT_EQ(Read(destination + "/media/01000000000001.mpg"), std::string(200000, 'v'));
    // The message picture came from txt, the clip from video; both land side by side in one media
    // folder.
    EXPECT_EQ(Read(destination + "/media/03000000000003.jpg"), "message");
    EXPECT_EQ(Read(destination + "/list/orderlist"), Read(root.file("programs/P/orderlist")));
    EXPECT_TRUE(fs::exists(destination + "/list/slist"));
    // Joining without a separator would have made "exportlist" next to the wanted folder.
    EXPECT_FALSE(fs::exists(destination + "list"));

    // A second copy asks before each overwrite; a "no" keeps the old file.
    root.write("programs/P/slist", "changed\r\n");
    int asked = 0;
    // The empty first argument means no progress callback. The question gets the full destination
    // path, so the test picks out the order list by its ending.
    const auto again = copy.Run({}, [&](const std::string& target) {
        ++asked;
        return target.ends_with("/orderlist");
    });
    // All six targets exist from the first run, so all six are asked about. One yes leaves five
    // skipped, and slist keeps its old text although its source has changed.
    EXPECT_EQ(asked, 6);
    EXPECT_EQ(again.skipped.size(), 5u);
    EXPECT_EQ(Read(destination + "/list/slist"), "default movie_list=list_video\r\n");
}

// The slashes are the other way round here: none after the source, one after the destination. The
// expected failure path still has a single slash before media.
TEST(LocalCopy, AMissingMediaFileFailsAloneAndCancelStops)
{
    TempFolder root;
    root.write("programs/P/orderlist", "BASEURL x\r\n02missing.jpg 1 x\r\n");
    TempFolder out;
    LocalCopy copy(root.path().string(), "P", out.path().string() + "/");
    const auto result = copy.Run();
    // A failure is listed by its destination path, not by the source that was missing.
    EXPECT_EQ(result.failed,
              std::vector<std::string>{out.path().string() + "/media/02missing.jpg"});
    EXPECT_EQ(result.copied.size(), 1u); // the order list itself
    // The very first report asks to stop, and the result has to say so rather than pass for a
    // finished copy.
    const auto cancelled =
        copy.Run([](std::uint64_t, std::uint64_t, const std::string&) { return false; });
    EXPECT_TRUE(cancelled.cancelled);
}

// The local copy takes regular files only, never what a link names, and
// never follows a link planted in the destination: each row plants links and
// names the files that must keep their bytes.
TEST(LocalCopy, FollowsNoLink)
{
    TempFolder root;
    TempFolder elsewhere;
    // Both files lie outside the workspace and the destination. The secret one must not be read
    // through a link in the source, the victim must not be written through a link in the
    // destination.
    const std::string secret = elsewhere.write("shadow", "root:secret");
    const std::string victim = elsewhere.write("victim", "keep me");
    root.write("Dsp.ini", "[Password]\r\nPASSWD=digest\r\n");
    root.write("programs/P/orderlist", "BASEURL x\r\n01000000000001.mpg 1 x\r\n"
                                       "02000000000002.jpg 1 x\r\n");
    root.write("media_db/video/01000000000001.mpg", "video");
    // create_symlink does not make missing parent folders, so the picture folder has to exist
    // first.
    fs::create_directories(root.file("media_db/pic"));
    // The order list names this picture, so refusing the link has to show up as a failure.
    fs::create_symlink(secret, root.file("media_db/pic/02000000000002.jpg"));
    // These two links are in the program folder but not in the order list. They are left out
    // quietly and do not add to the failures.
    fs::create_symlink(secret, root.file("programs/P/shadow"));
    // A relative link resolves from its own folder: two levels up from programs/P is the workspace
    // root, where Dsp.ini lies.
    fs::create_symlink("../../Dsp.ini", root.file("programs/P/notes.ini"));
    const std::string orderList = Read(root.file("programs/P/orderlist"));

    // The rows plant links at final names, at two ".part" names that an unfinished copy could use,
    // and in place of the whole list folder.
    const struct
    {
        const char* planted; // in the destination, a link to victim
        bool folder;         // ... to victim's folder instead
    } rows[] = {
        {"list/orderlist", false},
        {"list/.orderlist.part", false},
        {"list/orderlist.part", false},
        {"media/01000000000001.mpg", false},
        {"list", true},
    };
    for (const auto& row : rows) {
        TempFolder out;
        const std::string planted = out.file(row.planted);
        // Makes list/ or media/ for the file rows; for the row "list" the parent is the
        // destination itself, so the link can take the folder's place.
        fs::create_directories(fs::path(planted).parent_path());
        fs::create_symlink(row.folder ? elsewhere.path().string() : victim, planted);
        const auto result = LocalCopy(root.path().string(), "P", out.path().string()).Run();
        EXPECT_EQ(Read(victim), "keep me") << row.planted;
        EXPECT_EQ(Read(secret), "root:secret") << row.planted;
        // With "list" linked to the victim's folder, a copy that followed it would leave its order
        // list there.
        EXPECT_FALSE(fs::exists(elsewhere.file("orderlist"))) << row.planted;
        EXPECT_FALSE(fs::exists(elsewhere.file("notes.ini"))) << row.planted;
        EXPECT_FALSE(fs::exists(out.file("media/02000000000002.jpg"))) << row.planted;
        // The refused picture must be reported exactly once, not dropped and not repeated.
        EXPECT_EQ(std::count(result.failed.begin(), result.failed.end(),
                             out.path().string() + "/media/02000000000002.jpg"),
                  1)
            << row.planted;
        if (row.folder) {
            // The linked folder is left as it is rather than replaced, so the order list has
            // nowhere to go and fails. Just two failures means the video still got through.
            EXPECT_TRUE(fs::is_symlink(planted));
            EXPECT_EQ(result.failed.size(), 2u); // the linked picture and the order list
        } else {
            // In the media row the planted link had this very name. Reading "video" here while the
            // victim keeps its text shows that the link was replaced by a file, not written
            // through.
            EXPECT_EQ(Read(out.file("media/01000000000001.mpg")), "video") << row.planted;
            EXPECT_EQ(Read(out.file("list/orderlist")), orderList) << row.planted;
            EXPECT_FALSE(fs::is_symlink(out.file("list/orderlist"))) << row.planted;
            EXPECT_FALSE(fs::exists(out.file("list/shadow"))) << row.planted;
            EXPECT_FALSE(fs::exists(out.file("list/notes.ini"))) << row.planted;
        }
    }
}

// Returns 1 if the first word of each database line names a regular file in the folder, otherwise
// 0 with the lines that did not match.
TEST(ExCheckMediaDB, FixtureWorkspaces)
{
    vexotest::ScriptedPrompts prompts;
    TempFolder ws;
    ws.write("media_db/pic/02000000000001.jpg", "a");
    ws.write("media_db/pic/02000000000002.jpg", "b");
    // The name exists but as a folder, so a mere test for existence would wrongly accept it.
    fs::create_directories(ws.path() / "media_db/pic/02000000000009.jpg"); // a folder, not a file
    const std::string folder = ws.file("media_db/pic");
    const std::string good = ws.write("good.db", "02000000000001.jpg a.jpg 1 2 3 4\r\n"
                                                 "02000000000002.jpg b.jpg 1 2 3 4\r\n");
    const std::string bad = ws.write("bad.db", "02000000000001.jpg a.jpg\r\n"
                                               "02000000000009.jpg c.jpg\r\n"
                                               "02000000000003.jpg d.jpg\r\n");
    // The leftover entry shows that the list is cleared at the start, not appended to.
    std::vector<std::string> missing{"old"};
    EXPECT_EQ(ExCheckMediaDB(folder, good, missing), 1);
    EXPECT_TRUE(missing.empty());
    EXPECT_EQ(ExCheckMediaDB(folder, bad, missing), 0);
    // Whole lines come back in database order without their line ends, so the caller can show the
    // readable name as well.
    EXPECT_EQ(missing,
              (std::vector<std::string>{"02000000000009.jpg c.jpg", "02000000000003.jpg d.jpg"}));
    // Missing pictures are reported through the list alone; the operator is not prompted.
    EXPECT_TRUE(prompts.Prompts().empty());

    // Three calls fail but two messages follow, so one of them returns 0 without a prompt.
    EXPECT_EQ(ExCheckMediaDB("", good, missing), 0);
    EXPECT_EQ(ExCheckMediaDB(folder, ws.file("none.db"), missing), 0);
    EXPECT_EQ(ExCheckMediaDB(ws.file("nofolder"), good, missing), 0);
    EXPECT_EQ(prompts.Texts(),
              (std::vector<std::string>{"Error: File or directory is not found!",
                                        "Error: File or directory is not found!"}));
}

// The text has one digit per day, Sunday first, and 0 marks an off day. In "1010111" the zeros
// stand at the second and fourth place, hence Monday and Wednesday. With no off day the question
// is empty and need not be asked.
TEST(PublishUpdate, WeeklyQuestion)
{
    EXPECT_EQ(PublishUpdate::WeeklyQuestion("1111111"), "");
    EXPECT_EQ(PublishUpdate::WeeklyQuestion("0111110"),
              "The weekly off day you set !?\n\nSunday\nSaturday\n\nAre you sure!?");
    EXPECT_EQ(PublishUpdate::WeeklyQuestion("1010111"),
              "The weekly off day you set !?\n\nMonday\nWednesday\n\nAre you sure!?");
}

// The repair points message1_list at list_txt and adds instmsg_list where it is missing. Only a
// file that needs one of these is written again, and then the whole of it is tidied: CRLF line
// ends, no outer blanks, no empty lines.
TEST(PublishUpdate, SlistRepairCases)
{
    struct Case
    {
        const char* before;
        const char* after; // nullptr: untouched byte for byte
    };
    // The first row has LF ends, blanks and an empty line yet stays as it is, while the third
    // loses the same untidiness because its default line needs repair. The last row shows that the
    // value is compared whole: list_img merely begins with list_im.
    const Case cases[] = {
        // Already right, even with LF line ends, blanks and an empty line.
        {"default movie_list=list_video message1_list=list_txt image1_list=list_pic "
         "instmsg_list=list_im\n\n  weekly=1111111  \n",
         nullptr},
        {"default movie_list=list_video message1_list=list_txt instmsg_list=list_im", nullptr},
        // The slip of older consoles, and the missing instant-message list.
        {"default movie_list=list_video message1_list=list_im image1_list=list_pic\r\n"
         "weekly=1111111\r\n\r\n timeslot st=08:00:00 et=12:29:59 movie_list=video080000 \r\n",
         "default movie_list=list_video message1_list=list_txt image1_list=list_pic "
         "instmsg_list=list_im\r\nweekly=1111111\r\n"
         "timeslot st=08:00:00 et=12:29:59 movie_list=video080000\r\n"},
        {"default movie_list=list_video message1_list=list_txt\r\n",
         "default movie_list=list_video message1_list=list_txt instmsg_list=list_im\r\n"},
        {"default message1_list=list_im instmsg_list=list_im",
         "default message1_list=list_txt instmsg_list=list_im\r\n"},
        // Another list whose name starts alike is no slip.
        {"default message1_list=list_img instmsg_list=list_im\r\n", nullptr},
    };
    TempFolder folder;
    for (const Case& c : cases) {
        const std::string path = folder.write("slist", c.before);
        // Equal bytes alone would not reveal a file rewritten with the same content, so the write
        // time is compared too.
        const auto before = fs::last_write_time(path);
        const auto repair = PublishUpdate::RepairSlist(path);
        if (c.after == nullptr) {
            EXPECT_EQ(repair, PublishUpdate::Repair::Unchanged) << c.before;
            EXPECT_EQ(Read(path), c.before);
            EXPECT_EQ(fs::last_write_time(path), before);
        } else {
            EXPECT_EQ(repair, PublishUpdate::Repair::Rewritten) << c.before;
            EXPECT_EQ(Read(path), c.after);
        }
    }
    // A file that is not there is told apart from one that needed no repair.
    EXPECT_EQ(PublishUpdate::RepairSlist(folder.file("none")), PublishUpdate::Repair::NotOpened);
}

TEST(PublishUpdate, TransferArguments)
{
    TempFolder home;
    // Port and last client come from [Local], the server address from [Server_IP]; the other paths
    // are built from the home folder.
    home.write("config.ini", "[Local]\r\nWEB_PORT=8123\r\nCLIENTIP=127.0.0.9\r\n"
                             "[Server_IP]\r\nServer_IP_MODE=Advanced\r\nServerIP=127.0.0.1\r\n");
    tessel::CConsoleConfig config(home.path().string());
    // The constructor only gets the folder; the settings are read here, before the arguments are
    // taken from them.
    config.Load();
    const TransferRequest request = PublishUpdate::TransferArguments(config, "Shop");
    const std::string root = home.path().string() + "/";
    EXPECT_EQ(request.rootFolder, root);
    EXPECT_EQ(request.programName, "Shop");
    EXPECT_EQ(request.groupFile, root + "Group.dsp");
    EXPECT_EQ(request.webPort, 8123);
    EXPECT_EQ(request.lastClient, "127.0.0.9");
    EXPECT_EQ(request.programsFolder, root + "programs/");
    EXPECT_EQ(request.serverAddress, "127.0.0.1");
    // Server address, port and a final slash, to which ProgramAddress adds "programs/" and the
    // name.
    EXPECT_EQ(request.BaseAddress(), "127.0.0.1:8123/");
    EXPECT_EQ(request.ProgramAddress("Shop"), "127.0.0.1:8123/programs/Shop");
    // Root() gives the folder without the final slash that rootFolder carries.
    EXPECT_EQ(request.Root(), home.path().string());
    EXPECT_EQ(TransferRequest::Title(request.BaseAddress(), true),
              "Vexo Transfer -- Base URL:127.0.0.1:8123/ -- Message Only");
}

// Goes through the chain three times with the same recorder: stopped at the question, run to the
// end, and stopped for want of a group.
TEST(PublishUpdate, AfterSaveAsksRepairsAndHandsOver)
{
    TempFolder home;
    home.write("config.ini", "[Local]\r\nWEB_PORT=8000\r\n");
    home.write("programs/Shop/slist", "default message1_list=list_im\r\n");
    tessel::CConsoleConfig config(home.path().string());
    config.Load();
    vexotest::ScriptedPrompts prompts;
    std::vector<std::string> calls;
    // The steps are callbacks, so the test can record their order without a window or a real
    // transfer.
    PublishUpdate::Steps steps;
    steps.releasePicture = [&] { calls.push_back("release"); };
    steps.transfer = [&](const TransferRequest& request) {
        calls.push_back("transfer " + request.programName);
    };
    const std::string folder = home.file("programs/Shop");

    prompts.Plan(tessel::PromptAnswer::Cancel); // off days not confirmed: nothing more
    // Sunday is off, so the question comes up and the planned Cancel answers it. It must stop the
    // chain before the picture is released and before slist is touched.
    EXPECT_FALSE(PublishUpdate::AfterSave(config, "Shop", folder, "0111111", steps));
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(Read(home.file("programs/Shop/slist")), "default message1_list=list_im\r\n");
    ASSERT_EQ(prompts.Prompts().size(), 1u);
    EXPECT_EQ(prompts.Prompts()[0].caption, "Information");

    // All days are on, so no question is asked and no answer needs planning.
    EXPECT_TRUE(PublishUpdate::AfterSave(config, "Shop", folder, "1111111", steps));
    // The picture is released before the transfer starts, and the transfer gets the program's
    // name.
    EXPECT_EQ(calls, (std::vector<std::string>{"release", "transfer Shop"}));
    EXPECT_EQ(Read(home.file("programs/Shop/slist")),
              "default message1_list=list_txt instmsg_list=list_im\r\n");

    // Drops the earlier question so that the next check sees just the new message.
    prompts.Clear();
    EXPECT_FALSE(PublishUpdate::AfterSave(config, "", "", "1111111", steps));
    EXPECT_EQ(prompts.Texts(), std::vector<std::string>{"You have to select a group first!"});
    EXPECT_EQ(calls.size(), 3u); // released, not transferred
}

} // namespace
