/*
 * Runs the whole console inside the test process and checks what it shows and what it leaves on
 * disk. Each test first queues handlers for the dialogs it expects and then calls run(), which
 * blocks until the console ends; the handlers copy texts out of the window, because it is gone
 * afterwards. The fixture supplies a fresh console folder and runtime folder. A second fixture
 * adds the shipped language modules and compares the window with what each module itself
 * translates.
 */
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
#include <QGroupBox>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTranslator>

#include <gtest/gtest.h>

using vexotest::DialogOperator;

namespace {

// The program's start in this process, on a console folder and a runtime
// folder of the test's own.
class ConsoleStart : public ::testing::Test
{
protected:
    // The instance lock's default path lies in the runtime folder, so a folder of its own keeps
    // the test from competing with a running console.
    ConsoleStart()
    {
        oldRuntime_ = qgetenv("XDG_RUNTIME_DIR");
        qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
        // Qt expects a runtime folder that its owner alone can use, which is mode 0700.
        QFile::setPermissions(runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                  QFileDevice::ExeOwner);
        QTcpServer probe;
        // The system picks the port, so tests running side by side do not all ask for the default
        // one.
        probe.listen(QHostAddress::LocalHost, 0);
        QFile config(file("config.ini"));
        config.open(QIODevice::WriteOnly);
        config.write("[Local]\r\nWEB_PORT=" + QByteArray::number(probe.serverPort()) + "\r\n");
    }
    ~ConsoleStart() override
    {
        qputenv("XDG_RUNTIME_DIR", oldRuntime_);
        // The console folder is a process-wide setting; without this the next test could inherit a
        // folder that has been deleted.
        tessel::ConsoleFolder::SetHome({});
    }

    QString file(const char* name) const { return QDir(home.path()).filePath(name); }
    int run()
    {
        halyard::CConsoleApp app(*qApp, {"halyard", "--home", home.path()});
        return app.Run();
    }
    // Queues the answers for a console folder without a password: the new password is set first,
    // then the login follows with the entry of the language box at this index. Must come before
    // run(), during which these dialogs open.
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

// Cancelling the new password ends the program with status 0 and a single message. No handler for
// the login or the main window is queued, as neither should open.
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
    // Removes the file the fixture wrote, so the console starts without any. Cancelling is enough
    // here: the default port is expected in the new file even though nobody logged in.
    ASSERT_TRUE(QFile::remove(file("config.ini")));
    op.On("changePasswdDlg", [](QDialog& d) { DialogOperator::Click(d, "cancel"); });
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(tessel::ProfileFile::Read(file("config.ini").toStdString(), "Local", "WEB_PORT", 64),
              "8000");
}

TEST_F(ConsoleStart, LoginThenTheMainWindowInTheChosenLanguage)
{
    // Placed in the console folder itself, where the translation is looked for first.
    ASSERT_TRUE(QFile::copy(APP_TEST_LANG_DIR "/home/JapaHalyard.qm", file("JapaHalyard.qm")));
    firstRun("secret", 1); // "Japan"
    QString quitText;
    op.On("consoleDlg", [&quitText](QDialog& d) {
        auto* window = static_cast<halyard::CConsoleDlg*>(&d);
        auto* quit = qobject_cast<QAbstractButton*>(window->Control(halyard::ctrl::Quit));
        // A failed ASSERT leaves the lambda, not the test, so the checks after run() are still
        // made.
        ASSERT_NE(quit, nullptr);
        quitText = quit->text();
        quit->click(); // the quit question is answered OK
    });
    EXPECT_EQ(run(), 0);
    EXPECT_TRUE(op.Done());
    EXPECT_EQ(quitText, QString::fromUtf8("終了"));
    // The value must be stored with exactly this spelling, since ModuleName compares it letter by
    // letter.
    EXPECT_EQ(tessel::ProfileFile::Read(file("config.ini").toStdString(), "Local", "Language", 40),
              "Japan");
    EXPECT_TRUE(QFileInfo(file("media_db")).isDir());
    ASSERT_FALSE(prompts.Texts().empty());
    // The question is expected in English although the button is Japanese, so this test's module
    // is taken to leave it untranslated.
    EXPECT_EQ(prompts.Texts().back(), "Are you sure to quit Vexo!?");
}

TEST_F(ConsoleStart, EnglishLoadsNoTranslation)
{
    // The module is present but not chosen, which shows that the login decides and not the file.
    // For English the module name is empty, and Load returns before it looks for a file.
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

// The shipped language modules, as the build tree's data folder holds them.
struct ShippedLanguage
{
    int loginIndex; // entry of the login's language box
    // Base name without ".qm"; it also serves as the name of the test case.
    const char* module;
    // The texts the main window must show; null: whatever the module holds.
    const char* groupBox;
    const char* button;
    const char* question;
};

// Found by GoogleTest through its name and used in messages, in place of a dump of the structure's
// bytes.
void PrintTo(const ShippedLanguage& language, std::ostream* out)
{
    *out << language.module;
}

// What the main window showed before the operator quit.
struct MainWindowTexts
{
    QString groupBox;
    QString button;
    std::string question;
};

class ShippedTranslation : public ConsoleStart,
                           public ::testing::WithParamInterface<ShippedLanguage>
{
protected:
    // Points the data folder at the shipped modules. The console folder holds none in these tests,
    // so the search goes on to this one.
    ShippedTranslation() { tessel::ConsoleFolder::SetDataFolder(APP_TEST_SHIPPED_DIR); }
    ~ShippedTranslation() override { tessel::ConsoleFolder::SetDataFolder({}); }

    // Logs in with the language, reads the texts of the main window and quits.
    MainWindowTexts runWith(int language)
    {
        firstRun("secret", language);
        MainWindowTexts shown;
        op.On("consoleDlg", [&shown](QDialog& d) {
            auto* window = static_cast<halyard::CConsoleDlg*>(&d);
            auto* panel = window->findChild<QGroupBox*>("programPanel");
            auto* quit = qobject_cast<QAbstractButton*>(window->Control(halyard::ctrl::Quit));
            ASSERT_NE(panel, nullptr);
            ASSERT_NE(quit, nullptr);
            shown.groupBox = panel->title();
            shown.button = quit->text();
            quit->click(); // the quit question is answered OK
        });
        EXPECT_EQ(run(), 0);
        EXPECT_TRUE(op.Done());
        // Without any prompt the question stays empty and the caller's comparison fails, rather
        // than back() being called on an empty list.
        if (!prompts.Texts().empty()) {
            shown.question = prompts.Texts().back();
        }
        return shown;
    }
};

// The built-in texts the cases compare against, with their contexts.
constexpr const char* kGroupBoxContext = "halyard::CConsoleDlg";
// A translator finds a text by context and source text together, so these constants must match the
// program's own strings exactly.
constexpr const char* kGroupBoxText = "Program";
constexpr const char* kButtonContext = "halyard::CConsoleDlg";
constexpr const char* kButtonText = "Quit";
constexpr const char* kQuestionContext = "halyard::CConsoleModel";
constexpr const char* kQuestionText = "Are you sure to quit Vexo!?";

TEST_P(ShippedTranslation, MainWindowShowsTheChosenLanguage)
{
    const ShippedLanguage& language = GetParam();
    const QString qm = QStringLiteral(APP_TEST_SHIPPED_DIR "/") + language.module + ".qm";
    // Loaded but not installed: it supplies the expected texts directly, apart from the console's
    // own loading.
    QTranslator module;
    ASSERT_TRUE(module.load(qm)) << qm.toStdString();
    QString groupBox = module.translate(kGroupBoxContext, kGroupBoxText);
    QString button = module.translate(kButtonContext, kButtonText);
    QString question = module.translate(kQuestionContext, kQuestionText);
    // With fixed texts the module's content is checked too. Without them, a module lacking one of
    // the three texts skips the test.
    if (language.groupBox != nullptr) {
        EXPECT_EQ(groupBox, QString::fromUtf8(language.groupBox));
        EXPECT_EQ(button, QString::fromUtf8(language.button));
        EXPECT_EQ(question, QString::fromUtf8(language.question));
    } else if (groupBox.isEmpty() || button.isEmpty() || question.isEmpty()) {
        // The module's translations come from another branch.
        GTEST_SKIP() << language.module << ".qm does not translate these texts yet";
    }
    // A translation equal to the English text would let the window checks pass even if no module
    // had been loaded.
    ASSERT_NE(groupBox, QString::fromLatin1(kGroupBoxText));
    ASSERT_NE(button, QString::fromLatin1(kButtonText));
    ASSERT_NE(question, QString::fromLatin1(kQuestionText));

    const MainWindowTexts shown = runWith(language.loginIndex);
    EXPECT_EQ(shown.groupBox, groupBox);
    EXPECT_EQ(shown.button, button);
    EXPECT_EQ(shown.question, question.toStdString());
}

// The numbers are positions in the login's language box, where 0 is English. The last argument
// names each case after its module.
INSTANTIATE_TEST_SUITE_P(
    Languages, ShippedTranslation,
    ::testing::Values(ShippedLanguage{1, "JapaHalyard", "プログラム", "終了",
                                      "Vexo を終了しますか？"},
                      ShippedLanguage{2, "chinaHalyard", nullptr, nullptr, nullptr},
                      ShippedLanguage{3, "taiwanHalyard", nullptr, nullptr, nullptr}),
    [](const auto& info) { return std::string(info.param.module); });

// A plain test on the parameterised fixture; this works because neither the fixture's constructor
// nor runWith asks for the parameter.
TEST_F(ShippedTranslation, EnglishShowsTheBuiltInTexts)
{
    const MainWindowTexts shown = runWith(0);
    EXPECT_EQ(shown.groupBox, QString::fromLatin1(kGroupBoxText));
    EXPECT_EQ(shown.button, QString::fromLatin1(kButtonText));
    EXPECT_EQ(shown.question, kQuestionText);
}

} // namespace
