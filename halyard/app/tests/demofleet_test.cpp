// halyard --demo: the console with three simulated players of its own, which
// end with it however it ends.

#include "corvane/groups/cdspgroup.h"
#include "corvane/schedule/schedulemodel.h"
#include "halyard/app/consoleapp.h"
#include "halyard/app/demofleet.h"
#include "halyard/console/clientpanel.h"
#include "halyard/console/clientstatus.h"
#include "halyard/console/consoledlg.h"
#include "halyard/console/controlids.h"
#include "halyard/shell/clientinformation.h"
#include "tessel/config/consolefolder.h"
#include "tessel/config/profilefile.h"
#include "testsupport/dialogoperator.h"
#include "testsupport/scriptedprompts.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <csignal>

using vexotest::DialogOperator;

namespace {

// A refused connection returns at once; the two seconds matter for a port that gives no reply.
bool answers(int port)
{
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(port));
    return socket.waitForConnected(2000);
}

// True once none of the ports takes a connection any more (within a while:
// a killed process's sockets close a moment after).
bool allGone(const std::vector<int>& ports)
{
    // An empty list would count as gone at once, so callers first check that they hold three
    // ports.
    const QDeadlineTimer deadline(10000);
    while (!deadline.hasExpired()) {
        bool any = false;
        for (const int port : ports) {
            // Once one port has answered, the rest are not tried in this round, as the round has
            // already failed.
            any = any || answers(port);
        }
        if (!any) {
            return true;
        }
        QThread::msleep(100);
    }
    return false;
}

// Starts the demo console inside the test process with a runtime folder of its own. The console
// folder is left to each test, since one test keeps it over two starts and another hands it to a
// second process.
class DemoStart : public ::testing::Test
{
protected:
    DemoStart()
    {
        oldRuntime_ = qgetenv("XDG_RUNTIME_DIR");
        qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
        QFile::setPermissions(runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                  QFileDevice::ExeOwner);
    }
    ~DemoStart() override
    {
        qputenv("XDG_RUNTIME_DIR", oldRuntime_);
        // Clears the process-wide console folder, which otherwise would still name the finished
        // test's folder.
        tessel::ConsoleFolder::SetHome({});
    }

    // The web port of the test's own (never 8000, which parallel runs share).
    static void writeWebPort(const QString& folder)
    {
        // The system picks the port, and the probe keeps it until the function returns.
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost, 0);
        QFile config(QDir(folder).filePath("config.ini"));
        config.open(QIODevice::WriteOnly);
        config.write("[Local]\r\nWEB_PORT=" + QByteArray::number(probe.serverPort()) + "\r\n");
    }
    // Answers the two dialogs of a folder that has no password yet. A later start on the same
    // folder shows the login alone and needs the password typed.
    void firstRun()
    {
        op.On("changePasswdDlg", [](QDialog& d) {
            DialogOperator::Type(d, "newPassword", "secret");
            DialogOperator::Type(d, "confirmPassword", "secret");
            DialogOperator::Click(d, "ok");
        });
        op.On("dspPassLogin", [](QDialog& d) { DialogOperator::Click(d, "enter"); });
    }
    // The slash matters because file names are appended directly: "/tmp/x" becomes "/tmp/x/", and
    // then "/tmp/x/Group.dsp".
    static std::string root(const QString& home) { return QDir(home).path().toStdString() + "/"; }
    // The clients of the group "Demo" with their ports.
    static std::vector<halyard::StatusClient> clients(const QString& home)
    {
        // Read afresh from disk, so the tests see what the demo has written and not what the
        // console holds in memory.
        CDspGroup groups;
        groups.SetFileName(root(home) + "Group.dsp");
        groups.LoadFromFile();
        std::vector<std::string> names;
        groups.GetClientArray(groups.FindDspGroup("Demo"), names, 0);
        std::vector<halyard::StatusClient> out;
        for (const std::string& name : names) {
            out.push_back(
                {groups.FindIpByClientName(name, groups.FindDspGroup("Demo")), name, name});
        }
        return out;
    }
    static std::vector<int> ports(const QString& home)
    {
        std::vector<int> out;
        for (const auto& client : clients(home)) {
            // The ports stand in the group's information file, apart from the group file that
            // lists the names.
            out.push_back(
                halyard::ReadSocketPort(halyard::InformationFile(root(home), "Demo"), client.name));
        }
        return out;
    }

    QTemporaryDir runtime;
    vexotest::ScriptedPrompts prompts;
    DialogOperator op;

private:
    QByteArray oldRuntime_;
};

TEST_F(DemoStart, ThreePlayingPlayersWhileTheConsoleRunsAndNoneAfter)
{
    QTemporaryDir home;
    writeWebPort(home.path());
    firstRun();
    std::vector<std::string> lines;
    QString title;
    op.On("consoleDlg", [&](QDialog& d) {
        auto* window = static_cast<halyard::CConsoleDlg*>(&d);
        title = window->windowTitle();
        // "Get clients status" of the window, on the group it opened with.
        EXPECT_EQ(window->ClientPanel().CurrentGroup(), "Demo");
        // The list is read right after the click, so the test relies on the status query having
        // finished when click() returns.
        qobject_cast<QAbstractButton*>(window->Control(halyard::ctrl::ClientStatus))->click();
        QListWidget* list = window->ClientPanel().ClientList();
        for (int row = 0; row < list->count(); ++row) {
            lines.push_back(list->item(row)->text().toStdString());
        }
        qobject_cast<QAbstractButton*>(window->Control(halyard::ctrl::Quit))->click();
    });
    halyard::CConsoleApp app(*qApp, {"halyard", "--demo", "--home", home.path()});
    EXPECT_EQ(app.Run(), 0);
    EXPECT_TRUE(op.Done());

    // These values come from the simulator's command line in startSimulator, where 2048 and 4096
    // are what the window shows as 2M and 4M.
    const std::string line = "  Status:[Playing]  Used Disk Space:[2M]/Total Disk Space:[4M]  FW "
                             "Version:[V1.09]";
    EXPECT_EQ(lines, (std::vector<std::string>{"Name/IP:[Demo1]" + line, "Name/IP:[Demo2]" + line,
                                               "Name/IP:[Demo3]" + line}));
    // Nothing asks the operator about the demo's own set-up.
    for (const auto& prompt : prompts.Prompts()) {
        // The three players share one address. Adding them would raise a question about that if
        // writeGroup did not switch it off.
        EXPECT_NE(prompt.kind, tessel::PromptKind::AskYesNo) << prompt.text;
    }
    EXPECT_TRUE(title.startsWith("Demo-")) << title.toStdString();
    EXPECT_TRUE(title.contains("demo")) << title.toStdString();
    const auto config = (root(home.path()) + "config.ini");
    // Both values are written by PrepareConsoleFolder before the window reads config.ini.
    EXPECT_EQ(tessel::ProfileFile::Read(config, "Server_IP", "Server_IP_MODE", 64), "Advanced");
    EXPECT_EQ(tessel::ProfileFile::Read(config, "Server_IP", "ServerIP", 64), "127.0.0.1");

    // The default slot plays the picture and the message made for the demo.
    ScheduleModel schedule;
    schedule.InitSchedule(root(home.path()) + "programs", "Demo");
    // Index -1 is the default slot, the same one writeProgram selects before it adds its entries.
    const CSchSlot* slot = schedule.GetSlot(-1);
    ASSERT_NE(slot, nullptr);
    // List 1 holds the pictures and list 2 the messages; each must have exactly the one entry the
    // demo made.
    ASSERT_EQ(slot->arLists[1].GetCount(), 1);
    ASSERT_EQ(slot->arLists[2].GetCount(), 1);
    const std::string picture = *slot->arLists[1].GetRecord(0)->parameters.Find("f");
    const std::string message = *slot->arLists[2].GetRecord(0)->parameters.Find("f");
    // rfind with position 0 is a test for a prefix: the result is 0 when the name starts with "02"
    // and npos otherwise.
    EXPECT_EQ(picture.rfind("02", 0), 0u) << picture;
    EXPECT_EQ(message.rfind("03", 0), 0u) << message;
    EXPECT_TRUE(
        QFileInfo::exists(QString::fromStdString(root(home.path()) + "media_db/pic/" + picture)));

    // The players ended with the window.
    const std::vector<int> used = ports(home.path());
    // Must be an ASSERT, because allGone would report success for an empty list.
    ASSERT_EQ(used.size(), 3u);
    EXPECT_TRUE(allGone(used));
}

// What Update does, through halyardctl's publish of the same classes, while
// the demo console runs: every player fetches the program at once.
TEST_F(DemoStart, ThePlayersTakeTheDemoProgram)
{
    QTemporaryDir home;
    writeWebPort(home.path());
    firstRun();
    // Stays -1 if the handler does not get as far as publishing; -2 stands for a publish still
    // running at the time limit. Neither passes as the expected 0.
    int published = -1;
    QByteArray output;
    op.On("consoleDlg", [&](QDialog& d) {
        // A free port may be taken by a test running beside this one before
        // halyardctl binds it: then another one is tried.
        for (int attempt = 0; attempt < 5; ++attempt) {
            QTcpServer probe;
            probe.listen(QHostAddress::LocalHost, 0);
            const QString port = QString::number(probe.serverPort());
            // Closed before halyardctl starts, since that process has to bind the same port
            // itself.
            probe.close();
            QProcess publish;
            publish.setProcessChannelMode(QProcess::MergedChannels);
            QEventLoop loop; // the console's file server keeps serving meanwhile
            // Connected before the start, so that even a very quick end of the process is noticed.
            QObject::connect(&publish, &QProcess::finished, &loop, &QEventLoop::quit);
            publish.start(HALYARDCTL_BINARY, {"--home", home.path(), "publish", "Demo", "--group",
                                              "Demo", "--web-port", port});
            // Ends the wait after a minute if the publish hangs. As the loop is the timer's
            // context, a timer left over from a finished attempt does nothing once that loop is
            // gone.
            QTimer::singleShot(60000, &loop, &QEventLoop::quit);
            loop.exec();
            output = publish.readAll();
            published = publish.state() == QProcess::NotRunning ? publish.exitCode() : -2;
            // A publish that hangs is killed and waited for here, before its QProcess object is
            // destroyed at the end of the attempt.
            if (publish.state() != QProcess::NotRunning) {
                publish.kill();
                publish.waitForFinished();
            }
            // Just this message leads to another attempt with a new port; any other outcome, good
            // or bad, is kept for the checks below.
            if (!output.contains("the file server could not start")) {
                break;
            }
        }
        qobject_cast<QAbstractButton*>(
            static_cast<halyard::CConsoleDlg*>(&d)->Control(halyard::ctrl::Quit))
            ->click();
    });
    halyard::CConsoleApp app(*qApp, {"halyard", "--demo", "--home", home.path()});
    EXPECT_EQ(app.Run(), 0);
    EXPECT_EQ(published, 0) << output.toStdString();
    const std::vector<int> used = ports(home.path());
    ASSERT_EQ(used.size(), 3u);
    for (const int port : used) {
        // Below "players" each player has a folder named after its port, so one that fetched
        // nothing shows up by its port number in the failure text.
        const QDir fetched(home.path() + "/players/" + QString::number(port));
        EXPECT_TRUE(QFileInfo::exists(fetched.filePath("programs/Demo/slist"))) << port;
        // The picture and the message picture the slot plays.
        EXPECT_EQ(QDir(fetched.filePath("media_db/pic")).entryList(QDir::Files).size(), 1) << port;
        EXPECT_EQ(QDir(fetched.filePath("media_db/txt")).entryList(QDir::Files).size(), 1) << port;
    }
}

TEST_F(DemoStart, ASecondStartKeepsTheGroupAndTakesTheNewPorts)
{
    QTemporaryDir home;
    writeWebPort(home.path());
    for (int run = 0; run < 2; ++run) {
        // The first pass sets the password, and the second logs in with it on the same console
        // folder.
        if (run == 0) {
            firstRun();
        } else {
            op.On("dspPassLogin", [](QDialog& d) {
                DialogOperator::Type(d, "password", "secret");
                DialogOperator::Click(d, "enter");
            });
        }
        bool answered = false;
        op.On("consoleDlg", [&](QDialog& d) {
            // Read while the window is open: by then the second start must have replaced the first
            // one's ports in the file.
            const std::vector<int> now = ports(home.path());
            // The count is checked first, as the loop below would leave an empty list marked as
            // answered.
            answered = now.size() == 3;
            for (const int port : now) {
                answered = answered && answers(port);
            }
            qobject_cast<QAbstractButton*>(
                static_cast<halyard::CConsoleDlg*>(&d)->Control(halyard::ctrl::Quit))
                ->click();
        });
        // Lives for one pass, so the first console and its players are gone before the second
        // start.
        halyard::CConsoleApp app(*qApp, {"halyard", "--demo", "--home", home.path()});
        EXPECT_EQ(app.Run(), 0);
        EXPECT_TRUE(op.Done());
        EXPECT_TRUE(answered) << "run " << run;
    }
    // Still three clients and not six: writeGroup adds a name only when it has no address yet.
    EXPECT_EQ(clients(home.path()).size(), 3u);
    ScheduleModel schedule;
    schedule.InitSchedule(root(home.path()) + "programs", "Demo");
    // The program folder exists at the second start, so writeProgram adds no second picture.
    EXPECT_EQ(schedule.GetSlot(-1)->arLists[1].GetCount(), 1);
}

TEST_F(DemoStart, ATakenWebPortIsReplacedByAFreeOne)
{
    QTemporaryDir home;
    QTcpServer taken;
    // Listens on every address, as portFree does, and holds the port until the test ends. The
    // configured port is thus taken during the whole call.
    ASSERT_TRUE(taken.listen(QHostAddress::Any, 0));
    QFile config(QDir(home.path()).filePath("config.ini"));
    ASSERT_TRUE(config.open(QIODevice::WriteOnly));
    config.write("[Local]\r\nWEB_PORT=" + QByteArray::number(taken.serverPort()) + "\r\n");
    // Closed so that the text is on disk before PrepareConsoleFolder reads the file.
    config.close();
    std::string error;
    ASSERT_TRUE(halyard::DemoFleet::PrepareConsoleFolder(root(home.path()), error)) << error;
    const std::string port =
        tessel::ProfileFile::Read(root(home.path()) + "config.ini", "Local", "WEB_PORT", 64);
    EXPECT_NE(port, std::to_string(taken.serverPort()));
    QTcpServer probe;
    // The replacement must be usable at once, since PrepareConsoleFolder has closed its own probe
    // by then.
    EXPECT_TRUE(probe.listen(QHostAddress::Any, static_cast<quint16>(std::stoi(port))));
}

// Run by the next test in a process of its own, which it kills.
TEST_F(DemoStart, DISABLED_RunsUntilKilled)
{
    // Handed over by the parent test through the environment. Without it, as when all disabled
    // tests are run by hand, the test fails at once instead of running forever.
    const QString home = qEnvironmentVariable("DEMO_TEST_HOME");
    ASSERT_FALSE(home.isEmpty());
    firstRun();
    op.On("consoleDlg", [home](QDialog&) {
        // The window is open at this point, so the players run and their ports are written; the
        // marker tells the other process that it may read them.
        QFile ready(QDir(home).filePath("ready"));
        ready.open(QIODevice::WriteOnly);
        ready.close();
        // Blocks the window's thread for good, so the console cannot end in an orderly way and has
        // to be killed.
        for (;;) {
            QThread::msleep(100);
        }
    });
    halyard::CConsoleApp app(*qApp, {"halyard", "--demo", "--home", home});
    app.Run();
}

TEST_F(DemoStart, ThePlayersEndWhenTheConsoleIsKilled)
{
    QTemporaryDir home;
    writeWebPort(home.path());
    QProcess console;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DEMO_TEST_HOME", home.path());
    // Lets the second console run without a screen.
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("XDG_RUNTIME_DIR", runtime.path());
    console.setProcessEnvironment(env);
    console.setProcessChannelMode(QProcess::ForwardedChannels);
    // Starts this same test program again, with the filter narrowed to the one disabled test.
    console.start(
        QCoreApplication::applicationFilePath(),
        {"--gtest_also_run_disabled_tests", "--gtest_filter=DemoStart.DISABLED_RunsUntilKilled"});
    ASSERT_TRUE(console.waitForStarted(10000));
    const QDeadlineTimer deadline(60000);
    // The wait ends with the marker, after a minute, or as soon as the console has ended. The
    // check after the loop tells success from the other two.
    while (!QFileInfo::exists(QDir(home.path()).filePath("ready")) && !deadline.hasExpired() &&
           console.state() == QProcess::Running) {
        QThread::msleep(50);
    }
    ASSERT_TRUE(QFileInfo::exists(QDir(home.path()).filePath("ready")));
    const std::vector<int> used = ports(home.path());
    ASSERT_EQ(used.size(), 3u);
    for (const int port : used) {
        // Shows that the players were reachable before the kill; otherwise the final check would
        // prove nothing.
        EXPECT_TRUE(answers(port)) << port;
    }
    ::kill(static_cast<pid_t>(console.processId()), SIGKILL);
    // SIGKILL cannot be handled, so neither Stop nor a destructor runs in that console. The
    // players can end here through the parent-death signal set in startSimulator.
    ASSERT_TRUE(console.waitForFinished(10000));
    EXPECT_TRUE(allGone(used));
}

} // namespace
