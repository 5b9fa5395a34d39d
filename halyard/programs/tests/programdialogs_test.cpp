/*
 * Opens the program dialogs on scratch folders, works their controls as a user would, and checks
 * the dialog result, the prompts recorded and the bytes left on disk. Controls are found by their
 * ctrlId property or by object name, so renumbering a control in a dialog breaks these tests. The
 * event dialogs share state only through the event file: one dialog writes it, is destroyed, and
 * the next reads it from disk. A ScriptedPrompts object is set up before the dialogs in every
 * test, so their messages can be checked afterwards.
 */
#include "halyard/programs/cdlgblistadd.h"
#include "halyard/programs/cdlgblistedit.h"
#include "halyard/programs/cdlgdeletedlist.h"
#include "halyard/programs/cmsgeditordlg.h"
#include "halyard/programs/cnew.h"
#include "tessel/config/consolefolder.h"
#include "tessel/lists/tests/tempfolder.h"
#include "testsupport/dialogoperator.h"
#include "testsupport/scriptedprompts.h"

#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>

using halyard::LayoutTable;
using vexotest::DialogOperator;

namespace {

// Depends on VEXO_BINARY_DIR being set for the test run; when it is unset the result is a path
// relative to the working directory.
QString BuildShare()
{
    return QDir(qEnvironmentVariable("VEXO_BINARY_DIR")).filePath("share/halyard");
}

// Returns the first child of class W whose ctrlId matches. A widget without the property reads as
// 0, so 0 is no usable id. A miss records a failure without stopping the test and returns null;
// callers use the result directly, so both the number and the widget class must be right.
template <class W> W* ById(QWidget& dialog, int id)
{
    for (W* widget : dialog.findChildren<W*>()) {
        if (widget->property("ctrlId").toInt() == id) {
            return widget;
        }
    }
    ADD_FAILURE() << "no control " << id;
    return nullptr;
}

// The programs folder has to be there before a dialog gets the root. Root() ends in a slash
// because the tests append relative paths such as "programs/Tv_1/config.ini" straight to it.
struct Workspace
{
    Workspace() { std::filesystem::create_directories(temp.path() / "programs"); }
    std::string Root() const { return temp.path().string() + "/"; }
    TempFolder temp;
};

TEST(CNew, ShowsTheLayoutsAndCreatesTheProgram)
{
    // A static setting that outlives this test, made before the dialog is built. The layout table
    // is loaded separately, from the same share folder.
    tessel::ConsoleFolder::SetDataFolder(BuildShare().toStdString());
    Workspace ws;
    vexotest::ScriptedPrompts prompts;
    halyard::OpenProgramState state;
    halyard::CNew dialog(ws.Root(), 1, state, LayoutTable::Load(BuildShare() + "/newProCon.ini"));
    EXPECT_EQ(dialog.windowTitle(), "Vexodesk-V1.09X");
    const auto radios = dialog.findChildren<QRadioButton*>();
    // Stops the test on a wrong count, since the lines below dereference layouts and pictures by
    // number.
    ASSERT_EQ(radios.size(), 9);
    EXPECT_TRUE(dialog.findChild<QRadioButton*>("layout0")->isChecked());
    EXPECT_FALSE(dialog.findChild<QLabel*>("layoutPicture8")->pixmap().isNull());
    EXPECT_EQ(dialog.findChild<QLabel*>("layoutPicture8")->pixmap().size(), QSize(132, 100));
    // Third layout of the second row: one column step right of the first.
    EXPECT_EQ(dialog.findChild<QLabel*>("layoutPicture4")->x() -
                  dialog.findChild<QLabel*>("layoutPicture3")->x(),
              150);
    EXPECT_EQ(dialog.findChild<QLabel*>("layoutPicture3")->y() -
                  dialog.findChild<QLabel*>("layoutPicture0")->y(),
              130);
    // The dialog is never shown, so isVisible() would be false for every child; isVisibleTo()
    // tells whether the field would appear once the dialog did.
    EXPECT_FALSE(ById<QLineEdit>(dialog, 1128)->isVisibleTo(&dialog));
    EXPECT_TRUE(ById<QPushButton>(dialog, 1108)->isHidden());

    auto* output = ById<QComboBox>(dialog, 1044);
    auto* resolution = ById<QComboBox>(dialog, 1074);
    EXPECT_EQ(resolution->count(), 7);
    // Changing the output refills the resolution list at once, from seven entries to two, and
    // selects the first of them.
    output->setCurrentIndex(1);
    EXPECT_EQ(resolution->count(), 2);
    EXPECT_EQ(resolution->currentText(), "NTSC_M");
    // Entry 1 is PAL_BG, the source of the 720 x 576 in the config checked below.
    resolution->setCurrentIndex(1);

    auto* name = ById<QLineEdit>(dialog, 1028);
    name->setFocus();
    // Sent as single key presses to test the limit while typing: the 31st character brings the
    // prompt and is dropped, leaving 30.
    QTest::keyClicks(name, QString(31, u'x'));
    EXPECT_EQ(name->text(), QString(30, u'x'));
    EXPECT_TRUE(prompts.Saw("the size of name is too long"));
    name->clear();
    QTest::keyClicks(name, "Tv_1");
    dialog.findChild<QRadioButton*>("layout7")->click();
    ById<QPushButton>(dialog, 1052)->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(state.currentName, "Tv_1");
    EXPECT_EQ(TempFolder::read(ws.Root() + "programs/Tv_1/config.ini"),
              "VIDEO_FORMAT=PAL_BG\r\nOSD_W=720\r\nOSD_H=576\r\nlayout=7\r\nSCROLL_TIME=33\r\n"
              "VIDEO_OUTPUT=svideo\r\nSENSOR_DELAY_CLOSE_SYNC=1\r\nSENSOR_DELAY=2");
}

// An empty layout table yields no radio buttons, yet the name check still works. The blank in the
// name is refused when OK is clicked, with exactly one prompt, and the field is cleared.
TEST(CNew, ABadNameKeepsTheDialogOpenWithTheFieldEmptied)
{
    Workspace ws;
    vexotest::ScriptedPrompts prompts;
    halyard::OpenProgramState state;
    halyard::CNew dialog(ws.Root(), 1, state, LayoutTable());
    EXPECT_TRUE(dialog.findChildren<QRadioButton*>().isEmpty());
    ById<QLineEdit>(dialog, 1028)->setText("Main Hall");
    ById<QPushButton>(dialog, 1052)->click();
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(prompts.Texts(), std::vector<std::string>{"Unaccept character ' '"});
    EXPECT_EQ(ById<QLineEdit>(dialog, 1028)->text(), "");
}

// A program with no events yet: the count is 0 and blist holds only its default line. The dialogs
// are given the path of the event file, and blist lies beside it.
struct EventProgram
{
    EventProgram()
    {
        temp.write("btninfor.ini", "[Amount]\r\nnumber=0\r\n");
        temp.write("blist", "default movie_list=list_video\r\n");
    }
    std::string EventFile() const { return temp.file("btninfor.ini"); }
    TempFolder temp;
};

TEST(EventDialogs, AddEditDelete)
{
    EventProgram program;
    vexotest::ScriptedPrompts prompts;
    {
        // The title shows the number the new event will get: a count of 0 gives 1.
        halyard::CDLGBLISTADD add(program.EventFile());
        EXPECT_EQ(add.windowTitle(), " Add Event: 1");
        EXPECT_TRUE(ById<QComboBox>(add, 1165)->isHidden());
        ById<QPushButton>(add, 1)->click();
        EXPECT_NE(add.result(), QDialog::Accepted); // no name yet
        ById<QLineEdit>(add, 1164)->setText("Door");
        ById<QPushButton>(add, 1)->click();
        EXPECT_EQ(add.result(), QDialog::Accepted);
    }
    {
        // The constructor takes a zero-based index while the title counts from one, so 0 is shown
        // as event 1. EventList::Name and RemovedEvent below also count from one.
        halyard::CDlgBlistEdit edit(program.EventFile(), 0);
        EXPECT_EQ(edit.windowTitle(), " Edit 1 th Event");
        EXPECT_EQ(ById<QLineEdit>(edit, 1166)->text(), "Door");
        EXPECT_EQ(ById<QComboBox>(edit, 1167)->placeholderText(), "1");
        ById<QLineEdit>(edit, 1166)->setText("Bell");
        ById<QPushButton>(edit, 1)->click();
        EXPECT_EQ(edit.result(), QDialog::Accepted);
    }
    EXPECT_EQ(halyard::EventList(program.EventFile()).Name(1), "Bell");
    {
        halyard::CDlgDeleteDlist remove(program.EventFile());
        EXPECT_EQ(remove.windowTitle(), "Delete last item: 1");
        EXPECT_EQ(ById<QLineEdit>(remove, 1164)->text(), "Bell");
        EXPECT_TRUE(ById<QLineEdit>(remove, 1164)->isReadOnly());
        ById<QPushButton>(remove, 1)->click();
        EXPECT_EQ(remove.result(), QDialog::Accepted);
        EXPECT_EQ(remove.RemovedEvent(), 1);
    }
    // After one add, one rename and one delete, blist is byte for byte what it was at the start.
    // The empty prompt list also shows that the nameless OK was refused silently.
    EXPECT_EQ(TempFolder::read(program.temp.file("blist")), "default movie_list=list_video\r\n");
    EXPECT_TRUE(prompts.Prompts().empty());
}

// Nobody operates this dialog, so exec() has to return by itself. RemovedEvent() is 0 when nothing
// was removed, which cannot be mistaken for an event because events count from one.
TEST(EventDialogs, DeleteWithoutEventsClosesAtOnce)
{
    EventProgram program;
    vexotest::ScriptedPrompts prompts;
    halyard::CDlgDeleteDlist remove(program.EventFile());
    EXPECT_EQ(remove.exec(), QDialog::Accepted);
    EXPECT_EQ(remove.RemovedEvent(), 0);
    EXPECT_EQ(prompts.Texts(), std::vector<std::string>{"There are no items in the Event slot!!"});
}

TEST(EventDialogs, WithoutAnEventFile)
{
    TempFolder temp;
    vexotest::ScriptedPrompts prompts;
    halyard::CDlgBlistEdit edit(temp.file("btninfor.ini"), 0);
    EXPECT_EQ(edit.windowTitle(), "Dialog Blist Edit");
    EXPECT_EQ(ById<QLineEdit>(edit, 1166)->text(), "");
    ById<QLineEdit>(edit, 1166)->setText("x");
    ById<QPushButton>(edit, 1)->click();
    // OK is accepted even though there is nothing to edit, and it must not create the missing
    // event file.
    EXPECT_EQ(edit.result(), QDialog::Accepted);
    EXPECT_FALSE(std::filesystem::exists(temp.path() / "btninfor.ini"));

    halyard::CDLGBLISTADD add(temp.file("btninfor.ini"));
    EXPECT_EQ(add.windowTitle(), " Add Event:1");
    halyard::CDlgDeleteDlist remove(temp.file("btninfor.ini"));
    // Clicked without exec(), so the prompt comes from the button, and the dialog is not accepted.
    ById<QPushButton>(remove, 1)->click();
    EXPECT_NE(remove.result(), QDialog::Accepted);
    EXPECT_EQ(prompts.Texts(), std::vector<std::string>{"There are no items in the Event slot!!"});
}

TEST(CMsgEditorDlg, NeedsAFileNameAndKeepsBlanks)
{
    vexotest::ScriptedPrompts prompts;
    DialogOperator op;
    // Both steps are queued before exec(), which blocks. The first leaves the file name empty, so
    // the dialog warns and stays open, and the second step then completes the same dialog.
    op.On("msgEditor", [](QDialog& dialog) {
        DialogOperator::Type(dialog, "messageText", "");
        DialogOperator::Click(dialog, "next");
    });
    op.On("msgEditor", [](QDialog& dialog) {
        DialogOperator::Type(dialog, "fileName", " Sale today ");
        DialogOperator::Click(dialog, "next");
    });
    halyard::CMsgEditorDlg dialog;
    ASSERT_EQ(dialog.exec(), QDialog::Accepted);
    EXPECT_TRUE(op.Done());
    ASSERT_EQ(prompts.Prompts().size(), 1u);
    EXPECT_EQ(prompts.Prompts()[0].text, "Please key-in the file name");
    EXPECT_EQ(prompts.Prompts()[0].caption, "Warning");
    // The blanks at both ends survive, and the empty message text is accepted.
    EXPECT_EQ(dialog.FileName(), " Sale today ");
    EXPECT_EQ(dialog.MessageText(), "");
    EXPECT_EQ(dialog.property("ctrlId").toInt(), 364);

    DialogOperator cancel;
    cancel.On("msgEditor", [](QDialog& d) {
        DialogOperator::Type(d, "fileName", "x");
        DialogOperator::Click(d, "cancel");
    });
    halyard::CMsgEditorDlg other;
    EXPECT_EQ(other.exec(), QDialog::Rejected);
    // Cancel discards what was typed: "x" was in the field, but FileName() stays empty.
    EXPECT_EQ(other.FileName(), "");
}

} // namespace
