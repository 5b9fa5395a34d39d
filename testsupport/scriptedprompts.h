#pragma once

#include "tessel/core/seams.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace vexotest {

// A message sink for tests: while it lives, every message goes to it instead
// of a window. It records (kind, caption, text) and answers from a plan; an
// unplanned question gets the default answer (Ok for OK/Cancel, Yes for
// Yes/No unless changed). Link it beside tessel or tessel_static.
class ScriptedPrompts
{
public:
    struct Prompt
    {
        tessel::PromptKind kind;
        std::string caption;
        std::string text;
    };

    ScriptedPrompts();
    ~ScriptedPrompts();
    ScriptedPrompts(const ScriptedPrompts&) = delete;
    ScriptedPrompts& operator=(const ScriptedPrompts&) = delete;

    // Answers for the next questions, in order (a Tell takes none).
    void Plan(tessel::PromptAnswer answer);
    void SetDefaultOkCancel(tessel::PromptAnswer answer) { defaultOkCancel_ = answer; }
    void SetDefaultYesNo(tessel::PromptAnswer answer) { defaultYesNo_ = answer; }
    // Runs while the message is "shown", e.g. to look at the state then.
    void OnPrompt(std::function<void(const Prompt&)> hook) { hook_ = std::move(hook); }

    const std::vector<Prompt>& Prompts() const { return prompts_; }
    std::vector<std::string> Texts() const;
    bool Saw(const std::string& text) const;
    std::size_t PlannedLeft() const { return plan_.size(); }
    void Clear() { prompts_.clear(); }

private:
    tessel::PromptAnswer Answer(tessel::PromptKind kind, const std::string& caption,
                                const std::string& text);

    std::vector<Prompt> prompts_;
    std::deque<tessel::PromptAnswer> plan_;
    tessel::PromptAnswer defaultOkCancel_ = tessel::PromptAnswer::Ok;
    tessel::PromptAnswer defaultYesNo_ = tessel::PromptAnswer::Yes;
    std::function<void(const Prompt&)> hook_;
};

} // namespace vexotest
