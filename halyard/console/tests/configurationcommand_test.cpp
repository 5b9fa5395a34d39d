/*
 * Drives the configuration dialog of a running console window and checks that a new port and root
 * take effect. Two temporary folders act as the old and the new root: the console starts on the
 * first, and the dialog is given the second with another port. Requests over HTTP then show which
 * server answers and from which folder. A second pass confirms the dialog without edits.
 */
#include "halyard/console/consoledlg.h"
#include "halyard/console/controlids.h"
#include "tessel/config/consoleconfig.h"
#include "tessel/config/consolefolder.h"
#include "testsupport/dialogoperator.h"
#include "testsupport/scriptedprompts.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Listening on port 0 lets the system pick an unused port. The probe is destroyed on return, which
// releases the port for the console's server.
quint16 freePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

void write(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile out(path);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(bytes);
}

// The first bytes the file server answers on port, empty when nothing listens.
QByteArray fetch(quint16 port, const QByteArray& target)
{
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    if (!socket.waitForConnected(3000)) {
        return {};
    }
    socket.write("GET " + target + " HTTP/1.0\r\n\r\n");
    QByteArray answer;
    // The loop ends when the server closes the connection after its answer, or after three seconds
    // without data.
    while (socket.waitForReadyRead(3000)) {
        answer += socket.readAll();
    }
    return answer;
}

TEST(ConfigurationCommand, RestartsTheServerAndReloadsANewRoot)
{
    QTemporaryDir home;
    QTemporaryDir other;
    // The folder is set before the configuration object and the window exist, so both start from
    // it.
    tessel::ConsoleFolder::SetHome(home.path().toStdString());
    const quint16 oldPort = freePort();
    write(home.filePath("config.ini"), "[Local]\r\nWEB_PORT=" + QByteArray::number(oldPort) +
                                           "\r\n[Server_IP]\r\nServer_IP_MODE=Advanced\r\n"
                                           "ServerIP=127.0.0.1\r\n");
    write(other.filePath("Group.dsp"), "Elsewhere\r\n");
    write(other.filePath("programs/hello.txt"), "hello");
    // No WEB_PORT is written here, so the new port can only come from the dialog.
    write(other.filePath("config.ini"),
          "[Server_IP]\r\nServer_IP_MODE=Advanced\r\nServerIP=127.0.0.1\r\n");

    vexotest::ScriptedPrompts prompts;
    tessel::CConsoleConfig config;
    halyard::CConsoleDlg window(config);
    window.Initialize();
    ASSERT_TRUE(window.Model().ServerRunning());
    auto* configuration =
        qobject_cast<QAbstractButton*>(window.Control(halyard::ctrl::Configuration));
    ASSERT_NE(configuration, nullptr);
    EXPECT_TRUE(configuration->isEnabled());

    const quint16 newPort = freePort();
    const QString newRoot = other.path() + QLatin1Char('/');
    vexotest::DialogOperator op;
    // The dialog's steps are registered before the click, because Done() is checked as soon as
    // click() returns.
    op.On("configDlg", [&](QDialog& dialog) {
        vexotest::DialogOperator::Type(dialog, "webPort", QByteArray::number(newPort).constData());
        vexotest::DialogOperator::Type(dialog, "rootDir", newRoot.toUtf8().constData());
        vexotest::DialogOperator::Click(dialog, "ok");
    });
    configuration->click();
    EXPECT_TRUE(op.Done());

    EXPECT_EQ(config.WebPort(), newPort);
    EXPECT_TRUE(window.Model().ServerRunning());
    EXPECT_TRUE(fetch(newPort, "/programs/hello.txt").endsWith("hello"));
    EXPECT_TRUE(fetch(oldPort, "/").isEmpty());
    // The test never wrote this index, so its presence shows that the new root was prepared as a
    // library.
    EXPECT_TRUE(QFileInfo::exists(other.filePath("media_db/pic.db")));
    auto* groups = qobject_cast<QComboBox*>(window.Control(halyard::ctrl::GroupBox));
    ASSERT_EQ(groups->count(), 1);
    EXPECT_EQ(groups->itemText(0), QStringLiteral("Elsewhere"));

    // Untouched in Advanced mode: nothing restarts.
    op.On("configDlg", [](QDialog& dialog) { vexotest::DialogOperator::Click(dialog, "ok"); });
    configuration->click();
    EXPECT_TRUE(fetch(newPort, "/programs/hello.txt").endsWith("hello"));
    window.Model().Stop();
    // The home setting outlives the test, while the temporary folder is removed when the test
    // ends.
    tessel::ConsoleFolder::SetHome({});
}

} // namespace
