/*
 * Passes each prompt through one Show, which turns the Qt strings into UTF-8 for
 * tessel::ShowMessage and returns its answer. The two questions reduce that answer to a bool:
 * anything but the expected OK or Yes, Cancel included, is false.
 */
#include "corvane/controls/prompts.h"

namespace corvane {

QString Prompts::ApplicationTitle()
{
    return QStringLiteral("Vexodesk");
}

void Prompts::Tell(const QString& text, const QString& caption)
{
    Show(tessel::PromptKind::Tell, caption, text);
}

bool Prompts::AskOkCancel(const QString& text, const QString& caption)
{
    return Show(tessel::PromptKind::AskOkCancel, caption, text) == tessel::PromptAnswer::Ok;
}

bool Prompts::AskYesNo(const QString& text, const QString& caption)
{
    return Show(tessel::PromptKind::AskYesNo, caption, text) == tessel::PromptAnswer::Yes;
}

tessel::PromptAnswer Prompts::Show(tessel::PromptKind kind, const QString& caption,
                                   const QString& text)
{
    return tessel::ShowMessage(kind, caption.toStdString(), text.toStdString());
}

} // namespace corvane
