/*
 * Drives CConsoleConfig over a temporary console folder and often compares the exact bytes of
 * config.ini, because line ends, key order and untouched lines must survive a save. Values go from
 * the file through Load into the object and back through the Save calls; a second object on the
 * same folder then shows that a value came from disk and not from memory. Other tests cover the
 * workspace folders, the root's own config.ini, the program marker and the modes of new files.
 */
#include "tessel/config/consoleconfig.h"

#include "tessel/config/consolefolder.h"
#include "tessel/config/modeflags.h"
#include "tessel/config/profilefile.h"
#include "tessel/config/tests/testfiles.h"

#include <arpa/inet.h>
#include <climits>
#include <cstdint>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

using configtest::bytesOf;
using configtest::ScopedEnv;
using configtest::TempDir;
using tessel::CConsoleConfig;

namespace {

// XDG_CONFIG_HOME points at a folder of the test's own, so protecting SECURITY never reads or
// makes a key in the user's real configuration. The order of the members matters: xdg is
// initialised from keys.path(), so keys must be declared before it, and xdg is destroyed before
// the folder it names.
class ConsoleConfig : public ::testing::Test
{
protected:
    // ASSERT_TRUE returns from this helper only. A failed write marks the test as failed, but the
    // test itself runs on.
    void writeConfig(const std::string& bytes)
    {
        ASSERT_TRUE(tessel::WriteFileAtomic(home / "config.ini", bytes));
    }
    TempDir home;
    TempDir keys;
    ScopedEnv xdg{"XDG_CONFIG_HOME", keys.path()};
};

TEST_F(ConsoleConfig, FirstRunDotBecomesTheConsoleFolder)
{
    writeConfig("[Local]\r\nWEB_PORT=8080\r\n[Dir]\r\nROOTDIR=.\r\n");
    CConsoleConfig config(home.path());
    EXPECT_EQ(config.EffectiveRoot(), home.path()); // "." before Load
    config.Load();
    EXPECT_EQ(config.RootFolder(), home.path());
    EXPECT_EQ(config.EffectiveRoot(), home.path());
    EXPECT_EQ(config.WebPort(), 8080);
    // Load has put the resolved path back into the file in place of the dot; the other section,
    // the order and the CR LF line ends are as before.
    EXPECT_EQ(bytesOf(home / "config.ini"),
              "[Local]\r\nWEB_PORT=8080\r\n[Dir]\r\nROOTDIR=" + home.path() + "\r\n");

    // EnsureWorkspace is static and works on the root it is given, so it must get the effective
    // root and not the raw ROOTDIR text.
    CConsoleConfig::EnsureWorkspace(config.EffectiveRoot());
    for (const char* folder :
         {"programs", "media_db", "media_db/pic", "media_db/video", "media_db/txt"}) {
        EXPECT_TRUE(std::filesystem::is_directory(home / folder)) << folder;
    }
    for (const char* index : {"media_db/pic.db", "media_db/video.db", "media_db/txt.db"}) {
        EXPECT_TRUE(std::filesystem::is_regular_file(home / index)) << index;
        EXPECT_EQ(std::filesystem::file_size(home / index), 0u) << index;
    }
    EXPECT_EQ(config.MediaFolder(), home / "media_db");
    EXPECT_EQ(config.ProgramsFolder(), home / "programs");
}

// Only a root that starts with "/" is used, and it gains a closing slash if it lacks one:
// "/srv/ws" becomes "/srv/ws/". Relative, drive-letter and empty values fall back to the console
// folder, while RootFolder still returns the text as stored.
TEST_F(ConsoleConfig, EffectiveRootFollowsTheAbsolutePathRule)
{
    // This is 5 + 70 + 1 = 76 characters, over the 63 that are kept of a value. The cut loses the
    // closing slash, so the effective root is the 63 characters plus a new one.
    const std::string longRoot = "/srv/" + std::string(70, 'r') + "/";
    const struct
    {
        const char* file; // nullptr: no config.ini
        std::string root;
        std::string effective; // "" stands for the console folder
    } cases[] = {
        {nullptr, "", ""},
        {"[Dir]\r\nROOTDIR=/srv/ws/\r\n", "/srv/ws/", "/srv/ws/"},
        {"[DIR]\nrootdir=/srv/ws\n", "/srv/ws", "/srv/ws/"},
        {"[Dir]\r\nROOTDIR=workspace/\r\n", "workspace/", ""},
        {"[Dir]\r\nROOTDIR=C:\\Vexo\\\r\n", "C:\\Vexo\\", ""},
        {"[Dir]\r\nROOTDIR=\r\n", "", ""},
        {"[Dir]\r\nROOTDIR=./\r\n", "./", ""},
        {nullptr, "", ""},
    };
    for (const auto& c : cases) {
        // Each round starts without a file. The last case is a nullptr one, so the check after the
        // loop can tell whether Load made a file.
        std::filesystem::remove(home / "config.ini");
        if (c.file) {
            writeConfig(c.file);
        }
        CConsoleConfig config(home.path());
        config.Load();
        EXPECT_EQ(config.RootFolder(), c.root) << (c.file ? c.file : "no file");
        EXPECT_EQ(config.EffectiveRoot(), c.effective.empty() ? home.path() : c.effective);
    }
    EXPECT_FALSE(std::filesystem::exists(home / "config.ini")); // Load does not create it

    writeConfig("[Dir]\r\nROOTDIR=" + longRoot + "\r\n");
    CConsoleConfig config(home.path());
    config.Load();
    EXPECT_EQ(config.RootFolder(), longRoot.substr(0, 63));
    EXPECT_EQ(config.EffectiveRoot(), longRoot.substr(0, 63) + "/");
}

// The folder's path is longer than the 63 characters read back from ROOTDIR. Written out in full
// it would come back cut on the next Load and name another folder, so the dot stays in the file
// while EffectiveRoot gives the whole path.
TEST_F(ConsoleConfig, DotInADeepConsoleFolderIsNotWrittenBackCut)
{
    const std::string deep = home / (std::string(80, 'd') + "/");
    std::filesystem::create_directories(deep);
    ASSERT_TRUE(tessel::WriteFileAtomic(deep + "config.ini", "[Dir]\r\nROOTDIR=.\r\n"));
    CConsoleConfig config(deep);
    config.Load();
    EXPECT_EQ(config.EffectiveRoot(), deep);
    EXPECT_EQ(bytesOf(deep + "config.ini"), "[Dir]\r\nROOTDIR=.\r\n");
}

TEST_F(ConsoleConfig, WebPortTakesTheLeadingDigits)
{
    // Leading blanks and one sign are accepted, then digits up to the first other character. "- 5"
    // gives 0 because a blank follows the sign, "0x10" gives 0 because reading stops at the x, and
    // a number too big for int is held at INT_MAX.
    const struct
    {
        const char* text;
        int port;
    } cases[] = {
        {"8080", 8080}, {"80abc", 80}, {"abc", 0}, {"", 0},
        {" 81", 81},    {"-5", -5},    {"+7", 7},  {"99999999999", INT_MAX},
        {"- 5", 0},     {"0x10", 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CConsoleConfig::LeadingNumber(c.text), c.port) << c.text;
    }
    EXPECT_EQ(CConsoleConfig::LeadingNumber("-99999999999"), INT_MIN);
    // 9223372036854775808 is one more than INT64_MAX and is held there, while the same digits with
    // a minus are exactly INT64_MIN. The first row fits in 64 bits, though the int version above
    // has to clamp it.
    const struct
    {
        const char* text;
        std::int64_t value;
    } wide[] = {
        {"99999999999", 99999999999},          {"9223372036854775807", INT64_MAX},
        {"9223372036854775808", INT64_MAX},    {"-9223372036854775808", INT64_MIN},
        {"-99999999999999999999x", INT64_MIN}, {" +12/3", 12},
    };
    for (const auto& c : wide) {
        EXPECT_EQ(CConsoleConfig::LeadingNumber64(c.text), c.value) << c.text;
    }
    CConsoleConfig config(home.path());
    ASSERT_TRUE(config.SaveWebPort("8081x"));
    EXPECT_EQ(config.WebPort(), 8081);
    CConsoleConfig reread(home.path());
    reread.Load();
    EXPECT_EQ(reread.WebPort(), 8081);
    // The file keeps the text as it was typed; the number is taken from it only for WebPort.
    EXPECT_EQ(tessel::ProfileFile::Read(home / "config.ini", "Local", "WEB_PORT", 64), "8081x");
}

TEST_F(ConsoleConfig, SecurityKeyIsStoredProtectedAndPlainIsStillRead)
{
    // A value without the "enc1:" tag counts as plain. Load uses it and also rewrites the file, so
    // the next read goes through the key file.
    writeConfig("[Local]\r\nSECURITY=plain123\r\n");
    CConsoleConfig config(home.path());
    config.Load();
    EXPECT_EQ(config.SecurityKey(), "plain123");
    // The plain value an earlier installation left is protected from now on.
    const std::string migrated = bytesOf(home / "config.ini");
    EXPECT_EQ(migrated.find("plain123"), std::string::npos);
    // rfind with position 0 can match only at the start, so a result of 0 means the file begins
    // with this text.
    EXPECT_EQ(migrated.rfind("[Local]\r\nSECURITY=enc1:", 0), 0u);
    // This static reader opens the protected form by itself, without a loaded object.
    EXPECT_EQ(CConsoleConfig::ReadSecurityKeyFrom(home / "config.ini"), "plain123");

    ASSERT_TRUE(config.SaveSecurityKey("abcd1234"));
    EXPECT_EQ(config.SecurityKey(), "abcd1234");
    const std::string file = bytesOf(home / "config.ini");
    EXPECT_EQ(file.find("abcd1234"), std::string::npos);
    EXPECT_NE(file.find("SECURITY=enc1:"), std::string::npos);
    // The location of the key file must not show up in a file that may be copied elsewhere.
    EXPECT_EQ(file.find(keys.path()), std::string::npos);

    // A fresh object has nothing in memory, so this proves that the stored form can be opened
    // again with the key file.
    CConsoleConfig reread(home.path());
    reread.Load();
    EXPECT_EQ(reread.SecurityKey(), "abcd1234");
    EXPECT_EQ(CConsoleConfig::ReadSecurityKeyFrom(home / "config.ini"), "abcd1234");

    // A plain key obeys the same limit as other values: 70 characters come back as 63.
    writeConfig("[Local]\r\nSECURITY=" + std::string(70, 'k') + "\r\n");
    reread.Load();
    EXPECT_EQ(reread.SecurityKey(), std::string(63, 'k'));

    writeConfig("[Local]\r\nSECURITY=enc1:AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA\r\n");
    reread.Load();
    EXPECT_EQ(reread.SecurityKey(), ""); // cannot be opened: no key rather than a wrong one
}

TEST_F(ConsoleConfig, SecurityKeyIsNeverWrittenInTheClear)
{
    // Both variables are emptied, over the fixture's own XDG_CONFIG_HOME, which leaves no place
    // for a key file. ProtectSecret then fails, and SaveSecurityKey must return false rather than
    // store the key as plain text.
    ScopedEnv noXdg("XDG_CONFIG_HOME", "");
    ScopedEnv noHome("HOME", "");
    writeConfig("[Local]\r\nSECURITY=old\r\n");
    CConsoleConfig config(home.path());
    EXPECT_FALSE(config.SaveSecurityKey("newkey"));
    // A refused save leaves the earlier value whole; it is neither cleared nor replaced.
    EXPECT_EQ(bytesOf(home / "config.ini"), "[Local]\r\nSECURITY=old\r\n");
    // Without a key file the plain value is left as it is and still works.
    config.Load();
    EXPECT_EQ(config.SecurityKey(), "old");
    EXPECT_EQ(bytesOf(home / "config.ini"), "[Local]\r\nSECURITY=old\r\n");
}

TEST_F(ConsoleConfig, ServerIpLivesInTheRootConfiguration)
{
    TempDir root;
    CConsoleConfig config(home.path());
    // Without a file the mode reads as "Default" and the address as empty, so a caller needs no
    // separate check for a first run.
    const tessel::ServerIpSetting missing = config.LoadServerIp();
    EXPECT_EQ(missing.mode, "Default");
    EXPECT_EQ(missing.address, "");

    // The root has to be saved first, because SaveServerIp writes to the config.ini of the current
    // root. Otherwise the address would land in the console folder.
    ASSERT_TRUE(config.SaveRootFolder(root.path()));
    ASSERT_TRUE(config.SaveServerIp("Advanced", "127.0.0.9"));
    EXPECT_EQ(bytesOf(root / "config.ini"),
              "[Server_IP]\r\nServer_IP_MODE=Advanced\r\nServerIP=127.0.0.9\r\n");
    const tessel::ServerIpSetting saved = config.LoadServerIp();
    EXPECT_EQ(saved.mode, "Advanced");
    EXPECT_EQ(saved.address, "127.0.0.9");
    // The console's own file holds the root and nothing of the server address.
    EXPECT_EQ(bytesOf(home / "config.ini"), "[Dir]\r\nROOTDIR=" + root.path() + "\r\n");
}

TEST_F(ConsoleConfig, LanguageAndClientAddress)
{
    CConsoleConfig config(home.path());
    EXPECT_EQ(config.LoadLanguage(), "");
    ASSERT_TRUE(config.SaveLanguage("Chinese (Traditional)"));
    ASSERT_TRUE(config.SaveClientIp("127.0.0.5"));
    // Nothing calls Load on this object: LoadLanguage and LoadClientIp read the file themselves,
    // and ClientIp then reports the address that was read.
    CConsoleConfig reread(home.path());
    EXPECT_EQ(reread.LoadLanguage(), "Chinese (Traditional)");
    EXPECT_EQ(reread.LoadClientIp(), "127.0.0.5");
    EXPECT_EQ(reread.ClientIp(), "127.0.0.5");
}

TEST_F(ConsoleConfig, ProgramMarker)
{
    CConsoleConfig config(home.path());
    EXPECT_FALSE(config.HasProgramMarker());
    // The optional keeps "no marker" apart from a marker whose text is empty.
    EXPECT_FALSE(config.ReadProgramMarker().has_value());
    ASSERT_TRUE(config.WriteProgramMarker("Lobby"));
    EXPECT_EQ(bytesOf(home / "_programfile.txt"), "Lobby"); // no line end
    // "Hall" is shorter than "Lobby", so a write that did not replace the whole file would leave
    // "Hally".
    ASSERT_TRUE(config.WriteProgramMarker("Hall"));
    EXPECT_EQ(config.ReadProgramMarker().value_or(""), "Hall");
    EXPECT_TRUE(config.HasProgramMarker());
    config.DeleteProgramMarker();
    EXPECT_FALSE(config.HasProgramMarker());
    config.DeleteProgramMarker(); // nothing to delete is fine
}

// The digest, the key and the settings are the user's alone, even in a
// folder others may read; an existing stricter mode stays.
TEST_F(ConsoleConfig, OwnFilesAreCreatedForTheUserAlone)
{
    // With 022 an ordinary new file is 0644, so the 0600 rows below prove that those writers ask
    // for private access themselves.
    const mode_t previous = ::umask(022);
    // WriteModeFlag takes no folder; it finds registry.ini through ConsoleFolder, which must
    // therefore point at this test's home.
    tessel::ConsoleFolder::SetHome(home.path());
    CConsoleConfig config(home.path());
    ASSERT_TRUE(config.SaveWebPort("8000"));
    ASSERT_TRUE(config.WriteProgramMarker("Lobby"));
    ASSERT_TRUE(tessel::WriteModeFlag(tessel::kEventMode, 1));
    ASSERT_TRUE(tessel::WriteFileAtomic(home / "Stricter.ini", "x"));
    ASSERT_EQ(::chmod((home / "Stricter.ini").c_str(), 0400), 0);
    // A file of mode 0400 may be written by root but not by its owner, so success is demanded only
    // when running as root. Either way the mode must still be 0400 afterwards.
    ASSERT_TRUE(tessel::ProfileFile::Write(home / "Stricter.ini", "a", "b", "c",
                                           tessel::FileAccess::Private) ||
                ::geteuid() != 0);
    ASSERT_TRUE(tessel::WriteFileAtomic(home / "Shared.txt", "x"));
    tessel::ConsoleFolder::SetHome({});
    ::umask(previous);
    const struct
    {
        const char* name;
        mode_t mode;
    } rows[] = {
        {"config.ini", 0600},   {"_programfile.txt", 0600}, {"registry.ini", 0600},
        {"Stricter.ini", 0400}, {"Shared.txt", 0644}, // other files as the umask says
    };
    for (const auto& row : rows) {
        struct stat st
        {};
        ASSERT_EQ(::stat((home / row.name).c_str(), &st), 0) << row.name;
        // st_mode also holds the file type; the mask leaves the permission bits.
        EXPECT_EQ(st.st_mode & 0777, row.mode) << row.name;
    }
}

// A plain file stands where the programs folder belongs. It is left alone, and it does not stop
// the other folders from being made.
TEST_F(ConsoleConfig, EnsureWorkspaceLeavesWhatExists)
{
    std::filesystem::create_directories(home / "media_db");
    ASSERT_TRUE(tessel::WriteFileAtomic(home / "media_db/video.db", "kept"));
    ASSERT_TRUE(tessel::WriteFileAtomic(home / "programs", "a file, not a folder"));
    CConsoleConfig::EnsureWorkspace(home.path());
    EXPECT_EQ(bytesOf(home / "media_db/video.db"), "kept");
    EXPECT_EQ(bytesOf(home / "programs"), "a file, not a folder");
    EXPECT_TRUE(std::filesystem::is_directory(home / "media_db/pic"));
    CConsoleConfig::EnsureWorkspace("/nonexistent/root/"); // ignored, no crash
}

// The result depends on the machine, so an empty address skips the test instead of failing it.
// inet_pton returns 1 only for a full four-part address and refuses short forms such as "127.1".
TEST(LocalHostIp, IsADottedAddressOffLoopback)
{
    const std::string address = CConsoleConfig::LocalHostIp();
    if (address.empty()) {
        GTEST_SKIP() << "no IPv4 address on this machine";
    }
    in_addr parsed{};
    ASSERT_EQ(::inet_pton(AF_INET, address.c_str(), &parsed), 1) << address;
}

} // namespace

namespace {

// CreateDefaultFile returns true only when it made the file, so a caller can tell a new console
// folder from one already in use. WebPort gets the 8000 from the file, through Load.
TEST_F(ConsoleConfig, ANewConsoleFolderGetsTheDefaultWebPort)
{
    CConsoleConfig config(home.path());
    EXPECT_TRUE(config.CreateDefaultFile());
    EXPECT_EQ(bytesOf(home / "config.ini"), "[Local]\r\nWEB_PORT=8000\r\n");
    config.Load();
    EXPECT_EQ(config.WebPort(), 8000);
    EXPECT_FALSE(config.CreateDefaultFile()); // only once
}

// An existing file is never topped up with defaults: without WEB_PORT the port reads as 0, not
// 8000.
TEST_F(ConsoleConfig, AnExistingFileWithoutTheKeyKeepsIt)
{
    writeConfig("[Local]\r\nLanguage=English\r\n");
    CConsoleConfig config(home.path());
    EXPECT_FALSE(config.CreateDefaultFile());
    EXPECT_EQ(bytesOf(home / "config.ini"), "[Local]\r\nLanguage=English\r\n");
    config.Load();
    EXPECT_EQ(config.WebPort(), 0);
}

} // namespace
