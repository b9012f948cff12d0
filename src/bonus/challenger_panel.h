#pragma once
// ChallengerPanel: the bonus challenge's card, the first stage: it pops in with the
// challenge's invitation and a go button that starts the opponent search.
#include <functional>

#include "engine/component.h"
#include "engine/ref.h"

namespace rp {

class Button;
class CanvasGroup;
class RectTransform;

class ChallengerPanel : public Component {
 public:
  static constexpr const char* nameAnimDefault = "Default";
  static constexpr const char* nameAnim = "ChallengeAppear";
  static constexpr float kAppearTime = 0.5f;

  Ref<CanvasGroup> group;
  Ref<RectTransform> animator;  // the card the two states animate
  Ref<Button> btnLetGo;
  std::function<void()> _actionClick;

  void Awake() override;
  // Shows the card: "Default" (hidden), then "ChallengeAppear" (it pops in).
  void AnimChallenge();
  // Plays one of the card's two states.
  void Play(const char* _state);
  // Hides the card again (the bonus screen goes).
  void ResetStage();
};

}  // namespace rp
