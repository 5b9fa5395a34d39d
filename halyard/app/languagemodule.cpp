#include "halyard/app/languagemodule.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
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

bool CLanguageModule::Load(const QString& language, const QStringList& folders)
{
    const QString name = ModuleName(language);
    if (name.isEmpty()) {
        return false;
    }
    for (const QString& folder : folders) {
        const QString path = QDir(folder).filePath(name + QStringLiteral(".qm"));
        if (!QFileInfo::exists(path)) {
            continue;
        }
        auto translator = std::make_unique<QTranslator>();
        if (!translator->load(path)) {
            continue;
        }
        if (translator_) {
            QCoreApplication::removeTranslator(translator_.get());
        }
        translator_ = std::move(translator);
        QCoreApplication::installTranslator(translator_.get());
        filePath_ = path;
        return true;
    }
    return false;
}

} // namespace halyard
