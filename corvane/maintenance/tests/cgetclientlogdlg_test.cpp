/*
 * Drives the client log dialog, and the exported functions that fetch logs, against a simulated
 * player on the loopback address. The fixture sets up a private console folder, a ping probe that
 * says yes and a short wait time, and starts the simulator. Tests then find widgets by object
 * name, click them or emit their signals, and read the outcome from three places: the recorded
 * prompts, the widgets and the simulator's stored values. Folder, probe and wait time are set
 * through free or static functions, not on the dialog, so they outlast a test unless teardown puts
 * them back.
 */
#include "corvane/maintenance/cgetclientlogdlg.h"

#include "tessel/config/consolefolder.h"
#include "tessel/ping/ping.h"
#include "tessel/protocol/link.h"
#include "testsupport/scriptedprompts.h"
#include "tools/dsp-sim/dspsimulator.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTranslator>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {

using namespace corvane;
namespace fs = std::filesystem;

// Shared state for the dialog tests. A test makes its own dialog from single(), after changing the
// simulator or the client settings it wants to differ.
class LogDialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // mkdtemp writes the chosen name over the X characters, so it needs the string's own
        // writable buffer, and pattern holds the real path afterwards.
        std::string pattern = (fs::temp_directory_path() / "vexo-logdlg-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        home = pattern + "/";
        tessel::ConsoleFolder::SetHome(home);
        tessel::DspSetWaitTime(1);
        tessel::SetPingProbe([](int, const std::string&) { return true; });
        ASSERT_TRUE(sim.start());
    }
    void TearDown() override
    {
        tessel::SetPingProbe({});
        tessel::DspSetWaitTime(2);
        tessel::ConsoleFolder::SetHome({});
        // The error_code overload keeps remove_all from throwing, so a failed cleanup does not
        // turn into a test failure.
        std::error_code ignored;
        fs::remove_all(home, ignored);
    }

    // Settings for one player in single mode. The port is read from the running simulator, so call
    // this after SetUp has started it.
    CGetClientLogDlg::Clients single() const
    {
        CGetClientLogDlg::Clients clients;
        clients.addresses = {"127.0.0.1"};
        clients.names = {"lobby"};
        clients.groupName = "shops";
        clients.port = sim.port();
        clients.informationFile = home + "information.ini"; // missing: port 0
        return clients;
    }

    // Gives null when no child has both this type and this object name. Callers use the result
    // unchecked, so renaming a widget in the dialog means changing the name here too.
    template <class W> static W* child(QDialog& dialog, const char* name)
    {
        return dialog.findChild<W*>(QString::fromLatin1(name));
    }

    std::string home;
    dspsim::DspSimulator sim;
    vexotest::ScriptedPrompts prompts;
};

TEST_F(LogDialogTest, ReserveDaysFromTheStoredDuration)
{
    // The list starts at one day, so the index is the stored number less one: "7" selects index 6,
    // and Set writes 6 + 1 = 7 back. "0" is raised to the first entry. "31" is past the 30
    // entries, which leaves index -1, and Set then writes -1 + 1 = 0.
    const struct
    {
        const char* stored; // nullptr: the player has none
        int selected;
        const char* setWrites;
    } cases[] = {{"7", 6, "7"}, {"0", 0, "1"}, {nullptr, 0, "1"}, {"31", -1, "0"}};
    for (const auto& c : cases) {
        if (c.stored != nullptr) {
            // Takes away the canned reply a preceding case may have left; otherwise the "31" case,
            // which follows the missing one, would not be answered from the stored value.
            sim.setCannedReply("39", std::nullopt);
            sim.setValue(dspsim::Store::Network, "LOGDURATION", c.stored);
        } else {
            // Code 39 is the read request, so just the reading is refused here. Set sends code 38
            // and still reaches the store.
            sim.setCannedReply("39", std::string("39;-1;"));
        }
        CGetClientLogDlg dialog(single());
        ASSERT_TRUE(dialog.Initialize());
        EXPECT_EQ(dialog.windowTitle(), "Get Client 127.0.0.1 playing log report");
        auto* reserve = child<QComboBox>(dialog, "reserveDay");
        EXPECT_EQ(reserve->count(), 30);
        EXPECT_EQ(reserve->currentIndex(), c.selected) << (c.stored ? c.stored : "missing");
        child<QPushButton>(dialog, "set")->click();
        EXPECT_EQ(sim.value(dspsim::Store::Network, "LOGDURATION"), c.setWrites);
        EXPECT_EQ(prompts.Prompts().back().text, "Setting Successfully!!");
        EXPECT_EQ(prompts.Prompts().back().caption, "Get Client Log Report");
    }
}

TEST_F(LogDialogTest, OpeningFailures)
{
    sim.setSecurity(true, "other");
    {
        // The inner scope ends this dialog before the simulator is stopped for the second half.
        CGetClientLogDlg dialog(single());
        EXPECT_TRUE(dialog.Initialize()); // stays open, nothing selected
        EXPECT_EQ(child<QComboBox>(dialog, "reserveDay")->currentIndex(), -1);
        EXPECT_EQ(prompts.Prompts().back().text, "Security Key Mismatch");
    }
    // With nothing listening any more Initialize fails, unlike the key mismatch above, which still
    // lets the dialog open.
    sim.stop();
    CGetClientLogDlg dialog(single());
    EXPECT_FALSE(dialog.Initialize());
    EXPECT_EQ(prompts.Prompts().back().text, "Can not connect to client lobby !");
}

TEST_F(LogDialogTest, MonthChangeRefillsDaysWithTheFebruaryRule)
{
    CGetClientLogDlg::Clients clients = single();
    // Group mode has no single player whose duration could be shown, so the reserve list and Set
    // are disabled.
    clients.groupMode = true;
    CGetClientLogDlg dialog(clients);
    ASSERT_TRUE(dialog.Initialize());
    EXPECT_EQ(dialog.windowTitle(), "Get Group playing log report");
    EXPECT_FALSE(child<QComboBox>(dialog, "reserveDay")->isEnabled());
    EXPECT_FALSE(child<QPushButton>(dialog, "set")->isEnabled());
    auto* year = child<QComboBox>(dialog, "startYear");
    auto* month = child<QComboBox>(dialog, "startMonth");
    auto* day = child<QComboBox>(dialog, "startDay");
    EXPECT_EQ(year->count(), 24);
    EXPECT_EQ(year->itemText(0), "2006");
    EXPECT_EQ(month->itemText(11), "Dec");

    // Year indexes count from 2006, so 2 is 2008, a leap year.
    year->setCurrentIndex(2); // 2008
    month->setCurrentIndex(1);
    // QComboBox emits activated on a user's choice and not on setCurrentIndex, so the test has to
    // emit it for the dialog to react.
    emit month->activated(1);
    EXPECT_EQ(day->count(), 29);
    EXPECT_EQ(day->currentIndex(), -1);
    year->setCurrentIndex(1); // 2007: a year change keeps the days
    emit year->activated(1);
    EXPECT_EQ(day->count(), 29);
    // The refill happens on the month signal and uses the year selected by then: 2007 gives 28
    // days.
    emit month->activated(1);
    EXPECT_EQ(day->count(), 28);
    // The end row is its own.
    EXPECT_NE(child<QComboBox>(dialog, "endDay")->currentIndex(), -1);
}

TEST_F(LogDialogTest, GetLogCannotStartTwiceWhileWaiting)
{
    // The bad checksum makes fetching the log fail, and the failure prompt gives the test a moment
    // in the middle of a run.
    sim.setWrongChecksum(true);
    CGetClientLogDlg::Clients clients = single();
    clients.informationFile.clear(); // the given port
    CGetClientLogDlg dialog(clients);
    ASSERT_TRUE(dialog.Initialize());
    child<QPushButton>(dialog, "getLog")->click();
    EXPECT_TRUE(prompts.Saw("Please keyin the destination file or folder!"));

    dialog.SetFolder(QString::fromStdString(home));
    // Proves that the handler ran; without it the test would pass even if the failure prompt never
    // came.
    bool checked = false;
    // Runs inside the getLog click below, while the dialog waits for the prompt's answer.
    prompts.OnPrompt([&](const vexotest::ScriptedPrompts::Prompt& prompt) {
        if (prompt.text.rfind("Get Log Report Fail", 0) == 0) {
            checked = true;
            EXPECT_TRUE(dialog.Running());
            EXPECT_FALSE(child<QPushButton>(dialog, "getLog")->isEnabled());
            EXPECT_FALSE(child<QPushButton>(dialog, "set")->isEnabled());
            // An unchanged connection count shows that the second click started no new exchange
            // with the player.
            const int before = sim.connectionsAccepted();
            child<QPushButton>(dialog, "getLog")->click(); // ignored
            dialog.done(QDialog::Accepted);                // ignored too
            EXPECT_EQ(sim.connectionsAccepted(), before);
        }
    });
    child<QPushButton>(dialog, "getLog")->click();
    EXPECT_TRUE(checked);
    EXPECT_FALSE(dialog.Running());
    EXPECT_TRUE(child<QPushButton>(dialog, "getLog")->isEnabled());
    EXPECT_EQ(child<QLabel>(dialog, "status")->text(), "Completed!!");
    EXPECT_EQ(prompts.Prompts().back().text, "Completed");
}

// Marks every text the library asks the translator for.
class Marker : public QTranslator
{
public:
    // A null string means "no translation here", so Qt goes on to other translators or the source
    // text for contexts outside corvane.
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        return QString::fromLatin1(context).startsWith(QLatin1String("corvane"))
                   ? QStringLiteral("<%1>").arg(QString::fromUtf8(source))
                   : QString();
    }
    // The base class reports empty when no file was loaded; this one has texts to give without a
    // file.
    bool isEmpty() const override { return false; }
};

TEST_F(LogDialogTest, EveryMessageOfAGetLogRunIsTranslated)
{
    sim.setWrongChecksum(true);
    CGetClientLogDlg::Clients clients = single();
    clients.informationFile.clear(); // the given port
    CGetClientLogDlg dialog(clients);
    ASSERT_TRUE(dialog.Initialize());
    Marker marker;
    QCoreApplication::installTranslator(&marker);
    child<QPushButton>(dialog, "getLog")->click();
    ASSERT_FALSE(prompts.Prompts().empty());
    EXPECT_EQ(prompts.Prompts().back().text, "<Please keyin the destination file or folder!>");
    EXPECT_EQ(prompts.Prompts().back().caption, "<Get Log Report!!>");

    dialog.SetFolder(QString::fromStdString(home));
    child<QPushButton>(dialog, "getLog")->click();
    EXPECT_TRUE(prompts.Saw("<Get Log Report Fail--IP:127.0.0.1>"));
    EXPECT_EQ(child<QLabel>(dialog, "status")->text(), "<Completed!!>");
    EXPECT_EQ(prompts.Prompts().back().text, "<Completed>");
    EXPECT_EQ(prompts.Prompts().back().caption, "<Get Group Log Report>");
    child<QPushButton>(dialog, "set")->click();
    EXPECT_EQ(prompts.Prompts().back().text, "<Setting Successfully!!>");
    EXPECT_EQ(prompts.Prompts().back().caption, "<Get Client Log Report>");
    // Left installed, the marker would answer for a text the Japanese module lacks, and the
    // bracketed result would satisfy the inequality check below.
    QCoreApplication::removeTranslator(&marker);

    // The shipped Japanese module has them under the same names.
    QTranslator japanese;
    ASSERT_TRUE(japanese.load(QDir(qEnvironmentVariable("VEXO_BINARY_DIR"))
                                  .filePath(QStringLiteral("share/halyard/JapaHalyard.qm"))));
    QCoreApplication::installTranslator(&japanese);
    // Emptying the folder brings back the missing destination prompt, so no player is contacted
    // for this check.
    dialog.SetFolder(QString());
    child<QPushButton>(dialog, "getLog")->click();
    const auto shown = prompts.Prompts().back();
    QCoreApplication::removeTranslator(&japanese);
    EXPECT_NE(shown.text, "Please keyin the destination file or folder!");
    EXPECT_FALSE(shown.text.empty());
    EXPECT_EQ(shown.caption, QString::fromUtf8("ログレポートの取得").toStdString());
}

// Needs no fixture: empty client lists, a null address and an octet above 255 are each answered
// with 0.
TEST(LogExports, RefuseWhatTheyCannotOpen)
{
    EXPECT_EQ(ExGetGroupClientLog({}, {}, "g", 0, nullptr, 1, ""), 0);
    EXPECT_EQ(ExGetClientLog(nullptr, 5001, nullptr, nullptr), 0);
    EXPECT_EQ(ExGetClientLog("300.1.1.1", 5001, nullptr, nullptr), 0);
}

} // namespace
