#pragma once
// MakeUpPanel: the makeover screen's buttons. The next button ends an action, the choose
// button confirms a colour, the done button ends a final pick or an accessory action; each
// slides in (AnimUI on the button) when offered and becomes tappable once it is in, and
// slides out, untappable, when tapped. Home opens the quit popup, settings the settings
// panel; both stay hidden during the very first makeover after installation.
#include "engine/component.h"
#include "engine/ref.h"

namespace rp {

class AnimUI;
class Button;
class Engine;

class MakeUpPanel : public Component {
 public:
  // Game seconds between the done tap and the next action, so the panel is already on its
  // way down when the next action starts.
  static constexpr float kDelayNextAfterDone = 1.05f;

  Ref<Button> buttonNextAction;
  Ref<Button> buttonChoose;
  Ref<Button> buttonChooseFinal;
  Ref<Button> buttonHome;
  Ref<Button> buttonSetting;

  // True during the very first makeover after installation (set by the loading screen,
  // cleared when the makeover screen closes). One flag per engine.
  static bool FIRST_PLAY_AT_MAKE_UP(Engine& engine);
  static void SetFIRST_PLAY_AT_MAKE_UP(Engine& engine, bool value);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  // Slides the button in and makes it tappable when it arrives.
  void Offer(const Ref<Button>& button);
  // Slides the button out and makes it untappable at once.
  void Withdraw(Button& button);
  static AnimUI* AnimOf(Button& button);
};

}  // namespace rp
