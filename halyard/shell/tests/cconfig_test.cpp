/*
 * Tests the settings rules and the CConfig dialog built on them against real files in a temporary
 * folder. The fixture gives each test its own console folder, key folder and workspace, and points
 * the process-wide home setting and XDG_CONFIG_HOME at them. Tests write ini entries, then call
 * ConfigSettings directly or click widgets found by object name. They check the result in the
 * files, in the configuration object and in the messages that the scripted prompts recorded.
 */
#include "halyard/shell/cconfig.h"
#include "halyard/shell/configsettings.h"

#include "rs232/state/rs232state.h"
#include "tessel/config/atomicfile.h"
#include "tessel/config/consoleconfig.h"
#include "tessel/config/consolefolder.h"
#include "tessel/config/profilefile.h"
#include "testsupport/scriptedprompts.h"

#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {

using halyard::ConfigSettings;
namespace fs = std::filesystem;

std::string read(const std::string& path)
{
    std::string text;
    tessel::ReadWholeFile(path, text);
    return text;
}

class SettingsTest : public ::testing::Test
{
protected:
    // The order matters: the home folder and its config.ini have to be in place before the
    // configuration is created and loaded, since port 8000 and the workspace root come from there.
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "vexo-config-XXXXXX").string();
        // mkdtemp replaces the X characters in the string itself, so base can be built only after
        // the call.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        base = pattern + "/";
        fs::create_directories(base + "home");
        fs::create_directories(base + "keys");
        fs::create_directories(base + "work/media_db/pic");
        const char* old = std::getenv("XDG_CONFIG_HOME");
        // Copied because the setenv below may invalidate the pointer from getenv. hadXdg separates
        // a variable that was unset from one that was set but empty, so TearDown can restore
        // either.
        oldXdg = old != nullptr ? old : "";
        hadXdg = old != nullptr;
        setenv("XDG_CONFIG_HOME", (base + "keys").c_str(), 1);
        tessel::ConsoleFolder::SetHome(base + "home");
        tessel::ProfileFile::Write(base + "home/config.ini", "Local", "WEB_PORT", "8000");
        tessel::ProfileFile::Write(base + "home/config.ini", "Dir", "ROOTDIR", base + "work/");
        config = std::make_unique<tessel::CConsoleConfig>(base + "home");
        config->Load();
    }
    void TearDown() override
    {
        if (hadXdg) {
            setenv("XDG_CONFIG_HOME", oldXdg.c_str(), 1);
        } else {
            unsetenv("XDG_CONFIG_HOME");
        }
        tessel::ConsoleFolder::SetHome({});
        std::error_code ignored;
        // The error-code form keeps a failed clean-up from throwing out of TearDown.
        fs::remove_all(base, ignored);
    }
    // Writes to the workspace's config.ini, whereas port and root are in the home folder's. Tests
    // call this after Load and so count on LoadServerIp reading the file afresh.
    void serverMode(const std::string& mode, const std::string& address)
    {
        tessel::ProfileFile::Write(base + "work/config.ini", "Server_IP", "Server_IP_MODE", mode);
        tessel::ProfileFile::Write(base + "work/config.ini", "Server_IP", "ServerIP", address);
    }

    // Ends with "/", so tests append names to it directly.
    std::string base;
    std::string oldXdg;
    bool hadXdg = false;
    std::unique_ptr<tessel::CConsoleConfig> config;
    vexotest::ScriptedPrompts prompts;
};

TEST_F(SettingsTest, ChangeTestInBothServerModes)
{
    // Advanced, untouched: as if cancelled, nothing written.
    serverMode("Advanced", "127.0.0.7");
    {
        ConfigSettings settings(*config);
        ConfigSettings::Values values = settings.Open();
        EXPECT_EQ(values.root, base + "work/");
        EXPECT_EQ(values.port, "8000");
        EXPECT_FALSE(values.defaultMode);
        EXPECT_EQ(values.address, "127.0.0.7");
        // Serves as a marker: Apply clears the current program once it gets past the change test,
        // so "shops" surviving shows that it returned early.
        config->SetCurrentProgram("shops");
        bool port = false;
        bool root = false;
        EXPECT_EQ(settings.Apply(values, port, root), ConfigSettings::Commit::Unchanged);
        EXPECT_EQ(config->CurrentProgram(), "shops");

        // A bad address: port saved, the dialog stays; then a good one commits.
        values.port = "9000abc";
        // Three numbers instead of four, so the address check refuses it after the port has been
        // saved.
        values.address = "127.0.0";
        EXPECT_EQ(settings.Apply(values, port, root), ConfigSettings::Commit::BadAddress);
        EXPECT_TRUE(port);
        // The file keeps the text as typed, while the configuration uses its leading number.
        EXPECT_EQ(config->WebPort(), 9000);
        EXPECT_EQ(tessel::ProfileFile::Read(base + "home/config.ini", "Local", "WEB_PORT", 64),
                  "9000abc");
        // Only the address differs from here on, because the refused call already made "9000abc"
        // the remembered port.
        values.address = "127.0.0.8";
        EXPECT_EQ(settings.Apply(values, port, root), ConfigSettings::Commit::Committed);
        EXPECT_EQ(config->LoadServerIp().address, "127.0.0.8");
        EXPECT_EQ(config->LoadServerIp().mode, "Advanced");
        EXPECT_EQ(config->CurrentProgram(), "");
    }
    // Default, untouched: OK commits and refreshes the address.
    serverMode("Default", "");
    ConfigSettings settings(*config);
    const ConfigSettings::Values values = settings.Open();
    EXPECT_TRUE(values.defaultMode);
    config->SetCurrentProgram("shops");
    // Both start as true to show that Apply resets them even when neither port nor root has
    // changed.
    bool port = true;
    bool root = true;
    // Open remembered the text "Default", which the address shown cannot equal, so the untouched
    // values still commit.
    EXPECT_EQ(settings.Apply(values, port, root), ConfigSettings::Commit::Committed);
    EXPECT_FALSE(port);
    EXPECT_FALSE(root);
    EXPECT_EQ(config->CurrentProgram(), "");
    EXPECT_EQ(config->LoadServerIp().mode, "Default");
    EXPECT_EQ(config->LoadServerIp().address, tessel::CConsoleConfig::LocalHostIp());
}

// The RS232 editor gets the workspace prefix the configuration gives, with
// its final "/", whatever was typed.
TEST_F(SettingsTest, Rs232EditorGetsTheEffectiveRoot)
{
    fs::create_directories(base + "other");
    const struct
    {
        std::string typed;
        std::string root;
    } cases[] = {{base + "work/", base + "work/"},  // untouched: as if cancelled
                 {base + "other", base + "other/"}, // no final "/"
                 {"relative/dir", base + "home/"},  // not absolute: the console folder
                 {base + "work/", base + "work/"}};
    // The cases share one configuration, so each starts from the root the one before it saved. The
    // last therefore really changes the root from the console folder back to the workspace, while
    // the first, with the same text, changes nothing.
    for (const auto& c : cases) {
        serverMode("Advanced", "127.0.0.7");
        ConfigSettings settings(*config);
        ConfigSettings::Values values = settings.Open();
        values.root = c.typed;
        bool port = false;
        bool root = false;
        // A wrong value put in beforehand, so the check passes only if Apply sets the path, on its
        // unchanged branch too.
        rs232::SetRootPath("stale");
        settings.Apply(values, port, root);
        EXPECT_EQ(rs232::GetRootPath(), c.root) << c.typed;
        EXPECT_EQ(config->EffectiveRoot(), c.root) << c.typed;
    }
    // The path outlives the fixture, so it is emptied for the tests that follow.
    rs232::SetRootPath({});
}

TEST_F(SettingsTest, KeyLengthRule)
{
    ConfigSettings settings(*config);
    EXPECT_EQ(settings.SetSecurityKey("", 0), ConfigSettings::KeyResult::Empty);
    EXPECT_EQ(settings.SetSecurityKey("123456789", 9), ConfigSettings::KeyResult::TooLong);
    // Neither refused key may have reached the configuration.
    EXPECT_EQ(config->SecurityKey(), "");
    // Eight characters is the limit itself and is still accepted.
    EXPECT_EQ(settings.SetSecurityKey("12345678", 8), ConfigSettings::KeyResult::Stored);
    EXPECT_EQ(config->SecurityKey(), "12345678");
    const std::string stored =
        tessel::ProfileFile::Read(base + "home/config.ini", "Local", "SECURITY", 128);
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test.
    EXPECT_EQ(stored.rfind("enc1:", 0), 0u); // never in the clear
    EXPECT_EQ(tessel::CConsoleConfig::ReadSecurityKeyFrom(base + "home/config.ini"), "12345678");
}

TEST_F(SettingsTest, DialogKeyLogoAndRoot)
{
    serverMode("Advanced", "127.0.0.7");
    bool selected = false;
    int refreshed = 0;
    // The last two hooks record that they ran, so the OK clicks at the end can be told apart: a
    // cancelled one runs neither, a committed one with a new root runs both.
    halyard::CConfig dialog(*config, {{}, nullptr, [&] { ++refreshed; }, [&] { selected = true; }});
    auto* key = dialog.findChild<QLineEdit*>("securityKey");
    EXPECT_EQ(key->echoMode(), QLineEdit::Password);
    EXPECT_TRUE(dialog.findChild<QPushButton*>("rs232Config")->isEnabled());
    EXPECT_FALSE(dialog.findChild<QWidget*>("serverAddressGroup")->isHidden());

    const struct
    {
        const char* key;
        const char* text;
        const char* caption;
    } keys[] = {{"", "Warring: Do not accept empty character!", "Warring"},
                {"123456789", "Error: The security key limit of 8 character!", "Error"},
                {"abcdefgh", "The setting successfully", "OK"}};
    // The prompts are not cleared between passes, so the newest entry is the one to compare.
    for (const auto& k : keys) {
        key->setText(QString::fromLatin1(k.key));
        dialog.findChild<QPushButton*>("setKey")->click();
        EXPECT_EQ(prompts.Prompts().back().text, k.text);
        EXPECT_EQ(prompts.Prompts().back().caption, k.caption);
    }

    // Each limit is exceeded by one pixel on its own, then both are met exactly. The stored case
    // has to come last, because the refused ones check that no logo.jpg exists yet.
    const struct
    {
        int width;
        int height;
        bool stored;
    } logos[] = {{721, 480, false}, {720, 481, false}, {720, 480, true}};
    for (const auto& l : logos) {
        const std::string path = base + "logo" + std::to_string(l.width) + ".jpg";
        QImage image(l.width, l.height, QImage::Format_RGB32);
        image.fill(Qt::blue);
        ASSERT_TRUE(image.save(QString::fromStdString(path), "JPG"));
        // Cleared on each pass, so an empty list later means that this picture raised no message.
        prompts.Clear();
        dialog.UseLogo(QString::fromStdString(path));
        if (l.stored) {
            EXPECT_TRUE(prompts.Prompts().empty());
            EXPECT_EQ(read(base + "work/logo.jpg"), read(path));
            EXPECT_EQ(read(base + "work/logo.ini"), "FILE=logo.jpg\r\nW=720\r\nH=480\r\n");
        } else {
            EXPECT_EQ(prompts.Prompts().back().text,
                      "The Width must be less than 720,height must less than 480");
            EXPECT_FALSE(fs::exists(base + "work/logo.jpg"));
        }
    }
    // Has the right extension but no picture data, so the error has to come from reading the
    // content.
    tessel::WriteFileAtomic(base + "broken.jpg", "not a picture");
    dialog.UseLogo(QString::fromStdString(base + "broken.jpg"));
    EXPECT_EQ(prompts.Prompts().back().text, "Get Image Info error");

    // Browsed root ends with "/", a cancelled browse shows the root again.
    auto* root = dialog.findChild<QLineEdit*>("rootDir");
    // Changes the field and not the configuration, which is why the cancelled browse below can
    // bring back the workspace root.
    dialog.UseBrowsedRoot(QString::fromStdString(base + "other"));
    EXPECT_EQ(root->text().toStdString(), base + "other/");
    dialog.UseBrowsedRoot(QString());
    EXPECT_EQ(root->text().toStdString(), base + "work/");

    // OK untouched in Advanced mode: cancelled, no hooks.
    dialog.findChild<QPushButton*>("ok")->click();
    // The cancelled browse restored the root text, so port, root and address again equal what was
    // remembered on opening.
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(refreshed, 0);

    fs::create_directories(base + "other");
    // The same dialog object is used again after its rejection; now the root differs, so OK
    // commits.
    root->setText(QString::fromStdString(base + "other/"));
    dialog.findChild<QPushButton*>("ok")->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(refreshed, 1);
    EXPECT_TRUE(selected);
    EXPECT_EQ(config->EffectiveRoot(), base + "other/");
}

// Shown, so a desktop with several addresses can pick the one the players
// reach without editing config.ini.
TEST_F(SettingsTest, ServerAddressChoosesAmongTheLocalAddresses)
{
    serverMode("Default", "");
    // Depends on the machine and may be empty, so checks that need an entry are guarded.
    const std::vector<std::string> local = tessel::CConsoleConfig::LocalIpv4Addresses();
    if (!local.empty()) {
        EXPECT_EQ(local.front(), tessel::CConsoleConfig::LocalHostIp());
    }
    // The loopback address must not be offered, as other machines cannot reach this one by it.
    EXPECT_EQ(std::find(local.begin(), local.end(), "127.0.0.1"), local.end());
    {
        halyard::CConfig dialog(*config, {});
        auto* address = dialog.findChild<QComboBox*>("serverIp");
        auto* defaultMode = dialog.findChild<QRadioButton*>("serverDefault");
        auto* advanced = dialog.findChild<QRadioButton*>("serverAdvanced");
        ASSERT_NE(address, nullptr);
        EXPECT_FALSE(dialog.findChild<QWidget*>("serverAddressGroup")->isHidden());
        EXPECT_TRUE(address->isEditable());
        // Asserted and not just expected, because the loop below uses the combo box index to read
        // from local.
        ASSERT_EQ(address->count(), static_cast<int>(local.size()));
        for (int i = 0; i < address->count(); ++i) {
            EXPECT_EQ(address->itemText(i).toStdString(), local[static_cast<std::size_t>(i)]);
        }
        EXPECT_TRUE(defaultMode->isChecked());
        EXPECT_FALSE(address->isEnabled());
        EXPECT_EQ(address->currentText().toStdString(), tessel::CConsoleConfig::LocalHostIp());

        advanced->click();
        EXPECT_TRUE(address->isEnabled());
        EXPECT_FALSE(defaultMode->isChecked());
        // On an editable combo box this changes the edit text and adds no entry to the list.
        address->setCurrentText(QStringLiteral("127.0.0"));
        dialog.findChild<QPushButton*>("ok")->click();
        EXPECT_EQ(prompts.Prompts().back().text, "Please enter corect IP format");
        // Apply checks the address before it saves the mode, so the stored setting is still the
        // one the test began with.
        EXPECT_EQ(config->LoadServerIp().mode, "Default") << "the bad address is not stored";
        if (!local.empty()) {
            address->setCurrentIndex(address->count() - 1); // picked, not typed
            EXPECT_EQ(address->currentText().toStdString(), local.back());
        }
        address->setCurrentText(QStringLiteral("127.0.0.9"));
        dialog.findChild<QPushButton*>("ok")->click();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(config->LoadServerIp().mode, "Advanced");
        EXPECT_EQ(config->LoadServerIp().address, "127.0.0.9");
        // Looks at the raw file to confirm the exact key and the CR LF line end, which reading
        // through the configuration would not show.
        EXPECT_NE(read(base + "work/config.ini").find("ServerIP=127.0.0.9\r\n"), std::string::npos);
    }
    {
        // A second dialog opens on what the first one stored, which checks the way back from file
        // to widgets.
        halyard::CConfig dialog(*config, {});
        auto* address = dialog.findChild<QComboBox*>("serverIp");
        EXPECT_TRUE(dialog.findChild<QRadioButton*>("serverAdvanced")->isChecked());
        EXPECT_TRUE(address->isEnabled());
        EXPECT_EQ(address->currentText(), QStringLiteral("127.0.0.9"));
        dialog.findChild<QRadioButton*>("serverDefault")->click();
        EXPECT_FALSE(address->isEnabled());
        EXPECT_EQ(address->currentText().toStdString(), tessel::CConsoleConfig::LocalHostIp());
        dialog.findChild<QPushButton*>("ok")->click();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(config->LoadServerIp().mode, "Default");
        EXPECT_EQ(config->LoadServerIp().address, tessel::CConsoleConfig::LocalHostIp());
    }
    if (!local.empty()) {
        // A stored address that is one of the offered ones is that entry.
        serverMode("Advanced", local.back());
        // The last entry is used so that, with several addresses, a dialog that simply kept the
        // first one would fail. With a single address the expected index is 0.
        halyard::CConfig dialog(*config, {});
        auto* address = dialog.findChild<QComboBox*>("serverIp");
        EXPECT_EQ(address->currentIndex(), address->count() - 1);
        EXPECT_EQ(address->currentText().toStdString(), local.back());
    }
}

TEST_F(SettingsTest, FwUpdateNeedsAGroup)
{
    // The first hook supplies a group name that has no group behind it and the second is null, so
    // the click has to end in the message and not in an update.
    halyard::CConfig dialog(*config, {[] { return QStringLiteral("nothing"); }, nullptr, {}, {}});
    dialog.findChild<QPushButton*>("fwUpdate")->click();
    EXPECT_EQ(prompts.Prompts().back().text, "Please select a group");
    EXPECT_EQ(prompts.Prompts().back().caption, "Vexo");
}

TEST_F(SettingsTest, LibrarySizeCountsEveryFileBelow)
{
    tessel::WriteFileAtomic(base + "work/media_db/pic.db", "12345");
    tessel::WriteFileAtomic(base + "work/media_db/pic/a.jpg", std::string(1000, 'x'));
    fs::create_directories(base + "work/media_db/video/deep");
    tessel::WriteFileAtomic(base + "work/media_db/video/deep/b.mpg", std::string(70000, 'y'));
    // 5 + 1000 + 70000 = 71005, so files at different depths are counted and the folders
    // themselves add nothing.
    EXPECT_EQ(ConfigSettings::LibrarySize(base + "work/media_db"), 71005u);
    // A missing folder gives 0 and no exception.
    EXPECT_EQ(ConfigSettings::LibrarySize(base + "missing"), 0u);
}

} // namespace
