/*
 * Checks the single-instance lock on two levels. The first two tests use the lock class directly
 * on a file in a temporary folder: one with two holders in the same process, one with a file left
 * by a process that is gone. The last test starts the real program twice with the same folders and
 * expects the second start to give up while the first keeps running.
 */
#include "halyard/app/instancelock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using halyard::CInstanceLock;

namespace {

TEST(InstanceLock, SecondHolderIsRefusedUntilTheFirstGoes)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("InstanceExist.lock");
    // Held by pointer so that it can be destroyed while second still exists, which is what
    // releases the lock.
    auto first = std::make_unique<CInstanceLock>(path);
    ASSERT_TRUE(first->TryLock());
    EXPECT_TRUE(first->TryLock()); // asking again keeps it
    CInstanceLock second(path);
    EXPECT_FALSE(second.TryLock());
    first.reset();
    EXPECT_TRUE(second.TryLock());
}

TEST(InstanceLock, LockOfADeadProcessIsTakenOver)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("InstanceExist.lock");
    // A lock file as QLockFile writes it, for a process id that cannot run.
    QFile stale(path);
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    // The lines are process id, program name and host name. The host has to be this machine,
    // because QLockFile can check a process id only on its own host.
    stale.write("2147483646\nhalyard\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    stale.close();
    CInstanceLock lock(path);
    EXPECT_TRUE(lock.TryLock());
}

// Two real starts of the program with their own runtime and console folders.
TEST(InstanceLock, SecondStartOfTheProgramEndsAndLeavesTheFirstRunning)
{
    QTemporaryDir runtime;
    QTemporaryDir home;
    QFile::setPermissions(runtime.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_RUNTIME_DIR", runtime.path());
    env.insert("QT_QPA_PLATFORM", "offscreen");
    // An inherited value is dropped, so that --home alone names the folder.
    env.remove("HALYARD_HOME");
    const QStringList args = {"--home", home.path()};

    QProcess first;
    first.setProcessEnvironment(env);
    first.start(HALYARD_BINARY, args);
    ASSERT_TRUE(first.waitForStarted());
    const QString lockFile = QDir(runtime.path()).filePath("halyard-InstanceExist.lock");
    // Waits up to 300 times 50 ms, 15 seconds, for the lock. The second start must not come
    // earlier, or it could take the lock itself.
    for (int i = 0; i < 300 && !QFileInfo::exists(lockFile); ++i) {
        QTest::qWait(50);
    }
    ASSERT_TRUE(QFileInfo::exists(lockFile));

    QProcess second;
    second.setProcessEnvironment(env);
    second.start(HALYARD_BINARY, args);
    ASSERT_TRUE(second.waitForFinished(30000));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 1);
    EXPECT_TRUE(second.readAllStandardError().contains("The application is exist"));

    EXPECT_EQ(first.state(), QProcess::Running);
    EXPECT_TRUE(QFileInfo::exists(lockFile));
    first.kill();
    first.waitForFinished();
}

} // namespace
