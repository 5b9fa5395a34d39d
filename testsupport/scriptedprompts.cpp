/*
 * Installs itself as the message sink on construction and takes it out again on destruction. In
 * between, each message goes through Answer(), which records it, runs the hook and then picks the
 * reply: Ok for a Tell, else the next planned answer, else the default for that kind of question.
 */
#include "testsupport/scriptedprompts.h"

#include <algorithm>

namespace vexotest {

ScriptedPrompts::ScriptedPrompts()
{
    tessel::SetMessageSink([this](tessel::PromptKind kind, const std::string& caption,
                                  const std::string& text) { return Answer(kind, caption, text); });
}

ScriptedPrompts::~ScriptedPrompts()
{
    tessel::SetMessageSink({});
}

void ScriptedPrompts::Plan(tessel::PromptAnswer answer)
{
    plan_.push_back(answer);
}

std::vector<std::string> ScriptedPrompts::Texts() const
{
    std::vector<std::string> texts;
    for (const Prompt& p : prompts_) {
        texts.push_back(p.text);
    }
    return texts;
}

bool ScriptedPrompts::Saw(const std::string& text) const
{
    return std::any_of(prompts_.begin(), prompts_.end(),
                       [&](const Prompt& p) { return p.text == text; });
}

tessel::PromptAnswer ScriptedPrompts::Answer(tessel::PromptKind kind, const std::string& caption,
                                             const std::string& text)
{
    prompts_.push_back({kind, caption, text});
    // The hook runs before the plan is read, so it can still plan the answer to this very
    // question.
    if (hook_) {
        hook_(prompts_.back());
    }
    if (kind == tessel::PromptKind::Tell) {
        return tessel::PromptAnswer::Ok;
    }
    if (!plan_.empty()) {
        const tessel::PromptAnswer answer = plan_.front();
        plan_.pop_front();
        return answer;
    }
    return kind == tessel::PromptKind::AskYesNo ? defaultYesNo_ : defaultOkCancel_;
}

} // namespace vexotest
