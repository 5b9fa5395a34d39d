/*
 * Tests the console window through its real widgets: the table of controls, quit and mode prompts,
 * key handling, slot tabs, preview layouts, start-up and the media library. Each test has a
 * temporary console folder. The fixture builds configuration, scripted prompts and window on it
 * but leaves Initialize to the test, so that files and flags can be put in place first. Results
 * are read from the widgets, the model, its hooks and the recorded prompts. The layout and
 * start-up tests build the window themselves, which lets them decide what is on disk before it and
 * when it is destroyed.
 */
#include "corvane/groups/cdspgroup.h"
#include "corvane/login/exgetmd5.h"
#include "corvane/login/passwordfile.h"
#include "halyard/console/clientpanel.h"
#include "halyard/console/consoledlg.h"
#include "halyard/console/controlids.h"
#include "halyard/console/programeditor.h"
#include "rs232/state/rs232state.h"
#include "tessel/config/consoleconfig.h"
#include "tessel/config/consolefolder.h"
#include "tessel/config/modeflags.h"
#include "tessel/config/profilefile.h"
#include "testsupport/dialogoperator.h"
#include "testsupport/scriptedprompts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QSignalSpy>
#include <QTabBar>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <set>

namespace ctrl = halyard::ctrl;
using tessel::PromptAnswer;
using tessel::PromptKind;

namespace {

// A console folder of its own for each test.
struct ConsoleHome
{
    // Points the console at the temporary folder and writes a config.ini with a port the system
    // has just found unused. The probe holds that port only until the constructor returns, after
    // which the console's server can take it.
    ConsoleHome()
    {
        tessel::ConsoleFolder::SetHome(dir.path().toStdString());
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost, 0);
        port = probe.serverPort();
        write("config.ini", "[Local]\r\nWEB_PORT=" + QByteArray::number(port) + "\r\n");
    }
    // The body runs before the members are destroyed, so the home setting is reset while the
    // folder still exists.
    ~ConsoleHome() { tessel::ConsoleFolder::SetHome({}); }
    QString file(const QString& name) const { return QDir(dir.path()).filePath(name); }
    // The program folder of a group; a group without one is deleted when chosen.
    void program(const QString& name) const
    {
        ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("programs/") + name));
    }
    // Opening with WriteOnly truncates, so a second write replaces the whole file. A test that
    // writes its own config.ini must therefore repeat WEB_PORT, or it loses the port chosen in the
    // constructor. Folders are not created here: a name with a path needs its folder first.
    void write(const QString& name, const QByteArray& bytes) const
    {
        QFile out(file(name));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    }

    QTemporaryDir dir;
    quint16 port = 0;
};

// One HTTP/1.0 request to the console's file server on 127.0.0.1.
QByteArray fetch(quint16 port, const QByteArray& target)
{
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    if (!socket.waitForConnected(5000)) {
        return {};
    }
    socket.write("GET " + target + " HTTP/1.0\r\n\r\n");
    QByteArray answer;
    // Reads until the server closes the connection or five seconds pass without data, so the
    // answer holds status line, headers and body together.
    while (socket.waitForReadyRead(5000)) {
        answer += socket.readAll();
    }
    return answer + socket.readAll();
}

class ConsoleWindow : public ::testing::Test
{
protected:
    // Shows the window without initializing it. Visibility checks need a shown window, since
    // isVisible() is false for a child whose window is hidden.
    void SetUp() override
    {
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    // Looks a control up by number and casts it to the wanted widget class. EXPECT is used because
    // the ASSERT macros only work in functions that return void; an unknown number or a wrong
    // class is recorded as a failure and null is returned.
    template <class W> W* control(int id)
    {
        auto* widget = qobject_cast<W*>(window.Control(id));
        EXPECT_NE(widget, nullptr) << id;
        return widget;
    }

    // The order of these members matters. The folder and its config.ini must exist before the
    // configuration, and the prompts and configuration before the window. Destruction runs the
    // other way, so the window goes first and the folder last.
    ConsoleHome home;
    tessel::CConsoleConfig config;
    vexotest::ScriptedPrompts prompts;
    halyard::CConsoleDlg window{config};
};

// One row of the window's control table: the number, the kind of widget, the
// area it sits in, its caption and its tooltip where the table gives them,
// and whether its work belongs to a later part of the console.
struct ControlRow
{
    int id;
    const char* kind;
    const char* area; // objectName of the enclosing area; nullptr: the window itself
    const char* caption = nullptr;
    const char* tooltip = nullptr;
    // True by default, so a row that stops early describes a control that must be disabled. Rows
    // for working controls have to fill in caption and tooltip, if only with nullptr, to reach the
    // false at the end.
    bool later = true;
};

// The number of rows is compared with the number of widgets that carry a ctrlId, so a control
// added to the window needs a row here as well. The kind is tested with inherits(), which is why a
// base class such as QAbstractButton or QWidget is enough.
const ControlRow kControls[] = {
    {1001, "QAbstractButton", "commandBar", nullptr, nullptr, false},
    {1002, "QAbstractButton", "commandBar", nullptr, nullptr, false},
    {1003, "QAbstractButton", "commandBar", nullptr, nullptr, false},
    {1004, "QAbstractButton", "commandBar"},
    {1008, "QAbstractButton", "commandBar"},
    {1005, "QAbstractButton", "commandBar", nullptr, nullptr, false},
    {1110, "QAbstractButton", "commandBar"},
    {1006, "QAbstractButton", "commandBar", nullptr, nullptr, false},
    {1044, "QComboBox", "clientPanel", nullptr, nullptr, false},
    {1114, "QListWidget", "clientPanel", nullptr, nullptr, false},
    {1112, "QAbstractButton", "clientPanel", nullptr, "Edit the group", false},
    {1113, "QAbstractButton", "clientPanel", nullptr, "Delete the group", false},
    {1118, "QAbstractButton", "clientPanel", nullptr, "Get clients status", false},
    {1119, "QAbstractButton", "clientPanel", nullptr, "Get group log reports", false},
    {1115, "QAbstractButton", "clientPanel", "Add Client", nullptr, false},
    {1116, "QAbstractButton", "clientPanel", "Del", nullptr, false},
    {1117, "QAbstractButton", "clientPanel", "View", nullptr, false},
    {1120, "QAbstractButton", "clientDetailsPanel", "ClientConfig", nullptr, false},
    {9056, "QAbstractButton", "clientDetailsPanel", "Information", nullptr, false},
    {1138, "QAbstractButton", "clientDetailsPanel", "ClientLog", nullptr, false},
    {1023, "QTreeWidget", "libraryPanel", nullptr, nullptr, false},
    {113, "QAbstractButton", "libraryPanel", nullptr, nullptr, false},
    {114, "QAbstractButton", "libraryPanel", nullptr, nullptr, false},
    {116, "QAbstractButton", "libraryPanel", nullptr, nullptr, false},
    {1059, "QWidget", "schedulePanel", nullptr, nullptr, false},
    {1060, "QWidget", "schedulePanel", nullptr, nullptr, false},
    {1161, "QLabel", "schedulePanel", nullptr, nullptr, false},
    {1159, "QTabBar", "schedulePanel", nullptr, nullptr, false},
    {1136, "QComboBox", "schedulePanel", nullptr, nullptr, false},
    {1137, "QCheckBox", "schedulePanel", "Clock"},
    {1156, "QAbstractButton", "schedulePanel", "ADD"},
    {1157, "QAbstractButton", "schedulePanel", "EDIT"},
    {1158, "QAbstractButton", "schedulePanel", "DEL"},
    {1160, "QComboBox", "schedulePanel"},
    {1024, "QListWidget", "programPanel"},
    {1039, "QListWidget", "programPanel"},
    {1037, "QListWidget", "programPanel"},
    {1012, "QAbstractButton", "programPanel", nullptr, "Move playing file up"},
    {1013, "QAbstractButton", "programPanel", nullptr, "Delete the playing file"},
    {1014, "QAbstractButton", "programPanel", nullptr, "Move playing file down"},
    {1015, "QAbstractButton", "programPanel", nullptr, "Play"},
    {1016, "QAbstractButton", "programPanel", nullptr, "Pause"},
    {1099, "QWidget", "previewStage", nullptr, nullptr, false},
    {1009, "QWidget", "previewStage", nullptr, nullptr, false},
    {1100, "QWidget", "previewStage", nullptr, nullptr, false},
    {1089, "QLabel", "entrySettingsPanel", "volume", nullptr, false},
    {1095, "QLineEdit", "entrySettingsPanel"},
    {1097, "QSlider", "entrySettingsPanel"},
    {1142, "QComboBox", "entrySettingsPanel"},
    {1144, "QLabel", "entrySettingsPanel", "Transition", nullptr, false},
    {1145, "QComboBox", "entrySettingsPanel"},
    {1146, "QLabel", "entrySettingsPanel", "Write From", nullptr, false},
    {1139, "QComboBox", "entrySettingsPanel"},
    {1028, "QLineEdit", "entrySettingsPanel"},
    {1131, "QLineEdit", "entrySettingsPanel"},
    {1091, "QLineEdit", "entrySettingsPanel"},
    {1087, "QLabel", "entrySettingsPanel", nullptr, nullptr, false},
    {1088, "QLabel", "entrySettingsPanel", nullptr, nullptr, false},
    {1134, "QCheckBox", "entrySettingsPanel", "full"},
    {1135, "QLabel", "entrySettingsPanel", "Full Screen", nullptr, false},
    {1125, "QAbstractButton", "mediaDetailsPanel", "Counterclockwise", nullptr, false},
    {1128, "QAbstractButton", "mediaDetailsPanel", "Clockwise", nullptr, false},
    {1129, "QAbstractButton", "mediaDetailsPanel", "confirm", nullptr, false},
    {1078, "QListWidget", nullptr, nullptr, nullptr, false},
    {1132, "QAbstractButton", nullptr, nullptr, nullptr, false},
};

// Buttons and labels have no common text() in QWidget, so each is tried in turn. Other widgets
// give an empty string, so a caption in the table makes sense only for these two kinds.
QString textOf(QWidget* widget)
{
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        return button->text();
    }
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        return label->text();
    }
    return {};
}

// With a named area the whole chain of parents is searched, so the control may sit in nested
// containers. Without one the window must be the direct parent, which rejects a control that has
// slipped into a panel.
bool inArea(QWidget* widget, const char* area, QWidget* window)
{
    if (area == nullptr) {
        return widget->parentWidget() == window;
    }
    for (QWidget* up = widget->parentWidget(); up != nullptr; up = up->parentWidget()) {
        if (up->objectName() == QLatin1String(area)) {
            return true;
        }
    }
    return false;
}

TEST_F(ConsoleWindow, TheControlTableWholeAndInPlace)
{
    window.Initialize();
    std::set<int> seen;
    // Gathers the numbers from the widget tree itself, not from the table. Equal counts here,
    // together with each row being found below, mean that the window has no numbered control the
    // table leaves out.
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        const QVariant id = widget->property("ctrlId");
        if (id.isValid()) {
            // insert() reports false in its second value when the number is already in the set,
            // which exposes two widgets sharing one number.
            EXPECT_TRUE(seen.insert(id.toInt()).second) << "twice: " << id.toInt();
            EXPECT_FALSE(widget->objectName().isEmpty()) << id.toInt();
        }
    }
    EXPECT_EQ(seen.size(), std::size(kControls));
    for (const ControlRow& row : kControls) {
        SCOPED_TRACE(row.id);
        QWidget* widget = window.Control(row.id);
        ASSERT_NE(widget, nullptr);
        EXPECT_TRUE(widget->inherits(row.kind)) << widget->metaObject()->className();
        EXPECT_TRUE(inArea(widget, row.area, &window));
        if (row.caption != nullptr) {
            EXPECT_EQ(textOf(widget), QString::fromLatin1(row.caption));
        }
        if (row.tooltip != nullptr) {
            EXPECT_EQ(widget->toolTip(), QString::fromLatin1(row.tooltip));
        }
    }
    auto* mode = control<QComboBox>(ctrl::ModeBox);
    ASSERT_EQ(mode->count(), 2);
    EXPECT_EQ(mode->itemText(0), QStringLiteral(" Update All"));
    EXPECT_EQ(mode->itemText(1), QStringLiteral(" Instant Message"));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Vexodesk-V1.09X"));
    // Both controls exist in the table but stay out of sight after start-up, although their window
    // is shown.
    EXPECT_FALSE(window.Control(ctrl::ServerLog)->isVisible());
    EXPECT_FALSE(window.Control(ctrl::NoAction)->isVisible());
}

TEST_F(ConsoleWindow, LaterCommandsAreDisabledAndSayWhatTheyWillDo)
{
    window.Initialize();
    // A group chosen, but without a program to open: the later ones stay idle.
    auto* groups = control<QComboBox>(ctrl::GroupBox);
    groups->addItem(QStringLiteral("Lobby"));
    groups->setCurrentIndex(0);
    for (const ControlRow& row : kControls) {
        if (!row.later) {
            continue;
        }
        QWidget* widget = window.Control(row.id);
        ASSERT_NE(widget, nullptr) << row.id;
        // A disabled control must also explain itself: the tooltip is trimmed first, so one made
        // of spaces counts as empty.
        EXPECT_FALSE(widget->isEnabled()) << row.id;
        EXPECT_FALSE(widget->toolTip().trimmed().isEmpty()) << row.id;
    }
    // The counterpart of the loop above: these must stay usable, so a window that simply disabled
    // everything would not pass.
    for (int id : {ctrl::ChangePassword, ctrl::Quit, ctrl::GroupBox, ctrl::ModeBox}) {
        EXPECT_TRUE(window.Control(id)->isEnabled()) << id;
    }
}

TEST_F(ConsoleWindow, EnterAndEscapeNeverCloseTheWindow)
{
    auto* quit = control<QAbstractButton>(ctrl::Quit);
    // QDialog on its own rejects on Escape and presses the default button on Enter. The keys go to
    // the window, to the Quit button and to a combo box, since a key can be handled by the focused
    // child or passed up to the dialog. An empty prompt list shows that Quit was not triggered
    // either.
    for (QWidget* target : {static_cast<QWidget*>(&window), static_cast<QWidget*>(quit),
                            window.Control(ctrl::GroupBox)}) {
        for (int key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter}) {
            QTest::keyClick(target, static_cast<Qt::Key>(key));
        }
    }
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(prompts.Prompts().empty());
}

TEST_F(ConsoleWindow, CloseBoxAsksOnlyTheQuitQuestion)
{
    // The program is marked as changed on purpose: the close box must still ask one question,
    // without the offer to save that the Quit button makes.
    window.Model().SetProgramChanged(true);
    prompts.Plan(PromptAnswer::Cancel);
    window.close();
    EXPECT_TRUE(window.isVisible());
    ASSERT_EQ(prompts.Prompts().size(), 1u);
    EXPECT_EQ(prompts.Prompts()[0].caption, "Warning");
    EXPECT_EQ(prompts.Prompts()[0].text, "Are you sure to quit Vexo!?");
    EXPECT_EQ(prompts.Prompts()[0].kind, PromptKind::AskOkCancel);

    prompts.Plan(PromptAnswer::Ok);
    window.close();
    EXPECT_FALSE(window.isVisible());
    // Leaving by the close box ends the dialog as rejected even though the question was answered
    // with Ok.
    EXPECT_EQ(window.result(), QDialog::Rejected);
}

// One run of the Quit button: the planned answers to the save and the quit question, then the
// expected number of saves and whether the window is gone.
struct QuitCase
{
    PromptAnswer save;
    PromptAnswer quit;
    int saved;
    bool closed;
};

TEST_F(ConsoleWindow, QuitWithAChangedProgramAsksToSaveFirst)
{
    int saved = 0;
    halyard::CConsoleModel::Hooks hooks;
    // Stands in for the real save: it counts the calls and reports success, which lets the changed
    // mark be cleared.
    hooks.saveProgram = [&saved] {
        ++saved;
        return true;
    };
    window.Model().SetHooks(hooks);
    auto* quit = control<QAbstractButton>(ctrl::Quit);

    // Cancel on the save question only declines saving; the quit question still follows. In the
    // second case the program is saved once although quitting is then cancelled. The case that
    // closes the window has to be last, because the same window serves all three.
    const QuitCase cases[] = {{PromptAnswer::Cancel, PromptAnswer::Cancel, 0, false},
                              {PromptAnswer::Ok, PromptAnswer::Cancel, 1, false},
                              {PromptAnswer::Ok, PromptAnswer::Ok, 1, true}};
    for (const QuitCase& c : cases) {
        saved = 0;
        prompts.Clear();
        // Set again for each case, because a successful save in the case before has cleared it.
        // Without the mark the save question would not come and the planned answers would shift by
        // one.
        window.Model().SetProgramChanged(true);
        prompts.Plan(c.save);
        prompts.Plan(c.quit);
        quit->click();
        ASSERT_EQ(prompts.Prompts().size(), 2u);
        EXPECT_EQ(prompts.Prompts()[0].text,
                  "The program has been changed.Would you like to save it?");
        EXPECT_EQ(prompts.Prompts()[1].text, "Are you sure to quit Vexo!?");
        EXPECT_EQ(prompts.Prompts()[1].caption, "Warning");
        EXPECT_EQ(saved, c.saved);
        // The mark stays only when saving was declined: true for the first case, false for the
        // other two, whatever the answer to quitting.
        EXPECT_EQ(window.Model().ProgramChanged(), c.save != PromptAnswer::Ok);
        EXPECT_EQ(window.isVisible(), !c.closed);
    }
}

TEST_F(ConsoleWindow, QuitWithoutChangesAsksOnlyToQuit)
{
    prompts.Plan(PromptAnswer::Cancel);
    control<QAbstractButton>(ctrl::Quit)->click();
    // The mark of a changed program was never set, so the list must hold the quit question alone.
    ASSERT_EQ(prompts.Texts(), std::vector<std::string>{"Are you sure to quit Vexo!?"});
    EXPECT_TRUE(window.isVisible());
}

TEST_F(ConsoleWindow, PasswordButtonChangesTheAdministratorPassword)
{
    // Stores the old password first, since the dialog is given the same word as its old password
    // below.
    ASSERT_TRUE(corvane::PasswordFile(home.file("Dsp.ini").toStdString()).Write("letmein"));
    vexotest::DialogOperator op;
    op.On("changePasswdDlg", [](QDialog& d) {
        vexotest::DialogOperator::Type(d, "oldPassword", "letmein");
        vexotest::DialogOperator::Type(d, "newPassword", "opensesame");
        vexotest::DialogOperator::Type(d, "confirmPassword", "opensesame");
        vexotest::DialogOperator::Click(d, "ok");
    });
    control<QAbstractButton>(ctrl::ChangePassword)->click();
    EXPECT_TRUE(op.Done());
    // Success is silent: neither an error nor a confirmation may appear as a prompt.
    EXPECT_TRUE(prompts.Prompts().empty());
    // Reads the file afresh, so the check covers what was stored and not what the dialog held. The
    // new password is put through ExGetMd5 for the comparison, because the line carries a digest.
    const auto line = corvane::PasswordFile(home.file("Dsp.ini").toStdString()).ReadLine();
    ASSERT_TRUE(line.has_value());
    EXPECT_EQ(line->digest, corvane::ExGetMd5("opensesame", "", ""));
    EXPECT_TRUE(window.isVisible());
}

TEST_F(ConsoleWindow, NumericFieldsRefuseNonDigitCharactersOnly)
{
    for (int id : {ctrl::Volume, ctrl::VideoRepeat}) {
        auto* field = control<QLineEdit>(id);
        field->setEnabled(true); // the entry settings come alive with a play-list entry
        field->clear();
        // Of the eight keys only 1, 2 and 3 are digits, so the letters, the minus sign, the point
        // and the space must leave no trace.
        QTest::keyClicks(field, QStringLiteral("1a2-b.3 "));
        EXPECT_EQ(field->text(), QStringLiteral("123")) << id;
        QTest::keyClick(field, Qt::Key_Backspace);
        EXPECT_EQ(field->text(), QStringLiteral("12")) << id;
        // Digits from the keypad carry an extra modifier and must be accepted like those of the
        // main row: "12" becomes "127".
        QTest::keyClick(field, Qt::Key_7, Qt::KeypadModifier);
        EXPECT_EQ(field->text(), QStringLiteral("127")) << id;
        // The arrows, Home, End and Delete edit as anywhere.
        QTest::keyClick(field, Qt::Key_Home);
        EXPECT_EQ(field->cursorPosition(), 0) << id;
        QTest::keyClick(field, Qt::Key_Right);
        EXPECT_EQ(field->cursorPosition(), 1) << id;
        // The cursor stands at 1 in "127", so Delete removes the 2 and leaves "17". A filter that
        // let only digits through would block this key and the cursor keys around it.
        QTest::keyClick(field, Qt::Key_Delete);
        EXPECT_EQ(field->text(), QStringLiteral("17")) << id;
        QTest::keyClick(field, Qt::Key_End);
        EXPECT_EQ(field->cursorPosition(), 2) << id;
        QTest::keyClick(field, Qt::Key_Left);
        EXPECT_EQ(field->cursorPosition(), 1) << id;
    }
    // Other fields keep every key.
    auto* time = control<QLineEdit>(ctrl::DisplayTime);
    time->setEnabled(true);
    QTest::keyClicks(time, QStringLiteral("1a"));
    EXPECT_EQ(time->text(), QStringLiteral("1a"));
}

TEST_F(ConsoleWindow, TabLeavesANumericField)
{
    window.show();
    // A widget gets the keyboard focus only in the active window. The events are then processed so
    // that the activation takes effect before hasFocus() is asked.
    QApplication::setActiveWindow(&window);
    auto* volume = control<QLineEdit>(ctrl::Volume);
    volume->setEnabled(true);
    volume->setFocus();
    QCoreApplication::processEvents();
    ASSERT_TRUE(volume->hasFocus());
    QTest::keyClick(volume, Qt::Key_Tab);
    EXPECT_FALSE(volume->hasFocus()) << "Tab was swallowed";
    volume->setFocus();
    // Shift+Tab arrives in Qt as its own key, Backtab, so a filter that lets Tab pass does not
    // automatically let this one pass.
    QTest::keyClick(volume, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_FALSE(volume->hasFocus()) << "Shift+Tab was swallowed";
}

// The signal and the model's hook are counted separately and both must reach three, one for each
// press. A key event that a child leaves unhandled travels up to its parents, so a window handling
// it at two levels would count too many.
TEST_F(ConsoleWindow, DeleteKeySendsTheDeleteCommandOncePerPress)
{
    QSignalSpy spy(&window, &halyard::CConsoleDlg::deleteRequested);
    int deleted = 0;
    halyard::CConsoleModel::Hooks hooks;
    hooks.deleteSelected = [&deleted](halyard::CConsoleModel::DeleteTarget) { ++deleted; };
    window.Model().SetHooks(hooks);

    QTest::keyClick(window.Control(ctrl::ClientList), Qt::Key_Delete);
    QTest::keyClick(window.Control(ctrl::MediaLibrary), Qt::Key_Delete);
    QTest::keyClick(control<QLineEdit>(ctrl::Volume), Qt::Key_Delete);
    EXPECT_EQ(spy.count(), 3);
    EXPECT_EQ(deleted, 3);
}

TEST_F(ConsoleWindow, BeforeAGroupIsChosenTheScheduleIsDisabled)
{
    // Initialize fills the window but chooses no group, and the checks below describe that state:
    // the timeline is visible but disabled, while the mode box is hidden and already holds its
    // first entry.
    window.Initialize();
    EXPECT_FALSE(window.Control(ctrl::Timeline)->isEnabled());
    EXPECT_FALSE(window.Control(ctrl::Weekly)->isEnabled());
    EXPECT_FALSE(window.Control(ctrl::SlotTabs)->isEnabled());
    EXPECT_FALSE(window.Control(ctrl::ModeBox)->isVisible());
    EXPECT_FALSE(window.Control(ctrl::EventAdd)->isVisible());
    EXPECT_TRUE(window.Control(ctrl::Timeline)->isVisible());
    EXPECT_EQ(control<QComboBox>(ctrl::GroupBox)->currentIndex(), -1);
    EXPECT_EQ(control<QComboBox>(ctrl::ModeBox)->currentText(), QStringLiteral(" Update All"));
    EXPECT_EQ(window.Control(ctrl::EditGroup)->toolTip(), QStringLiteral("Edit the group"));
    EXPECT_EQ(window.Control(ctrl::Pause)->toolTip(), QStringLiteral("Pause"));
}

TEST_F(ConsoleWindow, ModeSwitchShowsItsMessageAndHidesThePlayListsOfUpdates)
{
    window.Initialize();
    auto* groups = control<QComboBox>(ctrl::GroupBox);
    // Both folders are made before the names enter the combo box, so that neither group can be
    // chosen while its folder is still absent.
    home.program(QStringLiteral("Lobby"));
    home.program(QStringLiteral("Hall"));
    groups->addItems({QStringLiteral("Lobby"), QStringLiteral("Hall")});
    groups->setCurrentIndex(0);
    auto* mode = control<QComboBox>(ctrl::ModeBox);
    EXPECT_TRUE(mode->isVisible());
    EXPECT_TRUE(window.Control(ctrl::Timeline)->isEnabled());

    // The window shows the mode before its message appears.
    bool listsShown = true;
    // Both variables start with the opposite of what is expected. If the prompt never came, the
    // callback would not run and the checks after the switch would fail.
    unsigned flagThen = 0;
    // Runs while the message is being shown, which is the only moment when the order can be seen:
    // the lists must be hidden and the flag written before the user reads the message.
    prompts.OnPrompt([&](const vexotest::ScriptedPrompts::Prompt&) {
        listsShown = window.Control(ctrl::VideoList)->isVisible() ||
                     window.Control(ctrl::PictureList)->isVisible();
        flagThen = tessel::ReadModeFlag(tessel::kMessageMode);
    });
    mode->setCurrentIndex(1);
    // Removes the callback, which holds references to local variables and is no longer wanted for
    // the prompts of the later mode changes.
    prompts.OnPrompt({});
    EXPECT_FALSE(listsShown);
    EXPECT_EQ(flagThen, 1u);
    EXPECT_TRUE(window.Model().InstantMessage());
    EXPECT_EQ(tessel::ReadModeFlag(tessel::kMessageMode), 1u);
    EXPECT_EQ(prompts.Texts(), std::vector<std::string>{" Change to Instant Message Mode "});
    EXPECT_FALSE(window.Control(ctrl::VideoList)->isVisible());
    EXPECT_FALSE(window.Control(ctrl::PictureList)->isVisible());
    EXPECT_TRUE(window.Control(ctrl::MessageList)->isVisible());
    EXPECT_FALSE(window.Control(ctrl::Timeline)->isEnabled());
    // The column around the list must be hidden too, so that it takes no room beside the message
    // list.
    EXPECT_FALSE(window.findChild<QWidget*>(QStringLiteral("videoListColumn"))->isVisible());

    // Another group: back to update mode, without a message.
    groups->setCurrentIndex(1);
    EXPECT_FALSE(window.Model().InstantMessage());
    EXPECT_EQ(tessel::ReadModeFlag(tessel::kMessageMode), 0u);
    EXPECT_EQ(mode->currentIndex(), 0);
    // Still the one prompt from before: the group change moves the mode box back to its first
    // entry, but that must not count as the user switching the mode.
    EXPECT_EQ(prompts.Prompts().size(), 1u);
    EXPECT_TRUE(window.Control(ctrl::VideoList)->isVisible());

    // Switches there and back within one group, so this time the return to update mode comes from
    // the mode box and does bring its message.
    mode->setCurrentIndex(1);
    mode->setCurrentIndex(0);
    EXPECT_EQ(tessel::ReadModeFlag(tessel::kMessageMode), 0u);
    EXPECT_EQ(prompts.Prompts().back().text, " Change to Update Mode ");
    EXPECT_EQ(prompts.Prompts().back().caption, "Vexodesk");
}

TEST_F(ConsoleWindow, WithoutEventModeTheTabsHaveNoPages)
{
    window.Initialize();
    auto* groups = control<QComboBox>(ctrl::GroupBox);
    home.program(QStringLiteral("Lobby"));
    groups->addItem(QStringLiteral("Lobby"));
    groups->setCurrentIndex(0);
    // The event mode flag was never written in this folder, so even a chosen group gives the tab
    // bar no pages.
    EXPECT_EQ(control<QTabBar>(ctrl::SlotTabs)->count(), 0);
    EXPECT_FALSE(window.Model().EventSlots());
}

TEST_F(ConsoleWindow, WithEventModeTheFirstGroupBringsTheSlotTabs)
{
    // Written before Initialize, so that the flag is already there when the window starts up.
    ASSERT_TRUE(tessel::WriteModeFlag(tessel::kEventMode, 1));
    window.Initialize();
    bool eventSlots = false;
    int saved = 0;
    QStringList opened;
    halyard::CConsoleModel::Hooks hooks;
    // The count is raised before the comparison, so the hook returns true from the first call on:
    // it counts and reports success at once.
    hooks.saveProgram = [&saved] { return ++saved > 0; };
    hooks.setEventPara = [&eventSlots](bool on) { eventSlots = on; };
    hooks.activateGroup = [&opened](const QString& name) { opened << name; };
    window.Model().SetHooks(hooks);

    auto* tabs = control<QTabBar>(ctrl::SlotTabs);
    EXPECT_EQ(tabs->count(), 0);
    auto* groups = control<QComboBox>(ctrl::GroupBox);
    home.program(QStringLiteral("Lobby"));
    groups->addItem(QStringLiteral("Lobby"));
    groups->setCurrentIndex(0);
    // The tab bar was still empty after Initialize; the two pages come only with the chosen group.
    ASSERT_EQ(tabs->count(), 2);
    EXPECT_EQ(tabs->tabText(0), QStringLiteral("Time Slot"));
    EXPECT_EQ(tabs->tabText(1), QStringLiteral("Event Slot"));
    EXPECT_TRUE(tabs->isEnabled());

    // Going to the event page saves the program once, tells the hook that event slots are on, and
    // exchanges the timeline and mode box for the event controls.
    tabs->setCurrentIndex(1);
    EXPECT_TRUE(window.Model().EventSlots());
    EXPECT_TRUE(eventSlots);
    EXPECT_EQ(saved, 1);
    EXPECT_FALSE(window.Control(ctrl::Timeline)->isVisible());
    EXPECT_FALSE(window.Control(ctrl::ModeBox)->isVisible());
    EXPECT_TRUE(window.Control(ctrl::EventAdd)->isVisible());
    EXPECT_TRUE(window.Control(ctrl::EventList)->isVisible());

    // Going back saves again, which brings the count to 2, and the timeline returns in place of
    // the event controls.
    tabs->setCurrentIndex(0);
    EXPECT_FALSE(eventSlots);
    EXPECT_EQ(saved, 2);
    EXPECT_TRUE(window.Control(ctrl::Timeline)->isVisible());
    EXPECT_FALSE(window.Control(ctrl::EventAdd)->isVisible());
    EXPECT_EQ(opened, (QStringList{"Lobby", "Lobby"}));

    // Back on time slots a name shorter than two characters opens nothing.
    home.program(QStringLiteral("A"));
    groups->addItem(QStringLiteral("A"));
    groups->setCurrentIndex(1);
    // Emptied after the group was chosen, so that only the two tab switches below can add names.
    // The single "A" comes from the switch to the event page, not from the one back.
    opened.clear();
    tabs->setCurrentIndex(1);
    tabs->setCurrentIndex(0);
    EXPECT_EQ(opened, QStringList{"A"});
}

TEST(ConsoleLayouts, EachShippedLayoutHasItsOwnPreviewArrangement)
{
    ConsoleHome home;
    // Uses the layout file from the source tree, found through the VEXO_SOURCE_DIR environment
    // variable. It is copied into the console folder before the window starts, since Initialize
    // reads the layout lines from there.
    QFile shipped(QDir(qEnvironmentVariable("VEXO_SOURCE_DIR"))
                      .filePath(QStringLiteral("resources/newProCon.ini")));
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
    home.write("newProCon.ini", shipped.readAll());
    vexotest::ScriptedPrompts prompts;
    tessel::CConsoleConfig config;
    halyard::CConsoleDlg window(config);
    window.Initialize();
    ASSERT_EQ(window.StartState().layoutLines.size(), 9);

    // Takes the rectangles in the order of Previews(): first the video, then the picture, then the
    // message region. The checks by index below depend on that order.
    const auto geometries = [&window] {
        std::vector<QRect> all;
        for (QWidget* preview : window.Previews()) {
            all.push_back(preview->geometry());
        }
        return all;
    };
    const std::vector<QRect> atStart = geometries();
    // The parent's rect() starts at 0,0, as the children's geometry() does, so the two can be
    // compared directly.
    const QRect stage = window.Previews()[0]->parentWidget()->rect();
    // QRect has no ordering and cannot be a set element, so each arrangement is flattened into a
    // list of x, y, width and height for every region. Two layouts with equal rectangles would
    // fall together and leave fewer than nine entries.
    std::set<std::vector<int>> arrangements;
    for (int layout = 0; layout < 9; ++layout) {
        SCOPED_TRACE(layout);
        window.ArrangePreviews(layout);
        const std::vector<QRect> rects = geometries();
        if (layout == 0) {
            EXPECT_EQ(rects, atStart); // start-up shows the first layout
        }
        EXPECT_FALSE(rects[0].isEmpty()); // every layout has a video region
        std::vector<int> key;
        for (const QRect& r : rects) {
            // A region without room may lie anywhere; only those with an area must be inside the
            // stage.
            EXPECT_TRUE(r.isEmpty() || stage.contains(r)) << r.x() << "," << r.y();
            key.insert(key.end(), {r.x(), r.y(), r.width(), r.height()});
        }
        // Regions the layout lacks get no room.
        EXPECT_EQ(!rects[1].isEmpty(),
                  halyard::LayoutTable::HasRegion(layout, halyard::LayoutTable::Picture));
        EXPECT_EQ(!rects[2].isEmpty(),
                  halyard::LayoutTable::HasRegion(layout, halyard::LayoutTable::Message));
        arrangements.insert(key);
    }
    EXPECT_EQ(arrangements.size(), 9u);

    // A layout without a line: the video takes the whole stage.
    window.ArrangePreviews(9);
    // The layouts run from 0 to 8, so 9 is the first index past the last line.
    EXPECT_EQ(window.Previews()[0]->geometry(), stage);
    EXPECT_TRUE(window.Previews()[1]->geometry().isEmpty());
}

TEST(ConsoleStartUp, PreparesTheConsoleFolderAndTheWorkspace)
{
    ConsoleHome home;
    // A leftover from an earlier run, which start-up has to remove.
    home.write("_programfile.txt", "Lobby");
    home.write("newProCon.ini", "first line\r\n\r\nsecond line\n\n");
    // The relative root "." must come out as the absolute folder with a slash at the end. The file
    // is checked as well as the state in memory: ROOTDIR is expected to have been rewritten in
    // that form.
    home.write("config.ini", "[Local]\r\nWEB_PORT=" + QByteArray::number(home.port) +
                                 "\r\n[Dir]\r\nROOTDIR=.\r\n");
    // Each group line ends in a space before the line break, and Lobby also carries a client. The
    // combo box must show the bare names, "Lobby" and "Hall".
    home.write("Group.dsp", "Lobby a=127.0.0.2 \r\nHall \r\n");
    // Starts with the message mode on, so the flag read as 0 afterwards proves that start-up
    // resets it.
    home.write("registry.ini", "[Vexo]\r\nMessageMode=1\r\n");
    vexotest::ScriptedPrompts prompts;
    tessel::CConsoleConfig config;
    halyard::CConsoleDlg window(config);
    window.Initialize();

    EXPECT_FALSE(QFileInfo::exists(home.file("_programfile.txt")));
    EXPECT_EQ(window.StartState().layoutLines, (QStringList{"first line", "second line"}));
    EXPECT_EQ(tessel::ReadModeFlag(tessel::kMessageMode), 0u);
    const QString root = QDir(home.dir.path()).absolutePath() + "/";
    EXPECT_EQ(window.StartState().root, root);
    EXPECT_EQ(rs232::GetRootPath(), root.toStdString()); // handed on after the configuration
    for (const char* folder :
         {"programs", "media_db", "media_db/pic", "media_db/video", "media_db/txt"}) {
        EXPECT_TRUE(QFileInfo(root + folder).isDir()) << folder;
    }
    for (const char* index : {"media_db/pic.db", "media_db/video.db", "media_db/txt.db"}) {
        EXPECT_TRUE(QFileInfo(root + index).isFile()) << index;
    }
    // Reads the file itself and not the configuration object, which could hold the new root
    // without having stored it.
    EXPECT_EQ(
        tessel::ProfileFile::Read(home.file("config.ini").toStdString(), "Dir", "ROOTDIR", 64),
        root.toStdString());

    // Groups listed, none chosen.
    auto* groups = qobject_cast<QComboBox*>(window.Control(ctrl::GroupBox));
    ASSERT_EQ(groups->count(), 2);
    EXPECT_EQ(groups->itemText(0), QStringLiteral("Lobby"));
    EXPECT_EQ(groups->itemText(1), QStringLiteral("Hall"));
    EXPECT_EQ(groups->currentIndex(), -1);

    // The file server answers on the configured port and logs into the hidden list.
    ASSERT_TRUE(window.Model().ServerRunning());
    home.write("programs/hello.txt", "hello");
    const QByteArray answer = fetch(home.port, "/programs/hello.txt");
    EXPECT_TRUE(answer.startsWith("HTTP/1.0 200 OK\r\n")) << answer.toStdString();
    EXPECT_TRUE(answer.endsWith("\r\n\r\nhello"));
    auto* log = qobject_cast<QListWidget*>(window.Control(ctrl::ServerLog));
    // The log line may arrive after the answer, so the loop turns the event loop for up to 500
    // times 5 ms, about 2.5 seconds, and stops at the first entry.
    for (int i = 0; i < 500 && log->count() == 0; ++i) {
        QTest::qWait(5);
    }
    EXPECT_GT(log->count(), 0);
    // The text after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(prompts.Prompts().empty()) << prompts.Texts().front();
}

TEST(ConsoleStartUp, ServerThatCannotStartIsReportedAndTheConsoleGoesOn)
{
    ConsoleHome home;
    // Keeps listening until the end of the test. It is bound to all addresses, so the console's
    // server finds the port taken.
    QTcpServer taken; // the port is busy
    ASSERT_TRUE(taken.listen(QHostAddress::Any, 0));
    home.write("config.ini",
               "[Local]\r\nWEB_PORT=" + QByteArray::number(taken.serverPort()) + "\r\n");
    vexotest::ScriptedPrompts prompts;
    tessel::CConsoleConfig config;
    halyard::CConsoleDlg window(config);
    window.Initialize();
    EXPECT_FALSE(window.Model().ServerRunning());
    const QString root = QDir(home.dir.path()).absolutePath() + "/";
    ASSERT_EQ(prompts.Prompts().size(), 1u);
    // The whole message is compared, including its two spaces before the root, so a change of
    // wording in the console has to be made here too.
    EXPECT_EQ(prompts.Prompts()[0].text,
              ("Start WEB Server at port " + QString::number(taken.serverPort()) +
               " with root is  " + root +
               " false!\nThe web port can be changed in the Configuration dialog or as WEB_PORT "
               "in config.ini of the console folder.")
                  .toStdString());
    // The library folders are prepared even though the server did not start.
    EXPECT_TRUE(QFileInfo(root + "media_db").isDir());
}

TEST(ConsoleStartUp, PortBeyondSixteenBitsIsRefusedNotCut)
{
    ConsoleHome home;
    // The lower sixteen bits of this number are home.port itself: with 50000 the file would hold
    // 115536, which cut to sixteen bits is 50000 again. A server started on the cut number would
    // thus answer the request at the end.
    const int port = 65536 + home.port;
    home.write("config.ini", "[Local]\r\nWEB_PORT=" + QByteArray::number(port) + "\r\n");
    vexotest::ScriptedPrompts prompts;
    tessel::CConsoleConfig config;
    halyard::CConsoleDlg window(config);
    window.Initialize();
    EXPECT_FALSE(window.Model().ServerRunning());
    ASSERT_EQ(prompts.Prompts().size(), 1u);
    // rfind with position 0 can only match at the start, so this asks whether the message begins
    // with the port as configured, uncut.
    EXPECT_EQ(
        prompts.Prompts()[0].text.rfind("Start WEB Server at port " + std::to_string(port), 0), 0u);
    EXPECT_TRUE(fetch(home.port, "/").isEmpty()); // nothing listens on the cut port
}

TEST(ConsoleStartUp, TheFileServerStopsWithTheWindow)
{
    ConsoleHome home;
    vexotest::ScriptedPrompts prompts;
    tessel::CConsoleConfig config;
    {
        // The inner block destroys the window while the configuration, the prompts and the folder
        // live on, so only the window's end can have stopped the server.
        halyard::CConsoleDlg window(config);
        window.Initialize();
        ASSERT_TRUE(window.Model().ServerRunning());
    }
    // The port is free again.
    QTcpServer again;
    // Listening succeeds only if no other socket still holds the port.
    EXPECT_TRUE(again.listen(QHostAddress::Any, home.port));
}

} // namespace

namespace {

// The window places the client panel and shows its details panel when a
// client is chosen; selecting a group activates it through the panel.
TEST_F(ConsoleWindow, ClientSelectionShowsTheClientDetailsPanel)
{
    window.Initialize();
    // The group and its client are added to the model after Initialize, so the window has not
    // listed them yet; ListGroups() brings them into the combo box.
    CDspGroup& groups = window.Model().Groups();
    ASSERT_TRUE(groups.AddDspGroup("Lobby"));
    home.program(QStringLiteral("Lobby"));
    ASSERT_TRUE(groups.AddDspClientToGroup("Lobby", "Front", "127.0.0.5"));
    window.ClientPanel().ListGroups();
    QStringList programs;
    // Connected before the group is chosen, so that the request for its program is caught. Exactly
    // one is expected.
    QObject::connect(&window.ClientPanel(), &halyard::CClientPanel::programRequested,
                     [&](const QString& group) { programs << group; });
    control<QComboBox>(ctrl::GroupBox)->setCurrentIndex(0);
    EXPECT_EQ(programs, QStringList{"Lobby"});
    EXPECT_TRUE(window.Control(ctrl::AddClient)->isEnabled());
    auto* clients = control<QListWidget>(ctrl::ClientList);
    ASSERT_EQ(clients->count(), 1);
    // Choosing the client's row is what brings up the details panel, with the address that was
    // given to the model above.
    clients->setCurrentRow(0);
    EXPECT_TRUE(window.Control(ctrl::ClientConfig)->isVisible());
    EXPECT_TRUE(window.findChild<QWidget*>("clientDetailsPanel")->isVisible());
    EXPECT_EQ(window.findChild<QLabel*>("clientIpValue")->text(), "127.0.0.5");
}

TEST_F(ConsoleWindow, StartUpLoadsAndChecksTheLibraryAndTheDeleteKeyDeletesARow)
{
    // Initialize would create these folders, but the index and the media file have to be there
    // before it runs, and write() does not make folders.
    QDir(home.dir.path()).mkpath(QStringLiteral("media_db/video"));
    // Two records, but only the second gets its file below, with "abc" matching the size of 3 in
    // the record. Start-up must report the first by its stored name and drop it, which leaves one
    // row.
    home.write("media_db/video.db",
               "00001|01061027082758.mpg|mpeg1|/in/a.mpg|3|27/10/2006  8:27|mpeg1||null\r\n"
               "00002|01061027082759.mpg|mpeg1|/in/b.mpg|3|27/10/2006  8:27|mpeg1||null\r\n");
    home.write("media_db/video/01061027082759.mpg", "abc");
    window.Initialize();
    EXPECT_TRUE(prompts.Saw("01061027082758.mpg is not exist,so it will be clear from list"));
    auto* library = control<QTreeWidget>(ctrl::MediaLibrary);
    ASSERT_EQ(library->topLevelItemCount(), 1);
    // Column 3 shows the original name without its folder: "b.mpg" from "/in/b.mpg".
    EXPECT_EQ(library->topLevelItem(0)->text(3), QStringLiteral("b.mpg"));

    // The Delete key acts on the selected row of the library. The prompts are cleared before the
    // key is pressed, so the message from start-up cannot be mistaken for the question about
    // deleting.
    library->setFocus();
    library->topLevelItem(0)->setSelected(true);
    prompts.Clear();
    QTest::keyClick(library, Qt::Key_Delete);
    EXPECT_TRUE(prompts.Saw("Will you delete this file?"));
    EXPECT_EQ(library->topLevelItemCount(), 0);
    // Deleting the row also removes the stored file, not just the entry in the list.
    EXPECT_FALSE(QFile::exists(home.file(QStringLiteral("media_db/video/01061027082759.mpg"))));
}

TEST_F(ConsoleWindow, LibraryRowsDropOnThePlayListAndTheDeleteKeyTakesTheEntry)
{
    QDir(home.dir.path()).mkpath(QStringLiteral("media_db/video"));
    home.write("media_db/video.db",
               "00001|01061027082759.mpg|mpeg1|/in/b.mpg|3|27/10/2006  8:27|mpeg1||null\r\n");
    home.write("media_db/video/01061027082759.mpg", "abc");
    QDir(home.dir.path()).mkpath(QStringLiteral("programs/Lobby"));
    // The group needs a program that can be opened: the play lists accept entries only when one is
    // open, as the two ASSERT lines below make sure.
    home.write("programs/Lobby/config.ini", "OSD_W=1024\r\nOSD_H=768\r\nlayout=0\r\n");
    window.Initialize();
    auto* groups = control<QComboBox>(ctrl::GroupBox);
    groups->addItem(QStringLiteral("Lobby"));
    groups->setCurrentIndex(0);
    ASSERT_TRUE(window.Editor().ProgramOpen());
    auto* videos = control<QListWidget>(ctrl::VideoList);
    ASSERT_TRUE(videos->isEnabled());

    QMimeData mime;
    // The text that stands for a dragged row is the stored name followed by a bar.
    mime.setText(QStringLiteral("01061027082759.mpg|"));
    // The three events follow the order of a real drag: enter, move, drop. They go to the viewport
    // because an item view receives its drag events there and not on the outer widget. The
    // accepted move shows that the list would take the drop at this place.
    QDragEnterEvent enter(QPoint(8, 8), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(videos->viewport(), &enter);
    QDragMoveEvent move(QPoint(8, 8), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(videos->viewport(), &move);
    EXPECT_TRUE(move.isAccepted());
    QDropEvent drop(QPointF(8, 8), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(videos->viewport(), &drop);
    ASSERT_EQ(videos->count(), 1);
    EXPECT_EQ(videos->item(0)->text(), QStringLiteral("01061027082759.mpg"));
    // The drop marks the document as changed, and the active Save button takes the place of the
    // inactive one. isHidden() asks for each button's own state, whether or not its parents are
    // shown.
    EXPECT_TRUE(window.Editor().Document().ProgramChanged());
    EXPECT_FALSE(window.Control(ctrl::Save)->isHidden());
    EXPECT_TRUE(window.Control(ctrl::SaveInactive)->isHidden());

    // Selecting it shows its settings; the Delete key on the list deletes it,
    // not the library's row.
    videos->setCurrentRow(0);
    EXPECT_TRUE(window.findChild<QWidget*>(QStringLiteral("entrySettingsPanel"))->isVisible());
    // A newly dropped entry starts with a volume of 50, which neither the drag text nor the
    // program file mentions.
    EXPECT_EQ(control<QLineEdit>(ctrl::Volume)->text(), QStringLiteral("50"));
    videos->setFocus();
    prompts.Clear();
    // The list now has the focus, so the same key that deletes library rows elsewhere takes the
    // play-list entry, and does so without a question. The media file's row in the library must
    // survive.
    QTest::keyClick(videos, Qt::Key_Delete);
    EXPECT_EQ(videos->count(), 0);
    EXPECT_TRUE(prompts.Prompts().empty());
    EXPECT_EQ(control<QTreeWidget>(ctrl::MediaLibrary)->topLevelItemCount(), 1);
}

} // namespace
