/*
 * Swaps the application's translators for those of a chosen language. Load maps the stored
 * language value to a module name, finds and reads the file, and then replaces both the console's
 * translator and Qt's own. Everything that can make Load return false comes before the
 * replacement, so a failed call leaves the former language in use.
 */
#include "halyard/app/languagemodule.h"

#include "tessel/config/consolefolder.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace halyard {

QString CLanguageModule::ModuleName(const QString& language)
{
    // Checked in this order; letter case must match.
    if (language == QLatin1String("Japan")) {
        return QStringLiteral("JapaHalyard");
    }
    if (language == QLatin1String("Chinese (Simplified)")) {
        return QStringLiteral("chinaHalyard");
    }
    if (language == QLatin1String("Chinese (Traditional)")) {
        return QStringLiteral("taiwanHalyard");
    }
    return {};
}

namespace {

// The locale of Qt's own translation that goes with a module.
QString qtLocale(const QString& module)
{
    if (module == QLatin1String("JapaHalyard")) {
        return QStringLiteral("ja");
    }
    // Any name but the first two ends up as zh_TW, so the caller must pass a name that ModuleName
    // returned and that is not empty.
    return module == QLatin1String("chinaHalyard") ? QStringLiteral("zh_CN")
                                                   : QStringLiteral("zh_TW");
}

} // namespace

CLanguageModule::CLanguageModule() = default;

CLanguageModule::~CLanguageModule()
{
    unload();
}

void CLanguageModule::unload()
{
    if (translator_) {
        QCoreApplication::removeTranslator(translator_.get());
    }
    if (qtTranslator_) {
        QCoreApplication::removeTranslator(qtTranslator_.get());
    }
    translator_.reset();
    qtTranslator_.reset();
}

bool CLanguageModule::Load(const QString& language)
{
    const QString name = ModuleName(language);
    if (name.isEmpty()) {
        return false;
    }
    const QString path = QString::fromStdString(
        tessel::ConsoleFolder::FindShippedFile((name + QStringLiteral(".qm")).toStdString()));
    // Read into a local object first; the installed translators are touched after it has loaded.
    auto translator = std::make_unique<QTranslator>();
    if (path.isEmpty() || !translator->load(path)) {
        return false;
    }
    // Also drops the old Qt translator, which would otherwise stay installed when the new language
    // has no Qt file.
    unload();
    // Qt's own texts follow when the system has them (qt6-translations-l10n);
    // installed first, so the console's module wins where both translate.
    auto qt = std::make_unique<QTranslator>();
    if (qt->load(QStringLiteral("qtbase_") + qtLocale(name),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        qtTranslator_ = std::move(qt);
        QCoreApplication::installTranslator(qtTranslator_.get());
    }
    translator_ = std::move(translator);
    QCoreApplication::installTranslator(translator_.get());
    filePath_ = path;
    return true;
}

} // namespace halyard
