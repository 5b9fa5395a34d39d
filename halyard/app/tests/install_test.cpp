/*
 * Installs the build into a temporary prefix and checks the result in stages, each building on the
 * one before. First the installed files and the desktop entry are looked at, then write permission
 * is taken from the whole tree. The installed program is started twice from there: once for its
 * version without any display, once as a real start that has to create its files elsewhere. Both
 * starts share one environment, which is extended for the second. At the end the tree is made
 * writable again so that the temporary folder can be deleted.
 */
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Takes every write bit from root and all that lies below it, hidden entries included. The paths
// are collected first, so the walk is over before the first permission changes.
void makeReadOnly(const QString& root)
{
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    QStringList paths{root};
    while (it.hasNext()) {
        paths << it.next();
    }
    for (const QString& path : paths) {
        QFile::setPermissions(path, QFile::permissions(path) &
                                        ~(QFileDevice::WriteOwner | QFileDevice::WriteGroup |
                                          QFileDevice::WriteOther | QFileDevice::WriteUser));
    }
}

// Gives the owner write permission back on the folders only. That is enough for the clean-up,
// because deleting a file needs write permission on its folder, not on the file.
void makeWritable(const QString& root)
{
    QDirIterator it(root, QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    QFile::setPermissions(root, QFile::permissions(root) | QFileDevice::WriteOwner);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::WriteOwner);
    }
}

// cmake --install to a prefix, then the installed program runs from there,
// read-only, with its own libraries.
TEST(Install, ProgramRunsFromAReadOnlyPrefix)
{
    QTemporaryDir prefix;
    QProcess install;
    // The command and the build folder are compiled in as macros, so the test installs the very
    // build it belongs to.
    install.start(CMAKE_COMMAND, {"--install", BUILD_DIR, "--prefix", prefix.path()});
    ASSERT_TRUE(install.waitForFinished(120000));
    ASSERT_EQ(install.exitCode(), 0) << install.readAllStandardError().toStdString();

    const QDir root(prefix.path());
    for (const char* file :
         {"bin/halyard", "bin/dsp-sim", "share/applications/halyard.desktop",
          "share/icons/hicolor/scalable/apps/halyard.svg",
          "share/icons/hicolor/256x256/apps/halyard.png", "share/halyard/newProCon.ini",
          "share/halyard/type/type1.bmp", "share/halyard/JapaHalyard.qm",
          "share/halyard/chinaHalyard.qm", "share/halyard/taiwanHalyard.qm"}) {
        EXPECT_TRUE(QFileInfo(root.filePath(file)).isFile()) << file;
    }
    QFile desktop(root.filePath("share/applications/halyard.desktop"));
    ASSERT_TRUE(desktop.open(QIODevice::ReadOnly));
    const QByteArray entry = desktop.readAll();
    // The line breaks on both sides make this a match of the whole line: "Exec=halyard --demo" or
    // a full path would fail.
    EXPECT_TRUE(entry.contains("\nExec=halyard\n"));
    EXPECT_TRUE(entry.contains("\nIcon=halyard\n"));
    // The desktop's own checker finds nothing to say about the entry.
    const QString validator = QStandardPaths::findExecutable("desktop-file-validate");
    ASSERT_FALSE(validator.isEmpty()) << "desktop-file-utils is missing";
    QProcess validate;
    validate.start(validator, {desktop.fileName()});
    ASSERT_TRUE(validate.waitForFinished(30000));
    EXPECT_EQ(validate.exitCode(), 0);
    // Warnings can come with exit code 0, so the output of both channels has to be empty too.
    EXPECT_EQ(validate.readAllStandardOutput() + validate.readAllStandardError(), QByteArray());

    makeReadOnly(prefix.path());
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // With an inherited library path the program could pick up libraries from outside the prefix
    // and the test would still pass.
    env.remove("LD_LIBRARY_PATH");
    // The version needs no screen at all.
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
        env.remove(name);
    }
    program.setProcessEnvironment(env);
    program.start(root.filePath("bin/halyard"), {"--version"});
    const bool finished = program.waitForFinished(30000);
    ASSERT_TRUE(finished);
    EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
    EXPECT_TRUE(program.readAllStandardOutput().startsWith("halyard 1.09X"));

    // A real start from the read-only prefix: it makes its console folder,
    // takes the instance lock and waits in the first-run password dialog.
    QTemporaryDir runtime;
    // The console folder named below is a subfolder that does not exist yet, so the isDir check at
    // the end proves that the program made it.
    QTemporaryDir homes;
    // Qt expects a runtime folder that only its owner can access.
    QFile::setPermissions(runtime.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    env.insert("XDG_RUNTIME_DIR", runtime.path());
    env.insert("QT_QPA_PLATFORM", "offscreen");
    const QString home = QDir(homes.path()).filePath("console");
    QProcess console;
    console.setProcessEnvironment(env);
    console.start(root.filePath("bin/halyard"), {"--home", home});
    ASSERT_TRUE(console.waitForStarted());
    const QString lock = QDir(runtime.path()).filePath("halyard-InstanceExist.lock");
    // The default config.ini comes after the lock, just before the login.
    const QString config = QDir(home).filePath("config.ini");
    // At most 600 rounds of 50 ms, about 30 seconds. The loop ends early once both files exist or
    // the program has ended by itself.
    for (int i = 0; i < 600 && !(QFileInfo::exists(lock) && QFileInfo::exists(config)) &&
                    console.state() == QProcess::Running;
         ++i) {
        // Serves as the pause, but returns at once when the program exits, and it also keeps
        // state() up to date without an event loop.
        console.waitForFinished(50);
    }
    // The state is taken before the kill, which would change it. A killed program cannot tidy up,
    // so the lock file is still there for the check below.
    const bool running = console.state() == QProcess::Running;
    console.kill();
    console.waitForFinished();
    makeWritable(prefix.path());
    EXPECT_TRUE(running) << console.readAllStandardError().toStdString();
    EXPECT_TRUE(QFileInfo::exists(lock));
    EXPECT_TRUE(QFileInfo(home).isDir());
}

} // namespace
