/*
 * Runs WriteFileAtomic, ReadWholeFile, OpenRegularFile and NewFileMode against real files in a
 * fresh TempDir per test, because what matters here is what the file system ends up holding:
 * bytes, modes, owners and links. Most write tests put a good file in place, write again, then
 * check the returned value together with the folder. An entry count of 1 shows that no temporary
 * file stayed behind. The umask and the file-size limit belong to the whole process, so the tests
 * that change them put them back for those that follow.
 */
#include "tessel/config/atomicfile.h"

#include "tessel/config/tests/testfiles.h"

#include <csignal>
#include <filesystem>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

using configtest::bytesOf;
using configtest::TempDir;

namespace {

// Hidden names count too (only "." and ".." are skipped by directory_iterator), so a leftover
// dot-named temporary file raises the number.
std::size_t entriesIn(const std::string& dir)
{
    std::size_t n = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir)) {
        ++n;
    }
    return n;
}

TEST(AtomicFile, WritesAndReadsBytesExactly)
{
    TempDir dir;
    const std::string path = dir / "file";
    // The explicit length of 7 carries the bytes past the embedded NUL; built from the literal
    // alone, the string would end after "a".
    const std::string bytes("a\0b\r\nc\xff", 7);
    ASSERT_TRUE(tessel::WriteFileAtomic(path, bytes));
    EXPECT_EQ(bytesOf(path), bytes);
    // Empty content is a valid write: the file stays, with zero bytes, and is not removed.
    ASSERT_TRUE(tessel::WriteFileAtomic(path, ""));
    EXPECT_EQ(bytesOf(path), "");
    EXPECT_EQ(entriesIn(dir.path()), 1u); // no temporary file left behind
}

TEST(AtomicFile, KeepsThePermissionsOfTheFileItReplaces)
{
    TempDir dir;
    const std::string path = dir / "secret";
    ASSERT_TRUE(tessel::WriteFileAtomic(path, "one"));
    // Under the usual umask of 022 a new file would be 0644, so 0600 after the second write can
    // only come from the replaced file.
    ASSERT_EQ(::chmod(path.c_str(), 0600), 0);
    ASSERT_TRUE(tessel::WriteFileAtomic(path, "two"));
    struct stat st
    {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

// A server on the folder must never offer the half-written copy: every
// name the writer makes is hidden.
TEST(AtomicFile, TemporaryNamesAreHidden)
{
    TempDir dir;
    // The watch must stand before the first write, as inotify reports only later events.
    // IN_NONBLOCK lets the read below fail at once instead of hanging when nothing was reported.
    const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    ASSERT_GE(::inotify_add_watch(watch, dir.path().c_str(), IN_CREATE), 0);
    ASSERT_TRUE(tessel::WriteFileAtomic(dir / "Dsp.ini", "digest"));
    ASSERT_TRUE(tessel::WriteFileAtomic(dir / "Dsp.ini", "digest2"));
    // The buffer is read through inotify_event pointers, so it needs that type's alignment.
    alignas(inotify_event) char buffer[4096];
    const ssize_t n = ::read(watch, buffer, sizeof buffer);
    ::close(watch);
    ASSERT_GT(n, 0);
    int created = 0;
    for (ssize_t at = 0; at < n;) {
        const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
        const std::string name = event->name;
        EXPECT_TRUE(name.starts_with(".Dsp.ini.")) << name;
        ++created;
        // Records vary in length: len counts the name with its padding. With a 16-byte header and
        // len 32, the next record starts 48 bytes on.
        at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
    }
    // One created name per write. A rename onto Dsp.ini would raise IN_MOVED_TO, which is not
    // watched, so it does not add to the count.
    EXPECT_EQ(created, 2);
    EXPECT_EQ(entriesIn(dir.path()), 1u);
}

// A file the user could not open for writing is not replaced, whoever owns
// the folder: as for a file in a folder without rights, the result is false.
TEST(AtomicFile, RefusesAFileTheUserCannotWrite)
{
    TempDir dir;
    const std::string path = dir / "list_video";
    ASSERT_TRUE(tessel::WriteFileAtomic(path, "root's"));
    ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
    // Anybody may now create and rename in the folder, so a refusal can only come from the mode of
    // the file itself.
    ASSERT_EQ(::chmod(dir.path().c_str(), 0777), 0);
    // Giving up root cannot be undone, so it happens in a child. The group goes first, since after
    // setuid the process may no longer change it. _exit keeps the child from running the
    // destructors and the rest of the test program.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Root may write anything: try as somebody else.
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) {
            ::_exit(2);
        }
        ::_exit(tessel::WriteFileAtomic(path, "mine") ? 1 : 0);
    }
    // The child's exit code tells the cases apart: 0 refused, 1 replaced, 2 could not change user.
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the read-only file was replaced";
    EXPECT_EQ(bytesOf(path), "root's");
    EXPECT_EQ(entriesIn(dir.path()), 1u);
}

TEST(AtomicFile, KeepsTheOwnerOfTheFileItReplaces)
{
    if (::geteuid() != 0) {
        GTEST_SKIP() << "only root may give a file to another user";
    }
    TempDir dir;
    const std::string path = dir / "config.ini";
    ASSERT_TRUE(tessel::WriteFileAtomic(path, "one"));
    // Neither id is root's, so a replacement left with its creator's ids would show in both checks
    // below.
    ASSERT_EQ(::chown(path.c_str(), 65534, 65534), 0);
    ASSERT_TRUE(tessel::WriteFileAtomic(path, "two"));
    struct stat st
    {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, 65534u);
    EXPECT_EQ(st.st_gid, 65534u);
    EXPECT_EQ(bytesOf(path), "two");
}

TEST(AtomicFile, ReplacesWhatALinkNamesAndKeepsTheLink)
{
    TempDir dir;
    ASSERT_TRUE(tessel::WriteFileAtomic(dir / "real.ini", "old"));
    // The target is relative and resolves from the link's own folder, not from the working
    // directory.
    ASSERT_EQ(::symlink("real.ini", (dir / "config.ini").c_str()), 0);
    ASSERT_TRUE(tessel::WriteFileAtomic(dir / "config.ini", "new"));
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "config.ini"));
    EXPECT_EQ(bytesOf(dir / "real.ini"), "new");
    // A link to nothing is refused; the write does not create the file it names.
    ASSERT_EQ(::symlink("missing", (dir / "dangling").c_str()), 0);
    EXPECT_FALSE(tessel::WriteFileAtomic(dir / "dangling", "x"));
}

// With SIGXFSZ ignored, a write past the limit fails with EFBIG instead of ending the process. Up
// to 16 of the 4096 bytes may still get through, so the writer also meets a short write.
TEST(AtomicFile, AFullDiskLeavesTheOldFile)
{
    TempDir dir;
    const std::string path = dir / "Dsp.ini";
    ASSERT_TRUE(tessel::WriteFileAtomic(path, "old content"));

    // A file-size limit makes every write past 16 bytes fail, as a full disk
    // would.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    rlimit small = old;
    // Only the soft limit drops. rlim_max keeps its value, so the old limit can be restored
    // without privilege.
    small.rlim_cur = 16;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    // The result is kept and checked after the limit is back, because a failure message written to
    // a file would run into the 16 bytes too.
    const bool written = tessel::WriteFileAtomic(path, std::string(4096, 'n'));
    ::setrlimit(RLIMIT_FSIZE, &old);

    EXPECT_FALSE(written);
    EXPECT_EQ(bytesOf(path), "old content");
    EXPECT_EQ(entriesIn(dir.path()), 1u);
}

TEST(AtomicFile, RefusesWhatItCannotReplace)
{
    TempDir dir;
    const std::string folder = dir / "folder";
    ASSERT_EQ(::mkdir(folder.c_str(), 0700), 0);
    EXPECT_FALSE(tessel::WriteFileAtomic(folder, "x"));
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    EXPECT_FALSE(tessel::WriteFileAtomic(dir / "missing/file", "x"));
    EXPECT_FALSE(tessel::WriteFileAtomic("", "x"));

    // A failed read must empty the output, or a caller could take old content for the file's.
    std::string out = "stale";
    EXPECT_FALSE(tessel::ReadWholeFile(dir / "none", out));
    EXPECT_EQ(out, "");
    EXPECT_FALSE(tessel::ReadWholeFile(folder, out));
}

} // namespace

namespace {

// The link points at a good regular file, so its refusal shows that OpenRegularFile does not
// follow a link in the last part of the path.
TEST(AtomicFile, OpensOnlyARegularFileForReading)
{
    TempDir dir;
    const std::string file = dir / "file";
    ASSERT_TRUE(tessel::WriteFileAtomic(file, "12345"));
    std::filesystem::create_symlink(file, dir / "link");
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
    std::filesystem::create_directory(dir / "folder");

    std::uint64_t size = 0;
    const tessel::UniqueFd opened = tessel::OpenRegularFile(file, &size);
    ASSERT_TRUE(opened.valid());
    EXPECT_EQ(size, 5u);
    char byte = 0;
    EXPECT_EQ(::read(opened.get(), &byte, 1), 1);
    // A FIFO without a writer would block here; it is refused at once.
    for (const char* name : {"link", "fifo", "folder", "missing"}) {
        EXPECT_FALSE(tessel::OpenRegularFile(dir / name).valid()) << name;
    }
}

TEST(AtomicFile, NewFilesGetTheModeTheUmaskAllows)
{
    // 0666 without the bits of 027 is 0640; Private starts at 0600, from which 027 takes nothing.
    // The checks are EXPECT, not ASSERT, so that the umask is restored even when one fails.
    const mode_t previous = ::umask(027);
    EXPECT_EQ(tessel::NewFileMode(), 0640u);
    EXPECT_EQ(tessel::NewFileMode(tessel::FileAccess::Private), 0600u);
    ::umask(previous);
}

} // namespace
