#pragma once
// HouseAdOverlay: the desktop's rewarded video, on the root of its template
// ("Templates/Ads/HouseAd"): a full-screen card above every other canvas that plays for a
// set time on real time (the game under it is held still), with a countdown to the reward.
// From kSkipAfter seconds in, a small close button lets the player leave early, with no
// reward; once the countdown is over it gives way to the close button that ends the video
// with its reward. Tapping the card's action button counts as a click on the ad. The card's
// words come from the text table (the template names their keys); the countdown's from
// the two keys below, in the player's language.
#include <functional>
#include <string>

#include "engine/component.h"
#include "engine/ref.h"

namespace rp {

class Button;
class GameObject;
class Text;

class HouseAdOverlay : public Component {
 public:
  static constexpr const char* kTypeName = "HouseAdOverlay";
  static constexpr float kSkipAfter = 1.0f;  // seconds before an early close is offered
  static constexpr const char* kKeyRewardIn = "HouseAdRewardIn";          // "Reward in {0}"
  static constexpr const char* kKeyRewardEarned = "HouseAdRewardEarned";  // "Reward earned!"

  Ref<Text> textCountdown;   // "Reward in 4", then "Reward earned!"
  Ref<Button> buttonSkip;    // the early close: no reward
  Ref<Button> buttonClose;   // the close at the end: the reward
  Ref<Button> buttonAction;  // the advertised product ("Play now")
  Ref<GameObject> card;      // pulses while the video plays

  // Starts the video: the reward is earned after `seconds`. `onClicked` runs for each tap
  // on the action button, `onClosed` once when the video is closed (`watched`: the
  // countdown was over), after which the overlay removes itself.
  void Play(float seconds, std::function<void()> onClicked, std::function<void(bool watched)> onClosed);
  bool watched() const { return left_ <= 0; }
  float secondsLeft() const { return left_ > 0 ? left_ : 0; }

  void Awake() override;
  void Update() override;

 private:
  void Refresh();
  void Close();
  // The countdown's words.
  std::string RewardIn(int seconds) const;
  std::string RewardEarned() const;

  float left_ = 0;
  float played_ = 0;
  bool closed_ = false;
  std::function<void()> onClicked_;
  std::function<void(bool)> onClosed_;
};

}  // namespace rp
