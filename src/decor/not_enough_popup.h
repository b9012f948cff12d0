#pragma once
// NotEnoughPopup: "not enough coins", over the salon when the player taps an item they
// cannot pay. It offers the money table's moneyWatchAds coins for a rewarded video (the
// offer shows only in a game with rewarded videos); exit and cancel close it. Once closed
// it runs donePopup (the panel looks again at what the balance can pay).
#include <functional>

#include "engine/ref.h"
#include "ui/screens/popup.h"

namespace rp {

class Button;
class Text;

class NotEnoughPopup : public Popup {
 public:
  // Real seconds between the reward and the closing (the game is paused meanwhile).
  static constexpr float kCloseAfterReward = 1.5f;

  Ref<Button> btnWatchAds, btnExit, btnCancel;
  Ref<Text> textMoney;                // "X 300"
  std::function<void()> donePopup;

  void Awake() override;
  void OnEnable() override;

 protected:
  void OnExitDone() override;

 private:
  void WatchAds();
  int MoneyWatchAds() const;
  bool waiting_ = false;  // a video asked for and not answered yet
};

}  // namespace rp
