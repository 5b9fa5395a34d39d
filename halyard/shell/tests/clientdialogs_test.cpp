/*
 * Drives the add-client dialog and the client information dialog through their own widgets, which
 * are looked up by object name and clicked or filled as a user would. The messages that a click
 * raises are collected by ScriptedPrompts and compared as text. One table test calls the static
 * check without a dialog. The information dialog works on a section saved to a temporary folder,
 * so what it shows and stores can be compared with the file.
 */
#include "halyard/shell/caddclient.h"
#include "halyard/shell/cclientinfodlg.h"

#include "tessel/ping/ping.h"
#include "testsupport/dialogoperator.h"
#include "testsupport/scriptedprompts.h"

#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using halyard::CAddClient;
using vexotest::DialogOperator;

TEST(AddClient, ChecksPortThenIpThenName)
{
    using P = CAddClient::Problem;
    // Rows break later fields as well as the expected one, which proves the order. The first row
    // has a bad port, IP and name yet reports just the port; once the port is 2000, the same "bad"
    // IP is what gets reported. The last row shows that letters after the digits are accepted.
    const struct
    {
        const char* port;
        const char* ip;
        const char* name;
        P problem;
    } cases[] = {{"1999", "bad", "", P::PortOutOfRange},
                 {"65536", "127.0.0.1", "A", P::PortOutOfRange},
                 {"2000", "bad", "", P::BadIp},
                 {"65535", "127.0.0.1", "", P::EmptyName},
                 {"5001ab", "127.0.0.1", "A", P::None}};
    for (const auto& c : cases) {
        EXPECT_EQ(CAddClient::Check(c.port, c.ip, c.name), c.problem) << c.port << " " << c.ip;
    }
}

TEST(AddClient, DialogStatesAndMessages)
{
    // Declared ahead of the dialog so that it outlives it: locals are destroyed in reverse order.
    vexotest::ScriptedPrompts prompts;
    CAddClient dialog;
    auto* port = dialog.findChild<QLineEdit*>("socketPort");
    EXPECT_EQ(port->text(), "5001");
    EXPECT_FALSE(port->isEnabled());
    dialog.findChild<QRadioButton*>("forwardingPort")->click();
    EXPECT_TRUE(port->isEnabled());
    // Together with the IP "1.2" and the empty name, this gives OK three faults at once; 70000
    // lies above the limit of 65535.
    port->setText("70000");
    dialog.findChild<QLineEdit*>("connectionIp")->setText("1.2");
    dialog.findChild<QPushButton*>("ok")->click();
    // Only the port is reported, and it goes back to the default.
    EXPECT_EQ(prompts.Texts(),
              (std::vector<std::string>{"The Socket Port input value is out of range!"}));
    EXPECT_EQ(port->text(), "5001");
    EXPECT_TRUE(dialog.findChild<QRadioButton*>("forwardingPort")->isChecked());
    dialog.findChild<QPushButton*>("ok")->click();
    EXPECT_TRUE(prompts.Saw("Please enter corect IP format"));
    dialog.findChild<QLineEdit*>("connectionIp")->setText("127.0.0.5");
    dialog.findChild<QPushButton*>("ok")->click();
    EXPECT_TRUE(prompts.Saw("Please enter a name"));
    // A QDialog's result starts as Rejected, so this shows that none of the failed OK clicks
    // accepted the dialog.
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    dialog.findChild<QLineEdit*>("name")->setText("Lobby1");
    // The port is handed on as typed, letters included; it is not reduced to 6001.
    port->setText("6001xy");
    dialog.findChild<QPushButton*>("ok")->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.Information().socketPort, "6001xy");

    // NetWork Config to a silent host names it without a blank.
    tessel::SetPingProbe([](int, const std::string&) { return false; });
    // The exact comparison below needs a list without the messages of the earlier clicks.
    prompts.Clear();
    dialog.findChild<QPushButton*>("networkConfig")->click();
    // An empty probe replaces the failing one, so that later tests do not inherit it.
    tessel::SetPingProbe({});
    EXPECT_EQ(prompts.Texts(), (std::vector<std::string>{"Can not connect to127.0.0.5"}));
}

TEST(ClientInfo, ViewEditSaveAndReload)
{
    QTemporaryDir dir;
    const std::string root = dir.path().toStdString() + "/";
    // Saving does not create the group's folder, so it has to exist first.
    QDir(dir.path()).mkpath("programs/Hall");
    halyard::ClientInformation info;
    info.alias = "Front";
    info.socketPort = "15001"; // holds 5001: the default radio
    ASSERT_TRUE(halyard::SaveClientInformation(root, "Hall", "Lobby1", info));

    vexotest::ScriptedPrompts prompts;
    halyard::CClientInfoDlg dialog(root, "Hall", "Lobby1");
    auto* alias = dialog.findChild<QLineEdit*>("alias");
    auto* port = dialog.findChild<QLineEdit*>("socketPort");
    auto* save = dialog.findChild<QPushButton*>("save");
    auto* edit = dialog.findChild<QPushButton*>("edit");
    EXPECT_EQ(alias->text(), "Front");
    EXPECT_FALSE(alias->isEnabled());
    EXPECT_TRUE(dialog.findChild<QRadioButton*>("defaultPort")->isChecked());
    EXPECT_FALSE(save->isEnabled());

    edit->click();
    EXPECT_TRUE(alias->isEnabled());
    EXPECT_FALSE(edit->isEnabled());
    dialog.findChild<QRadioButton*>("forwardingPort")->click();
    // Choosing forwarding keeps the stored port as the starting text.
    EXPECT_EQ(port->text(), "15001");
    // One below the lowest accepted port, 2000. The refused save resets the text to 5001 and
    // leaves the dialog in editing.
    port->setText("1999");
    save->click();
    EXPECT_TRUE(prompts.Saw("The Socket Port input value is out of range!"));
    EXPECT_EQ(port->text(), "5001");
    EXPECT_TRUE(dialog.Editing());

    // A reload while editing replaces unsaved texts.
    alias->setText("Unsaved");
    // Loading refills the fields from disk but leaves the editing state alone.
    dialog.Load();
    EXPECT_EQ(alias->text(), "Front");
    EXPECT_TRUE(alias->isEnabled());
    EXPECT_TRUE(save->isEnabled()); // still editing: Save stays usable

    alias->setText("Back");
    port->setText("6000");
    save->click();
    EXPECT_FALSE(alias->isEnabled());
    EXPECT_TRUE(edit->isEnabled());
    // Read back from disk, not from the widgets, to prove that the second save reached the file.
    const auto stored = halyard::LoadClientInformation(root, "Hall", "Lobby1");
    EXPECT_EQ(stored.alias, "Back");
    EXPECT_EQ(stored.socketPort, "6000");

    // A client without a section: empty fields, forwarding checked.
    halyard::CClientInfoDlg missing(root, "Hall", "Nobody");
    EXPECT_TRUE(missing.findChild<QLineEdit*>("alias")->text().isEmpty());
    EXPECT_TRUE(missing.findChild<QRadioButton*>("forwardingPort")->isChecked());
}

} // namespace
