/*
 * Hands messages to the seam, which takes the caption before the text.
 */
#include "rs232/editor/rs232messages.h"

#include "tessel/core/seams.h"

namespace rs232 {

void Tell(const std::string& text, const std::string& caption)
{
    tessel::ShowMessage(tessel::PromptKind::Tell, caption, text);
}

} // namespace rs232
