#include "halyard/app/consoleapp.h"
#include "halyard/console/consoledlg.h"
#include "halyard/console/controlids.h"
#include "tessel/config/consolefolder.h"
#include "tessel/config/profilefile.h"
#include "testsupport/dialogoperator.h"
#include "testsupport/scriptedprompts.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTcpServer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using vexotest::DialogOperator;

namespace {

// The program's start in this process, on a console folder and a runtime
// folder of the test's own.
class ConsoleStart : public ::testing::Test
{
protected:
    ConsoleStart()
    {
        oldRuntime_ = qgetenv("XDG_RUNTIME_DIR");
        qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
        QFile::setPermissions(runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                  QFileDevice::ExeOwner);
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost, 0);
        QFile config(file("config.ini"));
        config.open(QIODevice::WriteOnly);
        config.write("[Local]\r\nWEB_PORT=" + QByteArray::number(probe.serverPort()) + "\r\n");
    }
    ~ConsoleStart() override
    {
        qputenv("XDG_RUNTIME_DIR", oldRuntime_);
        tessel::ConsoleFolder::SetHome({});
    }

    QString file(const char* name) const { return QDir(home.path()).filePath(name); }
    int run()
    {
        halyard::CConsoleApp app(*qApp, {"halyard", "--home", home.path()});
        return app.Run();
    }
    void firstRun(const char* password, int language)
    {
        op.On("changePasswdDlg", [password](QDialog& d) {
            DialogOperator::Type(d, "newPassword", password);
            DialogOperator::Type(d, "confirmPassword", password);
            DialogOperator::Click(d, "ok");
        });
        op.On("dspPassLogin", [language](QDialog& d) {
            DialogOperator::Find<QComboBox>(d, "language")->setCurrentIndex(language);
            DialogOperator::Click(d, "enter");
        });
    }

    QTemporaryDir runtime;
    QTemporaryDir home;
    vexotest::ScriptedPrompts prompts;
    DialogOperator op;

private:
    QByteArray oldRuntime_;
};

TEST_F(ConsoleStart, CancelledLoginEndsBeforeAnyWindowOrWorkspace)
{
    op.On("changePasswdDlg", [](QDialog& d) { DialogOperator::Click(d, "cancel"); });
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(prompts.Texts(), std::vector<std::string>{"The password is wrong!!"});
    EXPECT_FALSE(QFileInfo::exists(file("programs")));
    EXPECT_FALSE(QFileInfo::exists(file("media_db")));
}

TEST_F(ConsoleStart, ANewConsoleFolderGetsTheDefaultWebPort)
{
    ASSERT_TRUE(QFile::remove(file("config.ini")));
    op.On("changePasswdDlg", [](QDialog& d) { DialogOperator::Click(d, "cancel"); });
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(tessel::ProfileFile::Read(file("config.ini").toStdString(), "Local", "WEB_PORT", 64),
              "8000");
}

TEST_F(ConsoleStart, LoginThenTheMainWindowInTheChosenLanguage)
{
    ASSERT_TRUE(QFile::copy(APP_TEST_LANG_DIR "/home/JapaHalyard.qm", file("JapaHalyard.qm")));
    firstRun("secret", 1); // "Japan"
    QString quitText;
    op.On("consoleDlg", [&quitText](QDialog& d) {
        auto* window = static_cast<halyard::CConsoleDlg*>(&d);
        auto* quit = qobject_cast<QAbstractButton*>(window->Control(halyard::ctrl::Quit));
        ASSERT_NE(quit, nullptr);
        quitText = quit->text();
        quit->click(); // the quit question is answered OK
    });
    EXPECT_EQ(run(), 0);
    EXPECT_TRUE(op.Done());
    EXPECT_EQ(quitText, QString::fromUtf8("終了"));
    EXPECT_EQ(tessel::ProfileFile::Read(file("config.ini").toStdString(), "Local", "Language", 40),
              "Japan");
    EXPECT_TRUE(QFileInfo(file("media_db")).isDir());
    ASSERT_FALSE(prompts.Texts().empty());
    EXPECT_EQ(prompts.Texts().back(), "Are you sure to quit Vexo!?");
}

TEST_F(ConsoleStart, EnglishLoadsNoTranslation)
{
    ASSERT_TRUE(QFile::copy(APP_TEST_LANG_DIR "/home/JapaHalyard.qm", file("JapaHalyard.qm")));
    firstRun("secret", 0);
    QString quitText;
    op.On("consoleDlg", [&quitText](QDialog& d) {
        auto* window = static_cast<halyard::CConsoleDlg*>(&d);
        auto* quit = qobject_cast<QAbstractButton*>(window->Control(halyard::ctrl::Quit));
        ASSERT_NE(quit, nullptr);
        quitText = quit->text();
        quit->click();
    });
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(quitText, QStringLiteral("Quit"));
}

} // namespace
