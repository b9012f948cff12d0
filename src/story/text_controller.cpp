/*
 * Types a line by elapsed time and turns taps into first completing it, then continuing. OnEnable
 * restarts the typing; Update works out from typedFor_ how much to show, then lets HandlePointer
 * react to the pointer. DoneTypeText is the common end of typing, whether reached by time, by a
 * tap or for lack of a text element.
 */
#include "story/text_controller.h"

#include "core/flow/feedback_hook.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/ui/text.h"
#include "platform/localization/localization.h"

namespace rp {

namespace {

// The byte length of the first `count` characters of a UTF-8 text (continuation bytes
// belong to the character they follow).
size_t BytesOfCharacters(const std::string& text, size_t count) {
  size_t bytes = 0, seen = 0;
  while (bytes < text.size()) {
    // Counting 2 characters in "né!" passes n (1 byte) and é (2 bytes), then stops at the start of
    // the third and returns 3.
    const bool starts = (static_cast<unsigned char>(text[bytes]) & 0xC0) != 0x80;
    if (starts && seen++ == count) break;
    ++bytes;
  }
  return bytes;
}

}  // namespace

void TextController::Awake() {
  if (!_localizationKey.empty()) fullText = Localization::Of(engine()).GetTranslationOr(_localizationKey, _localizationKey);
  ClearText();
}

void TextController::OnEnable() {
  enabledFrame_ = engine().time().frameCount;
  letterDelay = kLetterDelay;
  StartTyping();
}

void TextController::OnDisable() { StopTyping(); }

void TextController::StartTyping() {
  continued_ = false;
  canSkip = false;
  if (GameObject* hint = finger.get()) hint->SetActive(false);
  ClearText();
  if (!textRef) {
    DoneTypeText();
    return;
  }
  typing_ = true;
  typedFor_ = 0;
}

void TextController::StopTyping() { typing_ = false; }

void TextController::ClearText() {
  currentText.clear();
  if (Text* text = textRef.get()) text->text.clear();
}

void TextController::ShowTyped(size_t bytes) {
  currentText = fullText.substr(0, bytes);
  if (Text* text = textRef.get()) text->text = currentText;
}

void TextController::DoneTypeText() {
  StopTyping();
  ShowTyped(fullText.size());
  canSkip = true;
  if (GameObject* hint = finger.get()) hint->SetActive(true);
}

void TextController::Update() {
  if (typing_) {
    typedFor_ += engine().time().deltaTime;
    // One character at once, then one more each time letterDelay has passed; the line is
    // complete one delay after its last character.
    const size_t characters = 1 + size_t(typedFor_ / (letterDelay > 0 ? letterDelay : kLetterDelay));
    // For "Hi" at 0.005 s a letter: after 0.004 s one character shows, after 0.007 s two, and
    // after 0.012 s characters is 3, both letters are covered and the line completes. An empty
    // text completes on the first update.
    if (BytesOfCharacters(fullText, characters - 1) >= fullText.size()) DoneTypeText();
    else ShowTyped(BytesOfCharacters(fullText, characters));
  }
  HandlePointer();
}

bool TextController::PressedNow() const { return engine().input().GetMouseButtonDown(); }

bool TextController::TappedThisFrame() const { return PressedNow() && engine().time().frameCount != enabledFrame_; }

void TextController::HandlePointer() {
  if (!TappedThisFrame()) return;
  if (typing_) {
    DoneTypeText();
    return;
  }
  if (!canSkip || continued_) return;
  // Set before clickDone runs, so a continuation that restarts the line does not have its reset
  // undone.
  continued_ = true;
  FeedbackHook::Of(engine()).VibrationLight();
  if (clickDone) clickDone();
}

}  // namespace rp
