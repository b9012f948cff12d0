#pragma once
// TextController: a story line typed out letter by letter. When it is switched on it empties
// its text and types `fullText` into it, one character every `letterDelay` seconds of game
// time (whole characters of the UTF-8 text, never half of one). A tap while it types shows
// the whole line at once; the next tap runs its continuation (`clickDone`) once, with a
// light vibration; later taps do nothing. A tap in the frame the line appears is not its.
#include <cstddef>
#include <functional>
#include <string>

#include "engine/component.h"
#include "engine/ref.h"

namespace rp {

class GameObject;
class Text;

class TextController : public Component {
 public:
  // The typing pace every line uses once switched on.
  static constexpr float kLetterDelay = 0.005f;

  Ref<Text> textRef;            // where the line is typed; without one the line completes at once
  Ref<GameObject> finger;       // optional hint shown when the line is complete
  float letterDelay = kLetterDelay;
  std::string fullText;         // the whole line
  std::string currentText;      // what has been typed so far
  std::function<void()> clickDone;  // the continuation
  bool canSkip = false;         // complete: a tap continues
  std::string _localizationKey; // the line's text key (authored)

  // Still typing.
  bool typing() const { return typing_; }
  // The continuation has run.
  bool continued() const { return continued_; }

  // fullText from the key (the key itself when it has no text), text emptied.
  void Awake() override;
  // Starts typing.
  void OnEnable() override;
  void OnDisable() override;
  // Types on, and answers taps.
  void Update() override;
  // Shows the whole line: typing over, hint shown, a tap now continues.
  virtual void DoneTypeText();

 protected:
  // Stops typing where it is (the line stays as typed).
  void StopTyping();
  // Empties the line (text element included).
  void ClearText();
  // What the pointer does this frame, once the typing has advanced.
  virtual void HandlePointer();
  // The pointer was pressed this frame, and not in the frame the line appeared.
  bool TappedThisFrame() const;
  bool PressedNow() const;

 private:
  void StartTyping();
  void ShowTyped(size_t bytes);

  bool typing_ = false;
  bool continued_ = false;
  float typedFor_ = 0;      // game seconds of typing
  long enabledFrame_ = -1;  // the frame the line was switched on
};

}  // namespace rp
