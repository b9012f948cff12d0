#pragma once
// EndMakeUpPanel: the screen that closes a makeover. It shows the photo of the finished
// face and, in the world behind, the level's model with a before/after slider over it, and
// offers the level's coins: Collect pays them, the video button pays twice as much for a
// rewarded video (shown only in a game with videos). Both buttons come 1.5 s after the
// screen. Once paid, a loading transition counts the finished makeover and leads to the
// bonus challenge when one is due, otherwise home to the salon.
#include <memory>
#include <vector>

#include "engine/component.h"
#include "engine/ref.h"

namespace rp {

class Button;
class GameObject;
class MoveMask;
class Sprite;
class Text;
class UiImage;

class EndMakeUpPanel : public Component {
 public:
  static constexpr float kDelayButtons = 1.5f;         // seconds from the screen to its buttons
  static constexpr float kDelayLeaveCollect = 1.75f;   // seconds from Collect to the way out
  static constexpr float kDelayLeaveReward = 1.5f;     // seconds from the video's reward to the way out
  static constexpr float kDelayPhoto = 1.25f;          // seconds from the end framing to its photo

  Ref<UiImage> photoAfter;                   // the photo taken at the end
  Ref<Button> buttonReward;                  // double coins for a rewarded video
  Ref<Button> buttonCollect;
  // The before/after slider over the model (the scene's slider when left empty); its
  // photoAfter shows the photo in the world, over the model.
  Ref<MoveMask> moveMask;
  Ref<Text> textMoney;                       // the collect label
  std::vector<Ref<GameObject>> ObHideWhenCollect;  // shown with the screen, hidden once paid
  Ref<GameObject> curModel;                  // the model on screen
  int valueMoneyCollect = 0;                 // coins offered for the makeover

  // The photo of the finished face (null: the screen shows none).
  void UpdatePhotoAfter(std::shared_ptr<Sprite> _photo);
  // Opens the screen: coins, model, slider, and the buttons after kDelayButtons.
  void Show();
  // Without a photo screen in the game: photographs the frame once the end framing has
  // settled, then opens the screen.
  void TakePhotoOfFrame();

  void Awake() override;

 private:
  void Collect();
  void ClaimReward();
  // Pays `_coins` after the makeover is logged as complete (`_how`: "claim" or "reward").
  void Pay(int _coins, const char* _how);
  // The loading transition out of the makeover.
  void TransitionEnd();
  void SetButtons(bool _shown);
  MoveMask* Slider();
};

}  // namespace rp
