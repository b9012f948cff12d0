/*
 * Changes how a typed line ends: completing it runs the continuation directly, and a held pointer
 * is enough to complete it.
 */
#include "story/text_help_her.h"

#include <string>

#include "engine/engine.h"
#include "engine/input.h"
#include "platform/localization/localization.h"

namespace rp {

void TextHelpHer::SetDataText(int _level) {
  StopTyping();
  const std::string key = "SOS_" + std::to_string(_level);
  fullText = Localization::Of(engine()).GetTranslationOr(key, key);
  ClearText();
  canSkip = false;
}

void TextHelpHer::DoneTypeText() {
  // The base completes the line first, so the continuation finds it whole.
  TextController::DoneTypeText();
  if (clickDone) clickDone();
}

void TextHelpHer::HandlePointer() {
  if (typing() && engine().input().GetMouseButton()) DoneTypeText();
}

}  // namespace rp
