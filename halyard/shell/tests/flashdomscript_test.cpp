/*
 * Checks the shell script that FlashDomScript builds from a set of fields and the dialog that
 * exports it. Values are compared as text and also run through the real sh, since quoting is right
 * only if the shell gives back the same value. The fixture supplies temporary home, data and
 * output folders, and Export writes FlashDOM.sh into the last of these, with setkey beside it when
 * the data folder has one. Refused values must leave no script behind.
 */
#include "halyard/shell/cexportconfigdlg.h"
#include "halyard/shell/flashdomscript.h"

#include "tessel/config/atomicfile.h"
#include "tessel/config/consolefolder.h"
#include "tessel/config/profilefile.h"
#include "testsupport/scriptedprompts.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

using halyard::FlashDomScript;
namespace fs = std::filesystem;

std::string read(const std::string& path)
{
    std::string text;
    tessel::ReadWholeFile(path, text);
    return text;
}

// What sh makes of a word.
std::string throughShell(const std::string& word)
{
    // The word is joined in without further quoting, so that sh itself parses it; printf '%s' adds
    // no line end that would upset the comparison.
    const std::string command = "printf '%s' " + word;
    FILE* pipe = ::popen(command.c_str(), "r");
    std::string out;
    char buffer[256];
    std::size_t n = 0;
    // A failed popen gives a null pipe, which skips the loop and returns an empty text.
    while (pipe != nullptr && (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) {
        out.append(buffer, n);
    }
    if (pipe != nullptr) {
        ::pclose(pipe);
    }
    return out;
}

class ExportTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // mkdtemp replaces the six X in place, so it needs a writable string, and pattern then
        // holds the real folder name.
        std::string pattern = (fs::temp_directory_path() / "vexo-export-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root = pattern + "/";
        fs::create_directories(root + "home");
        fs::create_directories(root + "out");
        fs::create_directories(root + "data");
        // The folders are set through static calls and outlive the fixture, so TearDown has to
        // reset them.
        tessel::ConsoleFolder::SetHome(root + "home");
        tessel::ConsoleFolder::SetDataFolder(root + "data");
        // Written before a dialog is built, because the dialog's key3 field starts with this
        // value.
        tessel::ProfileFile::Write(root + "home/config.ini", "Local", "WEPKEY", "0123456789");
    }
    void TearDown() override
    {
        tessel::ConsoleFolder::SetHome({});
        tessel::ConsoleFolder::SetDataFolder({});
        // With an error code, remove_all reports a failure there instead of throwing out of the
        // clean-up.
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }
    std::string root;
    vexotest::ScriptedPrompts prompts;
};

TEST_F(ExportTest, DefaultsGiveTheTwentySevenLinesByteForByte)
{
    // VEXO_SOURCE_DIR has to name the source folder when the tests run, as a std::string cannot be
    // built from a null pointer.
    const std::string expected = read(std::string(std::getenv("VEXO_SOURCE_DIR")) +
                                      "/halyard/shell/tests/data/FlashDOM_defaults.sh");
    // Stops here if the expected file could not be read, so the comparison never runs against
    // nothing.
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(FlashDomScript::Script(FlashDomScript::Defaults()), expected);
}

TEST_F(ExportTest, ZonesKeysAndQuoting)
{
    // The flag makes the offset negative, and the last argument counts quarter hours: -(5 * 60 + 2
    // * 15) = -330. Below, 12 * 60 + 3 * 15 = 765.
    EXPECT_EQ(FlashDomScript::ZoneMinutes(true, 5, 2), -330);
    EXPECT_EQ(FlashDomScript::ZoneMinutes(false, 12, 3), 765);

    FlashDomScript::Fields fields = FlashDomScript::Defaults();
    fields.timeZone = -330;
    fields.defKey = 3;
    fields.securityEnable = true;
    fields.securityKey = "k3y";
    fields.essid = "x;reboot";
    const std::string script = FlashDomScript::Script(fields);
    const std::string prefix = "/mnt/storage2/setkey /mnt/storage/tmp/netconfig.ini ";
    // The search puts a line end on both sides, so the whole line must match, not a part of a
    // longer one.
    for (const std::string line : {"TIMEZONE -330\n", "DEFKEY 3\n", "SECURITYENABLE y\n",
                                   "SECURITYKEY k3y\n", "ESSID 'x;reboot'\n"}) {
        EXPECT_NE(script.find("\n" + prefix + line), std::string::npos) << line;
    }

    // Plain words stay bare, while an empty value becomes '' so that it still counts as an
    // argument. A single quote cannot stand inside single quotes: for it's, the quoting is closed,
    // an escaped quote added and the quoting opened again.
    const struct
    {
        const char* value;
        const char* word;
    } words[] = {{"192.168.0.1", "192.168.0.1"},
                 {"a-b_c.d:e/f@g+h,i=j", "a-b_c.d:e/f@g+h,i=j"},
                 {"", "''"},
                 {"x;reboot", "'x;reboot'"},
                 {"my net", "'my net'"},
                 {"it's", "'it'\\''s'"},
                 {"$(id)`id`\\", "'$(id)`id`\\'"}};
    for (const auto& w : words) {
        EXPECT_EQ(FlashDomScript::ShellWord(w.value), w.word);
        // The round trip proves that sh expands nothing: $(id) must come back as these characters,
        // not as the output of a command.
        EXPECT_EQ(throughShell(FlashDomScript::ShellWord(w.value)), w.value);
    }
}

TEST_F(ExportTest, EveryKeyLineGivesSetkeyItsThreeArgumentsEmptyValuesToo)
{
    FlashDomScript::Fields fields = FlashDomScript::Defaults();
    // Unquoted, an empty value would leave setkey two arguments, and the mode "a b" would give it
    // four.
    fields.keys[1].clear();
    fields.essid.clear();
    fields.securityKey.clear();
    fields.mode = "a b";
    std::string script = FlashDomScript::Script(fields);
    EXPECT_NE(script.find(" SECURITYKEY ''\n"), std::string::npos);
    // sh runs the key lines with setkey counting its arguments.
    std::string lines = "setkey() { printf '%s ' \"$#\"; }\n";
    const std::string tool = "/mnt/storage2/setkey ";
    // Each key line loses the tool's path and calls the function instead, with its arguments
    // unchanged. Going on from the line's end makes the search move forward to the next one.
    for (std::size_t at = script.find(tool); at != std::string::npos; at = script.find(tool, at)) {
        const std::size_t end = script.find('\n', at);
        lines += "setkey " + script.substr(at + tool.size(), end - at - tool.size()) + "\n";
        at = end;
    }
    tessel::WriteFileAtomic(root + "lines.sh", lines);
    std::string counts;
    // The script has 21 key lines, so the expected text is "3 " repeated 21 times.
    for (int i = 0; i < 21; ++i) {
        counts += "3 ";
    }
    // The double quotes keep the output as one word with its last blank; without them sh would
    // split it at the blanks.
    EXPECT_EQ(throughShell("\"$(sh " + root + "lines.sh)\""), counts);
}

TEST_F(ExportTest, ValuesWithLineEndsAreRefused)
{
    using Fields = FlashDomScript::Fields;
    // Pointers to members let one loop break each field in turn and tie it to the key that must be
    // reported.
    const struct
    {
        const char* key;
        std::string Fields::*field;
    } texts[] = {{"IPADDR", &Fields::ipAddr}, {"GATEWAY", &Fields::gateway},
                 {"MODE", &Fields::mode},     {"ESSID", &Fields::essid},
                 {"WDNS", &Fields::wDns},     {"SECURITYKEY", &Fields::securityKey}};
    for (const auto& t : texts) {
        // A line end followed by a second setting, a lone carriage return and a lone line feed are
        // each refused.
        for (const char* bad : {"x\nIPADDR=10.0.0.1", "x\r", "\n"}) {
            // Starting again from the defaults leaves one bad field per round, so the reported key
            // is unambiguous.
            FlashDomScript::Fields fields = FlashDomScript::Defaults();
            fields.*(t.field) = bad;
            const FlashDomScript::ExportOutcome outcome =
                FlashDomScript::Export(root + "out", fields);
            EXPECT_EQ(outcome.result, FlashDomScript::Result::LineEndInValue) << t.key;
            EXPECT_EQ(outcome.lineEndKey, t.key);
            EXPECT_FALSE(fs::exists(root + "out/FlashDOM.sh")) << t.key;
        }
    }
    FlashDomScript::Fields fields = FlashDomScript::Defaults();
    // The array counts from 0 and the key names from 1, so keys[3] is reported as KEY4.
    fields.keys[3] = "ab\ncd";
    EXPECT_EQ(FlashDomScript::KeyWithLineEnd(fields), "KEY4");

    halyard::CExportConfigDlg dialog;
    dialog.findChild<QLineEdit*>("essid")->setText("shop\nIPADDR=10.0.0.1");
    dialog.SetSavingPath(QString::fromStdString(root + "out/"));
    dialog.findChild<QPushButton*>("save")->click();
    EXPECT_FALSE(fs::exists(root + "out/FlashDOM.sh"));
    // Must stop the test when there is no prompt, since back() on an empty list is undefined.
    ASSERT_FALSE(prompts.Prompts().empty());
    EXPECT_EQ(prompts.Prompts().back().text, FlashDomScript::LineEndMessage("ESSID"));
    EXPECT_EQ(prompts.Prompts().back().caption, "Warning");
}

TEST_F(ExportTest, ExportWritesScriptAndCopiesSetkey)
{
    FlashDomScript::Fields fields = FlashDomScript::Defaults();
    // The default security key is empty, which is refused only while security is on; with it off,
    // the same fields export.
    fields.securityEnable = true;
    EXPECT_EQ(FlashDomScript::Export(root + "out", fields).result,
              FlashDomScript::Result::EmptySecurityKey);
    EXPECT_FALSE(fs::exists(root + "out/FlashDOM.sh"));

    fields.securityEnable = false;
    FlashDomScript::ExportOutcome outcome = FlashDomScript::Export(root + "out", fields);
    EXPECT_EQ(outcome.result, FlashDomScript::Result::Ok);
    // A missing tool does not fail the export: the result stays Ok and this flag tells the caller.
    EXPECT_FALSE(outcome.setkeyFound);
    EXPECT_EQ(read(root + "out/FlashDOM.sh"), FlashDomScript::Script(fields));

    tessel::WriteFileAtomic(root + "data/setkey", "#!/bin/sh\necho tool\n");
    ::chmod((root + "data/setkey").c_str(), 0755);
    // The folder is given with a trailing slash this time and without one above; both forms work.
    outcome = FlashDomScript::Export(root + "out/", fields);
    EXPECT_TRUE(outcome.setkeyCopied);
    EXPECT_EQ(read(root + "out/setkey"), "#!/bin/sh\necho tool\n");

    // Export does not create the target folder.
    EXPECT_EQ(FlashDomScript::Export(root + "missing/folder", fields).result,
              FlashDomScript::Result::ScriptNotWritten);
}

TEST_F(ExportTest, DialogExportsWhatTheFieldsHold)
{
    halyard::CExportConfigDlg dialog;
    EXPECT_EQ(dialog.findChild<QLineEdit*>("key3")->text(), "0123456789");
    EXPECT_EQ(dialog.findChild<QLineEdit*>("key3")->echoMode(), QLineEdit::Password);
    // Index 1 picks the negative sign, hours equal their index, and minutes go in quarters: -(5 *
    // 60 + 2 * 15) gives the -330 expected below.
    dialog.findChild<QComboBox*>("zoneSign")->setCurrentIndex(1);
    dialog.findChild<QComboBox*>("zoneHours")->setCurrentIndex(5);
    dialog.findChild<QComboBox*>("zoneMinutes")->setCurrentIndex(2);
    EXPECT_EQ(dialog.findChild<QComboBox*>("zoneHours")->itemText(12), "12 Hrs");
    dialog.findChild<QLineEdit*>("essid")->setText("shop floor");
    dialog.SetSavingPath(QString::fromStdString(root + "out/"));
    dialog.findChild<QPushButton*>("save")->click();

    const std::string script = read(root + "out/FlashDOM.sh");
    EXPECT_NE(script.find("ini TIMEZONE -330\n"), std::string::npos);
    EXPECT_NE(script.find("ini ESSID 'shop floor'\n"), std::string::npos);
    ASSERT_FALSE(prompts.Prompts().empty());
    EXPECT_EQ(prompts.Prompts().back().caption, "Information");
    // rfind from position 0 tests just the start of the message, so the text after it may vary.
    EXPECT_EQ(prompts.Prompts().back().text.rfind("Export OK!!\nsetkey was not found", 0), 0u);
}

} // namespace
