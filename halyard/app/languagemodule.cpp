#include "halyard/app/languagemodule.h"

#include "tessel/config/consolefolder.h"

#include <QCoreApplication>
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

CLanguageModule::CLanguageModule() = default;

CLanguageModule::~CLanguageModule()
{
    if (translator_) {
        QCoreApplication::removeTranslator(translator_.get());
    }
}

bool CLanguageModule::Load(const QString& language)
{
    const QString name = ModuleName(language);
    if (name.isEmpty()) {
        return false;
    }
    const QString path = QString::fromStdString(
        tessel::ConsoleFolder::FindShippedFile((name + QStringLiteral(".qm")).toStdString()));
    auto translator = std::make_unique<QTranslator>();
    if (path.isEmpty() || !translator->load(path)) {
        return false;
    }
    if (translator_) {
        QCoreApplication::removeTranslator(translator_.get());
    }
    translator_ = std::move(translator);
    QCoreApplication::installTranslator(translator_.get());
    filePath_ = path;
    return true;
}

} // namespace halyard
