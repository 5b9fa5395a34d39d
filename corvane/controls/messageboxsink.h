#pragma once

#include "corvane/corvane_export.h"
#include "tessel/core/seams.h"

#include <QString>

class QWidget;

namespace corvane {

// Installs, for its lifetime, the message sink that shows each message as a
// modal QMessageBox over the active window. The program keeps one for its
// whole run; destroying it restores the default sink.
class CORVANE_API MessageBoxSink
{
public:
    MessageBoxSink();
    ~MessageBoxSink();
    MessageBoxSink(const MessageBoxSink&) = delete;
    MessageBoxSink& operator=(const MessageBoxSink&) = delete;

    // Shows one message box and waits for the answer. Yes/No questions
    // default to No, so that Enter never confirms something destructive.
    static tessel::PromptAnswer Show(tessel::PromptKind kind, const QString& caption,
                                     const QString& text, QWidget* parent);
};

} // namespace corvane
