/*
 * Flips a switch made of two stacked knobs, either at once or by tween. Both ways move the two
 * knobs together and swap their alphas, after killing the tweens under way: the slide is keyed by
 * the rect, the fade by the image. `active` changes at the tap itself, while onChangeToggle runs
 * kFlipSeconds later.
 */
#include "ui/popups/toogle_setting.h"

#include "engine/engine.h"
#include "engine/ui/rect_transform.h"
#include "engine/tween.h"
#include "engine/ui/ui_image.h"

namespace rp {

void ToogleSetting::PlaceKnob(UiImage* knob, bool _on) {
  if (!knob) return;
  RectTransform& rect = RectTransform::Of(knob->gameObject());
  rect.SetAnchoredPosition({_on ? kKnobX : -kKnobX, rect.anchoredPosition().y});
}

void ToogleSetting::SetStateInstantly(bool _on) {
  for (UiImage* knob : {noteGreen.get(), noteGray.get()}) {
    if (!knob) continue;
    // Left running, an earlier flip would keep overwriting the position and alpha set here.
    engine().tweens().Kill(&RectTransform::Of(knob->gameObject()));
    engine().tweens().Kill(knob);
    PlaceKnob(knob, _on);
  }
  if (UiImage* green = noteGreen.get()) green->color.a = _on ? 1.0f : 0.0f;
  if (UiImage* gray = noteGray.get()) gray->color.a = _on ? 0.0f : 1.0f;
  active = _on;
}

void ToogleSetting::OnClick() {
  active = !active;
  const bool on = active;
  TweenManager& tweens = engine().tweens();
  for (UiImage* knob : {noteGreen.get(), noteGray.get()}) {
    if (!knob) continue;
    // Turning on, green gives true == true and fades in, while gray gives false == true and fades
    // out.
    const bool shown = (knob == noteGreen.get()) == on;
    RectTransform* rect = &RectTransform::Of(knob->gameObject());
    tweens.Kill(rect);
    tweens.Kill(knob);
    const Vec2 to{on ? kKnobX : -kKnobX, rect->anchoredPosition().y};
    tweens
        .Value<Vec2>(rect, [rect] { return rect->anchoredPosition(); }, [rect](Vec2 p) { rect->SetAnchoredPosition(p); },
                     to, kFlipSeconds, &rect->lifeToken())
        .SetUnscaled();
    tweens
        .Value<float>(knob, [knob] { return knob->color.a; }, [knob](float a) { knob->color.a = a; }, shown ? 1.0f : 0.0f,
                      kFlipSeconds, &knob->lifeToken())
        .SetUnscaled();
  }
  Ref<ToogleSetting> self(this);
  // `on` is captured by value, so the call reports the state of its own tap.
  tweens.DelayedCall(kFlipSeconds, [self, on] {
    if (self && self->onChangeToggle) self->onChangeToggle(on);
  }, &lifeToken()).SetUnscaled();
}

}  // namespace rp
