// Every window of the console as a screen reader sees it: each control that
// takes input has an accessible name, a tooltip is its description, and Tab
// moves through a dialog in the order its controls are laid out.
#include "corvane/maintenance/cgetclientlogdlg.h"
#include "corvane/maintenance/cnetconfigdlg.h"
#include "corvane/maintenance/cupdatefwdlg.h"
#include "corvane/publish/cdspprogresssingledlg.h"
#include "corvane/publish/cdsptrangroupdlg.h"
#include "corvane/publish/cdsptransferdlg.h"
#include "corvane/publish/transferplayer.h"
#include "corvane/schedule/ctimeslotdlg.h"
#include "corvane/textpic/cexaddtext.h"
#include "halyard/console/areacycler.h"
#include "halyard/console/consoledlg.h"
#include "halyard/console/controlids.h"
#include "halyard/console/fleetview.h"
#include "halyard/console/programeditor.h"
#include "halyard/console/tests/consolewiringhome.h"
#include "halyard/programs/cdlgblistadd.h"
#include "halyard/programs/cdlgblistedit.h"
#include "halyard/programs/cdlgdeletedlist.h"
#include "halyard/programs/cmsgeditordlg.h"
#include "halyard/programs/cnew.h"
#include "halyard/programs/layouttable.h"
#include "halyard/shell/caddclient.h"
#include "halyard/shell/cclientinfodlg.h"
#include "halyard/shell/cconfig.h"
#include "halyard/shell/cexportconfigdlg.h"
#include "rs232/editor/caddindexdlg.h"
#include "rs232/editor/crs232dlg.h"
#include "rs232/editor/rs232editor.h"
#include "tessel/config/consoleconfig.h"
#include "testsupport/accessiblecontrols.h"
#include "testsupport/dialogoperator.h"
#include "testsupport/scriptedprompts.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace a11y = vexotest::accessible;

// A window to test and how to build it. Each call of make gives a new window, so a test can press
// keys in one and destroy it without touching the next. The name marks failures and is also the
// key for ExpectedDefault.
struct Window
{
    const char* name;
    std::function<std::unique_ptr<QWidget>()> make;
};

// GoogleTest builds a new fixture for each test, so every test has its own home folder,
// configuration, program state and player. The makers from Windows() reach these members through
// the fixture, so they must not be kept beyond the test.
class Accessibility : public ::testing::Test
{
protected:
    // Returns makers only; no window exists until make is called. A window added here is covered
    // by the name, Tab and Enter/Escape tests at once. If it is a dialog with a default button, it
    // needs an entry in ExpectedDefault as well.
    std::vector<Window> Windows()
    {
        // Ends in a slash, so file and folder names are simply appended. The makers capture it by
        // value because this local is gone when they run.
        const std::string root = home.path() + "/";
        std::vector<Window> windows;
        // The main window needs Initialize after its construction, so it is built in two steps
        // before it is handed out as a plain QWidget.
        windows.push_back({"CConsoleDlg", [this] {
                               auto window = std::make_unique<halyard::CConsoleDlg>(config);
                               window->Initialize();
                               return std::unique_ptr<QWidget>(std::move(window));
                           }});
        windows.push_back({"CGetClientLogDlg", [] {
                               corvane::CGetClientLogDlg::Clients clients;
                               clients.addresses = {"127.0.0.1"};
                               clients.names = {"one"};
                               clients.groupName = "Shop";
                               clients.groupMode = true;
                               return std::make_unique<corvane::CGetClientLogDlg>(clients);
                           }});
        windows.push_back({"CNetConfigDlg", [] {
                               return std::make_unique<corvane::CNetConfigDlg>(nullptr, "one");
                           }});
        windows.push_back({"CUpdateFWDlg", [root] {
                               corvane::CUpdateFWDlg::Group group;
                               group.addresses = {"127.0.0.1"};
                               group.names = {"one"};
                               group.root = root;
                               group.groupName = "Shop";
                               return std::make_unique<corvane::CUpdateFWDlg>(group);
                           }});
        windows.push_back({"CDspTransferDlg", [this, root] {
                               corvane::TransferRequest request;
                               request.rootFolder = root;
                               request.programName = "Shop";
                               request.groupFile = root + "Group.dsp";
                               request.programsFolder = root + "programs/";
                               // The dialog gets the address of the fixture's player. That holds
                               // because the tests destroy each window at the end of its loop
                               // turn, while the player lives as long as the fixture.
                               return std::make_unique<corvane::CDspTransferDlg>(request, nullptr,
                                                                                 &player);
                           }});
        windows.push_back({"CDspTranGroupDlg", [this] {
                               return std::make_unique<corvane::CDspTranGroupDlg>(
                                   player,
                                   std::vector<corvane::GroupMembers>{
                                       corvane::GroupMembers{"Shop", {"127.0.0.1"}, {"one"}}},
                                   corvane::GroupProgress::Settings{});
                           }});
        windows.push_back({"CDspProgressSingleDlg", [this] {
                               return std::make_unique<corvane::CDspProgressSingleDlg>(
                                   player, nullptr, "a");
                           }});
        windows.push_back(
            {"CTimeSlotDlg", [] { return std::make_unique<CTimeSlotDlg>("2", 0, 0, false); }});
        windows.push_back({"CExAddText", [root] {
                               return std::make_unique<corvane::CExAddText>(
                                   QStringLiteral("Hello"),
                                   QString::fromStdString(root + "hello.jpg"));
                           }});
        windows.push_back(
            {"CMsgEditorDlg", [] { return std::make_unique<halyard::CMsgEditorDlg>(); }});
        // Opened in mode 1, the one for a new group. The layouts are read from the home folder's
        // newProCon.ini each time the dialog is made, and the state is the fixture's own.
        windows.push_back({"CNew", [this, root] {
                               return std::make_unique<halyard::CNew>(
                                   root, 1, state,
                                   halyard::LayoutTable::Load(
                                       QString::fromStdString(home.file("newProCon.ini"))));
                           }});
        windows.push_back({"CDLGBLISTADD", [root] {
                               return std::make_unique<halyard::CDLGBLISTADD>(root + "blist");
                           }});
        windows.push_back({"CDlgBlistEdit", [root] {
                               return std::make_unique<halyard::CDlgBlistEdit>(root + "blist", 0);
                           }});
        windows.push_back({"CDlgDeleteDlist", [root] {
                               return std::make_unique<halyard::CDlgDeleteDlist>(root + "blist");
                           }});
        // The hooks stay at their defaults. The Enter test cuts the handlers of this dialog's ok
        // button before pressing it, so confirming the dialog does not run.
        windows.push_back({"CConfig", [this] {
                               return std::make_unique<halyard::CConfig>(config,
                                                                         halyard::CConfig::Hooks{});
                           }});
        windows.push_back({"CAddClient", [] { return std::make_unique<halyard::CAddClient>(); }});
        windows.push_back(
            {"CClientInfoDlg",
             [root] { return std::make_unique<halyard::CClientInfoDlg>(root, "Shop", "one"); }});
        windows.push_back(
            {"CExportConfigDlg", [] { return std::make_unique<halyard::CExportConfigDlg>(); }});
        windows.push_back(
            {"CRS232Dlg",
             [] { return std::make_unique<rs232::CRS232Dlg>(rs232::GetRS232IndexCtrl()); }});
        windows.push_back({"CAddIndexDlg", [] {
                               return std::make_unique<rs232::CAddIndexDlg>(
                                   rs232::GetRS232IndexCtrl(), true);
                           }});
        windows.push_back({"CFleetView", [root] {
                               return std::make_unique<halyard::CFleetView>(root + "config.ini");
                           }});
        return windows;
    }

    // Members are built from top to bottom and destroyed in reverse, so the home folder is set up
    // before the configuration and the player and goes after them. Keep it first.
    wiringtest::Home home;
    vexotest::ScriptedPrompts prompts;
    tessel::CConsoleConfig config;
    halyard::OpenProgramState state;
    corvane::TesselPlayer player;
};

TEST_F(Accessibility, EveryControlOfEveryWindowHasAName)
{
    for (const Window& entry : Windows()) {
        SCOPED_TRACE(entry.name);
        std::unique_ptr<QWidget> window = entry.make();
        window->show();
        // A failed ASSERT ends the whole test, so the remaining windows are not checked. The
        // EXPECTs below only record a failure and let the loop go on.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        // Compared with an empty list instead of asking empty(), so a failure prints the controls
        // at fault and not just "false".
        EXPECT_EQ(a11y::Unnamed(*window), std::vector<std::string>{});
        EXPECT_EQ(a11y::WithoutDescription(*window), std::vector<std::string>{});
    }
}

// What a screen reader says for the main window's lists: what they hold.
TEST_F(Accessibility, TheListsOfTheMainWindowSayWhatTheyHold)
{
    halyard::CConsoleDlg window(config);
    window.Initialize();
    // Pairs of object name and accessible name. The object name is what findChild looks up, so
    // renaming a widget breaks this test even when its spoken name is unchanged.
    const struct
    {
        const char* object;
        const char* name;
    } lists[] = {{"clientList", "Clients of the group"},
                 {"mediaLibrary", "Media library"},
                 {"videoList", "Video play-list"},
                 {"pictureList", "Picture play-list"},
                 {"messageList", "Message play-list"}};
    for (const auto& list : lists) {
        auto* widget = window.findChild<QWidget*>(QLatin1String(list.object));
        // Stops here for a missing widget, since the lines below use the pointer; the same goes
        // for the accessible interface.
        ASSERT_NE(widget, nullptr) << list.object;
        QAccessibleInterface* item = QAccessible::queryAccessibleInterface(widget);
        ASSERT_NE(item, nullptr) << list.object;
        EXPECT_EQ(item->text(QAccessible::Name).toStdString(), list.name);
        // The description is compared with the widget's own tooltip, so the wording of a tooltip
        // can change without touching this test.
        EXPECT_EQ(item->text(QAccessible::Description), widget->toolTip()) << list.object;
    }
}

// The check itself: a list, a field in a group box and a combo box, none of
// them with a name of its own, are each found; a buddy label names a field.
TEST_F(Accessibility, AControlWithoutANameIsFound)
{
    // The widgets are made without a parent. The layouts hand them to the dialog or the group box,
    // which deletes them, so only the dialog itself is on the stack.
    QDialog dialog;
    auto* layout = new QVBoxLayout(&dialog);
    auto* list = new QListWidget;
    list->setObjectName("list");
    // The list and the combo box get an entry each, which shows that the text they hold is not
    // taken for their name.
    list->addItem("one");
    auto* box = new QGroupBox("Box");
    auto* inBox = new QVBoxLayout(box);
    auto* field = new QLineEdit;
    field->setObjectName("field");
    inBox->addWidget(field);
    auto* combo = new QComboBox;
    combo->setObjectName("combo");
    combo->addItem("value");
    auto* labelled = new QLineEdit;
    auto* label = new QLabel("Labelled");
    label->setBuddy(labelled);
    for (QWidget* widget :
         {static_cast<QWidget*>(list), static_cast<QWidget*>(box), static_cast<QWidget*>(combo),
          static_cast<QWidget*>(label), static_cast<QWidget*>(labelled)}) {
        layout->addWidget(widget);
    }
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    // The result names class, object name and role number, in the order of the layout. The field
    // is listed although its group box has a title, and the labelled field is missing from the
    // list because its buddy label names it.
    EXPECT_EQ(a11y::Unnamed(dialog),
              (std::vector<std::string>{"QListWidget 'list' role 33", "QLineEdit 'field' role 42",
                                        "QComboBox 'combo' role 46"}));
}

// The button Enter presses in each dialog: its confirming one. The windows
// whose buttons each talk to a player (and the progress windows) have none,
// so Enter never starts an operation by accident.
const char* ExpectedDefault(const std::string& window)
{
    // Keys are the names given in Windows(), values the object names of the buttons. A mistyped
    // key acts like a missing one: the test then expects no default button and fails on the dialog
    // that has one.
    static const std::map<std::string, const char*> defaults = {{"CDspTransferDlg", "transfer"},
                                                                {"CTimeSlotDlg", "ok"},
                                                                {"CMsgEditorDlg", "next"},
                                                                {"CNew", "ok"},
                                                                {"CDLGBLISTADD", "ok"},
                                                                {"CDlgBlistEdit", "ok"},
                                                                {"CDlgDeleteDlist", "ok"},
                                                                {"CConfig", "ok"},
                                                                {"CAddClient", "ok"},
                                                                {"CClientInfoDlg", "edit"},
                                                                {"CAddIndexDlg", "submit"},
                                                                {"CExAddText", "ok"}};
    // "CNew" gives "ok"; "CNetConfigDlg" has no entry and gives null, which the Enter test reads
    // as "none".
    const auto found = defaults.find(window);
    return found == defaults.end() ? nullptr : found->second;
}

// Builds every window anew, so no focus or tab order is carried over from another test.
TEST_F(Accessibility, TabFollowsTheLayoutOfEveryWindow)
{
    for (const Window& entry : Windows()) {
        SCOPED_TRACE(entry.name);
        std::unique_ptr<QWidget> window = entry.make();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        EXPECT_EQ(a11y::TabOrderFaults(*window), std::vector<std::string>{});
    }
}

// The check itself: a field put after the button below it is found.
TEST_F(Accessibility, ATabOrderAgainstTheLayoutIsFound)
{
    halyard::CAddClient dialog;
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    // The untouched dialog must be free of faults first; only then does a fault found afterwards
    // come from the changed order.
    ASSERT_EQ(a11y::TabOrderFaults(dialog), std::vector<std::string>{});
    QWidget::setTabOrder(dialog.findChild<QWidget*>("ok"), dialog.findChild<QWidget*>("name"));
    EXPECT_FALSE(a11y::TabOrderFaults(dialog).empty());
}

// For each dialog, checks which button is the default, that Enter in a field presses it exactly
// once, and that Escape then hides the dialog. Dialogs without a default button skip the Enter
// part but still have to close on Escape.
TEST_F(Accessibility, EnterPressesTheConfirmingButtonAndEscapeCancels)
{
    for (const Window& entry : Windows()) {
        SCOPED_TRACE(entry.name);
        std::unique_ptr<QWidget> made = entry.make();
        auto* dialog = qobject_cast<QDialog*>(made.get());
        // Windows that are no QDialog give null from the cast and are skipped. The name is
        // compared as a std::string because comparing two char pointers would compare addresses.
        if (dialog == nullptr || entry.name == std::string("CConsoleDlg")) {
            continue; // the main window swallows both keys
        }
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
        QPushButton* button = a11y::DefaultButton(*dialog);
        const char* expected = ExpectedDefault(entry.name);
        // Both sides fall back to "none", so a missing button matches a missing entry, and a
        // failure shows the two names side by side.
        ASSERT_EQ(button != nullptr ? button->objectName().toStdString() : std::string("none"),
                  expected != nullptr ? expected : "none");
        const std::vector<QWidget*> stops = a11y::TabChain(*dialog);
        // A dialog with a default button needs at least one tab stop, because front() below must
        // not be called on an empty vector. Without a button, an empty chain is accepted.
        ASSERT_FALSE(stops.empty() && button != nullptr);
        if (button != nullptr) {
            // Only the press is looked at, not what the button does.
            QObject::disconnect(button, &QAbstractButton::clicked, nullptr, nullptr);
            // Lives only to the end of this block and is captured by reference, so nothing after
            // the block may click the button. With the other handlers cut, Enter does not confirm
            // the dialog, which is still open for the Escape check.
            int pressed = 0;
            QObject::connect(button, &QAbstractButton::clicked, [&pressed] { ++pressed; });
            // Enter in the first field that is no button.
            QWidget* field = stops.front();
            // In a QDialog, Enter on a focused auto-default button presses that button and not the
            // dialog's default one, so a field that is no button is looked for. When all stops are
            // buttons, the first one is used.
            for (QWidget* stop : stops) {
                if (qobject_cast<QAbstractButton*>(stop) == nullptr) {
                    field = stop;
                    break;
                }
            }
            field->setFocus();
            QTest::keyClick(field, Qt::Key_Return);
            // Exactly one press: 0 means Enter did not reach the button, 2 that it was handled
            // twice.
            EXPECT_EQ(pressed, 1) << a11y::Describe(field);
        }
        // The key goes to whatever has the focus, as it would from the keyboard, or to the dialog
        // when nothing has it.
        QWidget* focus = QApplication::focusWidget() != nullptr ? QApplication::focusWidget()
                                                                : static_cast<QWidget*>(dialog);
        QTest::keyClick(focus, Qt::Key_Escape);
        // Polls for up to 3 seconds, so a dialog that hides a little after the key press passes
        // too. The raw pointer stays valid because made owns the dialog until the end of this
        // turn.
        EXPECT_TRUE(QTest::qWaitFor([dialog] { return !dialog->isVisible(); }, 3000));
    }
}

// Steps through the areas with F6 twice: first with no group open, where the schedule is passed
// over, then after making a group, where it becomes a stop.
TEST_F(Accessibility, F6MovesBetweenTheAreasOfTheMainWindow)
{
    halyard::CConsoleDlg window(config);
    window.Initialize();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.activateWindow();
    // QApplication has a focus widget only while one of its windows is active, so the keys have to
    // wait for that.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // Reads the focus anew at each call, so it tells the area reached after the latest key press.
    const auto area = [&window] { return window.Areas().AreaOf(QApplication::focusWidget()); };
    std::vector<int> visited;
    // Six presses over three areas go round twice, which also shows that F6 wraps from the last
    // area to the first.
    for (int i = 0; i < 6; ++i) {
        QTest::keyClick(QApplication::focusWidget() != nullptr ? QApplication::focusWidget()
                                                               : static_cast<QWidget*>(&window),
                        Qt::Key_F6);
        visited.push_back(area());
    }
    // The command bar, the clients, the library; the schedule and the
    // program have no control that takes input before a group is open.
    EXPECT_EQ(visited, (std::vector<int>{1, 2, 0, 1, 2, 0}));
    // The last F6 ended in area 0, so one step back wraps to 2.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6, Qt::ShiftModifier);
    EXPECT_EQ(area(), 2);

    // With a group open the schedule's controls take the focus too.
    vexotest::DialogOperator op;
    // Set up before the click, because the program must already be open when click() returns. The
    // operator fills in the name and confirms the dialog in between.
    op.On("cnew", [](QDialog& dialog) {
        vexotest::DialogOperator::Type(dialog, "groupName", "Shop");
        vexotest::DialogOperator::Click(dialog, "ok");
    });
    qobject_cast<QAbstractButton*>(window.Control(halyard::ctrl::NewGroup))->click();
    ASSERT_TRUE(window.Editor().ProgramOpen());
    // The set-up dialog may have taken the activation, so the main window is made active again
    // before more keys are sent.
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // Starts from a known area instead of wherever the dialog left the focus. From the clients
    // (1), F6 goes to the library (2) and then to the schedule (3), where it went back to 0
    // before.
    window.Control(halyard::ctrl::ClientList)->setFocus();
    ASSERT_EQ(area(), 1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6);
    EXPECT_EQ(area(), 3);
}

} // namespace
