#include "corvane/login/changepasswddlg.h"
#include "corvane/login/dsppasslogin.h"
#include "corvane/login/passwordfile.h"
#include "tessel/config/consolefolder.h"
#include "tessel/config/profilefile.h"
#include "testsupport/scriptedprompts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <deque>
#include <functional>

using tessel::PromptKind;

namespace {

// Plays the operator: each step runs once the named dialog is the active
// modal window; a dialog that is still open when the steps are done is ended.
class Operator
{
public:
    using Step = std::function<void(QDialog&)>;

    Operator()
    {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] { tick(); });
        timer_.start();
    }

    void On(const char* dialog, Step step) { steps_.push_back({dialog, std::move(step)}); }
    bool Done() const { return steps_.empty(); }

    template <class W> static W* Find(QDialog& dialog, const char* name)
    {
        auto* widget = dialog.findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    static void Type(QDialog& dialog, const char* field, const char* text)
    {
        Find<QLineEdit>(dialog, field)->setText(QString::fromUtf8(text));
    }
    static void Click(QDialog& dialog, const char* button)
    {
        Find<QAbstractButton>(dialog, button)->click();
    }

private:
    void tick()
    {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) {
            return;
        }
        if (!steps_.empty() && dialog->objectName() == QLatin1String(steps_.front().first)) {
            Step step = std::move(steps_.front().second);
            steps_.pop_front();
            step(*dialog);
            idle_ = 0;
        } else if (steps_.empty() && ++idle_ > 400) {
            ADD_FAILURE() << "dialog left open: " << dialog->objectName().toStdString();
            dialog->done(QDialog::Rejected);
        }
    }

    QTimer timer_;
    std::deque<std::pair<const char*, Step>> steps_;
    int idle_ = 0;
};

class LoginDialogs : public ::testing::Test
{
protected:
    LoginDialogs() { tessel::ConsoleFolder::SetHome(home.path().toStdString()); }
    ~LoginDialogs() override { tessel::ConsoleFolder::SetHome({}); }

    QString path(const char* name) const { return QDir(home.path()).filePath(name); }
    std::string dspIni() const { return path("Dsp.ini").toStdString(); }
    QByteArray read(const char* name) const
    {
        QFile file(path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    void setPassword(const char* password) const
    {
        ASSERT_TRUE(corvane::PasswordFile(dspIni()).Write(password));
    }
    std::string language() const
    {
        return tessel::ProfileFile::Read(path("config.ini").toStdString(), "Local", "Language", 40);
    }
    bool holds(const char* password) const
    {
        const QByteArray before = read("Dsp.ini");
        QTemporaryDir other;
        const std::string probe = QDir(other.path()).filePath("Dsp.ini").toStdString();
        corvane::PasswordFile(probe).Write(password);
        QFile file(QString::fromStdString(probe));
        file.open(QIODevice::ReadOnly);
        return before.left(33) == file.readAll().left(33);
    }

    QTemporaryDir home;
    vexotest::ScriptedPrompts prompts;
    Operator op;
};

TEST_F(LoginDialogs, FirstRunSetsThePasswordThenLogsIn)
{
    op.On("changePasswdDlg", [](QDialog& d) {
        EXPECT_FALSE(Operator::Find<QLineEdit>(d, "oldPassword")->isEnabled());
        Operator::Type(d, "newPassword", "secret");
        Operator::Type(d, "confirmPassword", "secret");
        Operator::Click(d, "ok");
    });
    op.On("dspPassLogin", [](QDialog& d) {
        EXPECT_EQ(Operator::Find<QLineEdit>(d, "password")->text(), QStringLiteral("secret"));
        Operator::Click(d, "enter");
    });
    EXPECT_EQ(ExLoginDSP(), 1);
    EXPECT_TRUE(op.Done());
    EXPECT_TRUE(holds("secret"));
    ASSERT_EQ(prompts.Prompts().size(), 1u);
    EXPECT_EQ(prompts.Prompts()[0].caption, "Vexo");
    EXPECT_EQ(prompts.Prompts()[0].text.rfind("The last time you logged onto the system is\n", 0),
              0u);
    EXPECT_EQ(language(), "English");
}

TEST_F(LoginDialogs, FirstRunCancelledRefusesTheLogin)
{
    op.On("changePasswdDlg", [](QDialog& d) { Operator::Click(d, "cancel"); });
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
    file.write("123456789");
    file.close();
    op.On("changePasswdDlg", [](QDialog& d) { Operator::Click(d, "cancel"); });
    EXPECT_EQ(ExLoginDSP(), 0);
}

TEST_F(LoginDialogs, RightPasswordStoresTheChosenLanguage)
{
    setPassword("letmein");
    tessel::ProfileFile::Write(path("config.ini").toStdString(), "Local", "Language", "Japan");
    const QByteArray before = read("Dsp.ini");
    op.On("dspPassLogin", [](QDialog& d) {
        // The stored language is not preselected.
        auto* box = Operator::Find<QComboBox>(d, "language");
        EXPECT_EQ(box->currentText(), QStringLiteral("English"));
        ASSERT_EQ(box->count(), 4);
        box->setCurrentIndex(3);
        Operator::Type(d, "password", "letmein");
        Operator::Click(d, "enter");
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
        Operator::Type(d, "password", "LetMeIn");
        Operator::Click(d, "enter");
    });
    EXPECT_EQ(ExLoginDSP(), 0);
    EXPECT_EQ(prompts.Texts(), std::vector<std::string>{"The password is wrong!!"});
    EXPECT_EQ(read("Dsp.ini"), before);

    prompts.Clear();
    bool visibleAtMessage = false;
    prompts.OnPrompt([&visibleAtMessage](const vexotest::ScriptedPrompts::Prompt&) {
        auto* dialog = QApplication::activeModalWidget();
        visibleAtMessage = dialog != nullptr && dialog->objectName() == "dspPassLogin";
    });
    op.On("dspPassLogin", [](QDialog& d) {
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(&d, &escape);
    });
    EXPECT_EQ(ExLoginDSP(), 0);
    EXPECT_EQ(prompts.Texts(), std::vector<std::string>{"The password is wrong!!"});
    EXPECT_TRUE(visibleAtMessage);
    EXPECT_EQ(language(), "");
}

TEST_F(LoginDialogs, EmptyPasswordAsksAgain)
{
    setPassword("letmein");
    op.On("dspPassLogin", [](QDialog& d) { Operator::Click(d, "enter"); });
    op.On("dspPassLogin", [](QDialog& d) {
        Operator::Type(d, "password", "letmein");
        Operator::Click(d, "enter");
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
    const Try tries[] = {
        {"", "abcdef", "abcdef", "Please input your password."},
        {"letmein", "", "", "Please input new password."},
        {"letmein", "abcdef", "abcdeF", "The new password should be the same!"},
        {"letmein", "abcde", "abcde",
         "The length of the password should be 6 characters at least!"},
        {"wrong!", "abcdef", "abcdef", "The Old password is wrong!"},
    };
    for (const Try& t : tries) {
        op.On("changePasswdDlg", [t](QDialog& d) {
            Operator::Type(d, "oldPassword", t.old);
            Operator::Type(d, "newPassword", t.fresh);
            Operator::Type(d, "confirmPassword", t.confirm);
            Operator::Click(d, "ok");
        });
    }
    op.On("changePasswdDlg", [](QDialog& d) {
        Operator::Type(d, "oldPassword", "letmein");
        Operator::Type(d, "newPassword", "abcdef");
        Operator::Type(d, "confirmPassword", "abcdef");
        Operator::Click(d, "ok");
    });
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
    op.On("changePasswdDlg", [](QDialog& d) { Operator::Click(d, "cancel"); });
    EXPECT_EQ(ExChangePassword(), 2);
    EXPECT_TRUE(prompts.Prompts().empty());
    EXPECT_TRUE(holds("letmein"));
}

} // namespace
