// The login and password dialogs as a screen reader and the keyboard meet
// them: every control named, Tab as they are laid out, Enter confirms and
// Escape cancels.
#include "corvane/login/changepasswddlg.h"
#include "corvane/login/dsppasslogin.h"
#include "testsupport/accessiblecontrols.h"
#include "testsupport/scriptedprompts.h"

#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

namespace a11y = vexotest::accessible;

// cancelled: what the dialog says when Escape cancels it.
void CheckDialog(QDialog& dialog, const char* confirm, std::vector<std::string> cancelled = {})
{
    vexotest::ScriptedPrompts prompts;
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_EQ(a11y::Unnamed(dialog), std::vector<std::string>{});
    EXPECT_EQ(a11y::WithoutDescription(dialog), std::vector<std::string>{});
    EXPECT_EQ(a11y::TabOrderFaults(dialog), std::vector<std::string>{});
    QPushButton* button = a11y::DefaultButton(dialog);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->objectName().toStdString(), confirm);
    QObject::disconnect(button, &QAbstractButton::clicked, nullptr, nullptr);
    int pressed = 0;
    QObject::connect(button, &QAbstractButton::clicked, [&pressed] { ++pressed; });
    const std::vector<QWidget*> stops = a11y::TabChain(dialog);
    ASSERT_FALSE(stops.empty());
    stops.front()->setFocus();
    QTest::keyClick(stops.front(), Qt::Key_Return);
    EXPECT_EQ(pressed, 1);
    QTest::keyClick(stops.front(), Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(prompts.Texts(), cancelled);
}

TEST(LoginAccessibility, TheLoginDialog)
{
    corvane::CDspPassLogin dialog;
    CheckDialog(dialog, "enter", {"The password is wrong!!"});
}

TEST(LoginAccessibility, ThePasswordDialogs)
{
    for (bool firstRun : {true, false}) {
        SCOPED_TRACE(firstRun);
        corvane::CChangePasswdDlg dialog(firstRun);
        CheckDialog(dialog, "ok");
    }
}

} // namespace
