/*
 * Drives the login and change-password dialogs through ExLoginDSP and ExChangePassword and checks
 * the return code, the prompts shown and the files left behind. A test lines up handlers by dialog
 * name with op.On and then calls the entry point, which runs the dialogs modally while the
 * handlers type and click. Handlers must therefore be in place before that call, since it returns
 * only once the dialogs are closed. The fixture points the console folder at a temporary
 * directory, so Dsp.ini and config.ini are absent until a test or the code under test writes them.
 */
#include "corvane/login/changepasswddlg.h"
#include "corvane/login/dsppasslogin.h"
#include "corvane/login/exgetmd5.h"
#include "corvane/login/passwordfile.h"
#include "tessel/config/consolefolder.h"
#include "tessel/config/profilefile.h"
#include "testsupport/dialogoperator.h"
#include "testsupport/scriptedprompts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using tessel::PromptKind;

using vexotest::DialogOperator;

namespace {

class LoginDialogs : public ::testing::Test
{
protected:
    // The members are constructed before this body runs, so home already has its path when the
    // console folder is redirected to it.
    LoginDialogs() { tessel::ConsoleFolder::SetHome(home.path().toStdString()); }
    // This body runs before home is destroyed, so the console folder stops pointing at the
    // directory before the directory is removed.
    ~LoginDialogs() override { tessel::ConsoleFolder::SetHome({}); }

    QString path(const char* name) const { return QDir(home.path()).filePath(name); }
    std::string dspIni() const { return path("Dsp.ini").toStdString(); }
    // A file that cannot be opened reads as empty, so an empty result covers both a missing and an
    // empty file.
    QByteArray read(const char* name) const
    {
        QFile file(path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // ASSERT_TRUE needs a void function and leaves only this helper; the calling test is marked as
    // failed but runs on.
    void setPassword(const char* password) const
    {
        ASSERT_TRUE(corvane::PasswordFile(dspIni()).Write(password));
    }
    std::string language() const
    {
        return tessel::ProfileFile::Read(path("config.ini").toStdString(), "Local", "Language", 40);
    }
    // Dsp.ini holds the digest of password.
    bool holds(const char* password) const
    {
        // The line is tested before it is dereferenced, and a line without the separator does not
        // count even if its digest matches.
        const auto line = corvane::PasswordFile(dspIni()).ReadLine();
        return line && line->hasSeparator && line->digest == corvane::ExGetMd5(password, "", "");
    }

    QTemporaryDir home;
    vexotest::ScriptedPrompts prompts;
    DialogOperator op;
};

TEST_F(LoginDialogs, FirstRunSetsThePasswordThenLogsIn)
{
    op.On("changePasswdDlg", [](QDialog& d) {
        EXPECT_FALSE(DialogOperator::Find<QLineEdit>(d, "oldPassword")->isEnabled());
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Vexodesk: first start"));
        const auto* intro = DialogOperator::Find<QLabel>(d, "firstRunIntro");
        ASSERT_NE(intro, nullptr);
        EXPECT_TRUE(intro->text().contains(QStringLiteral("at least 6 characters")));
        DialogOperator::Type(d, "newPassword", "secret");
        DialogOperator::Type(d, "confirmPassword", "secret");
        DialogOperator::Click(d, "ok");
    });
    // The login dialog follows at once and already carries the new password, so this handler only
    // has to click.
    op.On("dspPassLogin", [](QDialog& d) {
        EXPECT_EQ(DialogOperator::Find<QLineEdit>(d, "password")->text(), QStringLiteral("secret"));
        DialogOperator::Click(d, "enter");
    });
    EXPECT_EQ(ExLoginDSP(), 1);
    EXPECT_TRUE(op.Done());
    EXPECT_TRUE(holds("secret"));
    ASSERT_EQ(prompts.Prompts().size(), 1u);
    EXPECT_EQ(prompts.Prompts()[0].caption, "Vexo");
    // Searching backwards from position 0 can match only at the start, so this tests a prefix; the
    // time after it differs from run to run.
    EXPECT_EQ(prompts.Prompts()[0].text.rfind("The last time you logged onto the system is\n", 0),
              0u);
    EXPECT_EQ(language(), "English");
}

TEST_F(LoginDialogs, FirstRunCancelledRefusesTheLogin)
{
    // Only the change dialog gets a handler: after the cancel no login dialog is expected, and
    // neither file is written.
    op.On("changePasswdDlg", [](QDialog& d) { DialogOperator::Click(d, "cancel"); });
    EXPECT_EQ(ExLoginDSP(), 0);
    EXPECT_EQ(prompts.Texts(), std::vector<std::string>{"The password is wrong!!"});
    EXPECT_EQ(prompts.Prompts()[0].caption, "Vexo");
    EXPECT_TRUE(read("Dsp.ini").isEmpty());
    EXPECT_EQ(language(), "");
}

TEST_F(LoginDialogs, ShortFileCountsAsFirstRun)
{
    QFile file(path("Dsp.ini"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Nine bytes are content, yet too few to count as a stored password, so the change dialog is
    // expected instead of the login dialog.
    file.write("123456789");
    file.close();
    op.On("changePasswdDlg", [](QDialog& d) { DialogOperator::Click(d, "cancel"); });
    EXPECT_EQ(ExLoginDSP(), 0);
}

TEST_F(LoginDialogs, RightPasswordStoresTheChosenLanguage)
{
    setPassword("letmein");
    tessel::ProfileFile::Write(path("config.ini").toStdString(), "Local", "Language", "Japan");
    const QByteArray before = read("Dsp.ini");
    op.On("dspPassLogin", [](QDialog& d) {
        // The stored language is not preselected.
        auto* box = DialogOperator::Find<QComboBox>(d, "language");
        EXPECT_EQ(box->currentText(), QStringLiteral("English"));
        ASSERT_EQ(box->count(), 4);
        // Position 3 is the last of the four entries; its text must replace Japan in config.ini.
        box->setCurrentIndex(3);
        DialogOperator::Type(d, "password", "letmein");
        DialogOperator::Click(d, "enter");
    });
    EXPECT_EQ(ExLoginDSP(), 1);
    EXPECT_EQ(language(), "Chinese (Traditional)");
    ASSERT_EQ(prompts.Prompts().size(), 1u);
    // The time shown is the one the file held before this login.
    const std::string last = before.mid(before.indexOf(';') + 1).toStdString();
    EXPECT_EQ(prompts.Prompts()[0].text, "The last time you logged onto the system is\n" + last);
    EXPECT_TRUE(holds("letmein"));
}

TEST_F(LoginDialogs, WrongPasswordOrEscapeRefuses)
{
    setPassword("letmein");
    const QByteArray before = read("Dsp.ini");
    op.On("dspPassLogin", [](QDialog& d) {
        // Differs from the stored password in case only, so a comparison that ignores case would
        // fail here.
        DialogOperator::Type(d, "password", "LetMeIn");
        DialogOperator::Click(d, "enter");
    });
    EXPECT_EQ(ExLoginDSP(), 0);
    EXPECT_EQ(prompts.Texts(), std::vector<std::string>{"The password is wrong!!"});
    // A refused login must leave the file byte for byte, the stored time included.
    EXPECT_EQ(read("Dsp.ini"), before);

    prompts.Clear();
    // The callback holds a reference to this local, so it is replaced by an empty one further
    // down, before the variable goes out of scope.
    bool visibleAtMessage = false;
    prompts.OnPrompt([&visibleAtMessage](const vexotest::ScriptedPrompts::Prompt&) {
        auto* dialog = QApplication::activeModalWidget();
        visibleAtMessage = dialog != nullptr && dialog->objectName() == "dspPassLogin";
    });
    op.On("dspPassLogin", [](QDialog& d) {
        // The key event goes straight to the dialog, so the result does not depend on which field
        // has the focus.
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(&d, &escape);
    });
    EXPECT_EQ(ExLoginDSP(), 0);
    EXPECT_EQ(prompts.Texts(), std::vector<std::string>{"The password is wrong!!"});
    EXPECT_TRUE(visibleAtMessage);
    EXPECT_EQ(language(), "");

    // The close box refuses the same way.
    prompts.OnPrompt({});
    prompts.Clear();
    op.On("dspPassLogin", [](QDialog& d) { d.close(); });
    EXPECT_EQ(ExLoginDSP(), 0);
    EXPECT_EQ(prompts.Texts(), std::vector<std::string>{"The password is wrong!!"});
    EXPECT_EQ(prompts.Prompts()[0].caption, "Vexo");
}

TEST_F(LoginDialogs, EmptyPasswordAsksAgain)
{
    setPassword("letmein");
    // Handlers for the same dialog name are used in the order given: the first presses enter on an
    // empty field, the second answers after the prompt.
    op.On("dspPassLogin", [](QDialog& d) { DialogOperator::Click(d, "enter"); });
    op.On("dspPassLogin", [](QDialog& d) {
        DialogOperator::Type(d, "password", "letmein");
        DialogOperator::Click(d, "enter");
    });
    EXPECT_EQ(ExLoginDSP(), 1);
    ASSERT_EQ(prompts.Prompts().size(), 2u);
    EXPECT_EQ(prompts.Prompts()[0].text, "Please input your password.");
    EXPECT_EQ(prompts.Prompts()[0].caption, "Vexo");
}

TEST_F(LoginDialogs, ChangePasswordChecksInOrder)
{
    setPassword("letmein");
    struct Try
    {
        const char* old;
        const char* fresh;
        const char* confirm;
        const char* message;
    };
    // Each row breaks one more rule in the order the dialog checks them. The second row has an
    // empty new password, which is also shorter than 6, and so shows that the empty check comes
    // before the length check.
    const Try tries[] = {
        {"", "abcdef", "abcdef", "Please input your password."},
        {"letmein", "", "", "Please input new password."},
        {"letmein", "abcdef", "abcdeF", "The new password should be the same!"},
        {"letmein", "abcde", "abcde",
         "The length of the password should be 6 characters at least!"},
        {"wrong!", "abcdef", "abcdef", "The Old password is wrong!"},
    };
    for (const Try& t : tries) {
        // The row is copied into the handler, which runs only inside ExChangePassword, after this
        // loop has ended.
        op.On("changePasswdDlg", [t](QDialog& d) {
            DialogOperator::Type(d, "oldPassword", t.old);
            DialogOperator::Type(d, "newPassword", t.fresh);
            DialogOperator::Type(d, "confirmPassword", t.confirm);
            DialogOperator::Click(d, "ok");
        });
    }
    op.On("changePasswdDlg", [](QDialog& d) {
        DialogOperator::Type(d, "oldPassword", "letmein");
        DialogOperator::Type(d, "newPassword", "abcdef");
        DialogOperator::Type(d, "confirmPassword", "abcdef");
        DialogOperator::Click(d, "ok");
    });
    // One call works through all six handlers: five tries are turned down with a message each, and
    // the sixth ends the dialog with 1.
    EXPECT_EQ(ExChangePassword(), 1);
    std::vector<std::string> expected;
    for (const Try& t : tries) {
        expected.push_back(t.message);
    }
    EXPECT_EQ(prompts.Texts(), expected);
    for (const auto& prompt : prompts.Prompts()) {
        EXPECT_EQ(prompt.caption, "Vexodesk");
        EXPECT_EQ(prompt.kind, PromptKind::Tell);
    }
    EXPECT_TRUE(holds("abcdef"));
}

TEST_F(LoginDialogs, ChangePasswordCancelKeepsTheOldOne)
{
    setPassword("letmein");
    op.On("changePasswdDlg", [](QDialog& d) {
        // A later change says nothing of a first start.
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Change Password"));
        EXPECT_EQ(d.findChild<QLabel*>(QStringLiteral("firstRunIntro")), nullptr);
        DialogOperator::Click(d, "cancel");
    });
    // A cancelled change gives 2, where a completed one gives 1.
    EXPECT_EQ(ExChangePassword(), 2);
    EXPECT_TRUE(prompts.Prompts().empty());
    EXPECT_TRUE(holds("letmein"));
}

} // namespace
