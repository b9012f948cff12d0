/*
 * Plays through two popups by finger alone. SettingsButton and QuitButton tell whether an attempt
 * is possible now, and TrySettings and QuitLevel ask them again before they start. Each attempt
 * taps its button, waits until the popup takes input, works its controls and waits for the closing
 * state. A flag per popup keeps an attempt from being repeated.
 */
#include "autoplay/popups/popup_player.h"

#include <string>

#include "autoplay/play_context.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/render/screenshots.h"
#include "engine/routine.h"
#include "engine/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "audio/language_switcher.h"
#include "ui/options/make_up_panel.h"
#include "ui/popups/quit_panel.h"
#include "ui/popups/setting_panel.h"
#include "ui/popups/toogle_setting.h"
#include "ui/screens/home_panel.h"

namespace rp {

namespace {

// Real frames a switch takes to flip before the next tap.
constexpr int kFlipFrames = 24;

}  // namespace

// Being active is not enough: the popup counts as open only once its canvas group blocks raycasts.
bool PopupPlayer::Open(const Popup* popup) {
  if (!popup || !popup->isActiveAndEnabled()) return false;
  const CanvasGroup* group = popup->canvasGroup.get();
  return group && group->blocksRaycasts;
}

// Null also when the home screen is absent or the button is covered, so a result that is not null
// means a tap is possible now.
Button* PopupPlayer::SettingsButton() const {
  if (settingsDone_) return nullptr;
  HomePanel* home = ctx_.engine().scene().FindObjectOfType<HomePanel>();
  Button* button = home ? home->buttonSetting.get() : nullptr;
  return ctx_.Tappable(button) ? button : nullptr;
}

Button* PopupPlayer::QuitButton() const {
  if (quitDone_) return nullptr;
  MakeUpPanel* screen = ctx_.engine().scene().FindObjectOfType<MakeUpPanel>();
  Button* button = screen ? screen->buttonHome.get() : nullptr;
  return ctx_.Tappable(button) ? button : nullptr;
}

// The track is the rectangle of the knob's parent, and only x changes. With a track at x 100, 400
// wide, the value 0.3 lies at 220.
Routine PopupPlayer::DragSlider(Slider& slider, float _value) {
  RectTransform* handle = slider.handleRect.get();
  RectTransform* area = handle && handle->transform().parent()
                            ? handle->transform().parent()->gameObject().GetComponent<RectTransform>()
                            : nullptr;
  if (!handle || !area) co_return;
  const Rect track = area->screenRect();
  const Vec2 from = PlayContext::ScreenCentre(*handle);
  const Vec2 to{track.x + track.w * _value, from.y};
  ctx_.finger().Press(from);
  // The press gets a frame of its own on the knob before the finger starts to move.
  co_await NextFrame{};
  constexpr int kSteps = 12;
  for (int i = 1; i <= kSteps; ++i) {
    ctx_.finger().MoveTo(from + (to - from) * (float(i) / kSteps));
    co_await NextFrame{};
  }
  ctx_.finger().Release();
  co_await NextFrame{};
}

Routine PopupPlayer::TrySettings() {
  Button* open = SettingsButton();
  if (!open) co_return;
  // Set before the first wait, so the settings are not tried again even if the tap does not land
  // or no panel is found.
  settingsDone_ = true;
  ctx_.Doing("opening the settings");
  co_await ctx_.Tap(Ref<Button>(open), "the settings button on the home screen");
  Ref<SettingPanel> panel(ctx_.engine().scene().FindObjectOfType<SettingPanel>());
  // A missing panel ends the wait too; without that the routine would hang here.
  Routine opened = PlayContext::Until([panel] { return !panel || Open(panel.get()); });
  co_await opened;
  if (!panel) co_return;
  Screenshots::Take(ctx_.engine(), "settings");
  ctx_.Doing("trying the settings");
  if (Slider* music = panel->sliderMusic.get()) {
    const float was = music->normalizedValue();
    // The far side is chosen so that the knob clearly moves, by at least 0.2: from 0.5 it goes to
    // 0.8, from 0.6 to 0.3.
    co_await DragSlider(*music, was > 0.5f ? 0.3f : 0.8f);
    ctx_.Progress("moved the music slider");
    // `was` was read before the first drag, so this puts the old volume back.
    co_await DragSlider(*music, was);
  }
  if (ToogleSetting* vibration = panel->toogleVibration.get()) {
    // Tapped twice, so that the switch ends as it began.
    for (const char* what : {"vibration off", "vibration on again"}) {
      co_await ctx_.Tap(Ref<Button>(vibration->_button.get()), what);
      // The second tap waits for the flip to finish.
      Routine flipped = PlayContext::Frames(kFlipFrames);
      co_await flipped;
    }
  }
  if (LanguageSwitcher* languages = panel->gameObject().GetComponentInChildren<LanguageSwitcher>()) {
    co_await ctx_.Tap(languages->buttonR, "the next language");
    Screenshots::Take(ctx_.engine(), "settings_next_language");
    co_await ctx_.Tap(languages->buttonL, "back to the run's language");
  }
  co_await ctx_.Tap(panel->buttonOK, "OK on the settings");
  // The popup may be either destroyed or just switched off; both count as closed.
  Routine closed = PlayContext::Until([panel] { return !panel || !panel->gameObject().activeSelf(); });
  co_await closed;
  ctx_.Progress("closed the settings");
}

Routine PopupPlayer::QuitLevel() {
  Button* open = QuitButton();
  if (!open) co_return;
  // Set before the tap, as with the settings, so the level is left on purpose only once.
  quitDone_ = true;
  ctx_.Doing("opening the quit popup");
  co_await ctx_.Tap(Ref<Button>(open), "the home button of the makeover");
  Ref<QuitPanel> panel(ctx_.engine().scene().FindObjectOfType<QuitPanel>());
  Routine opened = PlayContext::Until([panel] { return !panel || Open(panel.get()); });
  co_await opened;
  if (!panel) co_return;
  Screenshots::Take(ctx_.engine(), "quit");
  co_await ctx_.Tap(panel->buttonQuit, "leave the level");
  ctx_.Doing("going home from the quit popup");
  Engine& engine = ctx_.engine();
  // The home screen is looked up anew each frame, since it may not exist yet, and the wait lasts
  // until its start button can be used.
  Routine home = PlayContext::Until([&engine] {
    HomePanel* home = engine.scene().FindObjectOfType<HomePanel>();
    return home && home->buttonStart && home->buttonStart->IsInteractable();
  });
  co_await home;
  ctx_.Progress("left the level for the home screen");
}

}  // namespace rp
