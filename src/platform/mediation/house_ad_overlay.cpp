/*
 * Runs the video's countdown and its two ways out. Play sets the clock and stores the callbacks,
 * Update moves the clock, Refresh turns it into words and visible buttons, and both close buttons
 * end in Close, which judges by the time left whether the reward was earned.
 */
#include "platform/mediation/house_ad_overlay.h"

#include <cmath>
#include <string>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "platform/localization/localization.h"

namespace rp {

void HouseAdOverlay::Awake() {
  gameObject().dontDestroyOnLoad = true;
  if (Button* skip = buttonSkip.get()) skip->onClick.AddListener(*this, [this] { Close(); });
  if (Button* close = buttonClose.get()) close->onClick.AddListener(*this, [this] { Close(); });
  if (Button* action = buttonAction.get()) action->onClick.AddListener(*this, [this] {
      if (onClicked_) onClicked_();
    });
}

void HouseAdOverlay::Play(float seconds, std::function<void()> onClicked, std::function<void(bool watched)> onClosed) {
  left_ = seconds;
  played_ = 0;
  closed_ = false;
  onClicked_ = std::move(onClicked);
  onClosed_ = std::move(onClosed);
  if (GameObject* c = card.get())
    engine()
        .tweens()
        .Scale(c->transform(), 1.04f, 0.6f)
        .SetEase(Ease::InOutSine)
        .SetLoops(-1, LoopType::Yoyo)
        .SetUnscaled()
        .SetLink(c->lifeToken());
  Refresh();
}

void HouseAdOverlay::Update() {
  // Before Play left_ is 0, so nothing ticks; after the countdown the last Refresh has already set
  // the final words and buttons.
  if (closed_ || left_ <= 0) return;
  const float dt = engine().time().unscaledDeltaTime;
  played_ += dt;
  left_ -= dt;
  Refresh();
}

std::string HouseAdOverlay::RewardIn(int seconds) const {
  std::string words = Localization::Of(engine()).GetTranslationOr(kKeyRewardIn, "Reward in {0}");
  const size_t at = words.find("{0}");
  // A translation without the placeholder still shows the seconds, added at its end.
  if (at == std::string::npos) return words + " " + std::to_string(seconds);
  return words.replace(at, 3, std::to_string(seconds));
}

std::string HouseAdOverlay::RewardEarned() const {
  return Localization::Of(engine()).GetTranslationOr(kKeyRewardEarned, "Reward earned!");
}

void HouseAdOverlay::Refresh() {
  const bool done = left_ <= 0;
  // Rounded up, so 4.2 s left reads 5 and the count never shows 0 before the reward is earned.
  if (Text* label = textCountdown.get()) label->text = done ? RewardEarned() : RewardIn(int(std::ceil(left_)));
  if (Button* skip = buttonSkip.get()) skip->gameObject().SetActive(!done && played_ >= kSkipAfter);
  if (Button* close = buttonClose.get()) close->gameObject().SetActive(done);
}

void HouseAdOverlay::Close() {
  if (closed_) return;
  closed_ = true;
  const bool wasWatched = watched();
  // Moved out, with the result, before Destroy, so the call below needs nothing from the overlay
  // itself.
  std::function<void(bool)> onClosed = std::move(onClosed_);
  engine().scene().Destroy(&gameObject());
  if (onClosed) onClosed(wasWatched);
}

}  // namespace rp
