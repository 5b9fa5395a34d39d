#pragma once

#include <QString>

#include <memory>

class QTranslator;

namespace halyard {

// The console's user-interface language: the translation file named after the
// language chosen at login, from the console folder or else the data folder.
// No file, or a language without one, leaves the built-in English texts.
class CLanguageModule
{
public:
    // Base name of the translation for a stored language value, compared
    // exactly; empty for English and for every unknown value.
    static QString ModuleName(const QString& language);

    CLanguageModule();
    ~CLanguageModule();
    CLanguageModule(const CLanguageModule&) = delete;
    CLanguageModule& operator=(const CLanguageModule&) = delete;

    // Installs ModuleName(language) + ".qm" from the console folder, else from
    // the installed data folder. True when a translation is now in use.
    bool Load(const QString& language);
    // The file in use, empty when none.
    const QString& FilePath() const { return filePath_; }
    // Whether Qt's own texts (standard buttons and dialogs) are translated too.
    bool QtTranslated() const { return qtTranslator_ != nullptr; }

private:
    void unload();

    std::unique_ptr<QTranslator> translator_;
    std::unique_ptr<QTranslator> qtTranslator_;
    QString filePath_;
};

} // namespace halyard
