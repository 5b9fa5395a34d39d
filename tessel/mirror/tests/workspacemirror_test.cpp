/*
 * Checks which workspace files are copied for the players, and that a repeated run only carries
 * over changes. The fixture builds a workspace with both wanted and private files; its Run helper
 * makes one mirror pass and returns the changes as short strings, which the tests compare along
 * with the files in the copy. Further tests cover symbolic links, a destination inside the
 * workspace, leftovers of an interrupted run and the halyardctl command.
 */
#include "tessel/mirror/workspacemirror.h"

#include "httpclient.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <set>

namespace fs = std::filesystem;
using servertest::ReadFile;
using servertest::RunShell;
using servertest::WriteFile;
using tessel::MirrorChange;
using tessel::WorkspaceMirror;

namespace {

struct Case
{
    const char* path;
    bool fetched;
};

// The paths are judged as text, with no such files created. The same name can go either way by its
// place: config.ini is private at the top of the workspace but fetched from a program's folder.
// Absolute paths, paths with ".." and the empty path are refused.
TEST(WorkspaceMirror, PlayerPaths)
{
    const Case cases[] = {
        {"programs/Lobby/slist", true},
        {"programs/Lobby/list_video", true},
        {"programs/Lobby/config.ini", true},
        {"programs/Lobby/msg/03000000000001.jpg", true},
        {"programs/Lobby/information.ini", false},
        {"programs/Lobby/Information.INI", false},
        {"programs/Lobby/information.ini~", false},
        {"programs/Lobby/.slist.tmpAbc123", false},
        {"programs/.hidden/slist", false},
        {"media_db/video/01000000000001.mpg", true},
        {"media_db/video.db", true},
        {"logo.jpg", true},
        {"LOGO.INI", true},
        {"Dsp.ini", false},
        {"config.ini", false},
        {"Group.dsp", false},
        {"_programfile.txt", false},
        {"other/file", false},
        {"programs/../Dsp.ini", false},
        {"/programs/Lobby/slist", false},
        {"", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WorkspaceMirror::IsPlayerPath(c.path), c.fetched) << c.path;
    }
}

// The destination is not created here, so the first run has to make it. Both folder names end in a
// slash because file names are appended directly.
class MirrorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/mirror-test-XXXXXX";
        m_base = mkdtemp(pattern);
        m_root = m_base + "/ws/";
        m_dest = m_base + "/www/";
        for (const char* folder : {"programs/Lobby", "media_db/video", "media_db/pic"}) {
            fs::create_directories(m_root + folder);
        }
        WriteFile(m_root + "Dsp.ini", "[Password]\r\n");
        WriteFile(m_root + "config.ini", "[Local]\r\nWEB_PORT=8000\r\n");
        WriteFile(m_root + "Group.dsp", "group name=Lobby\r\n");
        WriteFile(m_root + "logo.jpg", "JPEGBYTES");
        WriteFile(m_root + "programs/Lobby/slist", "slist line\r\n");
        WriteFile(m_root + "programs/Lobby/information.ini", "[c1]\r\nTEL=555\r\n");
        // Looks like a half-written temporary file; it must not turn up in the copy.
        WriteFile(m_root + "programs/Lobby/.slist.tmpQwErTy", "half");
        WriteFile(m_root + "media_db/video.db", "video index\r\n");
        WriteFile(m_root + "media_db/video/01000000000001.mpg", std::string(300000, 'v'));
        WriteFile(m_root + "media_db/pic/02000000000001.jpg", "picture");
    }
    void TearDown() override { fs::remove_all(m_base); }

    // Names are relative to the folder with forward slashes, so they compare directly with literal
    // sets. Folders are left out, which means that an empty folder in the copy would go unnoticed.
    std::set<std::string> Files(const std::string& folder) const
    {
        std::set<std::string> names;
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            if (!entry.is_directory()) {
                names.insert(fs::relative(entry.path(), folder).generic_string());
            }
        }
        return names;
    }

    // Every call builds a new WorkspaceMirror, so a later run can't lean on what an earlier object
    // remembered. Each change becomes a sign and a path: "+logo.jpg" for added, "~" for updated
    // and "-" for the remaining kind, removed files.
    std::vector<std::string> Run(bool& ok)
    {
        std::vector<std::string> lines;
        const auto result = WorkspaceMirror(m_root, m_dest).Run([&](const MirrorChange& change) {
            const char kind = change.kind == MirrorChange::Kind::Added     ? '+'
                              : change.kind == MirrorChange::Kind::Updated ? '~'
                                                                           : '-';
            lines.push_back(std::string(1, kind) + change.path);
        });
        ok = result.ok;
        return lines;
    }

    std::string m_base, m_root, m_dest;
};

TEST_F(MirrorTest, CopiesWhatPlayersFetchThenOnlyChanges)
{
    bool ok = false;
    std::vector<std::string> first = Run(ok);
    ASSERT_TRUE(ok);
    // Compared as sets, so the order in which changes are reported is left open.
    EXPECT_EQ(std::set<std::string>(first.begin(), first.end()),
              (std::set<std::string>{"+logo.jpg", "+programs/Lobby/slist", "+media_db/video.db",
                                     "+media_db/video/01000000000001.mpg",
                                     "+media_db/pic/02000000000001.jpg"}));
    const std::set<std::string> expected{"logo.jpg", "programs/Lobby/slist", "media_db/video.db",
                                         "media_db/video/01000000000001.mpg",
                                         "media_db/pic/02000000000001.jpg"};
    // Equality also proves the absences: Dsp.ini, config.ini, Group.dsp, information.ini and the
    // temporary file are in the workspace but not in the copy.
    EXPECT_EQ(Files(m_dest), expected);
    for (const std::string& name : expected) {
        EXPECT_EQ(ReadFile(m_dest + name), ReadFile(m_root + name)) << name;
    }

    // With nothing changed in between, a second run has to succeed and report no change.
    EXPECT_TRUE(Run(ok).empty());
    EXPECT_TRUE(ok);

    // A changed, a new and a deleted media file.
    WriteFile(m_root + "media_db/video/01000000000001.mpg", std::string(299999, 'w'));
    WriteFile(m_root + "media_db/video/01000000000002.mpg", "new clip");
    fs::remove(m_root + "media_db/pic/02000000000001.jpg");
    std::vector<std::string> second = Run(ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(std::set<std::string>(second.begin(), second.end()),
              (std::set<std::string>{"~media_db/video/01000000000001.mpg",
                                     "+media_db/video/01000000000002.mpg",
                                     "-media_db/pic/02000000000001.jpg"}));
    EXPECT_EQ(ReadFile(m_dest + "media_db/video/01000000000001.mpg"), std::string(299999, 'w'));
    EXPECT_FALSE(fs::exists(m_dest + "media_db/pic/02000000000001.jpg"));
    EXPECT_TRUE(Run(ok).empty());
}

TEST_F(MirrorTest, SameSizeEditIsSeenByItsTime)
{
    bool ok = false;
    Run(ok);
    // Still 12 bytes, the same as the text it replaces, so a comparison of sizes would miss it.
    WriteFile(m_root + "programs/Lobby/slist", "slist LINE\r\n");
    // The access time is left alone and the modification time set 60 seconds ahead. Without this
    // the edit could fall within the same clock tick as the first write, and the test would pass
    // or fail by chance.
    const timespec later[2] = {{0, UTIME_OMIT}, {std::time(nullptr) + 60, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, (m_root + "programs/Lobby/slist").c_str(), later, 0), 0);
    EXPECT_EQ(Run(ok), std::vector<std::string>{"~programs/Lobby/slist"});
    EXPECT_EQ(ReadFile(m_dest + "programs/Lobby/slist"), "slist LINE\r\n");
}

// No link is copied, also none that stays inside the workspace: under a
// harmless name it would hand out the password digest or the client records.
TEST_F(MirrorTest, LinksAreNeverCopiedAndToldOnce)
{
    WriteFile(m_base + "/secret.txt", "outside");
    // Relative targets are resolved from the folder of the link, so "../../Dsp.ini" in
    // programs/Lobby leads to the Dsp.ini at the top. The targets cover a file outside, private
    // files inside and one that is itself copied.
    const struct
    {
        std::string link;
        std::string target;
    } links[] = {
        {"media_db/pic/leak.jpg", m_base + "/secret.txt"},
        {"media_db/pic/logo-copy.jpg", m_root + "logo.jpg"},
        {"programs/Lobby/notes.ini", "../../Dsp.ini"},
        {"programs/Lobby/alias", "information.ini"},
        {"logo.ini", "Dsp.ini"},
    };
    for (const auto& link : links) {
        fs::create_symlink(link.target, m_root + link.link);
    }
    const auto result = WorkspaceMirror(m_root, m_dest).Run();
    ASSERT_TRUE(result.ok);
    for (const auto& link : links) {
        // symlink_status looks at the entry itself. A plain exists would follow a copied link, and
        // one such as notes.ini would point to a Dsp.ini that the copy does not have, so it would
        // wrongly count as absent.
        EXPECT_FALSE(fs::exists(fs::symlink_status(m_dest + link.link))) << link.link;
    }
    EXPECT_EQ(ReadFile(m_dest + "programs/Lobby/slist"), "slist line\r\n");
    EXPECT_EQ(result.links.size(), std::size(links));
    const std::string note = result.LinksNote();
    // The 5 is the number of entries in links; change both together.
    EXPECT_TRUE(note.starts_with("skipped 5 symbolic links:")) << note;
    EXPECT_NE(note.find(" programs/Lobby/notes.ini"), std::string::npos) << note;

    // halyardctl says so in one line of its error output.
    const std::string home = m_base + "/home";
    fs::create_directories(home);
    WriteFile(home + "/config.ini", "[Dir]\r\nROOTDIR=" + m_root + "\r\n");
    // This run finds the copy already filled, yet has to give the same note, as the links are
    // still in the workspace. The output file must hold that one line and nothing else.
    ASSERT_EQ(RunShell(std::string(HALYARDCTL_PATH) + " --home " + home + " mirror " + m_dest +
                       " > /dev/null 2> " + m_base + "/err.txt"),
              0);
    EXPECT_EQ(ReadFile(m_base + "/err.txt"), "halyardctl: mirror: " + note + "\n");
}

// A refused copy leaves nothing behind: a folder under programs/ would show
// in the console as a program.
TEST_F(MirrorTest, RefusedCopyMakesNoFolder)
{
    for (const std::string inside : {"programs/mir", "programs/a/b/c", "media_db/copy"}) {
        const auto result = WorkspaceMirror(m_root, m_root + inside).Run();
        EXPECT_FALSE(result.ok) << inside;
        EXPECT_TRUE(result.changes.empty()) << inside;
        // Keeps the first two parts of the path, the topmost folder that a copy would have made:
        // "programs/a/b/c" gives "programs/a". With only two parts the second find returns npos
        // and the whole path stays.
        const std::string top = inside.substr(0, inside.find('/', inside.find('/') + 1));
        EXPECT_FALSE(fs::exists(m_root + top)) << inside;
    }
    // Through a link that leads into the workspace, too.
    fs::create_symlink(m_root + "programs", m_base + "/into");
    // Here the destination's text does not begin with the workspace's path; only resolving the
    // link shows that mir2 would lie under programs.
    EXPECT_FALSE(WorkspaceMirror(m_root, m_base + "/into/mir2").Run().ok);
    EXPECT_FALSE(fs::exists(m_root + "programs/mir2"));
}

TEST_F(MirrorTest, StaleTemporaryFilesOfTheCopyGo)
{
    bool ok = false;
    Run(ok);
    // The leftover sits in the destination, not in the workspace. It has to be deleted without
    // being listed as a change, since no player file was removed.
    WriteFile(m_dest + "media_db/video/.01000000000001.mpg.mirrorAbCdEf", "crashed run");
    EXPECT_TRUE(Run(ok).empty());
    EXPECT_FALSE(fs::exists(m_dest + "media_db/video/.01000000000001.mpg.mirrorAbCdEf"));
}

TEST_F(MirrorTest, HalyardctlMirrorsTheConsoleWorkspace)
{
    // The console folder with ROOTDIR naming the workspace.
    const std::string home = m_base + "/home";
    fs::create_directories(home);
    WriteFile(home + "/config.ini", "[Dir]\r\nROOTDIR=" + m_root + "\r\n");
    // The redirection empties out.txt on each run, so the second check sees only the second run's
    // output.
    const std::string command = std::string(HALYARDCTL_PATH) + " --home " + home + " mirror " +
                                m_dest + " > " + m_base + "/out.txt";
    ASSERT_EQ(RunShell(command), 0);
    EXPECT_NE(ReadFile(m_base + "/out.txt").find("added   programs/Lobby/slist\n"),
              std::string::npos);
    ASSERT_EQ(RunShell(command), 0);
    // The whole output is compared: an unchanged workspace gives this single line, with the
    // destination spelled as it was passed, slash included.
    EXPECT_EQ(ReadFile(m_base + "/out.txt"), "up to date: " + m_dest + "\n");
}

} // namespace
