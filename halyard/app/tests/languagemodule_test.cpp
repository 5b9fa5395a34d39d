/*
 * Checks which translation file a stored language name leads to and what the loaded file changes.
 * Loading looks in the console folder first and then in the data folder, and the effect is read
 * back through QCoreApplication::translate. Both folders and the installed translators are shared
 * by the whole process. Each test therefore sets the folders before Load and resets them at its
 * end, and the translation goes away with its module object.
 */
#include "halyard/app/languagemodule.h"
#include "halyard/console/consolemodel.h"
#include "halyard/console/playlistentryrules.h"
#include "tessel/config/consolefolder.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using halyard::CLanguageModule;

namespace {

const QString kLang = QStringLiteral(APP_TEST_LANG_DIR);

// Asks the installed translators each time it is called. With none that knows the text, the source
// text "Quit" comes back, which stands for English here.
QString quitText()
{
    return QCoreApplication::translate("halyard::CConsoleDlg", "Quit");
}

TEST(LanguageModule, NamesFollowTheStoredValueExactly)
{
    EXPECT_EQ(CLanguageModule::ModuleName("Japan"), "JapaHalyard");
    EXPECT_EQ(CLanguageModule::ModuleName("Chinese (Simplified)"), "chinaHalyard");
    EXPECT_EQ(CLanguageModule::ModuleName("Chinese (Traditional)"), "taiwanHalyard");
    // The comparison is exact: another case, as in "japan", or a trailing space, as in "Japan ",
    // gives an empty name.
    for (const char* other : {"English", "", "japan", "JAPAN", "Chinese (simplified)", "Japan "}) {
        EXPECT_TRUE(CLanguageModule::ModuleName(QString::fromUtf8(other)).isEmpty()) << other;
    }
}

// The console folder and the data folder of a test run.
class Folders
{
public:
    explicit Folders(const QString& home)
    {
        tessel::ConsoleFolder::SetHome(home.toStdString());
        tessel::ConsoleFolder::SetDataFolder((kLang + "/shared").toStdString());
    }
    // Resets the process-wide folders, so that the next test does not search those of this one.
    ~Folders()
    {
        tessel::ConsoleFolder::SetHome({});
        tessel::ConsoleFolder::SetDataFolder({});
    }
};

TEST(LanguageModule, ConsoleFolderComesBeforeTheDataFolder)
{
    {
        const Folders folders(kLang + "/home");
        CLanguageModule module;
        ASSERT_TRUE(module.Load("Japan"));
        // The two test folders hold different words for the same text, so the word shows which
        // file was loaded: this one is from the console folder, the one further down from the data
        // folder.
        EXPECT_EQ(quitText(), QString::fromUtf8("終了"));
        EXPECT_EQ(module.FilePath(), kLang + "/home/JapaHalyard.qm");
    }
    EXPECT_EQ(quitText(), QStringLiteral("Quit")); // removed with the module
    {
        QTemporaryDir empty;
        const Folders folders(empty.path());
        CLanguageModule module;
        ASSERT_TRUE(module.Load("Japan"));
        EXPECT_EQ(quitText(), QString::fromUtf8("終わる"));
    }
}

TEST(LanguageModule, MissingOrUnknownMeansEnglish)
{
    QTemporaryDir empty;
    {
        const Folders folders(kLang + "/home");
        CLanguageModule module;
        // The folder does hold a Japanese file, so the refusal comes from the name and not from a
        // missing file.
        EXPECT_FALSE(module.Load("japan"));
        EXPECT_FALSE(module.Load("English"));
        EXPECT_TRUE(module.FilePath().isEmpty());
    }
    const Folders folders(empty.path());
    CLanguageModule module;
    // This name is known, but neither folder has its file. The failed Load leaves the object
    // usable, as the successful one below shows.
    EXPECT_FALSE(module.Load("Chinese (Traditional)"));
    EXPECT_TRUE(module.FilePath().isEmpty());
    EXPECT_EQ(quitText(), QStringLiteral("Quit"));
    ASSERT_TRUE(module.Load("Chinese (Simplified)"));
    EXPECT_EQ(quitText(), QString::fromUtf8("退出"));
}

// With a shipped module, Qt's own texts (standard buttons) follow the language.
TEST(LanguageModule, QtOwnTextsFollowTheShippedModule)
{
    QTemporaryDir empty;
    tessel::ConsoleFolder::SetHome(empty.path().toStdString());
    tessel::ConsoleFolder::SetDataFolder(APP_TEST_SHIPPED_DIR);
    {
        // The inner block destroys the module before the last translate call, which expects the
        // English text again.
        CLanguageModule module;
        ASSERT_TRUE(module.Load("Japan"));
        EXPECT_TRUE(module.QtTranslated());
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"),
                  QString::fromUtf8("キャンセル"));
        EXPECT_EQ(quitText(), QString::fromUtf8("終了"));
        // Classes without Q_OBJECT look their texts up where lupdate put them.
        EXPECT_EQ(halyard::CConsoleModel::ModeItems().value(0), QString::fromUtf8(" 一括更新"));
        // The x makes the time text "1x" invalid, so CheckTime returns its message, here in
        // Japanese. An accepted text would give no value and compare as empty.
        EXPECT_EQ(halyard::PlayListEntryRules::CheckTime("1x").value_or(""),
                  "使用できない文字が含まれています。");
    }
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
    tessel::ConsoleFolder::SetHome({});
    tessel::ConsoleFolder::SetDataFolder({});
}

} // namespace
