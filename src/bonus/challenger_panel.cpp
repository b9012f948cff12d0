/*
 * Shows the invitation card and passes a tap on its button to _actionClick. The canvas group
 * controls visibility and input for the whole stage, while Play changes only the card's scale, so
 * ResetStage can hide the stage without touching the animation.
 */
#include "bonus/challenger_panel.h"

#include <string>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"

namespace rp {

void ChallengerPanel::Awake() {
  if (Button* go = btnLetGo.get())
    go->onClick.AddListener(*this, [this] {
      // The button is switched off before the callback runs, so a second tap cannot start a second
      // search; AnimChallenge switches it on again.
      if (Button* b = btnLetGo.get()) b->interactable = false;
      if (_actionClick) _actionClick();
    });
}

void ChallengerPanel::Play(const char* _state) {
  RectTransform* card = animator.get();
  if (!card) return;
  // A pop-in still running would go on overwriting the scale set below.
  engine().tweens().Kill(&card->transform());
  if (std::string(_state) == nameAnimDefault) {
    card->transform().SetLocalScale({0, 0, 1});
    return;
  }
  engine().tweens().Scale(card->transform(), 1.0f, kAppearTime).SetEase(Ease::OutBack).SetLink(card->lifeToken());
}

void ChallengerPanel::AnimChallenge() {
  if (CanvasGroup* g = group.get()) {
    g->alpha = 1;
    g->interactable = true;
    g->blocksRaycasts = true;
  }
  if (Button* go = btnLetGo.get()) go->interactable = true;
  // The scale goes to zero first so that the card pops in from nothing even when it was left at
  // full size.
  Play(nameAnimDefault);
  Play(nameAnim);
}

void ChallengerPanel::ResetStage() {
  if (CanvasGroup* g = group.get()) {
    g->alpha = 0;
    g->interactable = false;
    g->blocksRaycasts = false;
  }
}

}  // namespace rp
