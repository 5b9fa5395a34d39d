#pragma once

#include "corvane/corvane_export.h"
#include "tessel/core/seams.h"

#include <QString>

namespace corvane {

// Qt-facing front of the process-wide message seam: every message box of the
// dialogs goes through here, so tests can script the answers.
class CORVANE_API Prompts
{
public:
    // The caption used where a message box carries the application's title.
    static QString ApplicationTitle();

    static void Tell(const QString& text, const QString& caption = ApplicationTitle());
    // True when the operator answered OK.
    static bool AskOkCancel(const QString& text, const QString& caption = ApplicationTitle());
    // True when the operator answered Yes.
    static bool AskYesNo(const QString& text, const QString& caption = ApplicationTitle());

    static tessel::PromptAnswer Show(tessel::PromptKind kind, const QString& caption,
                                     const QString& text);
};

} // namespace corvane
