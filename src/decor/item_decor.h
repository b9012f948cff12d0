#pragma once
// ItemDecor: one button of the decor panel's tray. It offers the next level of one salon
// object (its icon, "Level N" and the price) and shows the rate of the level it has now;
// a dark frame covers it while the balance cannot pay, and for good once the object is at
// its last level, when the price reads "MAX" (both re-written when the language changes). Each new rate counts up from 0 (with a sound
// and sparkles after its first showing); the button waits meanwhile.
#include <functional>

#include "core/data/data_item_decor.h"
#include "engine/math.h"
#include "engine/ref.h"
#include "ui/screens/button_base.h"

namespace rp {

class GameObject;
class Text;
class UiImage;
class UpgradeEffect;

class ItemDecor : public ButtonBase {
 public:
  static constexpr float kRateScale = 1.2f;       // the rate text swells to this
  static constexpr float kRateSwellTime = 0.5f;   // seconds up, and as many down
  static constexpr float kRateCountTime = 1.0f;   // seconds of the count from 0
  static constexpr Color kRateCountColor{30 / 255.0f, 124 / 255.0f, 93 / 255.0f, 1};
  static constexpr Color kRateRestColor{0, 0, 0, 1};

  Ref<UiImage> icon;
  Ref<Text> textLevel, textRate, textMoney;
  Ref<GameObject> blackFrame;      // over the item while it cannot be bought
  Ref<UpgradeEffect> effectUpgrade;

  int valueItem = 0;   // price of the level offered
  int valueRate = 0;   // rate shown (of the level the object has)
  int level = 0;       // 1-based number of the level offered
  std::function<void()> _onclick;
  bool isMAX = false;
  bool firstTimeActive = true;

  // Offers `_data` and counts the rate shown up to `_rate`.
  void SetData(const DataItemDecor& _data, int _rate);
  // Shows the last level for good: "MAX", the dark frame, no more taps.
  void SetFullLevel(const DataItemDecor& _data, int _rate);
  // The dark frame exactly while the balance is below the price (a MAX item keeps it).
  void CheckCanBuyItem();
  int GetMoneyItem() const { return valueItem; }
  int GetRate() const { return valueRate; }

  void Awake() override;
  void OnClick() override;

 private:
  // "Level N" and, at the last level, "MAX" in the player's language.
  void ShowTexts();
  void AnimRate(int _rate);
  void SetInteractable(bool _on);
};

}  // namespace rp
