#include "halyard/app/languagemodule.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using halyard::CLanguageModule;

namespace {

const QString kLang = QStringLiteral(APP_TEST_LANG_DIR);

QString quitText()
{
    return QCoreApplication::translate("CConsoleDlg", "Quit");
}

TEST(LanguageModule, NamesFollowTheStoredValueExactly)
{
    EXPECT_EQ(CLanguageModule::ModuleName("Japan"), "JapaHalyard");
    EXPECT_EQ(CLanguageModule::ModuleName("Chinese (Simplified)"), "chinaHalyard");
    EXPECT_EQ(CLanguageModule::ModuleName("Chinese (Traditional)"), "taiwanHalyard");
    for (const char* other : {"English", "", "japan", "JAPAN", "Chinese (simplified)", "Japan "}) {
        EXPECT_TRUE(CLanguageModule::ModuleName(QString::fromUtf8(other)).isEmpty()) << other;
    }
}

TEST(LanguageModule, ConsoleFolderComesBeforeTheDataFolder)
{
    {
        CLanguageModule module;
        ASSERT_TRUE(module.Load("Japan", {kLang + "/home", kLang + "/shared"}));
        EXPECT_EQ(quitText(), QString::fromUtf8("終了"));
        EXPECT_EQ(module.FilePath(), kLang + "/home/JapaHalyard.qm");
    }
    EXPECT_EQ(quitText(), QStringLiteral("Quit")); // removed with the module
    {
        QTemporaryDir empty;
        CLanguageModule module;
        ASSERT_TRUE(module.Load("Japan", {empty.path(), kLang + "/shared"}));
        EXPECT_EQ(quitText(), QString::fromUtf8("終わる"));
    }
}

TEST(LanguageModule, MissingOrUnknownMeansEnglish)
{
    QTemporaryDir empty;
    CLanguageModule module;
    EXPECT_FALSE(module.Load("Chinese (Traditional)", {empty.path(), kLang + "/shared"}));
    EXPECT_FALSE(module.Load("japan", {kLang + "/home"}));
    EXPECT_FALSE(module.Load("English", {kLang + "/home"}));
    EXPECT_TRUE(module.FilePath().isEmpty());
    EXPECT_EQ(quitText(), QStringLiteral("Quit"));
    ASSERT_TRUE(module.Load("Chinese (Simplified)", {kLang + "/shared"}));
    EXPECT_EQ(quitText(), QString::fromUtf8("退出"));
}

} // namespace
