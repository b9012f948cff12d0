#pragma once
// Popup: the base of the boards that pop in over the game (settings, quit, notification,
// rating, an album photo, not enough coins). Switching it on opens it: the black backdrop
// fades to 0.7 while the board grows from nothing with a little overshoot, both on real
// time; once grown it blocks touches and, unless told otherwise, holds the game's pause.
// OnExit shrinks it away, switches it off and lets go of the pause. A popup switched off or
// destroyed any other way lets go of its pause too, so time never stays stopped for it.
#include "engine/component.h"
#include "engine/ref.h"

namespace rp {

class CanvasGroup;
class RectTransform;
class UiImage;

class Popup : public Component {
 public:
  static constexpr float kBackdropAlpha = 0.7f;

  Ref<CanvasGroup> canvasGroup;   // this object's when left empty
  Ref<RectTransform> board;       // the board that grows and shrinks
  Ref<UiImage> blackBG;           // the backdrop; optional
  float timeTransition = 0.5f;    // seconds of the opening and of the closing
  bool unScaleTime = true;        // holds the game's pause while open

  // Opens the popup; subclasses that extend the opening call Popup::OnEnable first.
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Awake() override;

  // Closes the popup: shrinks the board, then switches it off and runs OnExitDone.
  virtual void OnExit();

 protected:
  // Runs once the popup has closed; nothing in the base.
  virtual void OnExitDone() {}

 private:
  void SetBlocking(bool on);
  void LetGo();

  bool holding_ = false;
};

}  // namespace rp
