/*
 * Runs messages and questions through corvane::Prompts and checks what reaches the sink and which
 * answer comes back. The scripted sink records the kind, caption and text of a prompt, and takes
 * its answers first from a plan and then from defaults. The message box tests show a real modal
 * QMessageBox, which blocks the caller, so they queue a timer beforehand to read the box and press
 * a button or close it. They need a running QApplication.
 */
#include "corvane/corvane.h"
#include "testsupport/scriptedprompts.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

using tessel::PromptAnswer;
using tessel::PromptKind;

namespace {

TEST(Prompts, ScriptedSinkRecordsEveryMessageAndAnswersFromThePlan)
{
    vexotest::ScriptedPrompts prompts;
    // Only questions use up the plan. The Tell below takes no answer, so Cancel goes to the first
    // question and No to the second, and both give false.
    prompts.Plan(PromptAnswer::Cancel);
    prompts.Plan(PromptAnswer::No);

    corvane::Prompts::Tell(QStringLiteral("Save OK!"));
    EXPECT_FALSE(corvane::Prompts::AskOkCancel(QStringLiteral("Will you delete this file?"),
                                               QStringLiteral("Vexo")));
    EXPECT_FALSE(corvane::Prompts::AskYesNo(QStringLiteral("Create it anyway?")));
    // The plan is used up: defaults answer.
    EXPECT_TRUE(corvane::Prompts::AskOkCancel(QStringLiteral("again")));
    EXPECT_TRUE(corvane::Prompts::AskYesNo(QStringLiteral("again?")));

    // One Tell and four questions make five records. ASSERT stops the test here if any is missing,
    // because the next lines index into the list.
    ASSERT_EQ(prompts.Prompts().size(), 5u);
    EXPECT_EQ(prompts.Prompts()[0].kind, PromptKind::Tell);
    EXPECT_EQ(prompts.Prompts()[0].caption, "Vexodesk");
    EXPECT_EQ(prompts.Prompts()[0].text, "Save OK!");
    EXPECT_EQ(prompts.Prompts()[1].kind, PromptKind::AskOkCancel);
    EXPECT_EQ(prompts.Prompts()[1].caption, "Vexo");
    EXPECT_EQ(prompts.Prompts()[2].kind, PromptKind::AskYesNo);
    EXPECT_TRUE(prompts.Saw("Will you delete this file?"));
    EXPECT_EQ(prompts.PlannedLeft(), 0u);
}

TEST(Prompts, NonAsciiTextCrossesTheSeamUnchanged)
{
    vexotest::ScriptedPrompts prompts;
    // The sink holds the text as std::string and fromStdString reads it as UTF-8, so a conversion
    // through a local 8-bit encoding would show up as a difference.
    const QString text = QStringLiteral("Gruppe \u00e4\u00f6\u00fc \u65e5\u672c");
    corvane::Prompts::Tell(text);
    ASSERT_EQ(prompts.Prompts().size(), 1u);
    EXPECT_EQ(QString::fromStdString(prompts.Prompts()[0].text), text);
}

TEST(Prompts, DefaultsAndHookSeeTheMessageWhileShown)
{
    vexotest::ScriptedPrompts prompts;
    // With nothing planned, these defaults decide, which turns both questions below to false.
    prompts.SetDefaultYesNo(PromptAnswer::No);
    prompts.SetDefaultOkCancel(PromptAnswer::Cancel);
    std::string seen;
    prompts.OnPrompt([&](const vexotest::ScriptedPrompts::Prompt& p) { seen = p.text; });
    EXPECT_FALSE(corvane::Prompts::AskYesNo(QStringLiteral("q1")));
    EXPECT_EQ(seen, "q1");
    EXPECT_FALSE(corvane::Prompts::AskOkCancel(QStringLiteral("q2")));
    EXPECT_EQ(seen, "q2");
}

// The real sink shows a modal QMessageBox; answer it the way an operator would.
void PressWhenShown(QMessageBox::StandardButton button, QString* caption, QString* text)
{
    // A zero timer fires once an event loop runs, and here that is the loop of the modal box
    // itself. So this must be called before the prompt, and the two strings must outlive it, since
    // the lambda writes through their pointers.
    QTimer::singleShot(0, [=] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        *caption = box->windowTitle();
        *text = box->text();
        // The click ends the box's loop and lets the blocked prompt return, so caption and text
        // are copied first.
        box->button(button)->click();
    });
}

TEST(MessageBoxSink, ShowsAMessageBoxWithCaptionAndTextAndReturnsTheAnswer)
{
    corvane::MessageBoxSink sink;
    QString caption;
    QString text;

    PressWhenShown(QMessageBox::Cancel, &caption, &text);
    EXPECT_FALSE(corvane::Prompts::AskOkCancel(QStringLiteral("Are you sure to quit Vexo!?"),
                                               QStringLiteral("Warning")));
    EXPECT_EQ(caption, "Warning");
    EXPECT_EQ(text, "Are you sure to quit Vexo!?");

    PressWhenShown(QMessageBox::Yes, &caption, &text);
    EXPECT_TRUE(corvane::Prompts::AskYesNo(QStringLiteral("Create it anyway?")));
    EXPECT_EQ(caption, "Vexodesk");

    // The blanks at both ends of this text must survive: the sink may not trim it.
    PressWhenShown(QMessageBox::Ok, &caption, &text);
    corvane::Prompts::Tell(QStringLiteral(" Change to Update Mode "));
    EXPECT_EQ(text, " Change to Update Mode ");
}

TEST(MessageBoxSink, YesNoDefaultsToNo)
{
    // Starts as NoButton, so a box without a default standard button fails the last check.
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        defaultButton = box->standardButton(box->defaultButton());
        box->defaultButton()->click();
    });
    EXPECT_EQ(corvane::MessageBoxSink::Show(PromptKind::AskYesNo, "c", "t", nullptr),
              PromptAnswer::No);
    EXPECT_EQ(defaultButton, QMessageBox::No);
}

} // namespace

namespace {

// Escape or the close box is the "no" answer of a question.
TEST(MessageBoxSink, ClosingAQuestionAnswersCancelOrNo)
{
    const auto closeWhenShown = [] {
        QTimer::singleShot(0, [] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            box->close();
        });
    };
    closeWhenShown();
    EXPECT_EQ(corvane::MessageBoxSink::Show(PromptKind::AskOkCancel, "c", "t", nullptr),
              PromptAnswer::Cancel);
    // A single shot closes one box, so the second question needs a timer of its own.
    closeWhenShown();
    EXPECT_EQ(corvane::MessageBoxSink::Show(PromptKind::AskYesNo, "c", "t", nullptr),
              PromptAnswer::No);
}

} // namespace
